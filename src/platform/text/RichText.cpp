/*
 * Splits text with inline tags into spans of uniform style. The parser walks the text once,
 * gathering plain characters, and a recognised tag first closes the span so far and then changes
 * the current style. Colours and sizes are stacks, so a closing tag brings back the enclosing
 * value, while wave and bounce are nesting counters. A tag that cannot be read or has a bad value
 * stays in the text as written.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace pf {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names are in lower case because parseColor() lowers its input before comparing.
constexpr std::array<NamedColor, 10> kNamedColors{{
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"purple", {0.627f, 0.125f, 0.941f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
}};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Removes one pair of matching quotes. The length test keeps a single quote character from
// counting as both ends.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A percentage is taken of base: "150%" with base 20 gives 30. The number must be above 0 and at
// most 10000, checked before the percentage is applied; writing the test as !(f > 0) rejects NaN
// as well.
std::optional<float> parseSize(std::string_view v, float base) {
    v = unquote(v);
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (!v.empty() && v.back() == 'x') return std::nullopt;
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (s.empty() || !end || *end != 0 || !(f > 0) || f > 10000) return std::nullopt;
    return percent ? base * f / 100.0f : f;
}

enum class TagKind { Color, Size, Wave, Bounce, Count };

struct Tag {
    TagKind kind;
    bool closing;
    std::string_view value;
};

// Recognises "<name>", "<name=value>" and "</name>".
std::optional<Tag> readTag(std::string_view body) {
    bool closing = !body.empty() && body[0] == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body, value;
    // The split is at the first '=', so any later one belongs to the value.
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
    }
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::array<std::pair<std::string_view, TagKind>, 4> kNames{{
        {"color", TagKind::Color}, {"size", TagKind::Size}, {"wave", TagKind::Wave}, {"bounce", TagKind::Bounce}}};
    for (auto& [n, k] : kNames) {
        if (lower != n) continue;
        bool wantsValue = k == TagKind::Color || k == TagKind::Size;
        // A closing tag may not carry a value. An opening color or size tag needs one, and an
        // opening wave or bounce tag must not have one, so "<color>" and "<wave=2>" are both
        // refused.
        if (closing ? !value.empty() : wantsValue == value.empty()) return std::nullopt;
        return Tag{k, closing, value};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> RichText::parseColor(std::string_view v) {
    v = unquote(v);
    if (v.empty()) return std::nullopt;
    if (v[0] == '#') {
        std::string_view h = v.substr(1);
        // All digits are checked up front, so the two helpers below never meet the -1 of
        // hexValue().
        for (char c : h)
            if (hexValue(c) < 0) return std::nullopt;
        auto byte = [&](std::size_t i) { return (hexValue(h[i]) * 16 + hexValue(h[i + 1])) / 255.0f; };
        // Multiplying by 17 repeats the digit, so short and long forms agree: 'f' is 15 * 17 = 255
        // and '8' is 136, the same as "88".
        auto nib = [&](std::size_t i) { return hexValue(h[i]) * 17 / 255.0f; };
        switch (h.size()) {
            case 3: return Color{nib(0), nib(1), nib(2), 1};
            case 4: return Color{nib(0), nib(1), nib(2), nib(3)};
            case 6: return Color{byte(0), byte(2), byte(4), 1};
            case 8: return Color{byte(0), byte(2), byte(4), byte(6)};
            default: return std::nullopt;
        }
    }
    std::string lower;
    for (char c : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& nc : kNamedColors)
        if (nc.name == lower) return nc.color;
    return std::nullopt;
}

std::vector<RichSpan> RichText::parse(std::string_view text, float baseSize) {
    std::vector<RichSpan> spans;
    // The innermost open value is at the back. An empty stack means no tag is in force, and the
    // span keeps its default for that property.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int waves = 0, bounces = 0;
    std::string pending;

    // Ends the current run with the style in force now, so it has to be called before a tag
    // changes the stacks or counters; otherwise text before the tag would take the new style.
    auto flush = [&] {
        if (pending.empty()) return;
        RichSpan s;
        s.text = std::move(pending);
        pending.clear();
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        s.wave = waves > 0;
        s.bounce = bounces > 0;
        if (!spans.empty()) {
            RichSpan& last = spans.back();
            // Joins runs that end up with equal style, so "ab<wave></wave>cd" yields one span
            // "abcd".
            if (last.color == s.color && last.size == s.size && last.wave == s.wave && last.bounce == s.bounce) {
                last.text += s.text;
                return;
            }
        }
        spans.push_back(std::move(s));
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            std::size_t nextOpen = text.find('<', i + 1);
            // A '<' followed by another '<' before any '>' is plain text, so in "a < b <wave>" the
            // first one is kept and the tag is still found.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                std::optional<Tag> tag = readTag(text.substr(i + 1, close - i - 1));
                bool applied = false;
                if (tag) {
                    switch (tag->kind) {
                        case TagKind::Color:
                            if (tag->closing) {
                                flush();
                                // A closing tag with nothing open is still consumed; it changes no
                                // style and does not show in the text.
                                if (!colors.empty()) colors.pop_back();
                                applied = true;
                            } else if (auto c = parseColor(tag->value)) {
                                flush();
                                colors.push_back(*c);
                                applied = true;
                            }
                            break;
                        case TagKind::Size:
                            if (tag->closing) {
                                flush();
                                if (!sizes.empty()) sizes.pop_back();
                                applied = true;
                            } else if (auto s = parseSize(tag->value, sizes.empty() ? baseSize : sizes.back())) {
                                flush();
                                sizes.push_back(*s);
                                applied = true;
                            }
                            break;
                        case TagKind::Wave:
                            flush();
                            // Stopping at 0 keeps a stray closing tag from cancelling a later
                            // opening one.
                            waves = tag->closing ? std::max(0, waves - 1) : waves + 1;
                            applied = true;
                            break;
                        case TagKind::Bounce:
                            flush();
                            bounces = tag->closing ? std::max(0, bounces - 1) : bounces + 1;
                            applied = true;
                            break;
                        case TagKind::Count: break;
                    }
                }
                if (applied) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is taken, so the rest of a refused tag is scanned again as
        // ordinary text.
        pending += text[i];
        ++i;
    }
    flush();
    return spans;
}

// Goes through parse() so that exactly the tags it would apply are removed and refused ones stay.
// The base size of 1 affects only span sizes, which are dropped here.
std::string RichText::stripTags(std::string_view text) {
    std::string out;
    for (auto& s : parse(text, 1.0f)) out += s.text;
    return out;
}

}  // namespace pf
