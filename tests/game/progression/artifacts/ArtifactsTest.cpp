// The artifacts: their chances, the drop roll, finding one in a run and its
// announcement, the artifacts screen, the tooltip texts, the reset, and the
// count of finds that always follows the found flags.
#include <string>
#include <vector>

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/artifacts/ArtifactIconsMechanics.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/Time.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

// Runs the artifact code inside the full game scene, driven headlessly and in game time. Most
// tests call start(), set the static found, talent and tutorial flags by hand, then call a method
// or run frames and read back flags, scene objects and texts. Because chances and the rune's boost
// are stored values, changing a flag alone does not change them; the method that recomputes them
// must run too. Artifact numbers run from 1 to 14 while the picture lists count from 0, so the
// bone, number 3, is at index 2.
class ArtifactsTest : public testenv::EngineTest {
protected:
    // Builds and starts the scene, then looks up the two components that the tests use. The touch
    // flag is set after driver.start(), so the value given here is the one that stands when the
    // test body begins.
    void start(bool mobile = false) {
        pf::Culture::setCurrent(pf::CultureId::English);
        pf::Random::clearScript();  // the game state is new for every test
        scene::buildGameScene(engine);
        driver.start();
        MobileAndTesting::isMobile = mobile;
        // Lets the start wait pass: the loading test below sees it over by 0.15 s. Without this, a
        // late start step could change pictures or the boost in the middle of a test.
        driver.runSeconds(0.3);
        artifacts = scene().findAny("Artifacts")->getComponent<Artifacts>();
        texts = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
        ASSERT_NE(artifacts, nullptr);
        ASSERT_NE(texts, nullptr);
        // The expected names and descriptions are English literals, so the shared texts have to be
        // in English too.
        LocalizationScript::SetSharedTextsEnglish();
    }
    // The culture and the scripted random values are set through static calls and would outlive
    // the scene, so they are undone here for the next test.
    void TearDown() override {
        pf::Culture::resetCurrent();
        pf::Random::clearScript();
    }
    /// A saved game for the next start.
    void writeSave(const GameData& d) {
        // Call this before the scene is built and started, as the loading test does; a save
        // written later would not be what that start reads.
        ASSERT_TRUE(pf::Files::createDirectory(dir.path() + "/data"));
        ASSERT_TRUE(pf::Files::writeAtomic(dir.path() + "/data/delvmoor-save.json", GameDataToJson(d), false));
    }
    Artifacts* artifacts = nullptr;
    LocalizationScript* texts = nullptr;
};

// ---------------------------------------------------------------- chances and the drop roll

TEST_F(ArtifactsTest, ChancesCombineTheTalentsAndTheFinalUpgrade) {
    start();
    EXPECT_FLOAT_EQ(Artifacts::skull_spawnChance, 0.0015f);
    EXPECT_FLOAT_EQ(Artifacts::horn_spawnChance, 0.000023f);
    LevelMechanics::xMarksTheSpor_chosen = true;
    Artifacts::SetArtifactChances();
    // The first talent multiplies the base by 1.4: 0.0015 * 1.4 = 0.0021, and for the purple ring
    // 0.000088 * 1.4 = 0.0001232.
    EXPECT_FLOAT_EQ(Artifacts::skull_spawnChance, 0.0021f);
    EXPECT_FLOAT_EQ(Artifacts::purpleRing_spawnChance, 0.0001232f);
    LevelMechanics::explorer_chosen = true;
    SkillTree::finalUpgrade_purchased = true;
    Artifacts::SetArtifactChances();
    // The factors multiply: 0.0015 * 1.4 * 1.5 * 10000 = 31.5. A chance may therefore go far past
    // 1, which the run test below uses to force a find. The tolerance leaves room for float
    // rounding at this size.
    EXPECT_NEAR(Artifacts::skull_spawnChance, 31.5f, 1e-4);
    LevelMechanics::xMarksTheSpor_chosen = false;
    Artifacts::SetArtifactChances();
    // Dropping a talent brings the chance down to 22.5, which shows that every call starts from
    // the base chance and does not build on the last result.
    EXPECT_NEAR(Artifacts::skull_spawnChance, 0.0015f * 1.5f * 10000.0f, 1e-4);
}

