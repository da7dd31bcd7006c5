#pragma once
// Pictures packed into a few large pages, so consecutive quads share one
// texture and go out in one geometry call. Texture pages are filled shelf by
// shelf, pages in memory picture after picture (rows next to each other);
// when every page is full the atlas is emptied and its owner makes its
// pictures again as they are asked for (a few per frame, rarely).
//
// A page keeps a texture (for renderers that draw textures) or its pixels in
// memory, premultiplied (for drawing straight into a software window).
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace pf::sdl {

/// Where a picture in memory holds colour, row by row: runs of pixels that
/// are wholly opaque (copied as they are) or partly clear (blended); what
/// lies between the runs is clear (skipped). Made once, when the picture is
/// placed.
struct PictureSpans {
    struct Run {
        std::uint16_t x0 = 0, x1 = 0;  ///< pixels x0 .. x1 - 1 of the row
        bool opaque = false;
    };
    std::vector<Run> runs;
    /// Row y's runs are runs[rowStart[y]] .. runs[rowStart[y + 1]] - 1, left to right.
    std::vector<std::uint32_t> rowStart;

    /// The spans of w x h premultiplied ARGB pixels (pitch in pixels). Clear
    /// gaps and opaque stretches shorter than a few pixels stay inside a
    /// blended run: blending skips clear pixels and copies opaque ones anyway.
    void compute(const std::uint32_t* pixels, int w, int h, int pitch);
    int rows() const { return rowStart.empty() ? 0 : static_cast<int>(rowStart.size()) - 1; }
};

/// A picture in an atlas page: what a quad samples.
struct AtlasImage {
    SDL_Texture* texture = nullptr;   ///< the page's texture (texture mode)
    const std::uint32_t* pixels = nullptr;  ///< the page's first pixel, premultiplied ARGB (pixel mode)
    int pitch = 0;                    ///< pixels per page row
    int pageWidth = 1, pageHeight = 1;
    SDL_Rect rect{};                  ///< where the picture lies in the page
    const PictureSpans* spans = nullptr;  ///< pixel mode: where it holds colour (rows of rect)
    explicit operator bool() const { return texture || pixels; }
};

class Atlas {
public:
    enum class Mode { Texture, Pixels };

    /// Pages of pageSize x pageSize, at most maxPages of them.
    Atlas(SDL_Renderer* renderer, Mode mode, int pageSize, int maxPages);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    Mode mode() const { return mode_; }
    int pageSize() const { return pageSize_; }

    /// Called before the atlas overwrites a page that quads already queued may
    /// sample (the painter flushes its batch).
    void setBeforeReuse(std::function<void()> f) { beforeReuse_ = std::move(f); }

    /// How the colour of a picture's rows relates to its alpha.
    enum class Alpha { Straight, Premultiplied };
    /// Places a w x h picture given as ARGB8888 rows (one larger than a page
    /// gets a page of its own until the atlas is emptied). Returns an empty
    /// image when no page can be made. `emptied` is set when the atlas had to forget
    /// everything to make room (the caller drops what it looked up).
    AtlasImage add(const std::uint32_t* argb, int w, int h, int pitchPixels, Alpha alpha, bool& emptied);
    /// A small white block on the first page, for solid rectangles that should
    /// join the batch of the pictures around them.
    AtlasImage white();
    /// Forgets every picture (the pages stay).
    void clear();
    /// Times the atlas was emptied (so lookups made before can tell).
    long long generation() const { return generation_; }
    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        /// Pixel pages: left unwritten (and so out of memory) until pictures fill them.
        std::unique_ptr<std::uint32_t[]> pixels;
        std::size_t pixelCount = 0;
        int width = 0, height = 0;
        int shelfY = 0, shelfH = 0, cursorX = 0;  ///< texture pages: shelf by shelf
        std::size_t used = 0;  ///< pixel pages: pictures one after another
        /// Pixel pages: the spans of each picture placed, in order. Kept when
        /// the page is emptied and written over by the next pictures, so an
        /// image looked up before stays safe to read (if out of date).
        std::deque<PictureSpans> spans;
        std::size_t spansUsed = 0;
        ~Page();
    };
    /// Where a picture lies: a rectangle of a texture page, or (pixel pages)
    /// w x h pixels in a row from `offset`, so a picture's rows follow each
    /// other in memory as the blending reads them.
    struct Slot {
        SDL_Rect rect{};
        std::size_t offset = 0;
        const PictureSpans* spans = nullptr;
    };
    bool place(Page& p, int w, int h, Slot& out);
    std::unique_ptr<Page> makePage(int w, int h);
    Page* newPage();
    AtlasImage imageOf(const Page& p, const Slot& s) const;
    void write(Page& p, Slot& s, const std::uint32_t* argb, int pitchPixels, Alpha alpha);

    SDL_Renderer* renderer_;
    Mode mode_;
    int pageSize_;
    int maxPages_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<std::unique_ptr<Page>> oversized_;
    std::function<void()> beforeReuse_;
    long long generation_ = 0;
    Slot white_{};
    std::vector<std::uint32_t> scratch_;
};

}  // namespace pf::sdl
