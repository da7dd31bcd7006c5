#pragma once
// The anvil: which of the 14 pickaxes are crafted and equipped, their skins, the
// pickaxe catalogue and the effective pickaxe stats that the mining run reads.
// Pickaxes are numbered 1 to 14 in field names; the panel's index k is pickaxe k + 1.
#include <array>
#include <iterator>

#include <string>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/Metals.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class AudioManager;
class GoldAndOreMechanics;
namespace pf {
class Image;
class ParticleEffect;
class SceneObject;
class Text;
}  // namespace pf

/// One pickaxe of the catalogue: its stats and its bar costs in material order
/// (gold, copper, iron, cobalt, uranium, ismium, iridium, painite), 0 for none.
struct PickaxeCatalogueEntry {
    float mineTime;
    float minePower;
    float twoXChance;
    float miningAreaSize;
    std::array<double, kMetalCount> prices;
};

namespace anvil {
/// Material codes of the pickaxe costs, named as the cost fields name them.
enum PriceMetal : int { gold = 1, copper, iron, cobalt, uranium, ismium, iridium, painite };

/// One price row of the anvil panel: pickaxe 1..14, material code 1..8, bars.
struct PriceRow {
    int pickaxe;
    int metal;
    double bars;
};
inline constexpr PriceRow kPriceRows[] = {
#define PICKAXE_PRICE(k, metal, bars) {k, metal, bars},
#include "game/progression/anvil/Pickaxes.def"
};
inline constexpr int kPickaxeCount = 0
#define PICKAXE(k, t, p, d, a) +1
#include "game/progression/anvil/Pickaxes.def"
    ;
static_assert(kPickaxeCount == 14, "the anvil has 14 pickaxes");
static_assert(std::size(kPriceRows) == 28, "pickaxes 2 to 13 have 28 bar costs");
}  // namespace anvil

inline constexpr std::array<PickaxeCatalogueEntry, anvil::kPickaxeCount> kPickaxeCatalogue = [] {
    std::array<PickaxeCatalogueEntry, anvil::kPickaxeCount> c{{
#define PICKAXE(k, t, p, d, a) {t, p, d, a, {}},
#include "game/progression/anvil/Pickaxes.def"
    }};
    for (const anvil::PriceRow& r : anvil::kPriceRows)
        c[static_cast<std::size_t>(r.pickaxe - 1)].prices[static_cast<std::size_t>(r.metal - 1)] = r.bars;
    return c;
}();

#define ANVIL_PICKAXES(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14)