// Counts random draws as well as results, since a roll that draws too often would shift all later
// random values even when the same artifact drops.
TEST_F(ArtifactsTest, DropRollDrawsOncePerUnfoundArtifactUntilTheFirstHit) {
    start();
    // Before the crafting tutorial is confirmed nothing is drawn.
    Tutorial::pressedOkCraftingTurotialFrame = false;
    const auto draws = pf::Random::drawCount();
    artifacts->ArtifactDropChances();
    EXPECT_EQ(pf::Random::drawCount(), draws);
    EXPECT_FALSE(Artifacts::oneArtifactSpawned);

    Tutorial::pressedOkCraftingTurotialFrame = true;
    // Found artifacts are skipped without a draw. If the horn or the bone still drew, the scripted
    // values below would fall to different artifacts.
    Artifacts::horn_found = true;
    Artifacts::bone_found = true;
    // 12 unfound: the ancient device and the meteorite ore miss, the book (0.00016) hits;
    // nothing more is drawn.
    pf::Random::scriptFloats({1.0f, 1.0f, 0.0001f, 0.0f, 0.0f, 0.0f});
    artifacts->ArtifactDropChances();
    // Six values were scripted and three used: 1.0, 1.0 and 0.0001. The zeros left over would be
    // hits, so a roll that carried on would show up both here and in the count of spawned flags.
    EXPECT_EQ(pf::Random::scriptedLeft(), 3u);
    EXPECT_TRUE(Artifacts::oneArtifactSpawned);
    EXPECT_TRUE(Artifacts::book_spawned);
    int spawned = 0;
    for (int n = 1; n <= kArtifactCount; ++n) spawned += *Artifacts::Spawned(n) ? 1 : 0;
    EXPECT_EQ(spawned, 1);
    // Drops the three unused values, so the next part does not begin with leftovers.
    pf::Random::clearScript();

    // With every artifact found the roll draws nothing.
    Artifacts::oneArtifactSpawned = false;
    // Found(n) gives a pointer to the flag of artifact n, counted from 1, so the loop can set all
    // fourteen without naming them.
    for (int n = 1; n <= kArtifactCount; ++n) *Artifacts::Found(n) = true;
    const auto before = pf::Random::drawCount();
    artifacts->ArtifactDropChances();
    EXPECT_EQ(pf::Random::drawCount(), before);
    EXPECT_FALSE(Artifacts::oneArtifactSpawned);
}

// ---------------------------------------------------------------- a find in a run

