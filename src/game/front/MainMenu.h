#pragma once
// The hub between runs. Its state: which screen is shown and whether a circle
// transition runs. Nothing of it is saved; the game starts on the start screen.
#include "platform/Component.h"

class MainMenu : public pf::ComponentOf<MainMenu> {
public:
#define GS_OWNER_MainMenu GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_MainMenu
};
