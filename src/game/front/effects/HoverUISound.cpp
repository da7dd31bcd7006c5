#include "game/front/effects/HoverUISound.h"

#include "game/Scripts/Audio/AudioManager.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void HoverUISound::onCreate() {
    if (pf::SceneObject* o = object().scene().find("AudioManager")) audioManager = o->getComponent<AudioManager>();
    isCard = object().compareTag("Card");
}

void HoverUISound::onPointerEnter(const pf::PointerEvent&) {
    if (MobileAndTesting::isMobile || !audioManager) return;
    audioManager->Play(isCard ? "CardHover" : "HoverUI");
}