TEST_F(ArtifactsTest, FindingAnArtifactInARunShowsItAndTheResultsFrameAnnouncesIt) {
    start();
    Tutorial::pressedOkCraftingTurotialFrame = true;
    Tutorial::pressedOkArtifact = true;
    // Every earlier artifact found, the skull's chance past 1: the first rock carries it.
    for (int n = 1; n < kArtifactCount; ++n) *Artifacts::Found(n) = true;
    SkillTree::finalUpgrade_purchased = true;
    LevelMechanics::xMarksTheSpor_chosen = true;
    LevelMechanics::explorer_chosen = true;
    // The flags above take effect only through this call. It lifts the skull's chance to 31.5, so
    // its draw cannot miss, and with the other thirteen found no other artifact can take the drop.
    Artifacts::SetArtifactChances();
    const int rocksBefore = SkillTree::totalRocksToSpawn;
    SetRockScreen* run = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
    run->Delvmoor_MainMenu();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 10));
    ASSERT_TRUE(Artifacts::skull_spawned);
    // The marker hangs under the rock that carries the artifact, so its parent is the way to find
    // the right rock.
    pf::SceneObject* marker = scene().findAny("AllArtifacts");
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->parent(), nullptr);
    RockMechanics* rock = marker->parent()->getComponent<RockMechanics>();
    ASSERT_NE(rock, nullptr);
    // Far more damage than a rock can take, so a single call breaks it and triggers the find.
    rock->DamageRock(1e9f);
    EXPECT_TRUE(Artifacts::skull_found);
    EXPECT_EQ(Artifacts::artifactsFound, 14);  // counted at the find, not at the results frame
    // The skull's own effect, 10 more rocks, is applied at the find. The tooltip for artifact 14
    // states the same number.
    EXPECT_EQ(SkillTree::totalRocksToSpawn, rocksBefore + 10);
    // The skull is artifact 14, so its pictures are at index 13.
    EXPECT_TRUE(artifacts->stageIcons[13]->activeSelf());
    EXPECT_FALSE(artifacts->shadows[13]->activeSelf());  // the found frame shows it
    // The results frame announces it, once.
    ASSERT_TRUE(driver.runUntil([&] { return artifacts->artifactFoundFrame->activeSelf(); }, 30));
    EXPECT_EQ(artifacts->artifactFoundText->text(), "<wave>Artifact found!\nWarrior's Skull</wave>");
    EXPECT_TRUE(artifacts->shadows[13]->activeSelf());
    EXPECT_TRUE(artifacts->excls[13]->activeSelf());
    EXPECT_TRUE(artifacts->frameIcons[13]->activeSelf());
    // Still 14: the announcement must not count the same find a second time.
    EXPECT_EQ(Artifacts::artifactsFound, 14);
    artifacts->PressOkArtifact();
    EXPECT_FALSE(artifacts->artifactFoundFrame->activeSelf());
}

// Flies the icon twice, with 10 s and then 2 s left in the run. Under 3 s the flight is expected
// to take 0.2 s in place of 0.5 s.
TEST_F(ArtifactsTest, TheFlyingIconTakesLessTimeNearTheEndOfTheRun) {
    start();
    pf::SceneObject* marker = scene().findAny("AllArtifacts");
    auto* fly = marker->getComponent<ArtifactIconsMechanics>();
    ASSERT_NE(fly, nullptr);
    ASSERT_NE(fly->moveToHere, nullptr);
    for (float left : {10.0f, 2.0f}) {
        // The marker is switched off while position and flags are reset, then on again, so the
        // second pass begins with a fresh activation and not where the first one ended.
        marker->setActive(false);
        marker->setWorldPosition({0, 0, 0});
        Artifacts::minedRockWithArtifact = false;
        Artifacts::goldRing_spawned = true;
        marker->setActive(true);
        SetRockScreen::timeLeft = left;
        // Set only after the marker is active and the time left is in place; the next step then
        // starts the flight with the duration meant for this pass.
        Artifacts::minedRockWithArtifact = true;
        driver.step();
        EXPECT_TRUE(fly->startMoving);
        EXPECT_TRUE(fly->icons[6]->activeSelf());
        const float duration = left < 3 ? 0.2f : 0.5f;
        // Allows 0.5 s ahead of the flight, the flight itself and 0.05 s of slack: 1.05 s on the
        // first pass, 0.75 s on the second.
        driver.runSeconds(0.5 + duration + 0.05);
        EXPECT_NEAR(marker->worldPosition().x, fly->moveToHere->worldPosition().x, 1e-3) << left;
        driver.runSeconds(0.4);
        EXPECT_FLOAT_EQ(marker->localScale().x, 0.6f);
    }
}

// ---------------------------------------------------------------- found frame, screen and reset

