// The run controller's timeline: the circle transitions, the entry points of a
// run, the timer with its banners, the bonus-second tick and the hand that
// follows the pointer.
#include <algorithm>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/MainMenu.h"
#include "game/front/effects/CircleTransition.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/run/SetRockScreen.h"
#include "game/progression/Artifacts.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/SpawnRocks.h"
#include "game/run/TimeIsUpFrame.h"

#include "game/progression/TheEnding.h"
#include "game/state/AllStats.h"
#include "game/upgrades/SkillTree.h"
#include "game/run/rules/RunClockText.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "platform/NullSafe.h"
#include "platform/render/Animation.h"
#include "platform/text/Text.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Cursor.h"

using pf::SceneObject;
using pf::Vec3;

namespace {

}  // namespace

// ============================ life cycle ============================

void SetRockScreen::onCreate() {
    // The screen stays covered until the field is laid.
    if (circleObject) {
        circleObject->setLocalScale({24.0f, 24.0f, 0.0f});
        circleObject->setActive(true);
    }
    grassLayer = -346;
    mainCamera = pf::Camera::main();
    // Started after the circle is in place. SetAllTiles ends by shrinking that circle, which
    // reveals the finished field.
    startRoutine(SetAllTiles());
}

void SetRockScreen::onStart() {
    pf::setShown(handCollider, false);
    // This starts once and keeps running between runs; it checks isInMiningSession itself before
    // it does anything.
    startRoutine(Wait1Sec());
}

// Moves the hand and then sizes its colliders. With no finger down on mobile it returns before
// both steps, so the size also waits for the next touch.
void SetRockScreen::onFrame() {
    const bool mobile = MobileAndTesting::isMobile;
    if (mobile) pf::setShown(normalCursorHand, false);
    // Tried again each frame for as long as no main camera was found in onCreate.
    if (!mainCamera) mainCamera = pf::Camera::main();
    if (mobile && pf::Input::touchCount() == 0) return;  // the hand stays where the last finger left it
    if (handCollider && mainCamera) {
        const pf::Vec2 screen = mobile ? pf::Input::touch(0).position : pf::Input::pointerPosition();
        // screenToWorld needs a distance from the camera as well as a screen point. The hand is
        // put on the near plane, or 10 units beyond it on mobile.
        const float depth = mobile ? mainCamera->nearClipPlane + 10.0f : mainCamera->nearClipPlane;
        handCollider->setWorldPosition(mainCamera->screenToWorld({screen.x, screen.y, depth}));
    }
    // While the pulsing area upgrade runs an inflate burst, the anvil sets the scales itself.
    if (LevelMechanics::isDoubleAreaSize && SkillTree::increaseAndDecreaseMinignErea_purchased) return;
    float s = TheAnvil::currentColliderSize;
    // The increase is a fraction added to 1: a size of 2 with an increase of 0.5 gives a scale of
    // 3.
    if (LevelMechanics::isDoubleAreaSize) s = (1.0f + LevelMechanics::inflationBurstIncrease) * TheAnvil::currentColliderSize;
    // All three shapes get the size, so the one in use is right whatever was drawn for this run.
    for (SceneObject* c : {handCollider_actualCollider, hexagonCollider_actualCollider, squareCollider_actualCollider})
        if (c) c->setLocalScale({s, s, 0.0f});
}

void SetRockScreen::PlaySound(const char* name) {
    if (audioManager) audioManager->Play(name);
}

// ============================ entry points ============================

void SetRockScreen::SetUiStuff() {
    // Undoes the screen swap made by PressEndingBtn: the same objects are shown again and the big
    // rock is hidden.
    oresPopedUp = false;
    pf::setShown(bigRock, false);
    pf::setShown(bigRockTiles, false);
    for (SceneObject* o : {tiles, xpFrame, timeFrame, materialFrame, potionsFrame, endSessionBtn}) pf::setShown(o, true);
}

void SetRockScreen::Delvmoor_MainMenu() {
    startRoutine(ScaleCircleCoroutine(true));
    // Clearing this after the first routine has started is still in time, because that routine
    // reads it after its circle animation.
    pressEnding = false;
    startRoutine(ScaleCircleDownAgain(false));
}

// Goes straight to the wave, without the circle and without FieldSetUp, so the field must be ready
// and tileWaveNumber must be 0.
void SetRockScreen::StartWaveTutorialBtn() { startRoutine(TileWaveAnim()); }

