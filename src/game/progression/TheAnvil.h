#pragma once
// The anvil: which of the 14 pickaxes are crafted and equipped, their skins, the
// pickaxe catalogue and the effective pickaxe stats that the mining run reads.
// Pickaxes are numbered 1 to 14 in field names; the panel's index k is pickaxe k + 1.
#include <array>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

/// One pickaxe of the catalogue: its stats and its bar costs in material order
/// (gold, copper, iron, cobalt, uranium, ismium, iridium, painite), 0 for none.
struct PickaxeCatalogueEntry {
    float mineTime;
    float minePower;
    float twoXChance;
    float miningAreaSize;
    std::array<double, 8> prices;
};

inline constexpr std::array<PickaxeCatalogueEntry, 14> kPickaxeCatalogue{{
    {0.34f, 2.5f, 1.1f, 1.21f, {0, 0, 0, 0, 0, 0, 0, 0}},
    {0.33f, 2.9f, 1.4f, 1.3f, {65, 0, 0, 0, 0, 0, 0, 0}},
    {0.32f, 3.3f, 1.9f, 1.4f, {370, 140, 0, 0, 0, 0, 0, 0}},
    {0.31f, 3.7f, 2.1f, 1.43f, {0, 650, 400, 0, 0, 0, 0, 0}},
    {0.30f, 3.9f, 2.3f, 1.47f, {4000, 0, 1800, 0, 0, 0, 0, 0}},
    {0.30f, 4.3f, 2.6f, 1.5f, {10000, 0, 0, 3000, 0, 0, 0, 0}},
    {0.285f, 4.7f, 2.9f, 1.52f, {25000, 6000, 5000, 0, 0, 0, 0, 0}},
    {0.28f, 5.0f, 3.1f, 1.6f, {0, 0, 0, 12000, 8000, 0, 0, 0}},
    {0.27f, 5.2f, 3.8f, 1.6f, {300000, 0, 0, 0, 40000, 25000, 0, 0}},
    {0.26f, 5.6f, 4.1f, 1.67f, {750000, 550000, 0, 0, 0, 0, 40000, 0}},
    {0.25f, 6.1f, 4.6f, 1.7f, {0, 0, 0, 1000000, 650000, 235000, 0, 0}},
    {0.24f, 6.6f, 5.1f, 1.7f, {9000000, 0, 0, 0, 0, 0, 700000, 0}},
    {0.23f, 7.4f, 5.7f, 1.76f, {30000000, 0, 10000000, 0, 0, 0, 0, 700000}},
    {0.20f, 8.0f, 6.5f, 1.8f, {0, 0, 0, 0, 0, 0, 0, 0}},
}};

#define ANVIL_PICKAXES(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14)

class TheAnvil : public pf::ComponentOf<TheAnvil>, public IDataPersistence {
public:
    // ---- effective pickaxe stats (those of pickaxe 1 until the anvil equips the saved one) ----
    static inline float currentMineTime = 0.38f;
    static inline float currentMinePower = 2.5f;
    static inline float current2XPowerChance = 1.1f;
    /// The effective area before the tree's area factor.
    static inline float currentMiningErea = 1.21f;

    // ---- saved: crafted, equipped, anvil opened, skins, pickaxes crafted ----
#define GD_FIELD_TheAnvil GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    // ---- the catalogue, copied from kPickaxeCatalogue by the anvil's start wait ----
#define ANVIL_STATS(k)                                 \
    static inline float pickaxe##k##_mineTime = 0.0f;  \
    static inline float pickaxe##k##_minePower = 0.0f; \
    static inline float pickaxe##k##_2XChance = 0.0f;  \
    static inline float pickaxe##k##_miningAreaSize = 0.0f;
    ANVIL_PICKAXES(ANVIL_STATS)
#undef ANVIL_STATS
    static inline double pickaxe2_goldPrice = 0;
    static inline double pickaxe3_goldPrice = 0;
    static inline double pickaxe3_copperPrice = 0;
    static inline double pickaxe4_copperPrice = 0;
    static inline double pickaxe4_ironPrice = 0;
    static inline double pickaxe5_goldPrice = 0;
    static inline double pickaxe5_ironPrice = 0;
    static inline double pickaxe6_goldPrice = 0;
    static inline double pickaxe6_cobaltPrice = 0;
    static inline double pickaxe7_goldPrice = 0;
    static inline double pickaxe7_copperPrice = 0;
    static inline double pickaxe7_ironPrice = 0;
    static inline double pickaxe8_cobaltPrice = 0;
    static inline double pickaxe8_uraniumPrice = 0;
    static inline double pickaxe9_goldPrice = 0;
    static inline double pickaxe9_uraniumPrice = 0;
    static inline double pickaxe9_ismiumPrice = 0;
    static inline double pickaxe10_goldPrice = 0;
    static inline double pickaxe10_copperPrice = 0;
    static inline double pickaxe10_iridiumPrice = 0;
    static inline double pickaxe11_cobaltPrice = 0;
    static inline double pickaxe11_uraniumPrice = 0;
    static inline double pickaxe11_ismiumPrice = 0;
    static inline double pickaxe12_goldPrice = 0;
    static inline double pickaxe12_iridiumPrice = 0;
    static inline double pickaxe13_goldPrice = 0;
    static inline double pickaxe13_ironPrice = 0;
    static inline double pickaxe13_painitePrice = 0;

    // ---- the equipped pickaxe's catalogue stats (mine time includes collTime) ----
    static inline float equippedMineTime = 0.0f;
    static inline float equippedMinePower = 0.0f;
    static inline float equipped2XChance = 0.0f;
    static inline float equippedMiningArea = 0.0f;
    /// Seconds the hand collider stays on in each pulse; 0.04 from the start wait.
    // The new-game value too, so the hand pulses before the anvil's start wait has run.
    static inline float collTime = 0.04f;
    /// Skins are offered (desktop configuration).
    static inline bool skinsEnabled = true;
    /// The pop-up after a completed craft is showing.
    static inline bool isInCraftingDone = false;
    /// Scale of the hand colliders.
    static inline float currentColliderSize = 1.21f;

    // ---- instance state ----
    /// Index 0..13 of the pickaxe in the middle of the anvil panel.
    int pickaxeNumber = 0;
    float craftingTime = 2.4f;
    float currentTime = 0.0f;
    bool isCrafting = false;
    bool craftingCompleted = false;
    float dotTimer = 0.0f;
    int dotCount = 0;
    bool playSound = false;

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
};
