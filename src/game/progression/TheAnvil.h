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
#define GS_OWNER_TheAnvil GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_TheAnvil

    // ---- saved: crafted, equipped, anvil opened, skins, pickaxes crafted ----
#define GD_FIELD_TheAnvil GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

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