void SetRockScreen::BackToUpgradesOrKeepMining(bool backToUpgrades) {
    // On the way to the upgrades FieldSetUp is not run, so this is the reset that counts on that
    // path.
    tileWaveNumber = 0;
    pf::setShown(circleObject, false);
    startRoutine(ScaleCircleCoroutine(true));
    pressEnding = false;
    startRoutine(ScaleCircleDownAgain(backToUpgrades));
    if (backToUpgrades) {
        if (mainMenuScript) mainMenuScript->SetSkillTree();
        MainMenu::pressedDelvmoor = false;
        MainMenu::currentScreen = 0;
        if (mainMenuScript) mainMenuScript->SelectScreen("Upgrades");
    }
}

// Ends the run through the loop test in StartTimer rather than by stopping the routine, so all its
// closing steps still happen. This relies on a session length of at most 100 seconds.
void SetRockScreen::EndSession() { currentTime = 100.0f; }

void SetRockScreen::PressEndingBtn() {
    MainMenu::isInTalents = false;
    MainMenu::isInTheAnvil = false;
    MainMenu::isInTheMine = false;
    MainMenu::isInArtifacts = false;
    if (endingScript) endingScript->SoundVolumeSet("MainMenuMusic", true, TheEnding::gameMusicFullVolume, 0.0f, 1.0f, true);
    pf::setShown(bigRock, true);
    pf::setShown(bigRockTiles, true);
    for (SceneObject* o : {tiles, xpFrame, timeFrame, materialFrame, potionsFrame, endSessionBtn}) pf::setShown(o, false);
    // Both flags are set before the circle starts. pressEnding makes ScaleCircleDownAgain show the
    // banner instead of the tile wave; isInEnding stops rock spawning and leaves the menu music
    // out of the circle's dip.
    pressEnding = true;
    isInEnding = true;
    startRoutine(ScaleCircleCoroutine(true));
    startRoutine(ScaleCircleDownAgain(false));
    SetStuffBackToObjectPool();
    // The growing circle calls this again when it is done, so potions and hand shape drawn here
    // are replaced by that second draw.
    ResetBetweenTransitions();
}

// ============================ transitions ============================

pf::Routine SetRockScreen::ScaleCircleCoroutine(bool grow) {
    // Growing sets this flag and shrinking clears it. Each grow therefore needs a shrink after it,
    // which the callers get from ScaleCircleDownAgain; without one, transitionBlock would stay up
    // too.
    MainMenu::isInTransition = true;
    pf::setShown(circleObject, true);
    pf::setShown(transitionBlock, true);
    PlaySound("Transition");
    const float to = grow ? kCircleFull : 0.0f;
    co_await ScaleCircle(circleObject, grow ? 0.0f : kCircleFull, to);
    // The menu music dips while the screen is covered, outside the finale.
    if (!isInEnding && endingScript) {
        const float full = TheEnding::gameMusicFullVolume;
        // A full volume of 0.8 goes to 0.5 on the grow and back to 0.8 on the shrink, so the pair
        // leaves the volume where it began.
        const float dipped = full - 0.3f;
        if (grow)
            endingScript->SoundVolumeSet("MainMenuMusic", true, full, dipped, 0.1f, false);
        else
            endingScript->SoundVolumeSet("MainMenuMusic", true, dipped, full, 0.1f, false);
    }
    if (pressEnding) {
        // The credits track starts silently; the credits raise it later.
        PlaySound("CreditsMusic");
        if (endingScript) endingScript->SoundVolumeSet("CreditsMusic", false, 0.0f, 0.0f, 0.1f, false);
    }
    if (grow) {
        ResetBetweenTransitions();
        ShowRunOreCounters();
    }
    // Sets the end scale exactly, on all three axes.
    if (circleObject) circleObject->setLocalScale({to, to, to});
    if (!grow) {
        pf::setShown(transitionBlock, false);
        pf::setShown(circleObject, false);
        MainMenu::isInTransition = false;
    }
}

// Hides the other metals' frames, then shows those that are unlocked, so the result does not
// depend on what was visible before. Gold has to stay first in metalSheet, because the first entry
// is the one left out.
void SetRockScreen::ShowRunOreCounters() {
    // Gold's frame holds the others and is always shown.
    const auto others = metalSheet().subspan<1>();
    for (const MetalRow& m : others) pf::setShown(this->*m.runOreFrame, false);
    for (const MetalRow& m : others) {
        SceneObject* frame = this->*m.runOreFrame;
        if (!frame) continue;
        if (m.unlocked()) frame->setActive(true);
        // Locked frames are positioned too, but stay hidden. The depth is kept, since the table
        // gives just x and y.
        frame->setLocalPosition({m.runOreFrameAt.x, m.runOreFrameAt.y, frame->localPosition().z});
    }
}

