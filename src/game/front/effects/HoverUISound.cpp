/*
 * Finds the audio manager and reads the tag once at creation, then picks one of two sounds at each
 * pointer enter. Without a manager, or on mobile, it stays silent.
 */
#include "game/front/effects/HoverUISound.h"

#include "game/Scripts/Audio/AudioManager.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Scene.h"
#include "platform/SceneLookup.h"
#include "platform/SceneObject.h"
#include "game/ObjectNames.h"

void HoverUISound::onCreate() {
    audioManager = pf::componentOrWarn<AudioManager>(object().scene(), object_names::kAudioManager);
    isCard = object().compareTag("Card");
}

void HoverUISound::onPointerEnter(const pf::PointerEvent&) {
    if (MobileAndTesting::isMobile || !audioManager) return;
    audioManager->Play(isCard ? "CardHover" : "HoverUI");
}
