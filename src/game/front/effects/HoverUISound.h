#pragma once
// A short sound when the pointer enters the element (desktop configuration).
#include "platform/Component.h"

class AudioManager;

class HoverUISound : public pf::ComponentOf<HoverUISound> {
public:
    AudioManager* audioManager = nullptr;
    /// Talent cards (tag "Card") have their own sound.
    bool isCard = false;

    void onCreate() override;
    void onPointerEnter(const pf::PointerEvent&) override;
};
