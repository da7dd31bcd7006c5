#pragma once
// The hub between runs: which of its five screens is shown, the circle
// transitions between the start screen and the hub, the run button, the
// settings, statistics, credits and reset frames, and the full progress reset.
// Nothing of its state is saved; the game starts on the start screen.
#include <string>
#include <string_view>

#include "game/state/SceneRefs.h"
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

/// The scene references of MainMenu, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define MAINMENU_SCENE_REFS(X)                                                      \
    X(skillTreeScreen, pf::SceneObject*)                                            \
    X(levelUpScreen, pf::SceneObject*)                                              \
    X(anvilScreen, pf::SceneObject*)                                                \
    X(mineScreen, pf::SceneObject*)                                                 \
    X(artifactScreen, pf::SceneObject*)                                             \
    /* The five tab buttons' images, in tab order. */                               \
    X(upgradesBtn, pf::Image*)                                                      \
    X(talentsBtn, pf::Image*)                                                       \
    X(theAnvilBtn, pf::Image*)                                                      \
    X(theMineBtn, pf::Image*)                                                       \
    X(artifactsBtn, pf::Image*)                                                     \
    /* Background pairs: a background and its overlay image per screen. */          \
    X(skillTreeBackground, pf::SceneObject*)                                        \
    X(skillTreeBackground_tImage, pf::SceneObject*)                                 \
    X(talentBackground, pf::SceneObject*)                                           \
    X(talentBackground_tImage, pf::SceneObject*)                                    \
    X(theAnvilBackground, pf::SceneObject*)                                         \
    X(theAnvilBackground_tImage, pf::SceneObject*)                                  \
    X(theMineBackground, pf::SceneObject*)                                          \
    X(theMineBackground_tImage, pf::SceneObject*)                                   \
    X(artifactsBackground, pf::SceneObject*)                                        \
    X(artifactsBackground_tImage, pf::SceneObject*)                                 \
    /* Widgets of one screen each; the screens' builders set the ones they make. */ \
    X(totalMaterialFramesParent, pf::SceneObject*)                                  \
    X(dustParticleParent, pf::SceneObject*)                                         \
    X(unlockTalentsBtn, pf::SceneObject*)                                           \
    X(totalTalentPointsFrame, pf::SceneObject*)                                     \
    X(unlockedTalentsParet, pf::SceneObject*)                                       \
    X(blockRevealTalent, pf::SceneObject*)                                          \
    X(allTalentCardsChosenBlockBtn, pf::SceneObject*)                               \
    X(lockedTalent1, pf::SceneObject*)                                              \
    X(lockedTalent2, pf::SceneObject*)                                              \
    X(lockedTalent3, pf::SceneObject*)                                              \
    X(unlockTheMineBtn, pf::SceneObject*)                                           \
    X(theMineProgressBar, pf::SceneObject*)                                         \
    X(theMineMiningSpeedUpgrade, pf::SceneObject*)                                  \
    X(theMineOreUpgrade, pf::SceneObject*)                                          \
    X(theMineInfoHover, pf::SceneObject*)                                           \
    X(theMineTooltip1, pf::SceneObject*)                                            \
    X(theMineTooltip2, pf::SceneObject*)                                            \
    /* The tree's zoom slider of the touch layout (an object with a Slider). */     \
    X(zoomSliderMobile, pf::SceneObject*)                                           \
    /* The "!" marks on the tab buttons and the tabs' tutorial frames. */           \
    X(talentBtnExcl, pf::SceneObject*)                                              \
    X(anvilBtnExcl, pf::SceneObject*)                                               \
    X(mineBtnExcl, pf::SceneObject*)                                                \
    X(artifactBtnExcl, pf::SceneObject*)                                            \
    X(talentTurotialFrame, pf::SceneObject*)                                        \
    X(theAnvilTutorialFrame, pf::SceneObject*)                                      \
    X(theMineTutorialFrame, pf::SceneObject*)                                       \
    X(artifactTutorialFrame, pf::SceneObject*)                                      \
    /* The tree's zoomed and panned view and its content. */                        \
    X(skillTreeDrag, pf::SceneObject*)                                              \
    X(skillTreeContent, pf::SceneObject*)                                           \
    X(startScreenCanvas, pf::SceneObject*)                                          \
    X(startScreenBackground, pf::SceneObject*)                                      \
    X(theMainMenu, pf::SceneObject*)                                                \
    X(mainManuBackgrounds, pf::SceneObject*)                                        \
    X(backToMainMenuBtn, pf::SceneObject*)                                          \
    /* Covers the screen at uniform scale 26, gone at 0. */                         \
    X(circleObject, pf::SceneObject*)                                               \
    /* Catches the pointer while a circle of the hub runs. */                       \
    X(transitionBlock, pf::SceneObject*)                                            \
    /* The language flags, placed differently on the start screen and the hub. */   \
    X(flags, pf::SceneObject*)                                                      \
    X(settingsFrame, pf::SceneObject*)                                              \
    X(statsFrame, pf::SceneObject*)                                                 \
    X(creditsFrame, pf::SceneObject*)                                               \
    X(resetFrame, pf::SceneObject*)                                                 \
    X(resetYesBtn, pf::SceneObject*)                                                \
    X(resetNoBtn, pf::SceneObject*)                                                 \
    X(exitGameBtn, pf::SceneObject*)                                                \
    X(mainMenuBtn, pf::SceneObject*)                                                \
    X(resetGameBtn, pf::SceneObject*)                                               \
    X(hexagonColl, pf::SceneObject*)                                                \
    X(squareColl, pf::SceneObject*)                                                 \
    X(totalFlowersObject, pf::SceneObject*)                                         \
    X(audioManager, AudioManager*)                                                  \
    X(skillTreeScript, SkillTree*)                                                  \
    X(statsScript, AllStats*)                                                       \
    X(artifactScript, Artifacts*)                                                   \
    X(goldAndOreScript, GoldAndOreMechanics*)                                       \
    X(levelScript, LevelMechanics*)                                                 \
    X(theMineScript, TheMine*)                                                      \
    X(anvilScript, TheAnvil*)                                                       \
    X(spawnProjcetilesScript, SpawnProjectiles*)                                    \
    X(endingScript, TheEnding*)                                                     \
    X(rockScreenScript, SetRockScreen*)

class MainMenu : public pf::ComponentOf<MainMenu> {
public:
#define GS_OWNER_MainMenu GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_MainMenu

    // ================= scene references =================
    MAINMENU_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)
    /// Sprites of the shown tab and of the others.
    std::string selectedYellowBtn;
    std::string notSelectedSprite;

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
