#pragma once
// The two global switches: the touch layout and the developer mode.
#include "platform/Component.h"

class MobileAndTesting : public pf::ComponentOf<MobileAndTesting> {
public:
    /// Developer mode: tutorial triggers do nothing, every hub tab is shown and
    /// the tile wave starts right after the field is laid.
    static inline bool isTesting = false;
    /// Touch-device layout and behaviour.
    static inline bool isMobile = false;

    /// Set by the executable's --testing option: turns isTesting on right after
    /// this component's creation (the shipped value stays false).
    static inline bool testingRequested = false;
    /// Set by the executable's --desktop option: the desktop configuration
    /// (isMobile false) from creation on, before any other component reads it.
    static inline bool desktopRequested = false;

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
    static inline bool noSteamInt = true;
    void onCreate() override { noSteamInt = false; }
};

/// A component with no behaviour.
class NewBehaviourScript : public pf::ComponentOf<NewBehaviourScript> {};
