#pragma once
// The hub between runs: which of its five screens is shown, the circle
// transitions between the start screen and the hub, the run button, the
// settings, statistics, credits and reset frames, and the full progress reset.
// Nothing of its state is saved; the game starts on the start screen.
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class Image;
class SceneObject;
}  // namespace pf

class AllStats;
class Artifacts;
class AudioManager;
class GoldAndOreMechanics;
class LevelMechanics;
class SetRockScreen;
class SkillTree;
class SpawnProjectiles;
class TheAnvil;
class TheEnding;
class TheMine;

class MainMenu : public pf::ComponentOf<MainMenu> {
public:
#define GS_OWNER_MainMenu GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_MainMenu

    // ================= scene references: screens and tabs =================
    pf::SceneObject* skillTreeScreen = nullptr;
    pf::SceneObject* levelUpScreen = nullptr;
    pf::SceneObject* anvilScreen = nullptr;
    pf::SceneObject* mineScreen = nullptr;
    pf::SceneObject* artifactScreen = nullptr;
    /// The five tab buttons' images, in tab order.
    pf::Image* upgradesBtn = nullptr;
    pf::Image* talentsBtn = nullptr;
    pf::Image* theAnvilBtn = nullptr;
    pf::Image* theMineBtn = nullptr;
    pf::Image* artifactsBtn = nullptr;
    /// Sprites of the shown tab and of the others.
    std::string selectedYellowBtn;
    std::string notSelectedSprite;
    // Background pairs: a background and its overlay image per screen.
    pf::SceneObject* skillTreeBackground = nullptr;
    pf::SceneObject* skillTreeBackground_tImage = nullptr;
    pf::SceneObject* talentBackground = nullptr;
    pf::SceneObject* talentBackground_tImage = nullptr;
    pf::SceneObject* theAnvilBackground = nullptr;
    pf::SceneObject* theAnvilBackground_tImage = nullptr;
    pf::SceneObject* theMineBackground = nullptr;
    pf::SceneObject* theMineBackground_tImage = nullptr;
    pf::SceneObject* artifactsBackground = nullptr;
    pf::SceneObject* artifactsBackground_tImage = nullptr;
    // Widgets of one screen each; the screens' builders set the ones they make.
    pf::SceneObject* totalMaterialFramesParent = nullptr;
    pf::SceneObject* dustParticleParent = nullptr;
    pf::SceneObject* unlockTalentsBtn = nullptr;
    pf::SceneObject* totalTalentPointsFrame = nullptr;
    pf::SceneObject* unlockedTalentsParet = nullptr;
    pf::SceneObject* blockRevealTalent = nullptr;
    pf::SceneObject* allTalentCardsChosenBlockBtn = nullptr;
    pf::SceneObject* lockedTalent1 = nullptr;
    pf::SceneObject* lockedTalent2 = nullptr;
    pf::SceneObject* lockedTalent3 = nullptr;
    pf::SceneObject* unlockTheMineBtn = nullptr;
    pf::SceneObject* theMineProgressBar = nullptr;
    pf::SceneObject* theMineMiningSpeedUpgrade = nullptr;
    pf::SceneObject* theMineOreUpgrade = nullptr;
    pf::SceneObject* theMineInfoHover = nullptr;
    pf::SceneObject* theMineTooltip1 = nullptr;
    pf::SceneObject* theMineTooltip2 = nullptr;
    /// The tree's zoom slider of the touch layout (an object with a Slider).
    pf::SceneObject* zoomSliderMobile = nullptr;
    // The "!" marks on the tab buttons and the tabs' tutorial frames.
    pf::SceneObject* talentBtnExcl = nullptr;
    pf::SceneObject* anvilBtnExcl = nullptr;
    pf::SceneObject* mineBtnExcl = nullptr;
    pf::SceneObject* artifactBtnExcl = nullptr;
    pf::SceneObject* talentTurotialFrame = nullptr;
    pf::SceneObject* theAnvilTutorialFrame = nullptr;
    pf::SceneObject* theMineTutorialFrame = nullptr;
    pf::SceneObject* artifactTutorialFrame = nullptr;
    /// The tree's zoomed and panned view and its content.
    pf::SceneObject* skillTreeDrag = nullptr;
    pf::SceneObject* skillTreeContent = nullptr;

