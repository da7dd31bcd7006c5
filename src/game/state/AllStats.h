#pragma once
// The 47 lifetime counters, incremented directly where the counted event happens.
// This component shows them on the statistics screen, resets, loads and saves them.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

namespace pf {
class SceneObject;
class Text;
}  // namespace pf

// The statistics rows that stay hidden behind a question mark until their
// talent is chosen or their upgrade bought: the row's stem and its gate.
#define ALLSTATS_GATED_ROWS(X)                                                                              \
    X(potionsDrank, LevelMechanics::potionDrinker_chosen)                                                   \
    X(chestsOpened, LevelMechanics::chests_chosen)                                                          \
    X(goldenChestsOpened, LevelMechanics::goldenChests_chosen)                                              \
    X(theMine2XTriggered, LevelMechanics::skilledMiners_chosen)                                             \
    X(theMineDoubleTriggered, LevelMechanics::skilledMiners_chosen)                                         \
    X(inflateBurstTriggered, LevelMechanics::bigMiningArea_chosen)                                          \
    X(hammersSpawned, LevelMechanics::itsHammerTime_chosen)                                                 \
    X(midasTouchSessions, LevelMechanics::goldenTouch_chosen)                                               \
    X(zeusTriggers, LevelMechanics::zeus_chosen)                                                            \
    X(energiDrinksDrank, LevelMechanics::energiDrinker_chosen)                                              \
    X(flowersSpawned, LevelMechanics::springSeason_chosen)                                                  \
    X(campfiresSpawned, LevelMechanics::camper_chosen)                                                      \
    X(d100Rolls, LevelMechanics::d100_chosen)                                                               \
    X(lightningStrikes, SkillTree::lightningBeamChancePH_1_purchased || SkillTree::lightningBeamChanceS_1_purchased) \
    X(dynamiteExplosions, SkillTree::dynamiteChance_1_purchased)                                            \
    X(plazmaBallsSpawned, SkillTree::plazmaBallSpawn_1_purchased)                                           \
    X(copperChunkMined, SkillTree::spawnCopper_purchased)                                                   \
    X(fullCopperMined, SkillTree::spawnCopper_purchased)                                                    \
    X(ironChunkMined, SkillTree::spawnIron_purchased)                                                       \
    X(fullIronMined, SkillTree::spawnIron_purchased)                                                        \
    X(cobaltChunkMined, SkillTree::cobaltSpawn_purchased)                                                   \
    X(fullCobaltMined, SkillTree::cobaltSpawn_purchased)                                                    \
    X(uraniumChunkMined, SkillTree::uraniumSpawn_purchased)                                                 \
    X(fullUraniumMined, SkillTree::uraniumSpawn_purchased)                                                  \
    X(ismiumChunkMined, SkillTree::ismiumSpawn_purchased)                                                   \
    X(fullIsmiumMined, SkillTree::ismiumSpawn_purchased)                                                    \
    X(iridiumChunkMined, SkillTree::iridiumSpawn_purchased)                                                 \
    X(fullIridiumMined, SkillTree::iridiumSpawn_purchased)                                                  \
    X(painiteChunkMined, SkillTree::painiteSpawn_purchased)                                                 \
    X(fullPainiteMined, SkillTree::painiteSpawn_purchased)

class AllStats : public pf::ComponentOf<AllStats>, public IDataPersistence {
public:
    // Saved: every counter.
#define GD_FIELD_AllStats GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"
#define GS_OWNER_AllStats GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_AllStats

    // One value text per counter (counter name + "Text"), set in the scene.
#define ALLSTATS_VALUE_TEXT(type, name, value) pf::Text* name##Text = nullptr;
#define GD_FIELD_AllStats ALLSTATS_VALUE_TEXT
#include "game/Scripts/Saving/OwnerFields.inc"
#undef ALLSTATS_VALUE_TEXT

    // Each gated row's label and its question-mark placeholder, set in the scene.
#define ALLSTATS_GATED_FIELDS(stem, gate) \
    pf::SceneObject* stem##_leftText = nullptr; \
    pf::SceneObject* stem##_questionmark = nullptr;
    ALLSTATS_GATED_ROWS(ALLSTATS_GATED_FIELDS)
#undef ALLSTATS_GATED_FIELDS

    void onFrame() override;
    void remapReferences(const pf::CloneMap& map) override;

    /// Shows each gated row's label, or its question mark while the gate is closed.
    void CheckQuestionMarkText();
    /// Sets all 47 counters to 0 (full progress reset).
    void ResetStats();
    /// Writes every value text (each frame while the screen is open).
    void RefreshValueTexts();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
