#pragma once
// The interface module: keeps the list of visible images and texts, orders
// them for drawing and delivers pointer events. Each frame, after input is
// read, the mouse (or each touch) is mapped to the world through the main
// camera and tested against the elements from the top down: the first
// raycast target under it is the element under the pointer, and nothing
// below it gets anything. Events go to that element's enabled components:
//   mouse:  enter/exit as the element under the pointer changes; down on a
//           press; drag while held; up (to the pressed element) on release,
//           then click when released over the element the press began on.
//   touch:  a new touch enters, then goes down; moving changes the element
//           entered; lifting sends up, click (when still over the pressed
//           element) and exit. A tap therefore sees enter, down, up, click, exit.
// Mouse input is ignored while a touch is on the screen.
#include <array>
#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace pf {

class Image;
class Text;
class UiCanvas;
class SceneObject;
struct PointerEvent;

/// One element to draw: an image or a text (never both), with its object.
struct UiDrawItem {
    const Image* image = nullptr;
    const Text* text = nullptr;
    SceneObject* object = nullptr;
    int sortingOrder = 0;
    /// Set when a RectMask above the element clips it: the visible part of
    /// the world, clipMin..clipMax (the overlap of every mask above it).
    bool clipped = false;
    Vec2 clipMin{0, 0};
    Vec2 clipMax{0, 0};
};

class UiModule : public Module {
public:
    UiModule() = default;
    ~UiModule() override;

    /// The module of the current engine, or nullptr when none is installed.
    static UiModule* current();

    /// Visible (active and enabled) images and texts in draw order: by
    /// canvas sorting order, then hierarchy order; on one object the image
    /// comes before the text. Later items are drawn on top. Elements wholly
    /// outside their masks are left out.
    std::vector<UiDrawItem> drawList() const;
    /// The topmost raycast target containing the world point (inside its
    /// masks), or nullptr.
    SceneObject* hitTest(Vec2 world) const;
    /// Screen pixels to world through the main camera (unchanged without one).
    static Vec3 screenToWorld(Vec2 screen);
    /// The element the mouse is over (nullptr: none).
    SceneObject* hovered() const { return mouse_.hovered; }

    void beginFrame() override;
    void onComponentEnabled(Component& c, bool enabled) override;

private:
    struct PointerState {
        SceneObject* hovered = nullptr;
        std::array<SceneObject*, 3> pressed{};
        bool seen = false;
    };

    void processMouse();
    void processTouches();
    void moveTo(PointerState& s, SceneObject* target, const PointerEvent& base);
    PointerEvent makeEvent(Vec2 screen, int button, bool touch, int id, SceneObject* target,
                           SceneObject* pressTarget) const;

    std::unordered_set<Component*> elements_;
    /// Puts the visible elements in draw order (list_), again only when that changed.
    void orderElements() const;
    /// The last order, the canvas each item's order came from, the masks
    /// above each (an index into listMasks_, -1: none), and what it depends on.
    mutable std::vector<UiDrawItem> list_;
    mutable std::vector<const UiCanvas*> listCanvases_;
    mutable std::vector<int> listMaskOf_;
    mutable std::vector<std::vector<const SceneObject*>> listMasks_;
    mutable bool listDirty_ = true;
    mutable std::uint64_t listHierarchy_ = 0;
    PointerState mouse_;
    std::map<int, PointerState> touches_;
};

}  // namespace pf
