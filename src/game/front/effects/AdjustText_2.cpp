/*
 * Each frame fits the element's width to the text, so a text 90 wide with padding 10 gives 100;
 * without a text or a RectArea nothing changes.
 */
#include "game/front/effects/AdjustText_2.h"

#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"

void AdjustText_2::onFrame() {
    if (!text) return;
    if (auto* rect = object().getComponent<pf::RectArea>()) rect->setWidth(text->preferredWidth() + padding);
}
