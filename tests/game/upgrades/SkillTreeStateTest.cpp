// The tree's state around the purchases: prices with and without the discount,
// the start-up of a saved tree, the reset, a save and restart, the zoom state,
// and a run that reads what was bought.
#include <cmath>

#include "game/Scripts/Saving/GameDataJson.h"
#include "game/front/MainMenu.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/upgrades/EconomyFixture.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "platform/Files.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"

namespace {

using economytest::Bars;
using economytest::SetAllBars;

// Checks a skill tree's prices, fixed feature values, reset and start-up, first on the economy
// fixture's tree and then on whole games started from a save file. The tree's values are statics
// that outlive an engine, so the restart test overwrites them before the next engine starts; only
// then can a value be traced to the save file. Start-up is timed, and the tests step the driver to
// either side of 0.2 s, when the prices are filled in. The last fixture starts a mining run and
// counts the rocks that the purchases brought into the wave.
class TreeStateTest : public economytest::EconomyTest {};

TEST_F(TreeStateTest, PricesAreTheBasePricesUntilTheDiscountAndNeverTheEndlessOnes) {
    for (const UpgradeEntry& e : kUpgradeCatalogue) EXPECT_EQ(*e.price, e.basePrice) << e.stem;
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_price, 3);
    EXPECT_EQ(SkillTree::craft2Material_price, 24000000);

    LevelMechanics::steamSaleDiscount = 0.93f;
    SkillTree::endlessGold_price = 7020000.5;
    SkillTree::SkillTreePrices();
    // The product is taken in float and only then widened to double. A base price of 12 gives
    // 11.159999847412109, which a product taken in double would not match, and EXPECT_EQ compares
    // exactly.
    for (const UpgradeEntry& e : kUpgradeCatalogue)
        EXPECT_EQ(*e.price, static_cast<double>(static_cast<float>(e.basePrice) * 0.93f)) << e.stem;
    EXPECT_EQ(SkillTree::moreXP_1_price, 11.159999847412109);
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_price, 2.7899999618530273);
    EXPECT_EQ(SkillTree::moreXP_2_price, 116.25);
    EXPECT_EQ(SkillTree::craft2Material_price, 22320000);
    EXPECT_EQ(SkillTree::endlessGold_price, 7020000.5);
    EXPECT_EQ(SkillTree::endlessPainite_price, 300000);

    // Charged as shown: 11 and 3; a level does not change the price of the next.
    SetAllBars(100);
    Hover(*FindUpgradeByStem("moreXP_1"));
    tree->PurchaseUpgrade("MoreXP1");
    Hover(*FindUpgradeByStem("spawnMoreRocks_1"));
    tree->PurchaseUpgrade("MoreRocks1");
    tree->PurchaseUpgrade("MoreRocks1");
    // 100 - 17 = 83: the price of 11.16 is charged as 11, and 2.79 as 3 both times.
    EXPECT_EQ(Bars(Metal::Gold), 100 - 11 - 3 - 3);
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_price, 2.7899999618530273);
}

TEST_F(TreeStateTest, FixedFeatureValuesAreSetAtStartAndKeptByTheReset) {
    EXPECT_EQ(SkillTree::circleShootChance, 30.0f);
    EXPECT_EQ(SkillTree::chanceToAdd1SecEveryRockMined, 0.075f);
    EXPECT_EQ(SkillTree::lightningSparkDamage, 15.0f);
    EXPECT_EQ(SkillTree::allRockSpawnChanceIncrease, 5.0f);
    EXPECT_EQ(SkillTree::allProjcetileTriggerChance, 15.0f);
    tree->ResetSkillTree();
    EXPECT_EQ(SkillTree::circleShootChance, 30.0f);
    EXPECT_EQ(SkillTree::plazmaBallChanceToSpawnPickaxe, 4.0f);
}

