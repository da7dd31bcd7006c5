#pragma once
// A button: a left click (press and release on the element) runs the click
// handlers bound when the scene was built. Needs a raycast-target Image (or
// Text) on the same object to be hit.
#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace pf {

class Button : public ComponentOf<Button>, public PointerClickHandler {
public:
    /// A button that is not interactable takes no clicks (it still catches
    /// the pointer, so nothing under it is clicked either).
    bool interactable = true;
    /// Handlers with arguments are bound through lambdas:
    /// onClick.add([menu] { menu->SelectScreen("Upgrades"); }).
    UiEvent<> onClick;

    Button() = default;
    Button(const Button&) = default;

    void onPointerClick(const PointerEvent& e) override;
};

}  // namespace pf
