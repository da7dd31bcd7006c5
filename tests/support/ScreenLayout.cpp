#include "support/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"

namespace layout {

namespace {

// Ink of a line, as a share of the font size around the baseline: capitals
// and ascenders reach about 0.76 above it, descenders about 0.22 below.
constexpr float kInkAbove = 0.76f;
constexpr float kInkBelow = 0.22f;
// The fonts' cap height, as a share of the font size (DejaVu Sans 0.73; the
// fallback font's Latin capitals and CJK strokes are no shorter).
constexpr float kCapHeight = 0.73f;
// Less than this, in window pixels, is rounding, not a fault.
constexpr float kSlackPx = 2.0f;
// Elements fainter than this are not read by anyone.
constexpr float kFaintAlpha = 0.1f;
// An image at least this opaque hides what lies wholly under it.
constexpr float kCoveringAlpha = 0.5f;

struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void add(pf::Vec2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void merge(const Box& b) {
        if (b.empty()) return;
        add(pf::Vec2{b.x0, b.y0});
        add(pf::Vec2{b.x1, b.y1});
    }
    Box cut(const Box& b) const {
        Box o;
        o.x0 = std::max(x0, b.x0);
        o.y0 = std::max(y0, b.y0);
        o.x1 = std::min(x1, b.x1);
        o.y1 = std::min(y1, b.y1);
        return o;
    }
    bool contains(const Box& b, float slack) const {
        return b.x0 >= x0 - slack && b.y0 >= y0 - slack && b.x1 <= x1 + slack && b.y1 <= y1 + slack;
    }
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

char* describe(char* buf, std::size_t n, const Box& b) {
    std::snprintf(buf, n, "[%.0f,%.0f %.0fx%.0f]", b.x0, b.y0, b.w(), b.h());
    return buf;
}
std::string str(const Box& b) {
    char buf[64];
    return describe(buf, sizeof buf, b);
}

/// Overlaps that are meant: a label over its own picture drawn as a sibling,
/// counters on their icons, marks on their tabs. Each row names the two
/// objects (whole names) in either order.
struct Designed {
    const char* a;
    const char* b;
};
constexpr Designed kDesignedOverlaps[] = {
    {"", ""},  // placeholder row, never matches (empty names are not compared)
};

bool designed(const pf::SceneObject* a, const pf::SceneObject* b) {
    for (const Designed& d : kDesignedOverlaps) {
        if (!*d.a) continue;
        const bool ab = a->name() == d.a && b->name() == d.b;
        const bool ba = a->name() == d.b && b->name() == d.a;
        if (ab || ba) return true;
    }
    return false;
}

/// Faults left to the owners of their screens for now: reported, not failed.
/// Rows: the kind and a name the fault line's elements contain. Empty it as
/// the screens are mended.
struct Known {
    const char* kind;
    const char* element;
};
constexpr Known kKnownFaults[] = {
    // The hub's bar counters: the ore counter's texts, left to the screens' owner.
    {"small", "BarCounters/"},
    {"small", "OreCounters/"},
    // The anvil: its stat labels and price, the picture frames over the names, the hold hint.
    {"small", "anvilScreen/"},
    {"covered", "anvilScreen/"},
    {"covered", "AnvilPanel/"},
    {"outside", "anvilScreen/"},
    {"overlap", "anvilScreen/"},
    // The Mine's screen: its upgrade tooltips' lines, the entrance picture over the title, the info text.
    {"small", "MineUpgrades/"},
    {"covered", "mineScreen/"},
    {"outside", "mineScreen/"},
    // The settings' resolution list.
    {"small", "ResolutionDropdown/"},
    // The tutorial frames' long lines.
    {"outside", "TutorialFramesCanvas/"},
};

bool known(const Fault& f) {
    for (const Known& k : kKnownFaults) {
        if (!*k.kind) continue;
        if (f.kind == k.kind && f.elements.find(k.element) != std::string::npos) return true;
    }
    return false;
}

/// Frames that stay until the player leaves them, with the controls that do it.
struct Frame {
    const char* frame;
    const char* ways[3];
};
constexpr Frame kFrames[] = {
    {"SettingsFrame", {"SettingsCloseBtn", "MainMenuBtn", nullptr}},
    {"StatsFrame", {"StatsCloseBtn", nullptr, nullptr}},
    {"ResetFrame", {"ResetNoBtn", "ResetYesBtn", nullptr}},
    {"CreditsFrame", {"DelvmoorCreditsBtn", "CreditsCloseBtn", nullptr}},
    {"endlessUpgradesPopUp", {"endlessUpgradesPopUp_OK", nullptr, nullptr}},
    {"ArtifactFoundFrame", {"ArtifactOkBtn", nullptr, nullptr}},
    {"MiningSessionTutorialFrame", {"MiningSessionTutorialFrame_ok", nullptr, nullptr}},
    {"OreAndCraftingTurotialFrame", {"OreAndCraftingTurotialFrame_ok", nullptr, nullptr}},
    {"TalentTurotialFrame", {"TalentTurotialFrame_ok", nullptr, nullptr}},
    {"TheAnvilTutorialFrame", {"TheAnvilTutorialFrame_ok", nullptr, nullptr}},
    {"TheMineTutorialFrame", {"TheMineTutorialFrame_ok", nullptr, nullptr}},
    {"ArtifactTutorialFrame", {"ArtifactTutorialFrame_ok", nullptr, nullptr}},
};

struct Element {
    pf::SceneObject* object = nullptr;
    const pf::Text* text = nullptr;
    const pf::Image* image = nullptr;
    int order = 0;
    int layer = 0;  ///< its canvas's sorting order: frames and pop-ups are layers above the screens
    Box rect;     ///< the element's rectangle, window pixels
    Box visible;  ///< what of it its masks let through
    bool clipped = false;
    Box clip;
    Box ink;  ///< texts: their laid-out lines
    std::vector<Box> lines;
    float smallestCapPx = 1e9f;
    bool hidden = false;  ///< wholly under an opaque picture drawn later
};

bool related(const pf::SceneObject* a, const pf::SceneObject* b) {
    return a == b || a->isDescendantOf(b) || b->isDescendantOf(a);
}

class Screen {
public:
    Screen(const WindowSize& size, const Where& where, std::vector<Fault>& out)
        : size_(size), map_(WindowMapping::of(size)), where_(where), out_(out) {
        window_.add(pf::Vec2{0, 0});
        window_.add(pf::Vec2{static_cast<float>(size.windowWidth), static_cast<float>(size.windowHeight)});
        game_.add(map_.toWindow({0, 0}));
        game_.add(map_.toWindow({static_cast<float>(size.gameWidth), static_cast<float>(size.gameHeight)}));
    }

    void run() {
        pf::UiModule* ui = pf::UiModule::current();
        camera_ = pf::Camera::main();
        if (!ui || !camera_) return;
        collect(*ui);
        hide();
        for (const Element& e : elements_)
            if (e.text) checkText(e);
        overlaps();
        covers();
        buttons(*ui);
        frames();
    }

private:
    pf::Vec2 toWindow(pf::Vec3 world) const {
        const pf::Vec3 s = camera_->worldToScreen(world);
        return map_.toWindow({s.x, s.y});
    }
    Box boxOf(const pf::RectArea& r) const {
        Box b;
        for (const pf::Vec3& c : r.worldCorners()) b.add(toWindow(c));
        return b;
    }

    void fault(const char* kind, std::string elements) {
        Fault f{where_, kind, std::move(elements)};
        f.known = known(f);
        out_.push_back(std::move(f));
    }

    void collect(pf::UiModule& ui) {
        const auto list = ui.drawList();
        std::unordered_map<const pf::SceneObject*, std::size_t> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const pf::UiDrawItem& item = list[i];
            const pf::RectArea* rect = item.object->getComponent<pf::RectArea>();
            if (!rect) continue;
            Element e;
            e.object = item.object;
            e.order = static_cast<int>(i);
            e.layer = item.sortingOrder;
            e.rect = boxOf(*rect);
            e.clipped = item.clipped;
            if (item.clipped) {
                e.clip.add(toWindow({item.clipMin.x, item.clipMin.y, 0}));
                e.clip.add(toWindow({item.clipMax.x, item.clipMax.y, 0}));
            }
            e.visible = e.clipped ? e.rect.cut(e.clip) : e.rect;
            e.visible = e.visible.cut(game_);
            if (item.image) {
                if (item.image->color.a < kFaintAlpha) continue;
                e.image = item.image;
            } else if (item.text) {
                if (item.text->color.a < kFaintAlpha || item.text->text().empty()) continue;
                e.text = item.text;
                measure(e, *rect);
                if (e.lines.empty()) continue;
                e.visible = e.clipped ? e.ink.cut(e.clip) : e.ink;
                e.visible = e.visible.cut(game_);
            }
            if (e.visible.empty()) continue;
            elements_.push_back(std::move(e));
            seen[item.object] = elements_.size() - 1;
        }
    }

    // The text's lines in window pixels, and its smallest cap height.
    void measure(Element& e, const pf::RectArea& rect) {
        const pf::TextLayout& lay = e.text->layout();
        const pf::Placement world = e.object->worldPlacement();
        const pf::Vec2 lo = rect.localMin(), hi = rect.localMax();
        // Interface units to window pixels along y, for the cap height.
        const pf::Vec2 a = toWindow({world.apply({0, 0}).x, world.apply({0, 0}).y, 0});
        const pf::Vec2 up = world.apply({0, 100});
        const pf::Vec2 b = toWindow({up.x, up.y, 0});
        const float pxPerUnit = std::hypot(b.x - a.x, b.y - a.y) / 100.0f;
        for (const pf::TextLine& line : lay.lines) {
            Box ink;
            // The line's width leaves out its trailing spaces; runs are measured with them.
            const float lineStart = line.runs.empty() ? 0 : line.runs.front().x;
            const float lineEnd = lineStart + line.width;
            for (const pf::TextRun& run : line.runs) {
                if (run.text.find_first_not_of(' ') == std::string::npos) continue;
                const float baseline = run.y + run.ascent;
                const float top = baseline - kInkAbove * run.size, bottom = baseline + kInkBelow * run.size;
                const float right = std::min(run.x + run.width, lineEnd);
                for (const pf::Vec2 p : {pf::Vec2{run.x, top}, pf::Vec2{right, bottom}}) {
                    const pf::Vec2 w = world.apply({lo.x + p.x, hi.y - p.y});
                    ink.add(toWindow({w.x, w.y, 0}));
                }
                e.smallestCapPx = std::min(e.smallestCapPx, run.size * kCapHeight * pxPerUnit);
            }
            if (ink.empty()) continue;
            e.lines.push_back(ink);
            e.ink.merge(ink);
        }
    }

    // Whatever lies wholly under an opaque picture drawn later is not seen.
    void hide() {
        for (Element& e : elements_) {
            for (const Element& c : elements_) {
                if (c.order <= e.order || !c.image || c.image->color.a < kCoveringAlpha) continue;
                if (related(c.object, e.object)) continue;
                if (c.visible.contains(e.visible, 0)) {
                    e.hidden = true;
                    break;
                }
            }
        }
    }

    /// The nearest picture above the text whose rectangle holds the text's own.
    const Element* frameOf(const Element& t) const {
        for (const pf::SceneObject* p = t.object->parent(); p; p = p->parent()) {
            for (const Element& e : elements_)
                if (e.object == p && e.image && e.rect.contains(t.rect, kSlackPx)) return &e;
        }
        return nullptr;
    }

    void checkText(const Element& t) {
        if (t.hidden) return;
        const std::string name = PathOf(t.object) + " \"" + t.text->text().substr(0, 60) + "\"";
        // Its own rectangle: wrapped or aligned lines must stay inside it.
        if (!t.rect.empty() && !t.rect.contains(t.ink, kSlackPx))
            fault("outside", name + " lines " + str(t.ink) + " leave its rectangle " + str(t.rect));
        else if (const Element* f = frameOf(t); f && !f->rect.contains(t.ink, kSlackPx))
            fault("outside", name + " lines " + str(t.ink) + " leave its frame " + PathOf(f->object) + " " +
                                 str(f->rect));
        if (t.clipped && !t.clip.contains(t.ink, kSlackPx) && t.clip.contains(t.rect, kSlackPx))
            fault("cut", name + " lines " + str(t.ink) + " cut by its mask " + str(t.clip));
        if (!game_.contains(t.ink, kSlackPx) && game_.contains(t.rect, kSlackPx))
            fault("cut", name + " lines " + str(t.ink) + " leave the screen");
        if (t.smallestCapPx + 0.05f < size_.capFloorPx) {
            char buf[64];
            std::snprintf(buf, sizeof buf, " cap height %.1f px < %.0f px", t.smallestCapPx, size_.capFloorPx);
            fault("small", name + buf);
        }
    }

    static int layerOf(const pf::SceneObject* o) {
        for (; o; o = o->parent())
            if (const auto* c = o->getComponent<pf::UiCanvas>()) return c->sortingOrder;
        return 0;
    }
    // A text drawn on a button, within its rectangle, is the button's label
    // wherever it sits in the hierarchy.
    bool labelOf(const Element& text, const Element& button) const {
        return text.text && isButton(button) && text.order > button.order && button.rect.contains(text.ink, kSlackPx);
    }

    bool isButton(const Element& e) const {
        const pf::Button* b = e.object->getComponent<pf::Button>();
        return e.image && b && b->isEnabled() && e.image->raycastTarget;
    }
    // The boxes that must not be covered: texts' lines, buttons' rectangles.
    bool reads(const Element& e) const { return !e.hidden && (e.text || isButton(e)); }

    void overlaps() {
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            const Element& a = elements_[i];
            if (!reads(a)) continue;
            for (std::size_t j = i + 1; j < elements_.size(); ++j) {
                const Element& b = elements_[j];
                if (!reads(b) || a.layer != b.layer || related(a.object, b.object)) continue;
                if (labelOf(a, b) || labelOf(b, a)) continue;
                // A button's own label sits on a sibling under the button's parent only
                // when it is built that way on purpose; those are listed.
                const Box both = a.visible.cut(b.visible);
                if (both.w() < kSlackPx + 1 || both.h() < kSlackPx + 1) continue;
                if (designed(a.object, b.object)) continue;
                fault("overlap", PathOf(b.object) + " " + str(b.visible) + " over " + PathOf(a.object) + " " +
                                     str(a.visible));
            }
        }
    }

