/*
 * Runs the click handlers for button 0 while the button is interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEvent.h"

namespace pf {

void Button::onPointerClick(const PointerEvent& e) {
    if (!interactable || e.button != 0) return;
    onClick.invoke();
}

}  // namespace pf
