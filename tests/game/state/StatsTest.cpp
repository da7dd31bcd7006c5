/*
 * Opens the statistics screen in a running game scene and checks its texts, its locked rows and
 * its reset. Counters are statics that the open screen copies into texts each frame, while the
 * choice between a row's label and its question mark is made only on opening. The fixture
 * therefore offers open and close, and tests step the driver between changing a counter and
 * reading its text. Checks over all counters expand the saved field list with a macro, so they
 * follow that list.
 */
#include <string>
#include <vector>

#include "game/progression/LevelMechanics.h"
#include "game/state/AllStats.h"
#include "game/state/FormatNumbers.h"
#include "game/upgrades/SkillTree.h"
#include "platform/text/Culture.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

struct GatedRow {
    const char* stem;
    pf::SceneObject* AllStats::*label;
    pf::SceneObject* AllStats::*questionMark;
    // Points at the live static flag, so a test opens the gate by writing through it. Several rows
    // may share one flag.
    bool* gate;
};

// Every gated row with the flag that opens it (lightning has a second flag, tested apart).
std::vector<GatedRow> gatedRows() {
    // ROW pastes the stem into both member names and takes the flag's address: d100Rolls binds
    // d100Rolls_leftText and d100Rolls_questionmark.
    return {
#define ROW(stem, flag) {#stem, &AllStats::stem##_leftText, &AllStats::stem##_questionmark, &flag},
        ROW(potionsDrank, LevelMechanics::potionDrinker_chosen)
        ROW(chestsOpened, LevelMechanics::chests_chosen)
        ROW(goldenChestsOpened, LevelMechanics::goldenChests_chosen)
        ROW(theMine2XTriggered, LevelMechanics::skilledMiners_chosen)
        ROW(theMineDoubleTriggered, LevelMechanics::skilledMiners_chosen)
        ROW(inflateBurstTriggered, LevelMechanics::bigMiningArea_chosen)
        ROW(hammersSpawned, LevelMechanics::itsHammerTime_chosen)
        ROW(midasTouchSessions, LevelMechanics::goldenTouch_chosen)
        ROW(zeusTriggers, LevelMechanics::zeus_chosen)
        ROW(energiDrinksDrank, LevelMechanics::energiDrinker_chosen)
        ROW(flowersSpawned, LevelMechanics::springSeason_chosen)
        ROW(campfiresSpawned, LevelMechanics::camper_chosen)
        ROW(d100Rolls, LevelMechanics::d100_chosen)
        ROW(lightningStrikes, SkillTree::lightningBeamChancePH_1_purchased)
        ROW(dynamiteExplosions, SkillTree::dynamiteChance_1_purchased)
        ROW(plazmaBallsSpawned, SkillTree::plazmaBallSpawn_1_purchased)
        ROW(copperChunkMined, SkillTree::spawnCopper_purchased)
        ROW(fullCopperMined, SkillTree::spawnCopper_purchased)
        ROW(ironChunkMined, SkillTree::spawnIron_purchased)
        ROW(fullIronMined, SkillTree::spawnIron_purchased)
        ROW(cobaltChunkMined, SkillTree::cobaltSpawn_purchased)
        ROW(fullCobaltMined, SkillTree::cobaltSpawn_purchased)
        ROW(uraniumChunkMined, SkillTree::uraniumSpawn_purchased)
        ROW(fullUraniumMined, SkillTree::uraniumSpawn_purchased)
        ROW(ismiumChunkMined, SkillTree::ismiumSpawn_purchased)
        ROW(fullIsmiumMined, SkillTree::ismiumSpawn_purchased)
        ROW(iridiumChunkMined, SkillTree::iridiumSpawn_purchased)
        ROW(fullIridiumMined, SkillTree::iridiumSpawn_purchased)
        ROW(painiteChunkMined, SkillTree::painiteSpawn_purchased)
        ROW(fullPainiteMined, SkillTree::painiteSpawn_purchased)
#undef ROW
    };
}

class StatsTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        // The expected texts use a decimal point, as in 2.5b, so the culture is fixed before
        // anything is formatted.
        pf::Culture::setCurrent(pf::CultureId::English);
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(0.2);  // a new game is loaded
        stats = scene().find("AllStats")->getComponent<AllStats>();
        // findAny reaches the frame although it starts switched off.
        frame = scene().findAny("StatsFrame");
        ASSERT_NE(stats, nullptr);
        ASSERT_NE(frame, nullptr);
    }
    /// What the hub does when it opens the statistics screen.
    void open() {
        frame->setActive(true);
        AllStats::isInStats = true;
        stats->CheckQuestionMarkText();
    }
    void close() {
        AllStats::isInStats = false;
        frame->setActive(false);
    }
    // A missing object counts as hidden. Activity is judged through the parents, so a closed frame
    // hides every row in it.
    static bool shown(pf::SceneObject* o) { return o && o->activeInHierarchy(); }
    AllStats* stats = nullptr;
    pf::SceneObject* frame = nullptr;
};