TEST_F(ArtifactsTest, FoundFrameNamesTheArtifactAndTheRuneRaisesTheBoost) {
    start();
    // Takes the artifact's number, so 6 lights the pictures at index 5.
    artifacts->SetArtifactFrame(6);
    EXPECT_EQ(artifacts->artifactFoundText->text(), "<wave>Artifact found!\nSack of Gold</wave>");
    EXPECT_TRUE(artifacts->frameIcons[5]->activeSelf());
    EXPECT_TRUE(artifacts->excls[5]->activeSelf());
    EXPECT_FLOAT_EQ(Artifacts::runeImproveAll, 0.0f);
    artifacts->SetArtifactFrame(13);
    // The frame shows one icon at a time; naming the rune has to hide the sack's icon again.
    EXPECT_FALSE(artifacts->frameIcons[5]->activeSelf());
    EXPECT_FLOAT_EQ(Artifacts::runeImproveAll, 0.05f);
    // A number outside 1..14 keeps the last name.
    artifacts->SetArtifactFrame(15);
    EXPECT_EQ(artifacts->artifactFoundText->text(), "<wave>Artifact found!\nRunestone</wave>");
}

// A slot shows its "?" until its artifact is found, then the artifact alone.
TEST_F(ArtifactsTest, TheQuestionMarkGivesWayToTheFoundArtifact) {
    start();
    // The hub and the artifact screen are opened first, because the question marks sit on that
    // screen and are refreshed by running frames.
    scene().findAny("Hub")->setActive(true);
    scene().findAny("MainMenu")->getComponent<MainMenu>()->artifactScreen->setActive(true);
    // Reads whether the image is enabled, not whether its object is active, since the mark is
    // hidden by switching off the image.
    auto markShown = [&](const char* stem) {
        pf::SceneObject* mark = scene().findAny((std::string(stem) + "_unknown").c_str());
        EXPECT_NE(mark, nullptr) << stem;
        return mark && mark->getComponent<pf::Image>()->isEnabled();
    };
    driver.step();
    EXPECT_TRUE(markShown("bone"));
    artifacts->SetArtifactFrame(3);  // the bone
    // The mark follows the found flag on the next frame, so a step is needed after each change
    // before looking.
    driver.step();
    EXPECT_FALSE(markShown("bone"));
    // The horn is still unfound: a find clears only its own mark.
    EXPECT_TRUE(markShown("horn"));
    artifacts->ResetArtifacts();
    driver.step();
    EXPECT_TRUE(markShown("bone"));
}

// Opens the tooltip first as desktop, where the call must do nothing, then as touch with the same
// scene, so the flag alone makes the difference.
TEST_F(ArtifactsTest, TouchTooltipOpensOnTouchOnlyAndClosesWithItsDarkLayer) {
    start(false);
    artifacts->OpenArtifactTooltip();
    EXPECT_FALSE(artifacts->artifactTooltip->activeSelf());
    EXPECT_FALSE(artifacts->artifactDARK->activeSelf());
    MobileAndTesting::isMobile = true;
    artifacts->OpenArtifactTooltip();
    EXPECT_TRUE(artifacts->artifactTooltip->activeSelf());
    EXPECT_TRUE(artifacts->artifactDARK->activeSelf());
    artifacts->CloseArtifactTooltip();
    EXPECT_FALSE(artifacts->artifactTooltip->activeSelf());
    EXPECT_FALSE(artifacts->closeArtifactBtn->activeSelf());
    EXPECT_FALSE(artifacts->artifactDARK->activeSelf());  // nothing else would hide it
}

TEST_F(ArtifactsTest, ResetHidesEveryPictureAndDropsTheRunesShare) {
    start();
    Artifacts::rune_found = true;
    Artifacts::horn_found = true;
    // Brings up the pictures of the two flagged artifacts, and the frame call after it sets the
    // rune's 5% boost, so the reset has something to undo.
    artifacts->CheckFoundArtifacts();
    artifacts->SetArtifactFrame(13);
    artifacts->ResetArtifacts();
    EXPECT_EQ(Artifacts::artifactsFound, 0);
    EXPECT_FALSE(Artifacts::rune_found);
    EXPECT_FLOAT_EQ(Artifacts::runeImproveAll, 0.0f);
    for (int i = 0; i < kArtifactCount; ++i) {
        EXPECT_FALSE(artifacts->stageIcons[static_cast<std::size_t>(i)]->activeSelf());
        EXPECT_FALSE(artifacts->shadows[static_cast<std::size_t>(i)]->activeSelf());
    }
    // Reads the boost through a text as well: with the rune's 5% still applied, the 4% would come
    // out as 4.2%.
    texts->ArtifactsTooltipText(8);
    EXPECT_EQ(texts->artifactDesc_text->text(), "4% chance to receive double XP from mined rocks");
}

