#pragma once
// The hand cursor over a clickable element (desktop configuration).
#include <string>

#include "platform/Component.h"

namespace pf {
class SceneObject;
}

class HoverClickable : public pf::ComponentOf<HoverClickable> {
public:
    /// Sprite of the cursor shown over the element.
    std::string hoverCursor;
    /// The run's end button: the run's hand images hide while the pointer is over it.
    bool isEndSessionBtn = false;
    pf::SceneObject* goldHand = nullptr;
    pf::SceneObject* normalHand = nullptr;

    void onPointerEnter(const pf::PointerEvent&) override;
    void onPointerExit(const pf::PointerEvent&) override;
};
