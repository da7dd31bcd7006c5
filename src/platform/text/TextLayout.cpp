#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/text/FontChain.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace pf {
namespace {

// The smallest unit the wrapper moves: a word piece of one style and font, a
// space run, one wide character or a line break.
struct Atom {
    std::string text;
    std::size_t span = 0;
    int font = 0;
    int firstChar = 0;
    float width = 0;
    bool space = false;
    bool newline = false;
    bool breakBefore = false;  ///< a line may start with this atom
};

struct SpanStyle {
    Color color;
    float size;
    bool wave, bounce;
};

enum class CharClass { Space, Wide, Other, Newline };

CharClass classify(char32_t cp) {
    if (cp == '\n') return CharClass::Newline;
    if (cp == ' ' || cp == '\t' || cp == 0x3000) return CharClass::Space;
    return utf8::isWide(cp) ? CharClass::Wide : CharClass::Other;
}

std::vector<Atom> atomize(const std::vector<RichSpan>& spans, const std::vector<SpanStyle>& styles) {
    FontChain& chain = FontChain::instance();
    std::vector<Atom> atoms;
    int charIndex = 0;
    CharClass prevClass = CharClass::Newline;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        std::string_view t = spans[s].text;
        Atom* cur = nullptr;
        CharClass curClass = CharClass::Newline;
        for (std::size_t i = 0; i < t.size();) {
            std::size_t start = i;
            char32_t cp = utf8::next(t, i);
            if (cp == '\r') continue;
            CharClass cls = classify(cp);
            int font = cls == CharClass::Newline ? 0 : chain.fontFor(cp);
            bool extend = cur && cls == curClass && cur->font == font && cls != CharClass::Wide &&
                          cls != CharClass::Newline;
            if (!extend) {
                Atom a;
                a.span = s;
                a.font = font;
                a.firstChar = charIndex;
                a.space = cls == CharClass::Space;
                a.newline = cls == CharClass::Newline;
                a.breakBefore = cls == CharClass::Wide || prevClass == CharClass::Space ||
                                prevClass == CharClass::Wide || prevClass == CharClass::Newline || a.space;
                atoms.push_back(std::move(a));
                cur = &atoms.back();
                curClass = cls;
            }
            if (!cur->newline) cur->text.append(t.substr(start, i - start));
            prevClass = cls;
            ++charIndex;
        }
    }
    for (Atom& a : atoms)
        if (!a.newline) a.width = chain.measure(a.text, a.font, styles[a.span].size);
    return atoms;
}

struct Prepared {
    std::vector<RichSpan> spans;
    std::vector<SpanStyle> styles;
    std::vector<Atom> atoms;
};

Prepared prepare(std::string_view text, const TextStyle& style) {
    Prepared p;
    if (style.richText) {
        p.spans = RichText::parse(text, style.fontSize);
    } else {
        RichSpan s;
        s.text = std::string(text);
        p.spans.push_back(std::move(s));
    }
    for (auto& s : p.spans)
        p.styles.push_back({s.color.value_or(style.color), s.size.value_or(style.fontSize), s.wave, s.bounce});
    p.atoms = atomize(p.spans, p.styles);
    return p;
}

// Splits atoms into lines: indices [begin, end) per line.
std::vector<std::pair<std::size_t, std::size_t>> breakLines(const std::vector<Atom>& atoms, float wrapWidth) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t begin = 0;
    float width = 0;  // the line so far, spaces after its last word included
    bool hasInk = false;
    std::size_t i = 0;
    while (i < atoms.size()) {
        const Atom& a = atoms[i];
        if (a.newline) {
            lines.emplace_back(begin, i);
            begin = i + 1;
            width = 0;
            hasInk = false;
            ++i;
            continue;
        }
        if (a.space) {
            width += a.width;
            ++i;
            continue;
        }
        // A group: this atom and the following atoms that cannot start a line.
        std::size_t j = i + 1;
        float groupWidth = a.width;
        while (j < atoms.size() && !atoms[j].newline && !atoms[j].breakBefore) groupWidth += atoms[j++].width;
        if (wrapWidth > 0 && hasInk && a.breakBefore && width + groupWidth > wrapWidth + 0.01f) {
            // Spaces before the break end the old line; the group starts the next.
            lines.emplace_back(begin, i);
            begin = i;
            width = 0;
        }
        width += groupWidth;
        hasInk = true;
        i = j;
    }
    lines.emplace_back(begin, atoms.size());
    return lines;
}

}  // namespace