// ---------------------------------------------------------------- tooltip texts

struct TooltipCase {
    bool archaeologist;
    bool rune;
    // The artifact's number, 1 to 14, as ArtifactsTooltipText takes it.
    int artifact;
    const char* desc;
};

TEST_F(ArtifactsTest, TooltipNumbersFollowTheArchaeologistAndTheRune) {
    start();
    // Values where less is better shrink instead: 0.7 s with both boosts is 0.7 * 0.87 = 0.609.
    // Whole counts are rounded: 25 * 0.95 = 23.75 gives 24, 25 * 0.87 = 21.75 gives 22, and 10 *
    // 1.08 = 10.8 gives 11. The rune does not raise its own 5%, and the book's talent point stays
    // at 1 per 5 levels.
    const TooltipCase cases[] = {
        {false, false, 1, "Reduces the durability of all rocks by 3%"},
        {false, false, 7, "At the end of a mining session, every ore mined has a 1.1% chance of only using 1 ore to craft a bar"},
        {false, false, 10, "Every pickaxe hit has a 0.20% chance to drop 1 ore"},
        {false, false, 9, "Spawn 1 rock every 0.7 second"},
        {false, false, 6, "Every 25 mined ore will be worth double"},
        {false, false, 14, "10 more rocks spawn at the beginning of a mining session"},
        {false, false, 12, "2% chance to deal double pickaxe power and 1% chance to insta mine rocks"},
        {true, false, 1, "Reduces the durability of all rocks by 3.24%"},
        {true, false, 9, "Spawn 1 rock every 0.644 second"},
        {true, false, 6, "Every 23 mined ore will be worth double"},
        {true, false, 14, "11 more rocks spawn at the beginning of a mining session"},
        {true, false, 12, "2.16% chance to deal double pickaxe power and 1.08% chance to insta mine rocks"},
        {false, true, 1, "Reduces the durability of all rocks by 3.15%"},
        {false, true, 9, "Spawn 1 rock every 0.665 second"},
        {false, true, 6, "Every 24 mined ore will be worth double"},
        {false, true, 13, "Improves the stats of all artifacts by 5% of their current stats"},
        {true, true, 1, "Reduces the durability of all rocks by 3.39%"},
        {true, true, 7, "At the end of a mining session, every ore mined has a 1.2% chance of only using 1 ore to craft a bar"},
        {true, true, 10, "Every pickaxe hit has a 0.23% chance to drop 1 ore"},
        {true, true, 9, "Spawn 1 rock every 0.609 second"},
        {true, true, 6, "Every 22 mined ore will be worth double"},
        {true, true, 5, "Gives 1 extra talent point per 5 levels"},
    };
    for (const TooltipCase& c : cases) {
        LevelMechanics::archaeologist_chosen = c.archaeologist;
        // Flag and amount are separate values and are set together here, as are the rune's two
        // below, so no case inherits a boost from the one before.
        LevelMechanics::archeologistIncrease = c.archaeologist ? 0.08f : 0.0f;
        Artifacts::rune_found = c.rune;
        Artifacts::runeImproveAll = c.rune ? 0.05f : 0.0f;
        texts->ArtifactsTooltipText(c.artifact);
        EXPECT_EQ(texts->artifactDesc_text->text(), c.desc) << c.artifact;
        // Checks all fourteen pictures, so one left on by the previous case is caught too.
        for (int n = 1; n <= kArtifactCount; ++n)
            EXPECT_EQ(texts->artifactTooltipImages[static_cast<std::size_t>(n - 1)]->activeSelf(), n == c.artifact);
    }
    // The last case was artifact 5; the out-of-range call below must leave this name and
    // description standing.
    EXPECT_EQ(texts->artifactName_text->text(), "Magic Book");
    // Outside 1..14: no picture, the last name and description again.
    texts->ArtifactsTooltipText(15);
    EXPECT_EQ(texts->artifactName_text->text(), "Magic Book");
    EXPECT_EQ(texts->artifactDesc_text->text(), "Gives 1 extra talent point per 5 levels");
    for (pf::SceneObject* picture : texts->artifactTooltipImages) EXPECT_FALSE(picture->activeSelf());
}