TEST_F(TreeStateTest, ResetOfAFullTreeGivesANewGamesBlockAndHidesWhatPurchasesShowed) {
    // Enough of every metal for the whole catalogue. The loop below ends only when each count
    // reaches maxLevel, so a refused purchase would keep it running for ever.
    SetAllBars(1e12);
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        Hover(e);
        while (*e.purchaseCount < e.maxLevel) tree->PurchaseUpgrade(std::string(e.purchaseName));
    }
    for (const EndlessEntry& e : kEndlessUpgrades) {
        Hover(e);
        tree->PurchaseUpgrade(std::string(e.purchaseName));
    }
    tree->PressOkEndless();
    // Stand-ins for what the tree screen shows as purchases reveal it.
    pf::SceneObject& node = scene().create("treeUpgrade_moreXP_1");
    pf::SceneObject& overlay = scene().create("moreXP_1_LOCKED");
    // The overlay is hidden here, and the root below, because the reset must show both; starting
    // them in the opposite state proves that the reset did it.
    overlay.setActive(false);
    pf::SceneObject& root = scene().create("treeUpgrade_moreRocks_1(firstUpgrade)");
    root.setActive(false);
    pf::SceneObject& line = scene().create("line");
    tree->nodes[CatalogueIndex(*FindUpgradeByStem("moreXP_1"))] = &node;
    tree->lockedOverlays[CatalogueIndex(*FindUpgradeByStem("moreXP_1"))] = &overlay;
    tree->nodes[0] = &root;
    tree->lines = {&line};
    const float fixedBefore = SkillTree::triggerAnotherLighntingChance;
    const double priceBefore = SkillTree::moreXP_1_price;

    tree->ResetSkillTree();
    GameData now = Snapshot();
    GameData fresh;
    // The tree's block equals a new game's; other owners keep their values.
    EXPECT_EQ(savetest::ownerDifferences(now, fresh, "SkillTree"), "");
    // The reset refunds nothing. The gold left is 1e12 less base price times level count for each
    // gold upgrade, and less 6500000 for the one level of endless gold. Base prices can be used
    // because this test sets no discount.
    EXPECT_EQ(Bars(Metal::Gold), 1e12 - [] {
        double spent = 0;
        for (const UpgradeEntry& e : kUpgradeCatalogue)
            if (e.metal == Metal::Gold) spent += e.basePrice * e.maxLevel;
        return spent + 6500000;
    }());
    EXPECT_TRUE(root.activeSelf());
    EXPECT_FALSE(node.activeSelf());
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_FALSE(line.activeSelf());
    for (int k = 1; k < 8; ++k) EXPECT_FALSE(tree->fallingSkillTree[k]->activeSelf()) << k;
    EXPECT_FALSE(tree->endlessUpgradesParent->activeSelf());
    EXPECT_FALSE(tree->endlessUpgradesPopUp->activeSelf());
    // Prices and fixed values are left for the caller.
    EXPECT_EQ(SkillTree::moreXP_1_price, priceBefore);
    EXPECT_EQ(SkillTree::triggerAnotherLighntingChance, fixedBefore);
}

TEST_F(TreeStateTest, ZoomStateStartsAtItsDefaults) {
    EXPECT_EQ(SkillTreeDrag::defaultZoom, 0.9f);
    EXPECT_EQ(SkillTreeDrag::targetScale.x, 0.0f);
    EXPECT_EQ(SkillTreeDrag::targetScale.z, 0.0f);
    EXPECT_EQ(SkillTreeDrag::scaleX, 0.0f);
    tree->ResetSkillTree();  // the progress reset touches none of them
    EXPECT_EQ(SkillTreeDrag::defaultZoom, 0.9f);
}

// A saved tree, loaded from the save file at start, in an engine of its own.
struct SavedGame {
    // The save file has to be on disk before driver.start() loads it. The manager pointer and the
    // pop-up flag are statics left by an earlier game, so both are cleared before the scene is
    // built; the first 399-upgrade case, for one, ends with the flag true.
    explicit SavedGame(const std::string& dataDir, const GameData& saved) {
        EXPECT_TRUE(pf::Files::createDirectory(dataDir));
        EXPECT_TRUE(pf::Files::writeAtomic(dataDir + "/delvmoor-save.json", GameDataToJson(saved), false));
        DataPersistenceManager::instance = nullptr;
        SkillTree::isInEndlessPopUp = false;
        scene::buildGameScene(engine);
        driver.start();
        tree = engine.scene().findAny("SkillTree")->getComponent<SkillTree>();
    }
    pf::Engine engine;
    pf::HeadlessDriver driver{engine};
    SkillTree* tree = nullptr;
};

class TreeStartUpTest : public ::testing::Test {
protected:
    TreeStartUpTest() {
        // Data and settings go into the test's own temporary directory. The settings are reloaded
        // after the path changes so that values read from elsewhere do not carry over, and the
        // fixed seed makes random draws repeatable.
        setenv("DELVMOOR_DATA_DIR", dataDir().c_str(), 1);
        setenv("DELVMOOR_CONFIG_DIR", (dir.path() + "/config").c_str(), 1);
        pf::Settings::reload();
        pf::Log::clear();
        pf::Log::setQuiet(true);
        pf::Random::seed(1);
    }
    std::string dataDir() const { return dir.path() + "/data"; }
    testenv::TempDir dir;
};

