/*
 * Opens an ordered list of font files with SDL_ttf and answers which font has a glyph, how wide a
 * text is and how tall a line is. Queries call open() themselves, so no setup call is needed.
 * measure() and metrics() work at a whole pixel size and scale the result back to the size asked
 * for. Opened fonts, glyph choices and widths stay cached until close(), which setFontFiles() and
 * the destructor use. When nothing opens, sizes are estimated instead.
 */
#include "platform/text/FontChain.h"

#include <SDL_ttf.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/text/Utf8.h"

namespace pf {
namespace {

constexpr int kProbeSize = 32;

// The index fills the upper 32 bits and the pixel size the lower 32, so two different pairs cannot
// share a key.
long long sizedKey(int index, int px) { return static_cast<long long>(index) << 32 | static_cast<unsigned>(px); }

// Estimates when no font opened: wide characters an em, spaces a quarter, the
// rest a little over half.
float estimateWidth(std::string_view text, float size) {
    float w = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = utf8::next(text, i);
        w += utf8::isWide(cp) ? size : cp == ' ' ? size * 0.28f : size * 0.55f;
    }
    return w;
}

}  // namespace

FontChain& FontChain::instance() {
    static FontChain chain;
    return chain;
}

FontChain::FontChain() : paths_{kDejaVuSans, kWenQuanYi} {}

FontChain::~FontChain() {
    // The fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit().
    close();
    if (ttfReady_) TTF_Quit();
}

// Rounds to whole pixels within 1 to 2000. Callers make up the difference with size / px, so size
// 4000 is measured at 2000 and doubled.
int FontChain::pixelSize(float size) {
    int px = static_cast<int>(std::lround(size));
    return px < 1 ? 1 : (px > 2000 ? 2000 : px);
}

void FontChain::open() {
    if (opened_) return;
    // Set before anything is tried, so a failed start is not repeated on every query; only close()
    // allows another attempt.
    opened_ = true;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            if (!warned_) Log::warning(std::string("Text fonts unavailable, sizes are estimated: ") + TTF_GetError());
            warned_ = true;
            return;
        }
        ttfReady_ = true;
    }
    // Stopping at the first failure keeps a font's position in probe_ equal to its position in
    // paths_, which font() relies on when it opens the file again at another size.
    for (const std::string& p : paths_) {
        TTF_Font* f = TTF_OpenFont(p.c_str(), kProbeSize);
        if (!f) {
            if (!warned_) Log::warning("Text font could not be opened: " + p);
            warned_ = true;
            break;  // the chain stops at the first missing font
        }
        probe_.push_back(f);
    }
    if (probe_.empty() && !warned_) Log::warning("Text fonts unavailable, sizes are estimated");
}

void FontChain::close() {
    for (auto& [k, f] : sized_) TTF_CloseFont(f);
    sized_.clear();
    for (TTF_Font* f : probe_) TTF_CloseFont(f);
    probe_.clear();
    fontOf_.clear();
    widths_.clear();
    opened_ = false;
}

void FontChain::setFontFiles(std::vector<std::string> paths) {
    close();
    paths_ = std::move(paths);
    warned_ = false;
}

bool FontChain::available() {
    open();
    return !probe_.empty();
}

int FontChain::fontCount() {
    open();
    return static_cast<int>(probe_.size());
}

int FontChain::fontFor(char32_t cp) {
    open();
    if (probe_.size() < 2 || cp < 0x80) return 0;
    auto it = fontOf_.find(cp);
    if (it != fontOf_.end()) return it->second;
    // Stays 0 when no font has the glyph, and that answer is cached too, so the search runs once
    // per character.
    int chosen = 0;
    for (std::size_t i = 0; i < probe_.size(); ++i)
        if (TTF_GlyphIsProvided32(probe_[i], static_cast<Uint32>(cp))) {
            chosen = static_cast<int>(i);
            break;
        }
    fontOf_.emplace(cp, chosen);
    return chosen;
}

TTF_Font* FontChain::font(int index, int px) {
    open();
    if (index < 0 || index >= static_cast<int>(probe_.size())) return nullptr;
    px = pixelSize(static_cast<float>(px));
    auto key = sizedKey(index, px);
    auto it = sized_.find(key);
    if (it != sized_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(paths_[static_cast<std::size_t>(index)].c_str(), px);
    if (!f) return nullptr;
    sized_.emplace(key, f);
    return f;
}

float FontChain::measure(std::string_view text, int fontIndex, float size) {
    if (text.empty() || !(size > 0)) return 0;
    if (!available()) return estimateWidth(text, size);
    // Widths are stored for the whole pixel size and scaled on return: size 15.6 uses px 16, so a
    // stored width of 80 comes back as 80 * 0.975 = 78.
    int px = pixelSize(size);
    std::string key = std::to_string(fontIndex) + ":" + std::to_string(px) + ":";
    key.append(text);
    auto it = widths_.find(key);
    float scale = size / static_cast<float>(px);
    if (it != widths_.end()) return it->second * scale;
    TTF_Font* f = font(fontIndex, px);
    int w = 0, h = 0;
    std::string s(text);
    if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return estimateWidth(text, size);
    // Bounds the cache by dropping it whole. This invalidates the iterator found above, which must
    // not be used from here on.
    if (widths_.size() > 50000) widths_.clear();
    widths_.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w) * scale;
}

FontMetrics FontChain::metrics(int fontIndex, float size) {
    if (!(size > 0)) return {};
    int px = pixelSize(size);
    TTF_Font* f = available() ? font(fontIndex, px) : nullptr;
    if (!f) return {size * 0.8f, size * 1.2f};
    float scale = size / static_cast<float>(px);
    return {static_cast<float>(TTF_FontAscent(f)) * scale, static_cast<float>(TTF_FontLineSkip(f)) * scale};
}

}  // namespace pf
