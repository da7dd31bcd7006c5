#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/text/FontChain.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace pf {
namespace {

// The smallest unit the wrapper moves: a piece of text of one style and font
// between two places where a line may break, a space run, or a line break.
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

enum class CharClass { Space, Other, Newline };

CharClass classify(char32_t cp) {
    if (cp == '\n') return CharClass::Newline;
    if (cp == ' ' || cp == '\t' || cp == 0x3000) return CharClass::Space;
    return CharClass::Other;
}

std::vector<Atom> atomize(const std::vector<RichSpan>& spans, const std::vector<SpanStyle>& styles, bool wraps) {
    FontChain& chain = FontChain::instance();
    // The break rules look at the text as the reader sees it, across style changes.
    std::string all;
    std::vector<std::size_t> spanStart;
    for (const RichSpan& span : spans) {
        spanStart.push_back(all.size());
        all += span.text;
    }
    // Text that is not wrapped breaks only at its line feeds.
    const std::vector<std::size_t> breaks = wraps ? LineBreaks::opportunities(all) : std::vector<std::size_t>{};
    std::size_t nextBreak = 0;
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
            const std::size_t at = spanStart[s] + start;
            while (nextBreak < breaks.size() && breaks[nextBreak] < at) ++nextBreak;
            const bool opportunity = nextBreak < breaks.size() && breaks[nextBreak] == at;
            CharClass cls = classify(cp);
            int font = cls == CharClass::Newline ? 0 : chain.fontFor(cp);
            bool extend = cur && cls == curClass && cur->font == font && cls != CharClass::Newline && !opportunity;
            if (!extend) {
                Atom a;
                a.span = s;
                a.font = font;
                a.firstChar = charIndex;
                a.space = cls == CharClass::Space;
                a.newline = cls == CharClass::Newline;
                a.breakBefore = opportunity || prevClass == CharClass::Newline;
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
    p.atoms = atomize(p.spans, p.styles, style.wordWrap);
    return p;
}

// A word too long for a whole line is cut between its characters: the atoms
// of atoms[begin, end) are split into one atom per character, each of which
// may begin a line. False when there was nothing left to cut.
bool cutIntoCharacters(std::vector<Atom>& atoms, std::size_t begin, std::size_t end, const std::vector<SpanStyle>& styles) {
    FontChain& chain = FontChain::instance();
    std::vector<Atom> pieces;
    bool changed = false;
    for (std::size_t k = begin; k < end; ++k) {
        const Atom& a = atoms[k];
        if (a.space) {
            pieces.push_back(a);
            continue;
        }
        const std::vector<std::size_t> starts = LineBreaks::characters(a.text);
        if (starts.size() <= 1) {
            changed = changed || !a.breakBefore;
            pieces.push_back(a);
            pieces.back().breakBefore = true;
            continue;
        }
        changed = true;
        int firstChar = a.firstChar;
        for (std::size_t c = 0; c < starts.size(); ++c) {
            Atom piece = a;
            const std::size_t to = c + 1 < starts.size() ? starts[c + 1] : a.text.size();
            piece.text = a.text.substr(starts[c], to - starts[c]);
            piece.firstChar = firstChar;
            piece.breakBefore = true;
            piece.width = chain.measure(piece.text, piece.font, styles[piece.span].size);
            firstChar += static_cast<int>(utf8::length(piece.text));
            pieces.push_back(std::move(piece));
        }
    }
    if (!changed) return false;
    atoms.erase(atoms.begin() + static_cast<std::ptrdiff_t>(begin), atoms.begin() + static_cast<std::ptrdiff_t>(end));
    atoms.insert(atoms.begin() + static_cast<std::ptrdiff_t>(begin), pieces.begin(), pieces.end());
    return true;
}

// Splits atoms into lines: indices [begin, end) per line. A line breaks only
// before an atom that may begin one; the atoms from there to the next such
// atom (a word with the spaces after it) stay on one line.
std::vector<std::pair<std::size_t, std::size_t>> breakLines(std::vector<Atom>& atoms, float wrapWidth,
                                                            const std::vector<SpanStyle>& styles) {
    constexpr float kSlack = 0.01f;
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t begin = 0;
    float width = 0;  // the line so far, spaces after its last word included
    bool hasInk = false;
    std::size_t i = 0;
    while (i < atoms.size()) {
        if (atoms[i].newline) {
            lines.emplace_back(begin, i);
            begin = i + 1;
            width = 0;
            hasInk = false;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < atoms.size() && !atoms[j].newline && !atoms[j].breakBefore) ++j;
        float ink = 0, full = 0;  // the segment without and with its trailing spaces
        for (std::size_t k = i; k < j; ++k) {
            full += atoms[k].width;
            if (!atoms[k].space) ink = full;
        }
        if (wrapWidth > 0 && hasInk && atoms[i].breakBefore && width + ink > wrapWidth + kSlack) {
            // Spaces before the break end the old line; the segment starts the next.
            lines.emplace_back(begin, i);
            begin = i;
            width = 0;
            hasInk = false;
        }
        // Too wide even for a line of its own: cut it, and fill this line with its first characters.
        if (wrapWidth > 0 && ink > wrapWidth + kSlack && cutIntoCharacters(atoms, i, j, styles)) continue;
        width += full;
        hasInk = hasInk || ink > 0;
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
    auto ranges = breakLines(p.atoms, style.wordWrap ? boxWidth : 0, p.styles);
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
