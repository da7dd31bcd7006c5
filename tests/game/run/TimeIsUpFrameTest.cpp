// The results frame: crafting with its rounding and ring rules, the D100 roll,
// the artifact frame, the line-by-line reveal and the bars in the ledger at once.
#include "RunEffectsFixture.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/achievements/Achievements.h"
#include "game/state/AllStats.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Log.h"
#include "game/state/FormatNumbers.h"

#include <cmath>
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

using pf::SceneObject;

class TimeIsUpFrameTest : public RunEffectsTest {
protected:
    /// Opens the frame and returns the seconds until both buttons show.
    float secondsToButtons() {
        const float t0 = pf::Time::time();
        results->Open();
        EXPECT_TRUE(driver.runUntil([&] { return results->upgradeButton->activeSelf(); }, 3.0));
        EXPECT_TRUE(results->keepMiningButton->activeSelf());
        return pf::Time::time() - t0;
    }
};

TEST_F(TimeIsUpFrameTest, CraftingRoundsUpAndTheRingMultipliesBeforeDroppingTheFraction) {
    build();
    struct Case {
        double ore;
        bool craftTwo;
        bool ring;
        std::initializer_list<float> draws;
        double bars;
    };
    const Case cases[] = {
        {7, false, false, {}, 3},         {6, false, false, {}, 2},        {0, false, false, {}, 0},
        {1, false, false, {}, 1},         {7, true, false, {}, 4},         {6, true, false, {}, 3},
        {97, false, true, {1.03f}, 34},   {6, false, true, {1.03f}, 2},    {7, true, true, {1.03f, 1.02f}, 4},
        // 1.02 in single precision lies a hair below 1.02: 100 x 1.0199999 keeps 101.
        {200, true, true, {1.03f, 1.02f}, 101},
    };
    for (const Case& c : cases) {
        SkillTree::craft2Material_purchased = c.craftTwo;
        Artifacts::goldRing_found = c.ring;
        pf::Random::scriptFloats(c.draws);
        GoldAndOreMechanics::totalIronBars = 0;
        AllStats::barsCrafted = 0;
        pf::Text* text = results->barsCrafted[2];
        const double bars = results->CraftOres(c.ore, text, 3);
        EXPECT_DOUBLE_EQ(bars, c.bars) << c.ore << " ore";
        EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalIronBars, c.bars);
        EXPECT_DOUBLE_EQ(AllStats::barsCrafted, c.bars);
        EXPECT_EQ(text->text(), FormatNumbers::FormatPoints(c.bars));
        EXPECT_EQ(pf::Random::scriptedLeft(), 0u) << "every ring draw is used";
    }
}

TEST_F(TimeIsUpFrameTest, BarsAreInTheLedgerAtOnceForUnlockedMetalsOnly) {
    SkillTree::spawnCopper_purchased = true;
    SkillTree::totalMaterialRocksSpawning = 2;
    build();
    GoldAndOreMechanics::totalGoldore = 7;
    GoldAndOreMechanics::totalCopperOre = 6;
    GoldAndOreMechanics::totalIronOre = 9;  // not unlocked: shown, never crafted
    const double gold = GoldAndOreMechanics::totalGoldBars;
    const double iron = GoldAndOreMechanics::totalIronBars;
    results->Open();
    EXPECT_TRUE(SetRockScreen::oresPopedUp);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, gold + 3);
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalCopperBars, 2 + static_cast<double>(0.494f));
    EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalIronBars, iron);
    EXPECT_EQ(results->chunksMined[2]->text(), "9");
    EXPECT_EQ(results->barsOwned[0]->text(), FormatNumbers::FormatPoints(gold + 3));
    EXPECT_TRUE(results->timeIsUpFrame->activeSelf());
    EXPECT_FLOAT_EQ(results->timeIsUpFrame->getComponent<pf::Image>()->color.a, 1.0f)
        << "the field's rocks must not show through the counts";
    EXPECT_FALSE(results->upgradeButton->activeSelf());
    ASSERT_TRUE(driver.runUntil([&] { return results->upgradeButton->activeSelf(); }, 3.0));
    EXPECT_TRUE(results->chunksMined[1]->object().activeSelf());
    EXPECT_FALSE(results->chunksMined[2]->object().activeSelf());
}

