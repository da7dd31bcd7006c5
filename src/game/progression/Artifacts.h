#pragma once
// The 14 artifacts found in rocks, in artifact order: horn, ancient device, bone,
// meteorite ore, book, gold stack, gold ring, purple ring, ancient dice, cheese,
// wolf claw, axe, rune, skull.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

#define ARTIFACT_STEMS(X) \
    X(horn) X(ancientDevice) X(bone) X(meteorieOre) X(book) X(goldStack) X(goldRing) X(purpleRing) \
    X(ancientDice) X(cheese) X(wolfClaw) X(axe) X(rune) X(skull)

class Artifacts : public pf::ComponentOf<Artifacts>, public IDataPersistence {
public:
    // Saved: the number found and the found flags.
#define GD_FIELD_Artifacts GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    // This run's placed artifact (cleared at every run start).
#define ARTIFACT_SPAWNED(stem) static inline bool stem##_spawned = false;
    ARTIFACT_STEMS(ARTIFACT_SPAWNED)
#undef ARTIFACT_SPAWNED
    static inline bool oneArtifactSpawned = false;
    static inline bool oneArtifactMined = false;
    // Chance per spawned rock, as a fraction of 1; computed from the found state.
#define ARTIFACT_CHANCE(stem) static inline float stem##_spawnChance = 0.0f;
    ARTIFACT_STEMS(ARTIFACT_CHANCE)
#undef ARTIFACT_CHANCE
    static inline bool minedRockWithArtifact = false;

    // ---- effect values ----
    /// The rune's share of the artifact boost: 0, or 0.05 once the rune is found.
    static inline float runeImproveAll = 0.0f;
    static inline float goldRingCraftChance = 1.1f;
    static inline float hornRockDecrease = 0.03f;
    static inline float ancientDeviceTimeReduction = 0.05f;
    static inline float bonePickaxeIncrease = 0.04f;
    static inline float meteoriteRockSpawnIncrease = 0.03f;
    static inline float purpleRingChance = 4.0f;
    static inline float cheeseChance = 0.2f;
    static inline float clawChance = 0.06f;
    static inline float runeIncrease_forDisplay = 5.0f;
    static inline float diceTime = 0.7f;

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
