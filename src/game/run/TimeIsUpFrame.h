#pragma once
// The results frame of a run. When the time is out it crafts the run's ore of
// every unlocked metal into bars at once, credits them, and then reveals its
// lines one after another with a "Pop": the title, the headings, one row per
// unlocked metal (ore mined, bars crafted, bars owned), the experience with
// any level-up, and the two buttons (back to the tree, another run). Before
// that it opens the frame of an artifact found in the run and rolls the D100.
#include <array>

#include "game/run/rules/OrePopUpTable.h"
#include "game/state/SceneRefs.h"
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

/// The scene references of TimeIsUpFrame, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define TIMEISUPFRAME_SCENE_REFS(X)                                                   \
    X(timeIsUpFrame, pf::SceneObject*)                                                \
    X(timeIsUpAnimFrame, pf::Animation*)                                              \
    X(miningSessionDoneText, pf::SceneObject*)                                        \
    X(upgradeButton, pf::SceneObject*)                                                \
    X(keepMiningButton, pf::SceneObject*)                                             \
    X(resourcesGatheredText, pf::SceneObject*)                                        \
    X(resourcesCraftedText, pf::SceneObject*)                                         \
    X(totalResourcesText, pf::SceneObject*)                                           \
    X(resourcesGathered_parent, pf::SceneObject*)                                     \
    X(resourcesCrafted_parent, pf::SceneObject*)                                      \
    X(totalResources_parent, pf::SceneObject*)                                        \
    /* Row texts per metal in material order: ore mined, bars crafted, bars owned. */ \
    X(chunksMined, std::array<pf::Text*, kMetalCount>)                        \
    X(barsCrafted, std::array<pf::Text*, kMetalCount>)                        \
    X(barsOwned, std::array<pf::Text*, kMetalCount>)                          \
    X(xpGathereredText, pf::SceneObject*)                                             \
    X(xpParent, pf::SceneObject*)                                                     \
    X(xpGainedThisRound_text, pf::Text*)                                              \
    X(levelUpText, pf::SceneObject*)                                                  \
    X(didLevelUpTalentPointsParent, pf::SceneObject*)                                 \
    X(levelUpTalentPoints, pf::Text*)                                                 \
    X(D100, pf::SceneObject*)                                                         \
    X(D100text, pf::Text*)                                                            \
    X(goldAndOreScript, GoldAndOreMechanics*)                                         \
    /* Shows the ores-and-bars tutorial frame after the first results. */             \
    X(tutorialScript, Tutorial*)                                                      \
    X(audioManager, AudioManager*)                                                    \
    /* Opens the found frame of the run's artifact. */                                \
    X(artifactsScript, Artifacts*)

class TimeIsUpFrame : public pf::ComponentOf<TimeIsUpFrame> {
public:
    // ---- scene references ----
    TIMEISUPFRAME_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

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
