#pragma once
// The fonts every text is measured and drawn with: DejaVu Sans first, then
// WenQuanYi Micro Hei for the characters DejaVu lacks (CJK, Hangul, kana),
// chosen per character. Measuring needs no video device, so headless runs
// measure exactly what the window draws. When no font opens, one warning is
// logged and sizes are estimated from the character count.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace pf {

/// Metrics of one font at one size, in interface units.
struct FontMetrics {
    float ascent = 0;    ///< baseline to the top
    float lineSkip = 0;  ///< baseline to baseline
};

class FontChain {
public:
    /// The shared chain (opened on first use).
    static FontChain& instance();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;
    ~FontChain();

    static constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    /// True when at least the first font opened (otherwise sizes are estimates).
    bool available();
    /// Number of fonts that opened.
    int fontCount();
    /// The font to draw a character with: the first in the chain that has a
    /// glyph for it, else 0.
    int fontFor(char32_t cp);
    /// The opened font at a pixel size (cached; the chain owns it), or nullptr
    /// when that font is unavailable. For the window backend's rasterising.
    TTF_Font* font(int index, int pixelSize);

    /// Width of UTF-8 text drawn in one font at a size (cached).
    float measure(std::string_view text, int fontIndex, float size);
    FontMetrics metrics(int fontIndex, float size);

    /// Opens another set of files (tests of the fallback); closes the current.
    void setFontFiles(std::vector<std::string> paths);

private:
    FontChain();
    void open();
    void close();
    static int pixelSize(float size);

    std::vector<std::string> paths_;
    std::vector<TTF_Font*> probe_;  ///< one handle per font for glyph queries
    std::unordered_map<long long, TTF_Font*> sized_;
    std::unordered_map<char32_t, int> fontOf_;
    std::unordered_map<std::string, float> widths_;
    bool opened_ = false;
    bool ttfReady_ = false;
    bool warned_ = false;
};

}  // namespace pf
