/*
 * Tests a table of conditions on the game's static state, sets a flag for each one newly met and
 * logs its id. CheckAch runs half a second after creation, from onFrame when checkAch was set, and
 * directly from callers such as TheMine::PurchaseTheMine. Conditions, ids and flags are matched by
 * the numeric value of Achievement, so their orders must agree. On mobile no check runs.
 */
#include "game/progression/achievements/Achievements.h"

#include <iterator>

#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/state/AllStats.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/Log.h"

namespace {

// Both sources count towards one threshold: 60 and 40 together meet the condition of 100.
double barsMade() { return AllStats::barsCrafted + AllStats::bardMinedTHEMINE; }

/// The condition of each achievement, in the order of ACHIEVEMENTS. Counts are
/// compared as integers, the bar and ore totals as doubles.
bool (*const kConditions[])() = {
    [] { return AllStats::totalRockMined >= 1; },
    [] { return AllStats::totalRockMined >= 200000; },
    [] { return SkillTree::spawnCopper_purchased; },
    [] { return SkillTree::totalMaterialRocksSpawning >= 8; },
    [] {
        return SkillTree::dynamiteChance_1_purchased && SkillTree::plazmaBallSpawn_1_purchased &&
               SkillTree::lightningBeamChancePH_1_purchased && SkillTree::lightningBeamChanceS_1_purchased;
    },
    [] { return SkillTree::totalSkillTreeUpgradesPurchased >= 399; },
    [] { return LevelMechanics::cardsLeft <= 19; },
    [] { return LevelMechanics::cardsLeft <= 10; },
    [] { return TheAnvil::totalPickaxesCrafted >= 1; },
    [] { return TheAnvil::totalPickaxesCrafted >= 12; },
    [] { return Artifacts::artifactsFound >= 1; },
    [] { return Artifacts::artifactsFound >= 7; },
    [] { return Artifacts::artifactsFound >= 14; },
    [] { return barsMade() >= 100.0; },
    [] { return barsMade() >= 100000000.0; },
    [] { return AllStats::oresMined >= 1000.0; },
    [] { return AllStats::oresMined >= 500000000.0; },
    [] { return LevelMechanics::level >= 2; },
    [] { return LevelMechanics::level >= 80; },
    [] { return TheEnding::isEndingCompleted; },
    [] { return TheAnvil::pickaxe14_equipped; },
    [] { return TheMine::isTheMineUnlocked; },
};
// Catches a missing or extra condition, but not two swapped ones; the order has to be kept by
// hand.
static_assert(std::size(kConditions) == kAchievementCount);

const char* const kIds[] = {
#define ACHIEVEMENT_ID(flag, id) id,
    ACHIEVEMENTS(ACHIEVEMENT_ID)
#undef ACHIEVEMENT_ID
};

}  // namespace

// Returns a reference so that CheckAch can set the flag through it.
bool& Achievements::Flag(Achievement a) {
    switch (a) {
#define ACHIEVEMENT_FLAG_CASE(flag, id) \
    case Achievement::flag:             \
        return flag;
        ACHIEVEMENTS(ACHIEVEMENT_FLAG_CASE)
#undef ACHIEVEMENT_FLAG_CASE
    case Achievement::Count:
        break;
    }
    static bool none = false;
    // Cleared on each call, so a write through an earlier fallback reference is not read back as
    // an unlocked flag.
    none = false;
    return none;
}

const char* Achievements::Id(Achievement a) {
    const auto i = static_cast<std::size_t>(a);
    return i < kAchievementCount ? kIds[i] : "";
}

void Achievements::onCreate() { startRoutine(Wait()); }

pf::Routine Achievements::Wait() {
    co_await pf::Wait{0.5f};
    CheckAch();
}

void Achievements::onFrame() {
    // On touch devices the request stays set and nothing runs.
    if (MobileAndTesting::isMobile || !checkAch) return;
    // Cleared before the check, so a request made during it is kept for the next frame.
    checkAch = false;
    CheckAch();
}

void Achievements::CheckAch() {
    if (MobileAndTesting::isMobile) return;
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        bool& flag = Flag(static_cast<Achievement>(i));
        // A set flag skips its condition, so each achievement is logged once and stays unlocked
        // even if the condition later turns false, as after ResetTheMine.
        if (flag || !kConditions[i]()) continue;
        flag = true;
        TriggerACH(kIds[i]);
    }
}

void Achievements::TriggerACH(const std::string& achNAME) { pf::Log::info("Achievement unlocked: " + achNAME); }

void Achievements::AchClear(const std::string&) {}

void Achievements::ClearAchievements() {}
