#pragma once
// The results frame of a run. When the time is out it crafts the run's ore of
// every unlocked metal into bars at once, credits them, and then reveals its
// lines one after another with a "Pop": the title, the headings, one row per
// unlocked metal (ore mined, bars crafted, bars owned), the experience with
// any level-up, and the two buttons (back to the tree, another run). Before
// that it opens the frame of an artifact found in the run and rolls the D100.
#include <array>

#include "game/run/rules/OrePopUpTable.h"
#include "platform/Component.h"

namespace pf {
class SceneObject;
class Text;
class Animation;
}  // namespace pf
class GoldAndOreMechanics;
class Tutorial;
class Artifacts;
class AudioManager;

class TimeIsUpFrame : public pf::ComponentOf<TimeIsUpFrame> {
public:
    // ---- the frame ----
    pf::SceneObject* timeIsUpFrame = nullptr;
    pf::Animation* timeIsUpAnimFrame = nullptr;
    pf::SceneObject* miningSessionDoneText = nullptr;
    pf::SceneObject* upgradeButton = nullptr;
    pf::SceneObject* keepMiningButton = nullptr;
    // ---- columns: headings and their containers ----
    pf::SceneObject* resourcesGatheredText = nullptr;
    pf::SceneObject* resourcesCraftedText = nullptr;
    pf::SceneObject* totalResourcesText = nullptr;
    pf::SceneObject* resourcesGathered_parent = nullptr;
    pf::SceneObject* resourcesCrafted_parent = nullptr;
    pf::SceneObject* totalResources_parent = nullptr;
    /// Row texts per metal in material order: ore mined, bars crafted, bars owned.
    std::array<pf::Text*, kMetalCount> chunksMined{};
    std::array<pf::Text*, kMetalCount> barsCrafted{};
    std::array<pf::Text*, kMetalCount> barsOwned{};
    // ---- experience and level-up ----
    pf::SceneObject* xpGathereredText = nullptr;
    pf::SceneObject* xpParent = nullptr;
    pf::Text* xpGainedThisRound_text = nullptr;
    pf::SceneObject* levelUpText = nullptr;
    pf::SceneObject* didLevelUpTalentPointsParent = nullptr;
    pf::Text* levelUpTalentPoints = nullptr;
    // ---- D100 ----
    pf::SceneObject* D100 = nullptr;
    pf::Text* D100text = nullptr;
    // ---- services ----
    GoldAndOreMechanics* goldAndOreScript = nullptr;
    /// Shows the ores-and-bars tutorial frame after the first results.
    Tutorial* tutorialScript = nullptr;
    AudioManager* audioManager = nullptr;
    /// Opens the found frame of the run's artifact.
    Artifacts* artifactsScript = nullptr;

    /// Starts the frame's routine (the out-of-time banner calls this).
    void Open();
    /// The frame's timed routine.
    pf::Routine OpenTimeIsOutFrame();
    /// Crafts one metal's ore into bars, shows them in the text and credits them
    /// to the metal's bar counter (type 1..8). Returns the bars crafted.
    double CraftOres(double ore, pf::Text* barsCraftedText, int materialType);
    void SetAllMaterialTextsInactive();

    /// Seconds between two revealed lines by the number of unlocked metals.
    static float RevealInterval(int metals);
    /// Whether a D100 roll multiplies the run's ore.
    static bool IsD100Hit(int roll) { return roll == 1 || roll == 10 || roll == 100; }

    void onCreate() override;
    void remapReferences(const pf::CloneMap& map) override;

private:
    void LayOut(int metals, bool levelUp);
    void ShowRow(int materialType, bool on);
    void Pop();
};