// The second half of a transition, started together with the growing circle. The first wait gives
// that circle time to cover the screen before anything behind it changes.
pf::Routine SetRockScreen::ScaleCircleDownAgain(bool backToUpgrades) {
    co_await pf::Wait{0.85f};
    startRoutine(ScaleCircleCoroutine(false));
    if (backToUpgrades) {
        pf::setShown(mainMenu, true);
        pf::setShown(backgroundDark, true);
        SetStuffBackToObjectPool();
        // Leaving for the upgrades stops here: the field is emptied, but no new one is set up and
        // no wave starts.
        co_return;
    }
    for (SceneObject* o : {dustParticleParent, backgroundDark, mainMenu, timeIsUpFrame}) pf::setShown(o, false);
    // The shrink was started but not awaited, so the field is set up while the circle is starting
    // to open. The wave or banner follows 0.6 s later.
    FieldSetUp();
    co_await pf::Wait{0.6f};
    if (pressEnding)
        startRoutine(SpawnMineOrTimesUpText(true));
    else
        startRoutine(TileWaveAnim());
}

// ============================ timer and banners ============================

pf::Routine SetRockScreen::StartTimer() {
    // Tested in this order because the first upgrade gives all four potions even when the second
    // is chosen too.
    if (LevelMechanics::potionChugger_chosen)
        AllStats::potionsDrank += 4;
    else if (LevelMechanics::potionDrinker_chosen)
        AllStats::potionsDrank += 1;
    ++AllStats::miningSessions;
    LevelMechanics::didLevelUp = false;
    LevelMechanics::didLevelUpTotalTalentPoints = 0;
    startRoutine(SpawnMineOrTimesUpText(true));
    // The start banner takes 0.3 + 0.45 + 0.25 = 1.0 s, so mining opens about when it disappears.
    co_await pf::Wait{1.0f};

    isInMiningSession = true;
    pf::Cursor::setVisible(false);
    pf::setShown(handCollider, true);
    // On mobile onFrame does not move the hand until a finger touches the screen, so it is parked
    // at a fixed spot until then.
    if (MobileAndTesting::isMobile && handCollider) handCollider->setLocalPosition({-1439.0f, 900.0f, 0.0f});
    StartRunTimers();

    currentTime = 0.0f;
    // Read once, so a later change of mineSessionTime does not alter a run in progress.
    const float length = static_cast<float>(SkillTree::mineSessionTime);
    float secondTick = 0.0f;
    while (currentTime < length) {
        // In a 20 second run the text turns red once more than 17 seconds have passed. A bonus
        // second can turn it white again.
        if (timerText) timerText->color = length - currentTime < 3.0f ? pf::Color{1, 0, 0, 1} : pf::Color{1, 1, 1, 1};
        currentTime += pf::Time::deltaTime();
        // The last frame usually overshoots the length, and EndSession jumps far past it, so the
        // remaining time is held at zero.
        timeLeft = std::max(length - currentTime, 0.0f);
        if (timerText) timerText->setText(run::RunningTimerText(timeLeft));
        // Counted apart from currentTime, which Wait1Sec can move backwards. The statistic thus
        // follows time really spent, bonus seconds included.
        secondTick += pf::Time::deltaTime();
        if (secondTick >= 1.0f) {
            ++AllStats::timeSpentMining;
            secondTick = 0.0f;
        }
        co_await pf::NextFrame{};
    }

    // Accounts for the part of a second still in secondTick when the loop ends.
    ++AllStats::timeSpentMining;
    pf::Cursor::setVisible(true);
    if (timerText) timerText->setText("00:00");
    if (ObjectPool* pool = ObjectPool::instance)
        for (SceneObject* shot : object().scene().findAllWithTag("CircleShoot")) pool->ReturnCircleColliderFromPool(shot);
    startRoutine(SpawnMineOrTimesUpText(false));
    isInMiningSession = false;
    // The projectile timers keep ticking (they place nothing outside a run); the rock timers stop.
    if (spawnRocksScript && AnySpawnRockUpgrade() && SpawnRocks::spawnRockCoroutine.isSet())
        spawnRocksScript->stopRoutine(SpawnRocks::spawnRockCoroutine);
    if (Artifacts::ancientDice_found && SpawnRocks::ancientDiceRockSpawn.isSet()) {
        if (spawnRocksScript) spawnRocksScript->stopRoutine(SpawnRocks::ancientDiceRockSpawn);
        // Emptying the handle makes isSet false, so a finished timer is not stopped a second time.
        SpawnRocks::ancientDiceRockSpawn = {};
    }
}

