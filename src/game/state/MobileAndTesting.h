#pragma once
// The two global switches: the touch layout and the developer mode.
#include "platform/Component.h"

class MobileAndTesting : public pf::ComponentOf<MobileAndTesting> {
public:
#define GS_OWNER_MobileAndTesting GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_MobileAndTesting

    void onCreate() override;
    void onStart() override;
};

/// Called whenever a rock breaks; it has no effect.
class ScreenShake : public pf::ComponentOf<ScreenShake> {
public:
    void ShakeTheScreen() {}
};

/// Store integration placeholder: talks to no outside service.
class SteamIntgr : public pf::ComponentOf<SteamIntgr> {
public:
#define GS_OWNER_SteamIntgr GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SteamIntgr
    void onCreate() override { noSteamInt = false; }
};

/// A component with no behaviour.
class NewBehaviourScript : public pf::ComponentOf<NewBehaviourScript> {};
