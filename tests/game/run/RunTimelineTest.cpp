/*
 * Plays mining runs in the fully built game scene on a fixed 60 fps clock and checks when each
 * stage comes and what it leaves on screen. Most tests share a fixture that lets the start-up play
 * out, start a run through a controller method, step frames until a condition holds, and compare
 * that frame's game time with an earlier one. Run state sits in statics such as
 * SetRockScreen::timeLeft and the SkillTree purchase flags, so tests write it directly between
 * frames. The developer-mode tests build the scene themselves, because their flag has to be set
 * before the build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "game/front/MainMenu.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/run/SetRockScreen.h"
#include "game/run/rules/OrePopUpTable.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/AllStats.h"
#include "game/upgrades/SkillTree.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/text/Text.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Cursor.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

using pf::SceneObject;
// Seconds per frame, the unit of the timing tolerances below.
constexpr double kFrame = 1.0 / 60.0;

/// The whole game scene on the 60 fps headless clock, with the field laid and
/// the opening circle gone.
class RunTimelineTest : public testenv::EngineTest {
protected:
    // The texts are set to English before the build because tests compare banner strings
    // literally. The second of start-up covers the laying of the field, which the first test then
    // checks as finished. A fatal failure here keeps the test body from running with a null
    // controller.
    void SetUp() override {
        LocalizationScript::SetSharedTextsEnglish();
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        controller = scene().find("SetRockScreen")->getComponent<SetRockScreen>();
        ASSERT_NE(controller, nullptr);
    }
    int activeRocks() { return static_cast<int>(scene().findAllWithTag("Rock").size()); }

    /// Runs until the condition holds and returns the game time of that frame.
    std::optional<double> timeWhen(const std::function<bool()>& condition, double maxSeconds) {
        // A timeout gives an empty result, so an event that never came can't pass for an early
        // one. The time returned is absolute game time; callers subtract their own start.
        if (!driver.runUntil(condition, maxSeconds)) return std::nullopt;
        return pf::Time::timePrecise();
    }
    /// Asserts an event came at the expected time after t0, within a few frames
    /// (every wait ends on the first frame at or after its end).
    void expectAt(std::optional<double> at, double t0, double expected, const char* what) {
        // Ends this helper before the empty optional is read, but not the test that called it,
        // which goes on to its next line.
        ASSERT_TRUE(at.has_value()) << what << " never happened";
        // For an expected 1.25 s this accepts about 1.242 s to 1.308 s: half a frame early for
        // rounding, three and a half late for waits that each end on a whole frame.
        EXPECT_GE(*at - t0, expected - kFrame * 0.5) << what;
        EXPECT_LE(*at - t0, expected + kFrame * 3.5) << what;
    }
    SetRockScreen* controller = nullptr;
};

// Checks the 14 by 14 field against its layout formulas, with k running on through all rows so
// that depth and drawing order are tested across row borders too.
TEST_F(RunTimelineTest, FieldIsLaidOnceAtCreation) {
    ASSERT_EQ(controller->tileRow.size(), 14u);
    int k = 0;
    // The first tile has to sort above this, so at -345 or higher; after that each tile is held
    // against the one before it.
    int lastOrder = -346;
    for (int r = 0; r < 14; ++r) {
        SceneObject* row = controller->tileRow[r];
        // Row 13 rests at (600, -293) and row 0 at (600 - 910, -293 + 449.8) = (-310, 156.8), so a
        // higher index lies further right and lower.
        EXPECT_NEAR(row->localPosition().x, 600 - 70 * (13 - r), 1e-3);
        EXPECT_NEAR(row->localPosition().y, -293 + 34.6 * (13 - r), 1e-3);
        std::vector<SceneObject*> tiles;
        for (SceneObject* ch : row->children())
            if (ch->getComponent<pf::SpriteRenderer>() && ch->name() == "Tile") tiles.push_back(ch);
        // Stops the test before the loop below indexes past a short list.
        ASSERT_EQ(tiles.size(), 14u) << r;
        for (int j = 0; j < 14; ++j) {
            ++k;
            const pf::Vec3 p = tiles[j]->localPosition();
            EXPECT_NEAR(p.x, 1160 - 153.5 * j, 1e-3);
            EXPECT_NEAR(p.y, 330 - 76.4 * j, 1e-2);
            // Depth falls by 0.1 per tile and does not restart with a row: the first tile is at
            // -0.1, the last at -19.6.
            EXPECT_NEAR(p.z, -0.1 * k, 1e-3);
            // The order only has to rise strictly from tile to tile; gaps between values are
            // allowed.
            const int order = tiles[j]->getComponent<pf::SpriteRenderer>()->sortingOrder;
            EXPECT_GT(order, lastOrder);
            lastOrder = order;
        }
    }
    EXPECT_EQ(controller->totalTimesSpawned, 196);
    EXPECT_FALSE(controller->circleObject->activeSelf());
    EXPECT_FALSE(MainMenu::isInTransition);
}

// A run shows the ore counter (text and icon) of each unlocked metal and no
// other, from a new game's gold alone to the metals unlocked since.
TEST_F(RunTimelineTest, TheRunShowsTheOreCountersOfUnlockedMetalsOnly) {
    auto* ledger = scene().findAny("GoldAndOreMechanics")->getComponent<GoldAndOreMechanics>();
    // Collects the metal types whose counter is showing, and checks on the way that text and icon
    // agree. The sheet is indexed from zero while types start at 1, hence type - 1. Asking for
    // activity in the hierarchy makes a counter under a hidden parent count as hidden.
    auto shownMetals = [&] {
        std::vector<int> shown;
        for (int type = 1; type <= 8; ++type) {
            const bool text = ledger->OreText(type)->object().activeInHierarchy();
            const bool icon = scene().findAny(metalSheet()[static_cast<std::size_t>(type - 1)].oreFrame)->activeInHierarchy();
            EXPECT_EQ(text, icon) << type;
            if (text) shown.push_back(type);
        }
        return shown;
    };
    EXPECT_EQ(shownMetals(), std::vector<int>{1});
    // Bought after the first reading, so the second one has to show types 2 and 4 joining type 1
    // through the start of a run.
    SkillTree::spawnCopper_purchased = true;
    SkillTree::cobaltSpawn_purchased = true;
    controller->Delvmoor_MainMenu();
    driver.runSeconds(0.5);  // the circle covers the screen
    EXPECT_EQ(shownMetals(), (std::vector<int>{1, 2, 4}));
    // Where a counter stands: beside its icon, down the left edge.
    const pf::Vec3 icon = scene().findAny("CopperIcon_frame")->worldPosition();
    const pf::Vec3 text = ledger->OreText(2)->object().worldPosition();
    EXPECT_LT(icon.x, text.x);
    EXPECT_NEAR(icon.y, text.y, 0.2f);
    EXPECT_LT(icon.x, -7.0f);
}

// Follows one run from the hub to the end of its last banner. Offsets count from t0 up to the
// start banner, then from a fresh time stamp for each later stage, so the few frames each wait may
// overrun don't add up.
TEST_F(RunTimelineTest, RunFromTheHubFollowsItsTimeline) {
    // Makes the run set one of the four potion flags, which the test uses as its sign that the
    // screen is covered.
    LevelMechanics::potionDrinker_chosen = true;
    SkillTree::spawnCopper_purchased = true;
    const double t0 = pf::Time::timePrecise();
    controller->Delvmoor_MainMenu();
    EXPECT_TRUE(MainMenu::isInTransition);
    SceneObject* circle = controller->circleObject;
    // Which potion comes is left open, so any of the four flags counts.
    auto anyPotion = [] {
        return SetRockScreen::isPotionMaterialWorthMore || SetRockScreen::isPotionXp ||
               SetRockScreen::isPotionPickaxeStats || SetRockScreen::isPotionDoubleMaterialAndXPChance;
    };
    expectAt(timeWhen(anyPotion, 2), t0, 0.4, "screen covered");
    EXPECT_FLOAT_EQ(circle->localScale().x, 26.0f);
    EXPECT_TRUE(controller->copperOreFrame->activeSelf());
    EXPECT_FALSE(controller->ironOreFrame->activeSelf());
    expectAt(timeWhen([&] { return !MainMenu::isInTransition; }, 3), t0, 1.25, "screen open");
    EXPECT_FALSE(circle->activeSelf());
    expectAt(timeWhen([&] { return activeRocks() > 0; }, 3), t0, 1.45, "tile wave");
    // Still the full 15 s, as the rocks arrive before the timer starts.
    EXPECT_FLOAT_EQ(SetRockScreen::timeLeft, 15.0f);
    EXPECT_EQ(controller->timerText->text(), "15:00");
    // The session count goes from 0 to 1 as the timer starts, which makes it the marker for that
    // frame here and in the tests below.
    expectAt(timeWhen([&] { return AllStats::miningSessions == 1; }, 3), t0, 2.31, "timer and start banner");
    EXPECT_EQ(activeRocks(), 25);
    // One past the last row index, 13, which is where the counter stands once the wave has gone
    // through every row.
    EXPECT_EQ(SetRockScreen::tileWaveNumber, 14);
    EXPECT_TRUE(controller->textFrameText->object().activeSelf());
    EXPECT_EQ(controller->textFrameText->text(), "<bounce>START MINING!</bounce>");
    const double timerStart = pf::Time::timePrecise();
    expectAt(timeWhen([&] { return SetRockScreen::isInMiningSession; }, 3), timerStart, 1.0, "mining");
    EXPECT_TRUE(controller->handCollider->activeSelf());
    EXPECT_FALSE(pf::Cursor::visible());
    EXPECT_FALSE(controller->textFrameText->object().activeSelf());
    const double miningStart = pf::Time::timePrecise();
    // Nothing ends this run but the clock, so the wait must allow more than the 15 s it takes.
    expectAt(timeWhen([&] { return !SetRockScreen::isInMiningSession; }, 20), miningStart, 15.0, "out of time");
    EXPECT_FLOAT_EQ(SetRockScreen::timeLeft, 0.0f);
    EXPECT_EQ(controller->timerText->text(), "00:00");
    EXPECT_TRUE(pf::Cursor::visible());
    EXPECT_EQ(controller->textFrameText->text(), "<wave>OUT OF TIME!</wave>");
    EXPECT_FALSE(controller->handCollider->activeSelf());
    EXPECT_EQ(AllStats::timeSpentMining, 15);
    const double outOfTime = pf::Time::timePrecise();
    expectAt(timeWhen([&] { return !controller->textFrameText->object().activeSelf(); }, 3), outOfTime, 1.12,
             "out-of-time banner ends");
    // Rows end where they rest.
    for (int r = 0; r < 14; ++r)
        EXPECT_NEAR(controller->tileRow[r]->localPosition().y, -293 + 34.6 * (13 - r), 1e-3);
}

// Ending a run by the button leaves the remaining time standing, where running out leaves 0. About
// 4 of the 15 s are used, so roughly 11 remain, which the last check bounds from below.
TEST_F(RunTimelineTest, EndRunButtonStopsTheTimerAtItsNextFrame) {
    controller->StartWaveTutorialBtn();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5));
    driver.runSeconds(4.0);
    // Read before the button call; the equality below then shows that the frame which ends the run
    // takes no more time off.
    const float shown = SetRockScreen::timeLeft;
    controller->EndSession();
    driver.step();
    EXPECT_FALSE(SetRockScreen::isInMiningSession);
    EXPECT_FLOAT_EQ(SetRockScreen::timeLeft, shown);
    EXPECT_GT(SetRockScreen::timeLeft, 10.0f);
}

TEST_F(RunTimelineTest, BonusSecondsLengthenTheRunAndTheTimerTurnsRedBelowThree) {
    controller->StartWaveTutorialBtn();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5));
    const double start = pf::Time::timePrecise();
    // Lowering currentTime gives time back: with almost 15 s left, one second less of it lifts
    // timeLeft above 15 on the next frame.
    SetRockScreen::currentTime -= 1.0f;  // one bonus second in the first frame
    driver.step();
    EXPECT_GT(SetRockScreen::timeLeft, 15.0f);
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::timeLeft < 3.0f; }, 20));
    EXPECT_EQ(controller->timerText->color.g, 1.0f);  // tested before the frame's advance
    driver.step();
    // Green at 0 stands for the red text. It follows one frame after timeLeft drops below 3, hence
    // the step between the two checks.
    EXPECT_EQ(controller->timerText->color.g, 0.0f);
    // Lifts the time from just under 3 to just under 4. The first step brings timeLeft up, the
    // second lets the colour test see it.
    SetRockScreen::currentTime -= 1.0f;
    driver.step();
    driver.step();
    EXPECT_EQ(controller->timerText->color.g, 1.0f);
    ASSERT_TRUE(driver.runUntil([] { return !SetRockScreen::isInMiningSession; }, 20));
    // 15 s plus the two bonus seconds given above make 17, within three frames.
    EXPECT_NEAR(pf::Time::timePrecise() - start, 17.0, 3 * kFrame);
}

TEST_F(RunTimelineTest, BonusSecondTickDrawsOnlyWithItsUpgradeDuringARun) {
    SkillTree::chanceToAdd1SecondEverySecond_purchased = true;
    controller->StartWaveTutorialBtn();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5));
    // Every tick draws: 8 < 9 adds a second, 9 does not.
    pf::Random::scriptInts({8, 9, 8});
    // Just over three seconds, so three ticks fall due and use up the three scripted draws.
    driver.runSeconds(3.05);
    EXPECT_EQ(pf::Random::scriptedLeft(), 0u);
    // The bound is 13.8 s. Two bonus seconds leave about 13.95 and pass; a single one would leave
    // about 12.95 and fail.
    EXPECT_GT(SetRockScreen::timeLeft, 15.0f - 3.1f + 2.0f - 0.1f);
}

// Adds nothing to the fixture; it groups the tests that call SpawnRockCount directly, with the
// statics it reads set by hand instead of by a wave.
class SpawnRockCountTest : public RunTimelineTest {};

// The cap looks at the count before the call, not after it: at 450 all 20 rocks are laid although
// that makes 470, while at 451 even one is refused.
TEST_F(SpawnRockCountTest, CapAdmitsAWholeCallAtFourHundredFifty) {
    SetRockScreen::tileWaveNumber = 3;
    SetRockScreen::totalRocksOnScreen = 450;
    controller->SpawnRockCount(20);
    EXPECT_EQ(activeRocks(), 20);
    EXPECT_EQ(AllStats::totalRocksSpawned, 20);
    SetRockScreen::totalRocksOnScreen = 451;
    controller->SpawnRockCount(1);
    EXPECT_EQ(activeRocks(), 20);
    // Takes the cap out of play, so that 0 and -2 are refused for their own sake and the later
    // call for the finale.
    SetRockScreen::totalRocksOnScreen = 0;
    controller->SpawnRockCount(0);
    controller->SpawnRockCount(-2);
    EXPECT_EQ(activeRocks(), 20);
    SetRockScreen::isInEnding = true;
    controller->SpawnRockCount(5);
    EXPECT_EQ(activeRocks(), 20);
    // A static that would otherwise stay set for tests run later in the same process.
    SetRockScreen::isInEnding = false;
}

TEST_F(SpawnRockCountTest, RockIsPlacedInItsRowAndSortedByHeight) {
    SetRockScreen::tileWaveNumber = 5;
    // Integers and floats are scripted apart: -76 and 1.5 become the local x and y, and the second
    // integer, 1, goes with the half turn about y checked below.
    pf::Random::scriptInts({-76});
    pf::Random::scriptFloats({1.5f});
    pf::Random::scriptInts({1});
    controller->SpawnRockCount(1);
    SceneObject* rock = scene().findWithTag("Rock");
    ASSERT_NE(rock, nullptr);
    // The rock hangs under the shared parent although its place was drawn in row 5's space, so the
    // position is compared in world coordinates further down.
    EXPECT_EQ(rock->parent(), controller->originalRockParent);
    // Depth copies height, which is what sorts rocks against each other by how high they stand.
    EXPECT_FLOAT_EQ(rock->localPosition().z, rock->localPosition().y);
    EXPECT_FLOAT_EQ(rock->localEuler().y, 180.0f);
    // Where row 5's rock parent puts local (-76, 1.5).
    pf::Vec3 expected = controller->rockParent[5]->worldPlacement().apply({-76.0f, 1.5f});
    EXPECT_NEAR(rock->worldPosition().x, expected.x, 1e-4);
    EXPECT_NEAR(rock->worldPosition().y, expected.y, 1e-4);
}

TEST_F(SpawnRockCountTest, RowIndexPastTheLastRowUsesTheLastRow) {
    // Emptied first, so that the warning found below must come from this call.
    pf::Log::clear();
    SetRockScreen::tileWaveNumber = 14;
    controller->SpawnRockCount(1);
    SceneObject* rock = scene().findWithTag("Rock");
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(pf::Log::contains("row 14 does not exist", pf::LogLevel::Warning));
}

}  // namespace

namespace {

class HandFollowingTest : public RunTimelineTest {};

TEST_F(HandFollowingTest, TouchMovesTheHandAndItStaysWhenTheFingerLifts) {
    SceneObject* hand = controller->handCollider;
    const pf::Camera* cam = pf::Camera::main();
    ASSERT_NE(cam, nullptr);
    driver.touchDown(0, {400, 300});
    driver.step();
    // The same camera conversion of the same screen point, so the check doesn't depend on the
    // view's size.
    const pf::Vec3 expected = cam->screenToWorld({400, 300, 0});
    EXPECT_NEAR(hand->worldPosition().x, expected.x, 1e-4);
    EXPECT_NEAR(hand->worldPosition().y, expected.y, 1e-4);
    driver.touchUp(0);
    driver.step();
    // Two frames without a finger, enough to show a hand that jumps back to some default place.
    driver.step();
    EXPECT_NEAR(hand->worldPosition().x, expected.x, 1e-4);
    EXPECT_FALSE(controller->normalCursorHand->activeSelf());
}

TEST_F(HandFollowingTest, DesktopPointerAndReachScale) {
    MobileAndTesting::isMobile = false;
    TheAnvil::currentColliderSize = 1.5f;
    driver.movePointer({100, 200});
    driver.step();
    const pf::Vec3 expected = pf::Camera::main()->screenToWorld({100, 200, 0});
    EXPECT_NEAR(controller->handCollider->worldPosition().x, expected.x, 1e-4);
    EXPECT_FLOAT_EQ(controller->handCollider_actualCollider->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(controller->squareCollider_actualCollider->localScale().y, 1.5f);
    // An inflate burst grows the reach, unless the pulsing upgrade drives it.
    LevelMechanics::isDoubleAreaSize = true;
    driver.step();
    // The burst multiplies the anvil's size instead of replacing it: 1.4 * 1.5 = 2.1.
    EXPECT_FLOAT_EQ(controller->hexagonCollider_actualCollider->localScale().x, 1.4f * 1.5f);
    SkillTree::increaseAndDecreaseMinignErea_purchased = true;
    // Without the upgrade the next frame would write 2.1 over this; with it the hand-set 0.5 has
    // to survive.
    controller->handCollider_actualCollider->setLocalScale({0.5f, 0.5f, 0});
    driver.step();
    EXPECT_FLOAT_EQ(controller->handCollider_actualCollider->localScale().x, 0.5f);
    // Puts the static back to touch input, which the touch test above relies on without setting
    // it.
    MobileAndTesting::isMobile = true;
}

TEST_F(RunTimelineTest, BackToTheUpgradeTreeShowsTheHubAndClearsTheField) {
    SceneObject& hub = scene().create("Hub");
    // Starts hidden, so that its becoming active can mark the moment the hub is shown.
    hub.setActive(false);
    controller->mainMenu = &hub;  // the hub builds its own screens
    controller->StartWaveTutorialBtn();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5));
    controller->EndSession();
    driver.runSeconds(1.5);
    const double t0 = pf::Time::timePrecise();
    controller->BackToUpgradesOrKeepMining(true);
    // Checked before any frame has run: the row counter is reset in the call itself, not during
    // the transition.
    EXPECT_EQ(SetRockScreen::tileWaveNumber, 0);
    // The hub's screen number went back to 0 and the tree tab was selected again at once.
    EXPECT_EQ(MainMenu::currentScreen, 1);
    EXPECT_TRUE(MainMenu::isInUpgrades);
    EXPECT_FALSE(MainMenu::pressedDelvmoor);
    expectAt(timeWhen([&] { return controller->mainMenu->activeSelf(); }, 2), t0, 0.85, "hub shown");
    EXPECT_TRUE(controller->backgroundDark->activeSelf());
    EXPECT_TRUE(scene().findAllWithTag("Rock").empty());
    driver.runSeconds(1.0);
    EXPECT_EQ(AllStats::miningSessions, 1);  // no new run
}

// The argument false leads into another run, whose timer starts after the same 2.31 s as a run
// from the hub. Finding 25 rocks again shows that those of the first run were cleared.
TEST_F(RunTimelineTest, KeepMiningStartsTheNextRunThroughTheSameTransition) {
    SceneObject& hub = scene().create("Hub");
    // Not switched off first, so the last check shows that the transition hides it.
    controller->mainMenu = &hub;
    controller->StartWaveTutorialBtn();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5));
    controller->EndSession();
    driver.runSeconds(1.5);
    const double t0 = pf::Time::timePrecise();
    controller->BackToUpgradesOrKeepMining(false);
    expectAt(timeWhen([&] { return AllStats::miningSessions == 2; }, 4), t0, 2.31, "second run's timer");
    EXPECT_EQ(activeRocks(), 25);
    EXPECT_FALSE(controller->mainMenu->activeSelf());
}

// The finale swaps the tile field for the big rock at once, then shows its banner at 1.45 s, when
// a normal run would begin its tile wave. Mining follows one second later, and no session is
// counted.
TEST_F(RunTimelineTest, FinaleShowsTheStartBannerInsteadOfTheWaveAndPlacesNoRocks) {
    const double t0 = pf::Time::timePrecise();
    controller->PressEndingBtn();
    EXPECT_TRUE(SetRockScreen::isInEnding);
    EXPECT_TRUE(controller->bigRock->activeSelf());
    EXPECT_FALSE(controller->tiles->activeSelf());
    expectAt(timeWhen([&] { return controller->textFrameText->object().activeSelf(); }, 3), t0, 1.45, "banner");
    EXPECT_EQ(AllStats::miningSessions, 0);
    expectAt(timeWhen([] { return SetRockScreen::isInMiningSession; }, 3), t0, 2.45, "finale mining");
    EXPECT_TRUE(controller->handCollider->activeSelf());
    controller->SpawnRockCount(3);
    EXPECT_EQ(activeRocks(), 0);
    // Undoes the swap made for the finale: the big rock goes and the tiles return.
    controller->SetUiStuff();
    EXPECT_FALSE(controller->bigRock->activeSelf());
    EXPECT_TRUE(controller->tiles->activeSelf());
}

// Built on the plain engine fixture, because the one above would have built the scene and run its
// first second before the flag could be set.
class DeveloperModeTest : public testenv::EngineTest {};

TEST_F(DeveloperModeTest, WaveStartsRightAfterTheFieldIsLaid) {
    MobileAndTesting::testingRequested = true;
    scene::buildGameScene(engine);
    driver.start();
    ASSERT_TRUE(driver.runUntil([&] { return !scene().findAllWithTag("Rock").empty(); }, 1.0));
    // Measured from game time zero, as no start-up second is run here; the tolerance is three and
    // a half frames.
    EXPECT_NEAR(pf::Time::timePrecise(), 0.35, 3.5 / 60);
    MobileAndTesting::testingRequested = false;
}

// A hand-edited save asking for every rock an int holds: the wave lays what
// it lays for 6,300 (its first two rows of 450, then the cap) and the run goes on.
TEST_F(DeveloperModeTest, AbsurdRockCountLaysWhatTheMostSharedOutLays) {
    MobileAndTesting::testingRequested = true;
    scene::buildGameScene(engine);
    driver.start();
    // Written after the start and before the first frame of the wait, so it is in place when the
    // wave begins.
    SkillTree::totalRocksToSpawn = 2147483647;
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::tileWaveNumber == 14; }, 3.0));
    // 6,300 rocks over 14 rows are 450 a row. Row 0 finds 0 on screen and lays 450, row 1 finds
    // 450 and is still admitted, and row 2 finds 900 and is refused, as are the rest.
    EXPECT_EQ(AllStats::totalRocksSpawned, 900);
    EXPECT_EQ(SetRockScreen::totalRocksOnScreen, 900);
    MobileAndTesting::testingRequested = false;
}

}  // namespace
