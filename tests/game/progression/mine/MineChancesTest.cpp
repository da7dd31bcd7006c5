// The Mine's metal chances over the whole tree: whatever is bought, every
// chance stays a percentage and gold keeps what the others leave.
#include <numeric>

#include "game/progression/LevelMechanics.h"
#include "game/progression/TheMine.h"
#include "game/upgrades/EconomyFixture.h"

namespace {

using economytest::EconomyTest;

class MineChancesTest : public EconomyTest {};

TEST_F(MineChancesTest, AFullyBoughtTreeWithTheArchaeologistKeepsEveryChanceAPercentage) {
    TheMine* mine = scene().findAny("TheMine")->getComponent<TheMine>();
    economytest::SetAllBars(1e300);
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        while (*e.purchaseCount < e.maxLevel) {
            const int before = *e.purchaseCount;
            Hover(e);
            tree->PurchaseUpgrade(std::string(e.purchaseName));
            if (*e.purchaseCount == before) break;  // not a counted purchase
        }
    }
    // The archaeologist raises the full-rock chances once more when chosen.
    LevelMechanics* levels = scene().findAny("LevelMechanics")->getComponent<LevelMechanics>();
    levels->cardNumberToMove = 0;
    const int n = LevelMechanics::TalentNumber("archaeologist");
    levels->storeCard[0] = levels->cards[static_cast<std::size_t>(n - 1)];
    levels->MoveCard("archaeologist");
    driver.runSeconds(1.7);
    ASSERT_TRUE(LevelMechanics::archaeologist_chosen);

    mine->UpdateChances();
    const float chances[] = {TheMine::goldChance,    TheMine::copperChance,  TheMine::ironChance,
                             TheMine::cobaltChance,  TheMine::uraniumChance, TheMine::ismiumChance,
                             TheMine::iridiumChance, TheMine::painiteChance};
    for (float c : chances) {
        EXPECT_GE(c, 0.0f);
        EXPECT_LE(c, 100.0f);
    }
    EXPECT_NEAR(std::accumulate(std::begin(chances), std::end(chances), 0.0f), 100.0f, 1e-3f);
    // Most of the batches are still gold.
    RecordProperty("goldChance", std::to_string(TheMine::goldChance));
    EXPECT_GT(TheMine::goldChance, 50.0f);
}

}  // namespace
