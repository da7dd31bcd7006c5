// The hub's ways in and out: the circle between the start screen and the hub
// with its dip of the menu music, the run button, the Escape key with the
// settings frame, the statistics, credits and reset frames, quitting, and the
// full progress reset under its own circle.
#include <algorithm>

#include "game/front/MainMenu.h"
#include "game/front/effects/CircleTransition.h"
#include "game/front/Tutorial.h"
#include "game/progression/TheEnding.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Image.h"

using pf::SceneObject;
using pf::Vec3;

namespace {
// Time the circle stays at its covering size while screens are swapped beneath it; the reset uses
// its own, longer hold.
constexpr float kHubHold = 0.5f;
constexpr float kResetHold = 0.7f;
constexpr float kMusicDip = 0.3f;
constexpr float kMusicFadeTime = 0.1f;
// Desktop places of the language flags.
constexpr Vec3 kFlagsOnHub{-414, -339, 0};
constexpr Vec3 kFlagsOnStartScreen{-426, -431, 0};

// A missing reference counts as not shown, so a toggle that finds null takes its opening branch.
bool Shown(const SceneObject* o) { return o && o->activeSelf(); }

void SetScaleXY(SceneObject* o, float s) {
    if (o) o->setLocalScale({s, s, 0});
}
}  // namespace

// Escape runs the same toggle as the settings button, so the blocking conditions in OpenSettings
// hold for both.
void MainMenu::onFrame() {
    if (pf::Input::keyPressed(pf::Key::Escape)) OpenSettings();
}

// ============================ circles ============================

pf::Routine MainMenu::AnimateCircle(bool scaleUp) {
    // Both objects are shown before the first scaling step and stay shown when this routine ends.
    // The caller hides them after the closing-down pass; after the covering pass they must remain,
    // because the screens are changed beneath them.
    pf::setShown(circleObject, true);
    pf::setShown(transitionBlock, true);
    PlaySound("Transition");
    co_await ScaleCircle(circleObject, scaleUp ? 0.0f : kCircleFull, scaleUp ? kCircleFull : 0.0f);
}

void MainMenu::ShowTreeScreen() {
    pf::setShown(totalMaterialFramesParent, true);
    if (upgradesBtn) upgradesBtn->sprite = selectedYellowBtn;
    pf::setShown(skillTreeScreen, true);
    isInUpgrades = true;
}

// One change of screen takes two passes of this routine. The pass with scaleUp true covers the
// screen, swaps what lies beneath, holds, and starts the second pass with scaleUp false, which
// uncovers it and ends. startGame picks the destination: true for the hub, false for the start
// screen.
pf::Routine MainMenu::ScaleCircleCoroutine(bool scaleUp, bool startGame) {
    // Stays set through the covering pass, the hold and the uncovering pass, so OpenSettings
    // refuses for the whole change.
    isInTransition = true;
    co_await AnimateCircle(scaleUp);
    // The volume moves after the circle has finished scaling, so the music stays lowered through
    // the hold and the uncovering pass. With a full volume of 1.0 it goes to 0.7 after covering
    // and back to 1.0 after uncovering. During the ending this step is skipped.
    if (!SetRockScreen::isInEnding && endingScript) {
        const float full = TheEnding::gameMusicFullVolume;
        if (scaleUp)
            endingScript->SoundVolumeSet("MainMenuMusic", true, full, full - kMusicDip, kMusicFadeTime, false);
        else
            endingScript->SoundVolumeSet("MainMenuMusic", true, full - kMusicDip, full, kMusicFadeTime, false);
    }
    // The uncovering pass must return here: going on would swap the screens again and start yet
    // another pass.
    if (!scaleUp) {
        isInTransition = false;
        pf::setShown(circleObject, false);
        pf::setShown(transitionBlock, false);
        co_return;
    }
    if (startGame) {
        if (!MobileAndTesting::isMobile && flags) flags->setLocalPosition(kFlagsOnHub);
        pf::setShown(backToMainMenuBtn, true);
        pf::setShown(startScreenCanvas, false);
        pf::setShown(startScreenBackground, false);
        co_await pf::Wait{kHubHold};
        // Before the first run the hub stays hidden: the circle opens on the first-run frame.
        if (Tutorial::pressedOkMiningSession) {
            for (SceneObject* o : {mainManuBackgrounds, theMainMenu, dustParticleParent, skillTreeBackground_tImage})
                pf::setShown(o, true);
            CheckBackgroundsToFade(1);
            currentScreen = 0;
            SelectScreen("Upgrades");
            ShowTreeScreen();
        }
    } else {
        // Going back leaves the tree as the chosen tab: its screen and isInUpgrades are set
        // together, and the other four screens are hidden along with their flags, so that flags
        // and visible screen agree.
        pf::setShown(skillTreeScreen, true);
        isInUpgrades = true;
        for (SceneObject* o : {levelUpScreen, anvilScreen, mineScreen, artifactScreen}) pf::setShown(o, false);
        isInTalents = isInTheAnvil = isInTheMine = isInArtifacts = false;
        for (SceneObject* o : {unlockTheMineBtn, theMineProgressBar, theMineMiningSpeedUpgrade, theMineOreUpgrade,
                               unlockTalentsBtn, totalTalentPointsFrame, unlockedTalentsParet, settingsFrame})
            pf::setShown(o, false);
        if (!MobileAndTesting::isMobile && flags) flags->setLocalPosition(kFlagsOnStartScreen);
        pf::setShown(backToMainMenuBtn, false);
        pf::setShown(startScreenCanvas, true);
        pf::setShown(startScreenBackground, true);
        co_await pf::Wait{kHubHold};
    }
    // The opening circle starts from the covering size this one leaves.
    startRoutine(ScaleCircleCoroutine(false, startGame));
}