/// The scene references of TheAnvil, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define THEANVIL_SCENE_REFS(X)                                                        \
    X(currentMineTime_text, pf::Text*)                                                \
    X(currentMinePower_text, pf::Text*)                                               \
    X(current2XPowerChance_text, pf::Text*)                                           \
    X(currentMiningErea_text, pf::Text*)                                              \
    /* The hand's three collider objects, whose uniform scale is the hand's reach. */ \
    X(handCollider, pf::SceneObject*)                                                 \
    X(squareCollider, pf::SceneObject*)                                               \
    X(hexagonCollider, pf::SceneObject*)                                              \
    X(craftingFrame, pf::SceneObject*)                                                \
    X(craftingCircle, pf::Image*)                                                     \
    X(outLineCircle, pf::SceneObject*)                                                \
    X(craftingText, pf::Text*)                                                        \
    X(craftedParticle, pf::ParticleEffect*)                                           \
    X(pickaxeParticle, pf::ParticleEffect*)                                           \
    /* Markers of the equipped pickaxe, index k - 1. */                               \
    X(pickaxeFrameIcons, std::array<pf::SceneObject*, anvil::kPickaxeCount>)          \
    X(pcCursorImage, pf::SceneObject*)                                                \
    X(mobileCircleBtn, pf::SceneObject*)                                              \
    X(audioManager, AudioManager*)                                                    \
    X(goldAndOreScript, GoldAndOreMechanics*)                                         \
    /* The 14 carousel pictures, indexed by pickaxeNumber. */                         \
    X(pickaxes, std::array<pf::SceneObject*, anvil::kPickaxeCount>)                   \
    X(leftPickaxePos, pf::SceneObject*)                                               \
    X(middlePickaxePos, pf::SceneObject*)                                             \
    X(rightPickaxePos, pf::SceneObject*)                                              \
    /* The two tinted images of each pickaxe, index k - 1. */                         \
    X(topImages, std::array<pf::Image*, anvil::kPickaxeCount>)                        \
    X(craftImages, std::array<pf::Image*, anvil::kPickaxeCount>)                      \
    X(diamondPickaxeQuestionMark, pf::SceneObject*)                                   \
    X(topPickaxeName, pf::Text*)                                                      \
    X(equippedPickaxeName, pf::Text*)                                                 \
    X(pickaxeStatsParent, pf::SceneObject*)                                           \
    X(pickaxePriceParent, pf::SceneObject*)                                           \
    X(darkPickaxeParent, pf::SceneObject*)                                            \
    X(holdToCraftText, pf::Text*)                                                     \
    X(mineTime_displayText, pf::Text*)                                                \
    X(minePower_displayText, pf::Text*)                                               \
    X(doublePowerChance_displayText, pf::Text*)                                       \
    X(miningArea_displayText, pf::Text*)                                              \
    /* Comparison markers per stat (mine time, power, double chance, area). */        \
    X(red, std::array<pf::SceneObject*, 4>)                                           \
    X(green, std::array<pf::SceneObject*, 4>)                                         \
    X(white, std::array<pf::SceneObject*, 4>)                                         \
    /* The eight price rows and their amount texts, in material order. */             \
    X(craftPriceRows, std::array<pf::SceneObject*, kMetalCount>)                      \
    X(priceTexts, std::array<pf::Text*, kMetalCount>)                                 \
    /* Icons and question marks of copper..painite, index material code - 2. */       \
    X(metalBars, std::array<pf::SceneObject*, kMetalCount - 1>)                       \
    X(metalQuestionmarks, std::array<pf::SceneObject*, kMetalCount - 1>)              \
    X(skinLeftBTN, pf::SceneObject*)                                                  \
    X(skinRightBTN, pf::SceneObject*)                                                 \
    X(skinText, pf::Text*)                                                            \
    X(allSkinsFrame, pf::SceneObject*)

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

    // ---- scene references ----
    THEANVIL_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    // ---- crafting ----
    /// Sprites of pickaxes 2..13 for the crafted effect, index k - 2.
    std::array<std::string, 12> pickaxeSprites{};
    // ---- skins ----
    /// Three pictures per pickaxe 1..13, index [k - 1][skin].
    std::array<std::array<pf::SceneObject*, 3>, 13> pickaxeSkins{};

    // ================= life cycle =================
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // ================= operations =================
    /// Computes and shows the effective pickaxe stats from the equipped values.
    void DisplayEquippedAndSetStats(float mineTime, float minePower, float doubleChance, float miningErea);
    /// Applies the tree's area factor, sets the hand's reach and (re)starts the pulse when owned.
    void SetHandColliderSize(float size);
    /// Equips pickaxe pickaxeNumber + 1 (index 0..13).
    void EquipPickaxe(int pickaxeNumber);
    void OnCraftingComplete();
    /// The anvil's part of the full progress reset.
    void ResetAnvil();
    void PickaxeSlection(bool moveRight);
    void CheckPickaxes();
    void ComparePickaxeStats(int number, float mineTime, float minePower, float doubleChance, float miningErea);
    void CheckPickaxeName();
    static void SetImageToWhite(pf::Image* image);
    static void SetImageToDark(pf::Image* image);
    void SetDiamondPickaxeWhite();
    void SelectSkins(bool right);
    void CheckSkin();
    void SetSkinsOff(bool all);
    /// The price texts of the shown pickaxe (every frame).
    void RefreshPriceTexts();

    /// The effective cost of pickaxe k in material code m (0 when it has none).
    static double EffectiveCost(int k, int metal);
    /// Every bar cost of pickaxe k is covered (the first failing metal ends the test).
    static bool CanAfford(int k);
    /// Number 1..14 of the equipped pickaxe (1 when none is, which a repaired record never has).
    static int EquippedNumber();
    static bool IsCrafted(int k);
    static bool IsEquipped(int k);
    /// Brings a loaded record back to the anvil's rules, with a warning per repair.
    static void RepairLoadedState();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    pf::Routine Wait();
    pf::Routine SetFinishedCraftingPopUp(int crafted);
    pf::Routine ScaleHandColliderUpAndDown();
    void play(const char* sound);
    void stop(const char* sound);
    void showCarouselPicture(int n, float scale, pf::SceneObject* place);

    pf::RoutineHandle pulse_;
    pf::RoutineHandle popUp_;
};