TEST_F(TimeIsUpFrameTest, RevealTakesRowsPlusFiveIntervals) {
    struct Case {
        int metals;
        float seconds;
    };
    // (m + 5) x the interval of m metals.
    const Case cases[] = {{1, 0.9f}, {2, 1.05f}, {4, 1.17f}, {8, 1.3f}};
    build();
    for (const Case& c : cases) {
        for (int i = 1; i < kMetalCount; ++i) *metalSheet()[static_cast<std::size_t>(i)].unlockFlag = i < c.metals;
        SkillTree::totalMaterialRocksSpawning = c.metals;
        // Each wait ends on the first frame that reaches it, so a line may come up to a frame late.
        const float t = secondsToButtons();
        EXPECT_GE(t, c.seconds - 1e-4f) << c.metals << " metals";
        EXPECT_LE(t, c.seconds + static_cast<float>(c.metals + 5) / 60.0f) << c.metals << " metals";
        EXPECT_FLOAT_EQ(TimeIsUpFrame::RevealInterval(c.metals) * static_cast<float>(c.metals + 5), c.seconds);
    }
}

TEST_F(TimeIsUpFrameTest, D100HitMultipliesTheOreBeforeItIsShownAndCrafted) {
    LevelMechanics::d100_chosen = true;
    LocalizationScript::rolled = "Rolled:";
    LocalizationScript::oresTripled = "Ores multiplied X5!";
    build();
    struct Case {
        int roll;
        double bars;
        const char* text;
        int hits;
    };
    const Case cases[] = {{10, 17, "Rolled: 10\nOres multiplied X5!", 1},
                          {1, 17, "Rolled: 1\nOres multiplied X5!", 2},
                          {100, 17, "Rolled: 100\nOres multiplied X5!", 3},
                          {11, 4, "Rolled: 11", 3},
                          {99, 4, "Rolled: 99", 3}};
    for (const Case& c : cases) {
        GoldAndOreMechanics::totalGoldore = 10;
        GoldAndOreMechanics::totalGoldBars = 0;
        pf::Random::scriptInts({c.roll});
        results->Open();
        EXPECT_DOUBLE_EQ(GoldAndOreMechanics::totalGoldBars, c.bars) << "roll " << c.roll;
        EXPECT_EQ(results->D100text->text(), c.text);
        EXPECT_EQ(AllStats::d100Rolls, c.hits);
        EXPECT_TRUE(results->D100->activeSelf());
        driver.runSeconds(1.0);
    }
    LevelMechanics::d100_chosen = false;
    results->Open();
    EXPECT_FALSE(results->D100->activeSelf());
}

TEST_F(TimeIsUpFrameTest, ArtifactFrameOpensOnlyWhenItsRockWasBroken) {
    Artifacts* artifacts = nullptr;
    build([&](ObjectPool&) {
        artifacts = &scene().create("Artifacts").addComponent<Artifacts>();
        scene::buildArtifactsScreen(scene(), scene().create("TestArtifactScreen"));
    });
    ASSERT_EQ(results->artifactsScript, artifacts);
    const int found = Artifacts::artifactsFound;
    Artifacts::goldRing_spawned = true;
    Artifacts::oneArtifactMined = false;
    results->Open();
    EXPECT_FALSE(artifacts->artifactFoundFrame->activeSelf());
    EXPECT_EQ(Artifacts::artifactsFound, found);
    driver.runSeconds(1.0);
    // The rock break set the flag; the frame announces that find and counts it once.
    Artifacts::goldRing_found = true;
    Artifacts::oneArtifactMined = true;
    results->Open();
    EXPECT_TRUE(artifacts->artifactFoundFrame->activeSelf());
    EXPECT_TRUE(artifacts->frameIcons[6]->activeSelf());
    EXPECT_EQ(Artifacts::artifactsFound, found + 1);
    driver.runSeconds(1.0);
    results->Open();
    EXPECT_EQ(Artifacts::artifactsFound, found + 1);
}

TEST_F(TimeIsUpFrameTest, LastStepOpensTheCraftingTutorialUntilConfirmedAndChecksAchievements) {
    build();
    // The tutorial component shows its ores-and-bars frame when asked for frame 1.
    auto& tutorial = scene().create("Tutorial").addComponent<Tutorial>();
    SceneObject& frame = scene().create("OreAndCraftingTurotialFrame");
    frame.setActive(false);
    tutorial.oreAndCraftingTurotialFrame = &frame;
    results->tutorialScript = &tutorial;
    // Each check reports a condition that holds and whose flag is clear.
    MobileAndTesting::isMobile = false;
    AllStats::totalRockMined = 1;
    const auto checks = [] { return pf::Log::count("Achievement unlocked: mine_rock"); };
    LevelMechanics::xpThisRound = 1.25f;
    LevelMechanics::didLevelUp = true;
    LevelMechanics::didLevelUpTotalTalentPoints = 2;
    secondsToButtons();
    EXPECT_TRUE(frame.activeSelf());
    EXPECT_EQ(checks(), 1);
    Achievements::ach_minedRock = false;
    EXPECT_EQ(results->xpGainedThisRound_text->text(), "+125XP");
    EXPECT_EQ(results->levelUpTalentPoints->text(), "+2");
    EXPECT_TRUE(results->levelUpText->activeSelf());
    EXPECT_FLOAT_EQ(results->xpGathereredText->localPosition().x, -183.0f);
    Tutorial::pressedOkCraftingTurotialFrame = true;
    frame.setActive(false);
    LevelMechanics::didLevelUp = false;
    secondsToButtons();
    EXPECT_FALSE(frame.activeSelf()) << "a confirmed frame is not shown again";
    EXPECT_EQ(checks(), 2);
    EXPECT_FALSE(results->levelUpText->activeSelf());
    EXPECT_FLOAT_EQ(results->xpGathereredText->localPosition().x, 0.0f);
    Tutorial::pressedOkCraftingTurotialFrame = false;
}

