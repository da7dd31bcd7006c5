#pragma once
// The resource ledger: per metal, the ore of the current run and the bars that
// are the saved currency. Metals in material order: gold, copper, iron, cobalt,
// uranium, ismium, iridium, painite.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

namespace pf {
class Text;
}

class GoldAndOreMechanics : public pf::ComponentOf<GoldAndOreMechanics>, public IDataPersistence {
public:
#define GS_OWNER_GoldAndOreMechanics GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_GoldAndOreMechanics
    // Saved: the bar counters.
#define GD_FIELD_GoldAndOreMechanics GD_DECLARE_STATIC
#include "game/Scripts/Saving/OwnerFields.inc"

    /// The bars of a new game and of a full reset: 0.494 in single precision.
    static constexpr double kStartingBars = static_cast<double>(0.494f);

    // Run-screen ore counters and hub bar counters, set in the scene.
    pf::Text* goldText_MineScreen = nullptr;
    pf::Text* goldBarText_mainMenu = nullptr;
    pf::Text* copperText_MineScreen = nullptr;
    pf::Text* copperBarText_mainMenu = nullptr;
    pf::Text* ironText_MineScreen = nullptr;
    pf::Text* ironBarText_mainMenu = nullptr;
    pf::Text* cobaltText_MineScreen = nullptr;
    pf::Text* cobaltBarText_mainMenu = nullptr;
    pf::Text* uraniumText_MineScreen = nullptr;
    pf::Text* uraniumBarText_mainMenu = nullptr;
    pf::Text* ismiumText_MineScreen = nullptr;
    pf::Text* ismiumBarText_mainMenu = nullptr;
    pf::Text* iridiumText_MineScreen = nullptr;
    pf::Text* iridiumBarText_mainMenu = nullptr;
    pf::Text* painiteText_MineScreen = nullptr;
    pf::Text* painiteBarText_mainMenu = nullptr;

    void onStart() override;
    void onFrame() override;
    void remapReferences(const pf::CloneMap& map) override;

    /// Credits run ore of one metal (1..8) with the doubling rules and the worth multiplier.
    void GiveMaterialOre(int materialType, int materialAmount);
    /// Credits bars of one metal (1..8); the amount comes first here.
    void GiveGoldBar(int materialAmount, int materialType);
    /// Rewrites the eight hub bar texts.
    void SetTotalResourcesText();
    /// A counter pulse from scale 1.
    void ScaleTotalGoldText(pf::Text* text);
    /// A pulse of the metal's run-screen ore text from scale 1.4.
    void ScaleGoldAnim(int materialType);
    /// Zeroes the run's ore (before each run).
    void ResetStuff();
    /// Bars back to their new-game value (full progress reset).
    void ResetBars();
    /// Developer shortcuts; bound to nothing in the game.
    void TestingButtons(int buttonType);

    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

    /// The metal's ore or bar counter; nullptr outside 1..8.
    static double* OreCounter(int materialType);
    static double* BarCounter(int materialType);
    pf::Text* OreText(int materialType) const;
    pf::Text* BarText(int materialType) const;

private:
    pf::Routine Wait();
    pf::Routine ScaleGoldTextAnim(pf::Text* textToScale, float startScale);

    /// Ore credits counted towards the gold stack's doubling.
    int goldSackIncrement = 0;
    /// The negative-bar clamp runs (from 1.1 s after start).
    bool checkUpdate = false;
};
