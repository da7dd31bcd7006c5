#pragma once
// The hub between runs. Its state: which screen is shown and whether a circle
// transition runs. Nothing of it is saved; the game starts on the start screen.
#include "platform/Component.h"

class MainMenu : public pf::ComponentOf<MainMenu> {
public:
    /// Hub screen shown: 0 none, 1 upgrade tree, 2 talents, 3 anvil, 4 Mine, 5 artifacts.
    static inline int currentScreen = 0;
    static inline bool isInUpgrades = false;
    static inline bool isInTalents = false;
    static inline bool isInTheAnvil = false;
    static inline bool isInTheMine = false;
    static inline bool isInArtifacts = false;
    /// A circle transition of the hub or of the run controller is running.
    static inline bool isInTransition = false;
    /// A run was started from the hub's run button and the tree not yet revisited.
    static inline bool pressedDelvmoor = false;
};