// ---------------------------------------------------------------- a whole run

#include "game/Scripts/Saving/FileDataHandler.h"
#include "game/progression/TheAnvil.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "scene/GameScene.h"

namespace {

/// The whole game, headless: a run from the run button to the results frame,
/// with a finger kept on a rock, and the bars found again in the save file.
class WholeRunTest : public testenv::EngineTest {};

TEST_F(WholeRunTest, RunButtonToBarsInTheReloadedSave) {
    scene::buildGameScene(engine);
    driver.start();
    driver.runSeconds(1.5);
    TheAnvil::collTime = 0.04f;  // what the anvil sets when it starts
    // Plasma balls as well, so rocks break and pay ore whatever the hand reaches.
    SkillTree::plazmaBallSpawn_1_purchased = true;
    SkillTree::plazmaBallChance = 100;
    SkillTree::plazmaBallTotalDamage = 10;  // one touch breaks a rock of a new game
    SetRockScreen* controller = scene().find("SetRockScreen")->getComponent<SetRockScreen>();
    TimeIsUpFrame* frame = scene().findAny("TimeIsUpFrameControl")->getComponent<TimeIsUpFrame>();
    const double barsBefore = GoldAndOreMechanics::totalGoldBars;
    // A finger (the game starts in its touch layout) kept on the first rock of the field.
    driver.setScript([this](pf::HeadlessDriver& d, long long) {
        pf::Camera* cam = pf::Camera::main();
        if (!cam) return;
        for (pf::SceneObject* rock : scene().findAllWithTag("Rock")) {
            const pf::Vec3 at = cam->worldToScreen(rock->worldPosition());
            d.holdTouch(0, {at.x, at.y});
            return;
        }
    });
    controller->SetUiStuff();
    controller->Delvmoor_MainMenu();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 5.0));
    ASSERT_TRUE(driver.runUntil([&] { return frame->upgradeButton->activeInHierarchy(); }, 30.0));
    driver.setScript({});
    EXPECT_GT(AllStats::plazmaBallsSpawned, 5);  // the hand breaks rocks too, so fewer are left to target
    EXPECT_GT(AllStats::totalRockMined, 0);
    EXPECT_GT(GoldAndOreMechanics::totalGoldore, 0.0);
    EXPECT_EQ(MineMaterialMechanics::totalTextsOnScreen, 0);
    const double barsAfter = GoldAndOreMechanics::totalGoldBars;
    EXPECT_DOUBLE_EQ(barsAfter - barsBefore, std::ceil(GoldAndOreMechanics::totalGoldore / 3.0));
    // The next autosave that writes (every other one of the five-second saves).
    driver.runSeconds(10.5);
    FileDataHandler file(pf::Application::persistentDataPath(), "delvmoor-save.json");
    std::optional<GameData> saved = file.Load("", false);
    ASSERT_TRUE(saved.has_value());
    EXPECT_DOUBLE_EQ(saved->totalGoldBars, barsAfter);
}

}  // namespace

TEST_F(TimeIsUpFrameTest, TheExperienceValueCarriesTheUnitOfItsLanguage) {
    build();
    LevelMechanics::xpThisRound = 0.33f;
    const struct {
        bool* flag;
        const char* text;
    } cases[] = {
        {&LocalizationScript::isEnglish, "+33XP"},
        {&LocalizationScript::isPolish, "+33 PD"},
        {&LocalizationScript::isGerman, "+33 EP"},
        {&LocalizationScript::isSimplefiedChinese, "+33经验"},
    };
    for (const auto& c : cases) {
        *c.flag = true;
        secondsToButtons();
        EXPECT_EQ(results->xpGainedThisRound_text->text(), c.text);
        *c.flag = false;
    }
}