// Follows the same two-pass pattern as ScaleCircleCoroutine: the covering pass does the reset and
// starts the uncovering pass, which only hides the circle and its block.
pf::Routine MainMenu::ResetTransition(bool scaleUp) {
    // This circle neither blocks the settings nor touches the music.
    co_await AnimateCircle(scaleUp);
    if (!scaleUp) {
        pf::setShown(circleObject, false);
        pf::setShown(transitionBlock, false);
        co_return;
    }
    pf::setShown(resetFrame, false);
    pf::setShown(theMineInfoHover, false);
    // Runs the whole table in one go, with no wait between rows, while the circle covers the
    // screen; the player does not see a half-reset hub.
    ResetOwners();
    for (SceneObject* o : {hexagonColl, squareColl, totalFlowersObject}) pf::setShown(o, false);
    // This flag has no row in the owner table, so it is cleared here.
    TheEnding::isEndingCompleted = false;
    for (SceneObject* o : {levelUpScreen, anvilScreen, mineScreen, artifactScreen, settingsFrame}) pf::setShown(o, false);
    for (SceneObject* o : {skillTreeScreen, skillTreeBackground, skillTreeBackground_tImage, startScreenBackground,
                           startScreenCanvas})
        pf::setShown(o, true);
    // isInUpgrades is cleared too, although the tree screen was just shown; ShowTreeScreen sets it
    // again when the circle next opens on the hub.
    isInUpgrades = isInTalents = isInTheAnvil = isInTheMine = isInArtifacts = false;
    co_await pf::Wait{kResetHold};
    startRoutine(ResetTransition(false));
}

// ============================ buttons ============================

void MainMenu::PlayGame() {
    SetSkillTree();
    startRoutine(ScaleCircleCoroutine(true, true));
}

void MainMenu::BackToTheMainMenu() { startRoutine(ScaleCircleCoroutine(true, false)); }

// Setting pressedDelvmoor first makes OpenSettings refuse from this click on. The tab flags are
// cleared after SetUiStuff and before Delvmoor_MainMenu, so the latter runs with no hub tab marked
// as open.
void MainMenu::DelvmoorBtn() {
    pressedDelvmoor = true;
    // The statistics frame is the hub's: it would stand over the field for the whole run.
    if (Shown(statsFrame)) {
        pf::setShown(statsFrame, false);
        AllStats::isInStats = false;
    }
    if (rockScreenScript) rockScreenScript->SetUiStuff();
    isInUpgrades = isInTalents = isInTheAnvil = isInTheMine = isInArtifacts = false;
    if (rockScreenScript) rockScreenScript->Delvmoor_MainMenu();
}

// Toggles the settings frame. The blocking test comes before the click sound and applies to
// closing as well as opening, so Escape during a transition or over the statistics or credits does
// nothing at all.
void MainMenu::OpenSettings() {
    const bool blocked = SetRockScreen::isInMiningSession || SetRockScreen::isInEnding || AllStats::isInStats ||
                         Shown(creditsFrame) || isInTransition || pressedDelvmoor || SkillTree::isInEndlessPopUp;
    if (blocked) return;
    if (!MobileAndTesting::isMobile) {
        // A hover grow may have been cut short when the frame last closed.
        SetScaleXY(flags, 0.84f);
        SetScaleXY(exitGameBtn, 1.55f);
        SetScaleXY(mainMenuBtn, 0.59f);
        SetScaleXY(resetGameBtn, 0.59f);
    }
    UIClickSound();
    if (Shown(settingsFrame)) {
        pf::setShown(settingsFrame, false);
        pf::Cursor::setDefault();
    } else {
        pf::setShown(settingsFrame, true);
    }
}

// The frame and AllStats::isInStats must change together, because OpenSettings reads the flag and
// not the frame. DelvmoorBtn keeps the same pairing when it closes the frame.
void MainMenu::OpenStats() {
    UIClickSound();
    if (Shown(statsFrame)) {
        pf::setShown(statsFrame, false);
        AllStats::isInStats = false;
        pf::Cursor::setDefault();
    } else {
        if (statsScript) statsScript->CheckQuestionMarkText();
        pf::setShown(statsFrame, true);
        AllStats::isInStats = true;
    }
}

// No flag is kept for the credits; OpenSettings asks the frame itself whether it is shown.
void MainMenu::OpenCredits() {
    UIClickSound();
    if (Shown(creditsFrame)) {
        pf::setShown(creditsFrame, false);
        pf::Cursor::setDefault();
    } else {
        pf::setShown(creditsFrame, true);
    }
}

// Both answer buttons go back to scale 1 on opening and on closing, so a size left by an earlier
// hover does not carry over.
void MainMenu::ResetBtn(bool open) {
    UIClickSound();
    for (SceneObject* o : {resetYesBtn, resetNoBtn})
        if (o) o->setLocalScale({1, 1, 0});
    if (open) {
        pf::setShown(resetFrame, true);
    } else {
        pf::setShown(resetFrame, false);
        pf::Cursor::setDefault();
    }
}

// Nothing is reset yet at this point. The confirmation frame also stays up until ResetTransition
// has covered the screen, and hides it there.
void MainMenu::ResetTheEntireGame() {
    pf::Cursor::setDefault();
    UIClickSound();
    startRoutine(ResetTransition(true));
}

void MainMenu::ExitGame() { pf::Application::quit(); }
