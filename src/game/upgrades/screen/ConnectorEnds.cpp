/*
 * Switches the connector's image, not its object, so the active state the tree gave the object
 * stays untouched; an unset end counts as hidden.
 */
#include "game/upgrades/screen/ConnectorEnds.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

void ConnectorEnds::Follow() {
    pf::Image* line = object().getComponent<pf::Image>();
    if (!line) return;
    const bool shown = from && to && from->activeSelf() && to->activeSelf();
    if (line->isEnabled() != shown) line->setEnabled(shown);
}
