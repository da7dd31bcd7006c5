#pragma once
// What the builders of the start screen, the hub, the settings frame and the
// tutorial frames hand each other: the components they wire, and the canvases.
#include "platform/Scene.h"

class LocalizationScript;
class MainMenu;
class SettingsOptions;
class Tutorial;

namespace scene {

/// The canvases of the menus, back to front.
namespace canvas_order {
/// Over the run's display (10) and its results frame (30): the hub covers the
/// results frame it was entered from.
inline constexpr int kHub = 32;
/// The first-run frame waits under the start screen until Play uncovers it.
inline constexpr int kFirstRunFrame = 33;
inline constexpr int kStartScreenBackground = 34;
inline constexpr int kStartScreen = 35;
/// The tree's touch confirmation darkens the hub under the tree tooltip, whose
/// purchase and close buttons must stay on top of it. It shares its order with
/// the start screen, which is never shown while the confirmation is.
inline constexpr int kTreeConfirmation = 35;
/// The hover tooltips over the hub's screens.
inline constexpr int kTooltips = 36;
inline constexpr int kFrames = 40;
inline constexpr int kTutorialFrames = 45;
inline constexpr int kTransitionBlock = 899;
inline constexpr int kTransitionCircle = 900;
}  // namespace canvas_order

struct FrontParts {
    pf::Scene& scene;
    MainMenu& menu;
    Tutorial* tutorial = nullptr;
    LocalizationScript& texts;
    SettingsOptions* settings = nullptr;
};

/// The start screen with its credits frame (buttons into the hub, the settings and out of the game).
void buildStartScreen(FrontParts& p);
/// The settings frame with the reset confirmation, the volume sliders, the display
/// settings and the link buttons, and the statistics frame's place.
void buildSettingsFrame(FrontParts& p);
/// The six one-time tutorial frames.
void buildTutorialFrames(FrontParts& p);

}  // namespace scene
