// Runs with everything bought, played by the automatic player: every object a
// run takes from the pool is back in its queue once the hub shows again, and
// runs with the same upgrades reuse those objects instead of making new ones.
#include <array>
#include <string>

#include "game/front/FrontFixture.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/EconomyFixture.h"
#include "support/AutoPlayer.h"

namespace {

using Kind = ObjectPool::Kind;
constexpr int kKinds = ObjectPool::kKindCount;

class PoolLifetimeTest : public fronttest::FrontTest {
protected:
    /// Every node of the tree to its last level, through the purchase itself,
    /// then no bars left, so the runs below play with the same upgrades.
    void BuyWholeTree() {
        SkillTree* tree = Find("SkillTree")->getComponent<SkillTree>();
        economytest::SetAllBars(1e300);
        for (const UpgradeEntry& e : kUpgradeCatalogue) {
            while (*e.purchaseCount < e.maxLevel) {
                const int before = *e.purchaseCount;
                Tooltip::hoveringEndless = 0;
                Tooltip::upgradeType = e.type;
                for (const MetalRow& m : metalSheet()) *m.currencyFlag = m.id == e.metal;
                Tooltip::upgradeName = std::string(e.textKey);
                tree->locScript->SetSkillTreeTexts(Tooltip::upgradeName, e.type, *e.price, *e.purchaseCount,
                                                   e.maxLevel);
                tree->PurchaseUpgrade(std::string(e.purchaseName));
                if (*e.purchaseCount == before) break;  // not a counted purchase
            }
        }
        economytest::SetAllBars(0);
    }

    static std::array<int, kKinds> Made() {
        std::array<int, kKinds> made{};
        for (int k = 0; k < kKinds; ++k) made[k] = ObjectPool::instance->MadeCount(static_cast<Kind>(k));
        return made;
    }
    /// Taken and not given back: made, less what waits in the queue.
    static int Out(Kind kind) {
        const ObjectPool& pool = *ObjectPool::instance;
        return pool.MadeCount(kind) - static_cast<int>(pool.QueueOf(kind).size());
    }
};

TEST_F(PoolLifetimeTest, RunsWithEverythingBoughtGiveEveryObjectBackAndReuseIt) {
    Build(/*desktop=*/true);
    ASSERT_NE(ObjectPool::instance, nullptr);
    BuyWholeTree();
    autoplay::AutoPlayer player(engine, driver, /*desktop=*/true);
    player.pressFinale = false;
    player.shopping = false;
    int runs = 0;
    player.onRunDone = [&](const autoplay::Progress&) { ++runs; };

    constexpr int kRuns = 3;
    std::array<int, kKinds> madeAfterFirst{};
    for (int run = 1; run <= kRuns; ++run) {
        ASSERT_TRUE(player.PlayUntil(
            [&] { return runs >= run && MainMenu::isInUpgrades && !MainMenu::isInTransition; }, 600))
            << "run " << run << ": " << player.lastAction();
        // The last pop-ups land and the circle shots time out.
        driver.runSeconds(6);
        for (int k = 0; k < kKinds; ++k) {
            const Kind kind = static_cast<Kind>(k);
            // The field's tiles are laid once and never given back.
            const int held = kind == Kind::Tile ? 196 : 0;
            EXPECT_EQ(Out(kind), held) << ObjectPool::kKindNames[k] << " after run " << run;
        }
        if (run == 1) madeAfterFirst = Made();
    }
    // The first run made what a run with these upgrades needs; the runs after it
    // take the same objects again (a few more only for a busier moment).
    const std::array<int, kKinds> made = Made();
    for (int k = 0; k < kKinds; ++k) {
        EXPECT_LE(made[k], madeAfterFirst[k] + madeAfterFirst[k] / 4 + 5)
            << ObjectPool::kKindNames[k] << " grows with the runs";
    }
}

}  // namespace