TEST_F(StatsTest, TheFrameStartsClosedWithEveryRowBound) {
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_FALSE(AllStats::isInStats);
    int bound = 0;
// Expanded once for each field in the list, adding 1 when the matching text member is bound.
#define COUNT(type, name, value) bound += stats->name##Text != nullptr;
#define GD_FIELD_AllStats COUNT
#include "game/Scripts/Saving/OwnerFields.inc"
#undef COUNT
    // Changes with the field list: a new counter needs this number raised as well as a bound text.
    EXPECT_EQ(bound, 47);
    for (const GatedRow& r : gatedRows()) {
        EXPECT_NE(stats->*r.label, nullptr) << r.stem;
        EXPECT_NE(stats->*r.questionMark, nullptr) << r.stem;
    }
    EXPECT_EQ(gatedRows().size(), 30u);
    for (const char* title : {"Talent Stats", "Global Stats", "Rocks Mined Stats"}) {
        bool found = false;
        for (pf::SceneObject* c : frame->children())
            if (auto* t = c->getComponent<pf::Text>(); t && t->text() == title) found = true;
        EXPECT_TRUE(found) << title;
    }
}

TEST_F(StatsTest, ValueTextsRefreshEveryFrameWhileOpen) {
    // Experience is shown a hundredfold: 0.03 reads 3, and 12345.67 further down becomes 1234567
    // and is shortened to 1.23m.
    AllStats::experienceGained = 0.03f;
    // This is the float 1.08 written out as a double. Three times that is about 3.24, which is
    // shown without its fraction as 3.
    AllStats::oresMined = 1.08000004291534423828125 * 3;
    AllStats::barsCrafted = 2.5e9;
    AllStats::totalRockMined = 1234567;
    open();
    driver.step();
    EXPECT_EQ(stats->experienceGainedText->text(), "3");
    EXPECT_EQ(stats->oresMinedText->text(), "3");
    EXPECT_EQ(stats->barsCraftedText->text(), "2.5b");
    EXPECT_EQ(stats->totalRockMinedText->text(), "1234567");  // counts are whole numbers, never shortened
    EXPECT_EQ(stats->bardMinedTHEMINEText->text(), "0");

    AllStats::experienceGained = 12345.67f;
    AllStats::pickaxeHits = 42;
    driver.step();
    EXPECT_EQ(stats->experienceGainedText->text(), "1.23m");
    EXPECT_EQ(stats->pickaxeHitsText->text(), "42");

    close();
    AllStats::pickaxeHits = 43;
    driver.step();
    // The counter is 43 by now; the text keeps its last value because a closed screen is not
    // refreshed.
    EXPECT_EQ(stats->pickaxeHitsText->text(), "42");
}

TEST_F(StatsTest, GatedRowsShowAQuestionMarkUntilTheirGateOpens) {
    open();
    for (const GatedRow& r : gatedRows()) {
        EXPECT_FALSE(shown(stats->*r.label)) << r.stem;
        EXPECT_TRUE(shown(stats->*r.questionMark)) << r.stem;
    }
    // Rows without a gate always show their label.
    for (const char* stem : {"miningSessions", "totalRockMined", "goldChunkMined", "fullGoldMined", "oresMined"}) {
        pf::SceneObject* label = scene().findAny(std::string(stem) + "_leftText");
        ASSERT_NE(label, nullptr) << stem;
        EXPECT_TRUE(shown(label)) << stem;
        // Passes both when the question mark is hidden and when the row has none, since shown
        // accepts null.
        EXPECT_FALSE(shown(scene().findAny(std::string(stem) + "_questionmark"))) << stem;
    }
    for (const GatedRow& r : gatedRows()) *r.gate = true;
    // Applied when the screen opens, not every frame.
    driver.step();
    EXPECT_FALSE(shown(stats->lightningStrikes_leftText));
    close();
    open();
    for (const GatedRow& r : gatedRows()) {
        EXPECT_TRUE(shown(stats->*r.label)) << r.stem;
        EXPECT_FALSE(shown(stats->*r.questionMark)) << r.stem;
    }
    // The value stays visible whatever the gate.
    EXPECT_TRUE(shown(&stats->lightningStrikesText->object()));
}

TEST_F(StatsTest, EitherLightningUpgradeOpensTheLightningRow) {
    // Each pass sets one flag and clears the other, so neither upgrade can lean on the other.
    for (int which = 0; which < 2; ++which) {
        SkillTree::lightningBeamChancePH_1_purchased = which == 0;
        SkillTree::lightningBeamChanceS_1_purchased = which == 1;
        open();
        EXPECT_TRUE(shown(stats->lightningStrikes_leftText)) << which;
        EXPECT_FALSE(shown(stats->lightningStrikes_questionmark)) << which;
        close();
    }
}

TEST_F(StatsTest, ResetZeroesEveryCounterAndLeavesTheGatesUntilReopened) {
// Any value but zero would do; the cast fits it to each counter's own type.
#define SET(type, name, value) AllStats::name = static_cast<type>(7);
#define GD_FIELD_AllStats SET
#include "game/Scripts/Saving/OwnerFields.inc"
#undef SET
    open();
    // Set after opening, so the row on screen still shows its question mark. If the reset looked
    // at the gates again, the last check would fail.
    LevelMechanics::zeus_chosen = true;
    AllStats::isInStats = true;
    stats->ResetStats();
    EXPECT_TRUE(AllStats::isInStats);
    driver.step();
// type{} is zero in the counter's own type, so whole and fractional counters share one check. The
// text is compared too, after the frame that refreshes it.
#define CHECK(type, name, value)        \
    EXPECT_EQ(AllStats::name, type{}) << #name; \
    EXPECT_EQ(stats->name##Text->text(), "0") << #name;
#define GD_FIELD_AllStats CHECK
#include "game/Scripts/Saving/OwnerFields.inc"
#undef CHECK
    EXPECT_TRUE(shown(stats->zeusTriggers_questionmark));
}

}  // namespace