// Gives the localization script two texts of its own to write to, then checks how the stored
// strengths are turned into words.
TEST_F(ArtifactsTest, PotionTooltipShowsThisRunsStrength) {
    start();
    // The potion tooltip's two texts (the run screen's tooltip frame holds them).
    texts->potionTooltipName = &scene().create("TestPotionName").addComponent<pf::Text>();
    texts->potionTooltipDesc = &scene().create("TestPotionDesc").addComponent<pf::Text>();
    // This strength is a fraction, shown as 0.13 * 100 = 13%. The double chance further down is
    // already in percent, so 2 is shown as 2%.
    SetRockScreen::potionXp_increase = 0.13f;
    texts->PotionText("xpIncrease");
    EXPECT_EQ(texts->potionTooltipName->text(), "XP Potion");
    EXPECT_EQ(texts->potionTooltipDesc->text(), "Rocks give 13% more XP");
    SetRockScreen::potionDoubleChance_increase = 2;
    texts->PotionText("doubleXpAndMaterialIncrease");
    EXPECT_EQ(texts->potionTooltipDesc->text(), "2% higher chance for ores and XP to give double");
    // This id changes nothing, so the name from the call before stays.
    texts->PotionText("manaPotion");
    EXPECT_EQ(texts->potionTooltipName->text(), "Double Chance Potion");
}

// ---------------------------------------------------------------- loading

TEST_F(ArtifactsTest, ALoadedGameCountsItsFlagsAndShowsItsFindsAfterTheStartWait) {
    // A game quit between the find and its results frame: two flags, a count of one.
    GameData saved;
    saved.rune_found = true;
    saved.bone_found = true;
    // Disagrees with the two flags on purpose: the loaded count must come from the flags, so 2 is
    // expected below.
    saved.artifactsFound = 1;
    saved.reducePickaxeMineTime = -0.04f;
    writeSave(saved);
    // Repeats the steps of start() by hand, because start() also runs 0.3 s and would hide the
    // state before the start wait.
    pf::Culture::setCurrent(pf::CultureId::English);
    pf::Random::clearScript();
    scene::buildGameScene(engine);
    driver.start();
    artifacts = scene().findAny("Artifacts")->getComponent<Artifacts>();
    EXPECT_EQ(Artifacts::artifactsFound, 2);
    EXPECT_FLOAT_EQ(Artifacts::runeImproveAll, 0.0f);  // until the start wait
    EXPECT_FALSE(artifacts->stageIcons[12]->activeSelf());
    // Long enough for the start wait to end; only then do the boost and the pictures of the saved
    // finds appear, the rune at index 12 and the bone at index 2.
    driver.runSeconds(0.15);
    EXPECT_FLOAT_EQ(Artifacts::runeImproveAll, 0.05f);
    EXPECT_TRUE(artifacts->stageIcons[12]->activeSelf());
    EXPECT_TRUE(artifacts->shadows[12]->activeSelf());
    EXPECT_TRUE(artifacts->stageIcons[2]->activeSelf());
    // The bone's change came with the save; loading applies nothing again.
    EXPECT_FLOAT_EQ(SkillTree::reducePickaxeMineTime, -0.04f);
}

}  // namespace
