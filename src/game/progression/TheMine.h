#pragma once
// The idle Mine: bought once for gold bars, it mines a batch of bars every cycle
// while the game runs, whatever screen is shown. Two upgrades shorten the cycle
// and enlarge the batch. The metal of a batch is rolled from chances that follow
// the tree's rock chances of the unlocked metals; the rest is gold.
#include <array>

#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/Metals.h"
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
    GoldAndOreMechanics* goldScript = nullptr;
    LocalizationScript* locScript = nullptr;
    AudioManager* audioManager = nullptr;
    pf::SceneObject* mineProgressBar = nullptr;
    /// The time and the bars upgrade buttons.
    pf::SceneObject* mineSpeedBtn = nullptr;
    pf::SceneObject* mineOreBtn = nullptr;
    /// The locked look of the Mine and its buy button.
    pf::SceneObject* lockedMine = nullptr;
    pf::SceneObject* purchaseMineBtn = nullptr;
    /// Chance texts in material order.
    std::array<pf::Text*, kMetalCount> chanceTexts{};
    /// The panels that describe the time and the bars upgrade.
    pf::SceneObject* tooltipSpeed = nullptr;
    pf::SceneObject* tooltipBars = nullptr;
    /// The two upgrade buttons as laid out on touch devices.
    pf::SceneObject* speedBUTTON = nullptr;
    pf::SceneObject* barsBUTTON = nullptr;
    pf::Animation* tooltip1Anim = nullptr;
    pf::Animation* tooltip2Anim = nullptr;
    /// Outlines of the two upgrade buttons (shown on touch devices only).
    pf::Component* btn1Outline = nullptr;
    pf::Component* btn2Outline = nullptr;
    pf::Text* mineTimePriceText = nullptr;
    pf::Text* mineMaterialPriceText = nullptr;
    pf::Text* theMinePriceText = nullptr;
    /// The cycle's progress bar.
    pf::Slider* mineSlider = nullptr;
    /// Played when a batch is mined.
    pf::Animation* mineMinedAnim = nullptr;
    pf::SceneObject* infoTooltip = nullptr;
    pf::SceneObject* closeInfoTooltip = nullptr;
    pf::SceneObject* infoTooltipDark = nullptr;
    pf::Animation* infoTooltipAnim = nullptr;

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