TEST_F(TreeStartUpTest, NewGameShowsNoPopUpNoGroupNoDecorationAndPricesComeAtPointTwo) {
    SavedGame game(dataDir(), GameData{});
    SkillTree* tree = game.tree;
    // The price is still 0 at 0.15 s and is 3 at 0.25 s, so the two steps close in on the 0.2 s of
    // the test's name.
    game.driver.runSeconds(0.15);
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_price, 0);
    EXPECT_EQ(SkillTree::circleShootChance, 0.0f);
    game.driver.runSeconds(0.1);
    EXPECT_EQ(SkillTree::spawnMoreRocks_1_price, 3);
    EXPECT_EQ(SkillTree::circleShootChance, 30.0f);
    EXPECT_FALSE(SkillTree::isInEndlessPopUp);
    EXPECT_FALSE(tree->endlessUpgradesPopUp->activeSelf());
    EXPECT_FALSE(tree->endlessUpgradesParent->activeSelf());
    for (int k = 1; k < 8; ++k) EXPECT_FALSE(tree->fallingMainMenu[k]->activeSelf());
}

TEST_F(TreeStartUpTest, SavedTreeShowsItsEndlessUpgradesAndDecorations) {
    struct Case {
        int purchases;
        bool pressedOk;
        bool popUp;
        bool group;
    };
    // With 399 upgrades bought the endless group shows, and so does the pop-up until its OK has
    // been pressed; at 398 neither shows.
    for (const Case c : {Case{399, false, true, true}, Case{399, true, false, true}, Case{398, false, false, false}}) {
        SCOPED_TRACE(c.purchases);
        GameData saved;
        saved.totalSkillTreeUpgradesPurchased = c.purchases;
        saved.hasPressedEndlessOK = c.pressedOk;
        saved.spawnCopper_purchased = saved.cobaltSpawn_purchased = true;
        SavedGame game(dataDir(), saved);
        SkillTree* tree = game.tree;
        game.driver.runSeconds(0.12);
        EXPECT_EQ(SkillTree::isInEndlessPopUp, c.popUp);
        EXPECT_EQ(tree->endlessUpgradesPopUp->activeSelf(), c.popUp);
        EXPECT_EQ(tree->endlessUpgradesParent->activeSelf(), c.group);
        // Copper has slot 1 and cobalt slot 3, in the tree's array and the menu's alike. Slots 2
        // and 4 are read to see that metals not bought stay hidden.
        EXPECT_TRUE(tree->fallingSkillTree[1]->activeSelf());
        EXPECT_TRUE(tree->fallingMainMenu[1]->activeSelf());
        EXPECT_FALSE(tree->fallingSkillTree[2]->activeSelf());
        EXPECT_TRUE(tree->fallingSkillTree[3]->activeSelf());
        EXPECT_TRUE(tree->fallingMainMenu[3]->activeSelf());
        EXPECT_FALSE(tree->fallingMainMenu[4]->activeSelf());
    }
}