    // A picture drawn over a text's lines (a marker, a ring, an icon) that is
    // neither the text's own background nor wholly hiding it.
    void covers() {
        for (const Element& t : elements_) {
            if (!t.text || t.hidden) continue;
            for (const Element& c : elements_) {
                if (!c.image || c.order <= t.order || c.layer != t.layer || related(c.object, t.object)) continue;
                const Box both = t.visible.cut(c.visible);
                if (both.w() < kSlackPx + 1 || both.h() < kSlackPx + 1) continue;
                if (designed(t.object, c.object)) continue;
                fault("covered", PathOf(c.object) + " " + str(c.visible) + " drawn over " + PathOf(t.object) + " \"" +
                                     t.text->text().substr(0, 40) + "\" " + str(t.visible));
            }
        }
    }

    // Each button pressed at the centre of its drawn picture, through the window's mapping.
    void buttons(pf::UiModule& ui) {
        for (const Element& e : elements_) {
            if (!isButton(e) || e.hidden) continue;
            const pf::Button* b = e.object->getComponent<pf::Button>();
            if (!b->interactable) continue;
            const Box& drawn = e.visible;
            const pf::Vec2 centre{(drawn.x0 + drawn.x1) / 2, (drawn.y0 + drawn.y1) / 2};
            const pf::Vec2 game = map_.toGame(centre);
            const pf::Vec3 world = pf::UiModule::screenToWorld(game);
            pf::SceneObject* hit = ui.hitTest({world.x, world.y});
            if (hit && (hit == e.object || hit->isDescendantOf(e.object))) continue;
            // Under a frame or pop-up of a layer above: not a button the player sees now.
            if (hit && layerOf(hit) > e.layer) continue;
            char at[48];
            std::snprintf(at, sizeof at, " pressed at (%.0f, %.0f)", centre.x, centre.y);
            fault("hit", PathOf(e.object) + " drawn " + str(drawn) + at + " reaches " +
                             (hit ? PathOf(hit) : std::string("nothing")));
        }
    }

