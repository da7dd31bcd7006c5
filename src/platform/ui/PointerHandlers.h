#pragma once
// Pointer events beyond enter, exit, down and up (those are on Component).
// A component that wants them also derives from these.
namespace pf {

struct PointerEvent;

/// Press and release on the same element.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent&) = 0;
};

/// Every frame while a press that began on the element is held (not on the
/// frame of the press itself).
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void onPointerDrag(const PointerEvent&) = 0;
};

}  // namespace pf
