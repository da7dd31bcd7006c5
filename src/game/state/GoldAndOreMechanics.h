#pragma once
// The resource ledger: per metal, the ore of the current run and the bars that
// are the saved currency. Metals in material order: gold, copper, iron, cobalt,
// uranium, ismium, iridium, painite.
#include "game/Scripts/Saving/IDataPersistence.h"
#include "game/state/SceneRefs.h"
#include "platform/Component.h"

namespace pf {
class Text;
}

/// The scene references of GoldAndOreMechanics, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define GOLDANDOREMECHANICS_SCENE_REFS(X) \
    X(goldText_MineScreen, pf::Text*)     \
    X(goldBarText_mainMenu, pf::Text*)    \
    X(copperText_MineScreen, pf::Text*)   \
    X(copperBarText_mainMenu, pf::Text*)  \
    X(ironText_MineScreen, pf::Text*)     \
    X(ironBarText_mainMenu, pf::Text*)    \
    X(cobaltText_MineScreen, pf::Text*)   \
    X(cobaltBarText_mainMenu, pf::Text*)  \
    X(uraniumText_MineScreen, pf::Text*)  \
    X(uraniumBarText_mainMenu, pf::Text*) \
    X(ismiumText_MineScreen, pf::Text*)   \
    X(ismiumBarText_mainMenu, pf::Text*)  \
    X(iridiumText_MineScreen, pf::Text*)  \
    X(iridiumBarText_mainMenu, pf::Text*) \
    X(painiteText_MineScreen, pf::Text*)  \
    X(painiteBarText_mainMenu, pf::Text*)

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
    GOLDANDOREMECHANICS_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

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