// Purchases, a quit and a restart keep every count, flag and aggregate; a reset,
// a quit and a restart give a new game's tree.
TEST_F(TreeStartUpTest, PurchasesSurviveARestartAndAResetSurvivesOneToo) {
    GameData played;
    {
        SavedGame game(dataDir(), GameData{});
        // Runs past 0.2 s first, as the purchases below need their prices filled in.
        game.driver.runSeconds(1.0);
        MobileAndTesting::isMobile = false;
        economytest::SetAllBars(1e12);
        for (const char* name : {"MoreRocks1", "MoreRocks1", "spawnCopper", "MoreXP3", "improvedPickaxe_4",
                                 "increaseSpawnChanceAllRocks", "TalentPointsPerXLevel1", "endlessIron"}) {
            // Clicks without a hover: the purchase takes the clicked node's values.
            game.tree->PurchaseUpgrade(name);
        }
        EXPECT_EQ(SkillTree::totalSkillTreeUpgradesPurchased, 8);
        for (IDataPersistence* o : DataPersistenceManager::instance->dataPersistenceObjects) o->SaveData(played);
        game.engine.quit();
    }
    // Puts new-game values into the statics that the purchases changed, so the second engine can
    // get the purchases back only from the save file.
    savetest::Owners wipe;
    wipe.load(GameData{});
    GameData restarted;
    {
        DataPersistenceManager::instance = nullptr;
        pf::Engine engine2;
        pf::HeadlessDriver driver2{engine2};
        scene::buildGameScene(engine2);
        driver2.start();
        for (IDataPersistence* o : DataPersistenceManager::instance->dataPersistenceObjects) o->SaveData(restarted);
        EXPECT_EQ(savetest::differences(restarted, played), "");
        EXPECT_EQ(SkillTree::spawnMoreRocks_1_purchaseCount, 2);
        // A new game spawns 25 rocks, and each of the two MoreRocks1 levels adds 4, which makes
        // 33.
        EXPECT_EQ(SkillTree::totalRocksToSpawn, 25 + 8);
        EXPECT_EQ(SkillTree::endlessIron_purchaseCount, 1);
        // One purchase multiplies the endless price by the float 1.1f, which lies slightly above
        // 1.1, so the exact result is about 2750000.06 and not 2750000.
        EXPECT_EQ(SkillTree::endlessIron_price, 2500000 * static_cast<double>(1.1f));

        driver2.runSeconds(1.0);
        engine2.scene().findAny("SkillTree")->getComponent<SkillTree>()->ResetSkillTree();
        engine2.quit();
    }
    wipe.load(played);  // only the reset save file can give a new game's tree now
    {
        DataPersistenceManager::instance = nullptr;
        pf::Engine engine3;
        pf::HeadlessDriver driver3{engine3};
        scene::buildGameScene(engine3);
        driver3.start();
        GameData now;
        for (IDataPersistence* o : DataPersistenceManager::instance->dataPersistenceObjects) o->SaveData(now);
        const GameData fresh;
    EXPECT_EQ(savetest::ownerDifferences(now, fresh, "SkillTree"), "");
    }
}

// The discount has to be in place before 0.2 s, and the two runs of 0.1 and 0.15 s pass that
// moment only after it is set. moreXP_1 then comes out as 12 * 0.93f, while endless gold keeps its
// full price.
TEST_F(TreeStartUpTest, SteamSaleRestoredBeforeThePricesGivesDiscountedPrices) {
    SavedGame game(dataDir(), GameData{});
    game.driver.runSeconds(0.1);
    LevelMechanics::steamSaleDiscount = 0.93f;  // as the levels' restore does at 0.1 s
    game.driver.runSeconds(0.15);
    EXPECT_EQ(SkillTree::moreXP_1_price, 11.159999847412109);
    EXPECT_EQ(SkillTree::endlessGold_price, 6500000);
}

// What a run reads after purchases: more rocks in the wave and the unlocked metal's rocks.
class RunAfterPurchasesTest : public economytest::EconomyTest {
protected:
    // Starts a session from the menu and waits, for at most 5 s, until the session count passes
    // the last one seen. It then collects the tagged objects that carry a RockMechanics.
    // Remembering the count makes a second call wait for a new session instead of returning at
    // once.
    std::vector<RockMechanics*> WaveRocks() {
        SetRockScreen* controller = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
        controller->Delvmoor_MainMenu();
        EXPECT_TRUE(driver.runUntil([] { return AllStats::miningSessions > sessions; }, 5));
        sessions = AllStats::miningSessions;
        std::vector<RockMechanics*> rocks;
        for (pf::SceneObject* o : scene().findAllWithTag("Rock"))
            if (auto* r = o->getComponent<RockMechanics>()) rocks.push_back(r);
        return rocks;
    }
    static inline int sessions = 0;
};

TEST_F(RunAfterPurchasesTest, MoreRocksAndAnUnlockedMetalReachTheNextWave) {
    // The counter is static and keeps its value from an earlier test; a leftover 1 would make
    // WaveRocks wait for a second session.
    sessions = 0;
    SetAllBars(1e9);
    for (int k = 0; k < 5; ++k) tree->PurchaseUpgrade("MoreRocks1");
    tree->PurchaseUpgrade("spawnCopper");
    EXPECT_EQ(SkillTree::totalRocksToSpawn, 45);
    const std::vector<RockMechanics*> rocks = WaveRocks();
    EXPECT_EQ(rocks.size(), 45u);
    int copper = 0;
    for (RockMechanics* r : rocks) copper += r->kind.material == Metal::Copper;
    EXPECT_GT(copper, 0);
}

TEST_F(RunAfterPurchasesTest, NewGameWaveHasNoCopper) {
    sessions = 0;
    const std::vector<RockMechanics*> rocks = WaveRocks();
    EXPECT_EQ(rocks.size(), 25u);
    for (RockMechanics* r : rocks) EXPECT_NE(r->kind.material, Metal::Copper);
}

}  // namespace