    // ================= scene references: transitions and frames =================
    pf::SceneObject* startScreenCanvas = nullptr;
    pf::SceneObject* startScreenBackground = nullptr;
    pf::SceneObject* theMainMenu = nullptr;
    pf::SceneObject* mainManuBackgrounds = nullptr;
    pf::SceneObject* backToMainMenuBtn = nullptr;
    /// Covers the screen at uniform scale 26, gone at 0.
    pf::SceneObject* circleObject = nullptr;
    /// Catches the pointer while a circle of the hub runs.
    pf::SceneObject* transitionBlock = nullptr;
    /// The language flags, placed differently on the start screen and the hub.
    pf::SceneObject* flags = nullptr;
    pf::SceneObject* settingsFrame = nullptr;
    pf::SceneObject* statsFrame = nullptr;
    pf::SceneObject* creditsFrame = nullptr;
    pf::SceneObject* resetFrame = nullptr;
    pf::SceneObject* resetYesBtn = nullptr;
    pf::SceneObject* resetNoBtn = nullptr;
    pf::SceneObject* exitGameBtn = nullptr;
    pf::SceneObject* mainMenuBtn = nullptr;
    pf::SceneObject* resetGameBtn = nullptr;
    pf::SceneObject* hexagonColl = nullptr;
    pf::SceneObject* squareColl = nullptr;
    pf::SceneObject* totalFlowersObject = nullptr;

    // ================= services =================
    AudioManager* audioManager = nullptr;
    SkillTree* skillTreeScript = nullptr;
    AllStats* statsScript = nullptr;
    Artifacts* artifactScript = nullptr;
    GoldAndOreMechanics* goldAndOreScript = nullptr;
    LevelMechanics* levelScript = nullptr;
    TheMine* theMineScript = nullptr;
    TheAnvil* anvilScript = nullptr;
    SpawnProjectiles* spawnProjcetilesScript = nullptr;
    TheEnding* endingScript = nullptr;
    SetRockScreen* rockScreenScript = nullptr;

    // ================= life cycle =================
    /// The Escape key toggles the settings frame.
    void onFrame() override;

    // ================= screens =================
    /// Shows the hub screen of a tab: "Upgrades", "TalentsBtn", "TheAnvilBtn",
    /// "TheMineBtn" or "Artifacts_Btn". The shown tab's own name does nothing.
    void SelectScreen(std::string_view name);
    /// Presets the tree's zoom from the purchases made and recentres it.
    void SetSkillTree();
    /// The tree's default zoom for a number of tree purchases.
    static float DefaultZoomFor(int purchases);
    /// Hides all ten backgrounds, then shows the pair of screen 1..5.
    void CheckBackgroundsToFade(int screen);
    /// "UI_Click1", silent while a circle transition runs.
    void UIClickSound();
    /// Returns the Mine's active bar pop-ups to the pool.
    void CheckMinePopUps();

    // ================= transitions and frames =================
    void PlayGame();
    void BackToTheMainMenu();
    /// The hub's run button.
    void DelvmoorBtn();
    /// Toggles the settings frame, unless a run, a frame or a transition blocks it.
    void OpenSettings();
    void OpenStats();
    void OpenCredits();
    /// Shows (true) or hides (false) the reset confirmation.
    void ResetBtn(bool open);
    void ResetTheEntireGame();
    void ExitGame();

    pf::Routine ScaleCircleCoroutine(bool scaleUp, bool startGame);
    pf::Routine ResetTransition(bool scaleUp);

    /// The owners' resets of the full progress reset, in their order.
    void ResetOwners();

private:
    void PlaySound(const char* name);
    /// Grows (scaleUp) or shrinks the circle over 0.4 s of game time.
    pf::Routine AnimateCircle(bool scaleUp);
    /// Shows the tree screen with its counters, selected tab and flag.
    void ShowTreeScreen();
};