    void frames() {
        for (const Frame& f : kFrames) {
            const Element* shown = nullptr;
            for (const Element& e : elements_)
                if (e.object->name() == f.frame && !e.hidden) shown = &e;
            if (!shown) continue;
            bool way = false;
            for (const char* w : f.ways) {
                if (!w) continue;
                for (const Element& e : elements_)
                    if (e.object->name() == w && !e.hidden && isButton(e) &&
                        e.object->getComponent<pf::Button>()->interactable)
                        way = true;
            }
            if (!way) fault("no way out", PathOf(shown->object) + " shows no control that closes it");
        }
    }

    const WindowSize& size_;
    WindowMapping map_;
    Where where_;
    std::vector<Fault>& out_;
    pf::Camera* camera_ = nullptr;
    Box window_, game_;
    std::vector<Element> elements_;
};

}  // namespace

std::string Fault::line() const {
    return where.screen + " | " + where.language + " | " + where.configuration + " | " + where.size + " | " + kind +
           (known ? " (known)" : "") + " | " + elements;
}

WindowMapping WindowMapping::of(const WindowSize& size) {
    WindowMapping m;
    const float sx = static_cast<float>(size.windowWidth) / static_cast<float>(size.gameWidth);
    const float sy = static_cast<float>(size.windowHeight) / static_cast<float>(size.gameHeight);
    m.scale = std::min(sx, sy);
    m.offsetX = (static_cast<float>(size.windowWidth) - static_cast<float>(size.gameWidth) * m.scale) / 2;
    m.offsetY = (static_cast<float>(size.windowHeight) - static_cast<float>(size.gameHeight) * m.scale) / 2;
    return m;
}

std::string PathOf(const pf::SceneObject* o) {
    std::string p = o->name();
    int depth = 0;
    for (const pf::SceneObject* a = o->parent(); a && depth < 3; a = a->parent(), ++depth) p = a->name() + "/" + p;
    return p;
}

void CheckScreen(pf::Engine&, const WindowSize& size, const Where& where, std::vector<Fault>& out) {
    Screen(size, where, out).run();
}

}  // namespace layout
