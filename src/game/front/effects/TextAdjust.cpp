/*
 * Fits the box on enable as well as each frame, so it need not wait for the first frame to match
 * its text.
 */
#include "game/front/effects/TextAdjust.h"

#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"

void TextAdjust::onCreate() { text_ = object().getComponent<pf::Text>(); }
void TextAdjust::onEnable() { Fit(); }
void TextAdjust::onFrame() { Fit(); }

void TextAdjust::Fit() {
    if (!text_) return;
    if (auto* rect = object().getComponent<pf::RectArea>()) rect->sizeDelta.x = text_->preferredWidth();
}