TextLayout TextLayouter::layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight) {
    FontChain& chain = FontChain::instance();
    Prepared p = prepare(text, style);
    TextLayout out;
    auto ranges = breakLines(p.atoms, style.wordWrap ? boxWidth : 0);
    FontMetrics base = chain.metrics(0, style.fontSize);
    float y = 0;
    for (auto [begin, end] : ranges) {
        TextLine line;
        line.y = y;
        // Leading spaces of a wrapped line are dropped, trailing ones not counted.
        while (begin < end && p.atoms[begin].space && begin > 0 && !p.atoms[begin - 1].newline) ++begin;
        std::size_t inkEnd = end;
        while (inkEnd > begin && p.atoms[inkEnd - 1].space) --inkEnd;
        float lineSkip = 0, ascent = 0;
        for (std::size_t k = begin; k < end; ++k) {
            FontMetrics m = chain.metrics(p.atoms[k].font, p.styles[p.atoms[k].span].size);
            lineSkip = std::max(lineSkip, m.lineSkip);
            ascent = std::max(ascent, m.ascent);
        }
        if (lineSkip == 0) {
            lineSkip = base.lineSkip;
            ascent = base.ascent;
        }
        float x = 0;
        for (std::size_t k = begin; k < end; ++k) {
            const Atom& a = p.atoms[k];
            const SpanStyle& st = p.styles[a.span];
            bool same = !line.runs.empty() && line.runs.back().font == a.font &&
                        line.runs.back().size == st.size && line.runs.back().color == st.color &&
                        line.runs.back().wave == st.wave && line.runs.back().bounce == st.bounce;
            if (same) {
                line.runs.back().text += a.text;
            } else {
                TextRun r;
                r.text = a.text;
                r.font = a.font;
                r.size = st.size;
                r.pixelSize = std::max(1, static_cast<int>(st.size + 0.5f));
                r.color = st.color;
                r.x = x;
                r.wave = st.wave;
                r.bounce = st.bounce;
                r.firstChar = a.firstChar;
                FontMetrics m = chain.metrics(a.font, st.size);
                r.ascent = m.ascent;
                r.y = y + (ascent - m.ascent);
                line.runs.push_back(std::move(r));
            }
            x += a.width;
        }
        // Runs merged from several atoms are measured again as one string.
        float rx = 0;
        for (TextRun& r : line.runs) {
            r.x = rx;
            r.width = chain.measure(r.text, r.font, r.size);
            rx += r.width;
        }
        if (inkEnd > begin) {
            // The ink width is the runs' width less the trailing spaces.
            float trailing = 0;
            for (std::size_t k = inkEnd; k < end; ++k) trailing += p.atoms[k].width;
            line.width = std::max(0.0f, rx - trailing);
        } else {
            line.width = 0;
        }
        line.height = lineSkip;
        y += lineSkip;
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    }
    out.height = y;

    // Alignment inside the box.
    float boxW = boxWidth > 0 ? boxWidth : out.width;
    float dy = 0;
    if (boxHeight > 0) {
        if (style.vAlign == VAlign::Middle) dy = (boxHeight - out.height) * 0.5f;
        else if (style.vAlign == VAlign::Bottom) dy = boxHeight - out.height;
    }
    for (TextLine& line : out.lines) {
        float dx = style.hAlign == HAlign::Center ? (boxW - line.width) * 0.5f
                   : style.hAlign == HAlign::Right ? boxW - line.width
                                                   : 0;
        line.y += dy;
        for (TextRun& r : line.runs) {
            r.x += dx;
            r.y += dy;
        }
    }
    return out;
}

float TextLayouter::preferredWidth(std::string_view text, const TextStyle& style) {
    TextStyle oneLine = style;
    oneLine.wordWrap = false;
    return layout(text, oneLine, 0, 0).width;
}

}  // namespace pf
