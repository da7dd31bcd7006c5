#pragma once
// The 22 achievements: a flag per achievement, set once its condition on the
// game's statistics and state holds, and reported by its id. Evaluated in the
// desktop configuration only; the flags are not saved but derived again from
// the loaded game half a second after start.
#include <cstddef>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

/// The achievements in the checker's order: the flag's name and the id that is
/// reported (the conditions are the checker's table, in the same order).
#define ACHIEVEMENTS(X)                                 \
    X(ach_minedRock, "mine_rock")                       \
    X(ach_mine200Krocks, "mineRock200K")                \
    X(ach_copper, "copper")                             \
    X(ach_allMaterials, "allMaterial")                  \
    X(ach_beamDynamiteBalls, "beamDynamitePlazma")      \
    X(ach_allSkillTree, "allSkillTree")                 \
    X(ach_1talent, "talentCard")                        \
    X(ach_10talent, "talentCard10")                     \
    X(ach_pickaxe, "pickaxe")                           \
    X(ach_allPickaxe, "pickaxeALL")                     \
    X(ach_artifact, "artifact")                         \
    X(ach_7artifact, "artifact7")                       \
    X(ach_allArtifact, "artifactALL")                   \
    X(ach_100Bars, "bars100")                           \
    X(ach_100Mbars, "bars100M")                         \
    X(ach_1000Ores, "ores1000")                         \
    X(ach_500Mores, "ores500M")                         \
    X(ach_LevelUp, "levelUp")                           \
    X(ach_level80, "levelUp80")                         \
    X(ach_beatGame, "beatGame")                         \
    X(ach_equipDiamondPickaxe, "equipDiamondPickaxe")   \
    X(ach_TheMine, "theMine")

enum class Achievement : int {
#define ACHIEVEMENT_ENUM(flag, id) flag,
    ACHIEVEMENTS(ACHIEVEMENT_ENUM)
#undef ACHIEVEMENT_ENUM
        Count
};
inline constexpr std::size_t kAchievementCount = static_cast<std::size_t>(Achievement::Count);

class Achievements : public pf::ComponentOf<Achievements> {
public:
    // The 22 flags and the per-rock request checkAch.
#define GS_OWNER_Achievements GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_Achievements

    /// Starts the check of the loaded game.
    void onCreate() override;
    /// Runs the check a broken rock asked for (desktop only).
    void onFrame() override;

    /// Sets every achievement whose condition now holds and reports it once.
    /// Does nothing on touch devices.
    static void CheckAch();
    /// Records an unlocked achievement in the log: no store stands behind it.
    static void TriggerACH(const std::string& achNAME);
    /// Clearing one achievement or all of them: there is nothing to clear.
    static void AchClear(const std::string& achNAME);
    static void ClearAchievements();

    /// The flag and the id of an achievement.
    static bool& Flag(Achievement a);
    static const char* Id(Achievement a);

private:
    pf::Routine Wait();
};
