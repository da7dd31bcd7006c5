#pragma once
// The idle Mine: bought once for gold bars, it mines a batch of bars every cycle
// while the game runs, whatever screen is shown. Two upgrades shorten the cycle
// and enlarge the batch. The metal of a batch is rolled from chances that follow
// the tree's rock chances of the unlocked metals; the rest is gold.
#include <array>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/Metals.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace pf {
class Animation;
class SceneObject;
class Slider;
class Text;
}  // namespace pf
class AudioManager;
class GoldAndOreMechanics;
class LocalizationScript;

/// The scene references of TheMine, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define THEMINE_SCENE_REFS(X)                                                \
    X(goldScript, GoldAndOreMechanics*)                                      \
    X(locScript, LocalizationScript*)                                        \
    X(audioManager, AudioManager*)                                           \
    X(mineProgressBar, pf::SceneObject*)                                     \
    /* The time and the bars upgrade buttons. */                             \
    X(mineSpeedBtn, pf::SceneObject*)                                        \
    X(mineOreBtn, pf::SceneObject*)                                          \
    /* The locked look of the Mine and its buy button. */                    \
    X(lockedMine, pf::SceneObject*)                                          \
    X(purchaseMineBtn, pf::SceneObject*)                                     \
    /* Chance texts in material order. */                                    \
    X(chanceTexts, std::array<pf::Text*, kMetalCount>)                       \
    /* The panels that describe the time and the bars upgrade. */            \
    X(tooltipSpeed, pf::SceneObject*)                                        \
    X(tooltipBars, pf::SceneObject*)                                         \
    /* The two upgrade buttons as laid out on touch devices. */              \
    X(speedBUTTON, pf::SceneObject*)                                         \
    X(barsBUTTON, pf::SceneObject*)                                          \
    X(tooltip1Anim, pf::Animation*)                                          \
    X(tooltip2Anim, pf::Animation*)                                          \
    /* Outlines of the two upgrade buttons (shown on touch devices only). */ \
    X(btn1Outline, pf::Component*)                                           \
    X(btn2Outline, pf::Component*)                                           \
    X(mineTimePriceText, pf::Text*)                                          \
    X(mineMaterialPriceText, pf::Text*)                                      \
    X(theMinePriceText, pf::Text*)                                           \
    /* The cycle's progress bar. */                                          \
    X(mineSlider, pf::Slider*)                                               \
    /* Played when a batch is mined. */                                      \
    X(mineMinedAnim, pf::Animation*)                                         \
    X(infoTooltip, pf::SceneObject*)                                         \
    X(closeInfoTooltip, pf::SceneObject*)                                    \
    X(infoTooltipDark, pf::SceneObject*)                                     \
    X(infoTooltipAnim, pf::Animation*)

class TheMine : public pf::ComponentOf<TheMine>, public IDataPersistence {
public:
#define GS_OWNER_TheMine GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_TheMine
    // Saved: purchase, prices, cycle time and yield.
#define GD_FIELD_TheMine GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    /// The metals' chances in material order (gold first).
    static float* ChanceOf(int materialType);

    // ================= scene references =================
    THEMINE_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    // ================= life cycle =================
    /// Starts the start wait.
    void onCreate() override;
    /// The price texts, while the Mine screen is shown.
    void onFrame() override;

    // ================= buttons =================
    void PurchaseTheMine();
    void UpgradeMineTime();
    void UpgradeMinedMaterials();
    /// The info tooltip; touch devices only (opening does nothing on desktops).
    void OpenTooltip();
    void CloseTooltip();

    /// Back to a Mine that was never bought; ends the production cycle.
    void ResetTheMine();

    // ================= production =================
    /// Recomputes the eight chances and their texts.
    void UpdateChances();
    /// Mines one batch and starts the next cycle.
    void MinedMaterials();
    /// The length of a cycle that begins now (draws the skilled miners' and the sign's rolls).
    static float CycleTime();
    /// Bars in a batch mined now (draws the skilled miners' and the sign's rolls).
    static int BatchSize();
    /// The metal (1..8) of a batch mined now, rolled from the rarest unlocked metal down.
    static int RollMetal();

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    pf::Routine Wait();
    pf::Routine Mining();
    void StartMining();
    void PlaySound(const char* name);
    void SetPriceText(pf::Text* text, double price, bool fixedF0);
};