// Shared by the start and the end of a run, so the rock timer is stopped under the same condition
// that started it.
bool SetRockScreen::AnySpawnRockUpgrade() {
    return SkillTree::spawnXRockEveryXSecond_1_purchased || SkillTree::spawnXRockEveryXSecond_2_purchased ||
           SkillTree::spawnXRockEveryXSecond_3_purchased;
}

bool SetRockScreen::AnyLightningSUpgrade() {
    return SkillTree::lightningBeamChanceS_1_purchased || SkillTree::lightningBeamChanceS_2_purchased;
}

void SetRockScreen::StartRunTimers() {
    if (spawnProjectilesScript) {
        if (AnyLightningSUpgrade()) spawnProjectilesScript->SpawnLightningS();
        if (SkillTree::spawnPickaxeEverySecond_1_purchased || SkillTree::spawnPickaxeEverySecond_2_purchased ||
            SkillTree::spawnPickaxeEverySecond_3_purchased)
            spawnProjectilesScript->SpawnPickaxe();
    }
    if (spawnRocksScript && AnySpawnRockUpgrade()) {
        // StartTimer stops this routine without emptying its handle, so the old one is dropped
        // here before a new timer starts.
        SpawnRocks::spawnRockCoroutine = {};
        spawnRocksScript->SpawnRockXSecond();
    }
    if (spawnProjectilesScript &&
        (SkillTree::plazmaBallSpawn_1_purchased || SkillTree::plazmaBallSpawn_2_purchased))
        spawnProjectilesScript->SpawnPlazmaBalls();
    if (spawnRocksScript && Artifacts::ancientDice_found) {
        SpawnRocks::ancientDiceRockSpawn = {};
        spawnRocksScript->SpawnRockDice();
    }
}

// Shows the start or the end banner, then hands over: to the ending's mining if pressEnding is
// set, and to the result frame after a normal end.
pf::Routine SetRockScreen::SpawnMineOrTimesUpText(bool isStart) {
    if (isStart) {
        if (textFrameText) textFrameText->setText("<bounce>" + LocalizationScript::startMining + "</bounce>");
        PlaySound("StartMining");
        // The ending does not go through StartTimer or StartRunTimers, so the lightning timer has
        // to be started here.
        if (isInEnding && AnyLightningSUpgrade() && spawnProjectilesScript) spawnProjectilesScript->SpawnLightningS();
    } else {
        if (textFrameText) textFrameText->setText("<wave>" + LocalizationScript::outOfTime + "</wave>");
        pf::setShown(handCollider, false);
        PlaySound("OutOfTime");
    }
    SceneObject* frame = textFrameAnim ? &textFrameAnim->object() : nullptr;
    SceneObject* text = textFrameText ? &textFrameText->object() : nullptr;
    pf::setShown(frame, true);
    pf::setShown(text, true);
    if (textFrameAnim) textFrameAnim->play("TextFrameAnim");
    co_await pf::Wait{0.3f};
    co_await pf::Wait{0.45f};
    if (isStart) {
        if (textFrameAnim) textFrameAnim->play("TextFrameAnimDown");
        co_await pf::Wait{0.25f};
    } else {
        // The end banner has no closing animation and stays for 0.3 + 0.45 + 0.37 = 1.12 s.
        co_await pf::Wait{0.37f};
    }
    pf::setShown(frame, false);
    pf::setShown(text, false);
    // Does for the ending what StartTimer does for a normal run, but with no countdown, so no
    // clock here ends that session.
    if (pressEnding) {
        pf::setShown(handCollider, true);
        isInMiningSession = true;
        pf::Cursor::setVisible(false);
    }
    if (!isStart && timeIsUpFrameScript) timeIsUpFrameScript->Open();
}

pf::Routine SetRockScreen::Wait1Sec() {
    for (;;) {
        co_await pf::Wait{1.0f};
        if (isInMiningSession && SkillTree::chanceToAdd1SecondEverySecond_purchased) {
            const int r = pf::Random::range(0, 100);
            // A chance of 5 wins on draws 0 to 4. Moving the elapsed time back adds a second to
            // the run, and it may go below zero: at 0.4 s into a 20 second run it becomes -0.6,
            // leaving 20.6 s.
            if (SkillTree::chanceToAdd1SecEverySec > static_cast<float>(r)) currentTime -= 1.0f;
        }
    }
}
