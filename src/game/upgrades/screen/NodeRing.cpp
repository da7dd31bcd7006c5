/*
 * Switches the ring's image to match its node's own active flag; an unset node hides the ring.
 */
#include "game/upgrades/screen/NodeRing.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

void NodeRing::Follow() {
    pf::Image* ring = object().getComponent<pf::Image>();
    if (!ring) return;
    const bool shown = node && node->activeSelf();
    if (ring->isEnabled() != shown) ring->setEnabled(shown);
}
