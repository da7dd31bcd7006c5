#pragma once
// The run controller. Its statics are the run state that the rocks, pop-ups,
// projectiles and the hub read and write; none is saved. It lays the field,
// runs the timeline of every run and sets up the field between runs.
#include <vector>

#include "game/state/SceneRefs.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

class Artifacts;
class AudioManager;
class GoldAndOreMechanics;
class MainMenu;
class SpawnProjectiles;
class SpawnRocks;
class TheAnvil;
class TimeIsUpFrame;

namespace pf {
class Animation;
class Camera;
class SceneObject;
class Text;
}  // namespace pf

class TheEnding;

/// The scene references of SetRockScreen, one row each: X(member, type). They declare
/// its members and give the reference test its rows.
#define SETROCKSCREEN_SCENE_REFS(X)                                                             \
    /* The 14 tile rows, top row first; the tiles of row i are children of element i. */        \
    X(tileRow, std::vector<pf::SceneObject*>)                                                   \
    /* One rock parent per row: new rocks, flowers and the campfire are placed in its space. */ \
    X(rockParent, std::vector<pf::SceneObject*>)                                                \
    /* The container of every rock on the field. */                                             \
    X(originalRockParent, pf::SceneObject*)                                                     \
    X(circleObject, pf::SceneObject*)                                                           \
    X(transitionBlock, pf::SceneObject*)                                                        \
    X(mainMenu, pf::SceneObject*)                                                               \
    X(backgroundDark, pf::SceneObject*)                                                         \
    X(dustParticleParent, pf::SceneObject*)                                                     \
    X(timeIsUpFrame, pf::SceneObject*)                                                          \
    X(handCollider, pf::SceneObject*)                                                           \
    /* The objects of the hand's three shape colliders (scaled to the reach every frame). */    \
    X(handCollider_actualCollider, pf::SceneObject*)                                            \
    X(hexagonCollider_actualCollider, pf::SceneObject*)                                         \
    X(squareCollider_actualCollider, pf::SceneObject*)                                          \
    X(normalCursorHand, pf::SceneObject*)                                                       \
    X(goldenHand, pf::SceneObject*)                                                             \
    X(mainCamera, pf::Camera*)                                                                  \
    X(timerText, pf::Text*)                                                                     \
    X(textFrameAnim, pf::Animation*)                                                            \
    /* The banner's text, shown with the banner's frame. */                                     \
    X(textFrameText, pf::Text*)                                                                 \
    X(copperOreFrame, pf::SceneObject*)                                                         \
    X(ironOreFrame, pf::SceneObject*)                                                           \
    X(cobaltOreFrame, pf::SceneObject*)                                                         \
    X(uraniumOre_frame, pf::SceneObject*)                                                       \
    X(ismiumOre_frame, pf::SceneObject*)                                                        \
    X(iridiumOre_frame, pf::SceneObject*)                                                       \
    X(painiteOre_frame, pf::SceneObject*)                                                       \
    X(tiles, pf::SceneObject*)                                                                  \
    X(xpFrame, pf::SceneObject*)                                                                \
    X(timeFrame, pf::SceneObject*)                                                              \
    X(materialFrame, pf::SceneObject*)                                                          \
    X(potionsFrame, pf::SceneObject*)                                                           \
    X(endSessionBtn, pf::SceneObject*)                                                          \
    X(bigRock, pf::SceneObject*)                                                                \
    X(bigRockTiles, pf::SceneObject*)                                                           \
    X(circleColl, pf::SceneObject*)                                                             \
    X(squareColl, pf::SceneObject*)                                                             \
    X(hexagonColl, pf::SceneObject*)                                                            \
    X(circleNormal, pf::SceneObject*)                                                           \
    X(circleGold, pf::SceneObject*)                                                             \
    X(hexagonNormal, pf::SceneObject*)                                                          \
    X(hexagonGold, pf::SceneObject*)                                                            \
    X(squareNormal, pf::SceneObject*)                                                           \
    X(squareGold, pf::SceneObject*)                                                             \
    X(potion_materialsWorthMore, pf::SceneObject*)                                              \
    X(potion_xp, pf::SceneObject*)                                                              \
    X(potion_pickaxeStats, pf::SceneObject*)                                                    \
    X(potion_doubleMaterialAndXPChance, pf::SceneObject*)                                       \
    /* The flower objects of the spring-season talent (17 are needed for the largest draw). */  \
    X(flowers, std::vector<pf::SceneObject*>)                                                   \
    X(originalFLowerParent, pf::SceneObject*)                                                   \
    X(totalFlowersObject, pf::SceneObject*)                                                     \
    X(totalFlowersText, pf::Text*)                                                              \
    X(campfire, pf::SceneObject*)                                                               \
    /* The artifact marker. */                                                                  \
    X(allArtifactsParent, pf::SceneObject*)                                                     \
    X(audioManager, AudioManager*)                                                              \
    X(goldAndOreScript, GoldAndOreMechanics*)                                                   \
    X(spawnProjectilesScript, SpawnProjectiles*)                                                \
    X(spawnRocksScript, SpawnRocks*)                                                            \
    /* The results frame, opened by the out-of-time banner. */                                  \
    X(timeIsUpFrameScript, TimeIsUpFrame*)                                                      \
    /* The shared music fade. */                                                                \
    X(endingScript, TheEnding*)                                                                 \
    /* The hub, whose tree screen the results frame's back button opens. */                     \
    X(mainMenuScript, MainMenu*)                                                                \
    /* The anvil, which recomputes the effective pickaxe stats at every run transition. */      \
    X(anvilScript, TheAnvil*)                                                                   \
    /* The artifacts, whose drop roll runs for every spawned rock. */                           \
    X(artifactsScript, Artifacts*)

class SetRockScreen : public pf::ComponentOf<SetRockScreen> {
public:
#define GS_OWNER_SetRockScreen GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SetRockScreen

    // ================= scene references =================
    SETROCKSCREEN_SCENE_REFS(DELVMOOR_SCENE_REF_MEMBER)

    // ================= working fields =================
    pf::Vec2 startPos{1160.0f, 330.0f};
    int timesSpawned = 0;
    int totalTimesSpawned = 0;
    int parentFilled = 0;
    float tileZPos = 0.0f;
    bool isTimeStarted = false;
    int rocksLeftAdded = 0;

    // ================= life cycle =================
    void onCreate() override;
    void onStart() override;
    /// Keeps the hand at the pointer and its colliders at the reach.
    void onFrame() override;

    // ================= field and tile wave =================
    /// Places count rocks under the row tileWaveNumber. Refused as a whole in the
    /// finale, while more than 450 rocks are on the field, or for a count below 1.
    void SpawnRockCount(int count);
    pf::Routine SetAllTiles();
    pf::Routine TileWaveAnim();
    pf::Routine TileUpAndDown(pf::SceneObject* row);

    // ================= run controller =================
    /// Shows the run display (the hub's run button, the finale's return).
    void SetUiStuff();
    /// Starts a run from the hub.
    void Delvmoor_MainMenu();
    /// The first run: the tile wave at once, without a transition.
    void StartWaveTutorialBtn();
    /// The results frame's buttons: true back to the upgrade tree, false another run.
    void BackToUpgradesOrKeepMining(bool backToUpgrades);
    /// Ends the run at the timer's next frame.
    void EndSession();
    void PressEndingBtn();

    pf::Routine ScaleCircleCoroutine(bool grow);
    pf::Routine ScaleCircleDownAgain(bool backToUpgrades);
    pf::Routine StartTimer();
    pf::Routine SpawnMineOrTimesUpText(bool isStart);
    pf::Routine Wait1Sec();
    /// The timers of the bought upgrades, started with the run's clock.
    void StartRunTimers();
    static bool AnySpawnRockUpgrade();
    static bool AnyLightningSUpgrade();

    // ================= between-run set-up =================
    void ResetBetweenTransitions();
    void SetStuffBackToObjectPool();
    void SetFlowers();
    void SetCampfire();
    void SetGoldenTouch();
    /// Shows the run's ore counter of each unlocked metal, in its place.
    void ShowRunOreCounters();

private:
    /// The row element for index, clamped into the rows that exist (logs when it had to).
    pf::SceneObject* rowParentAt(int index) const;
    void FieldSetUp();
    /// Puts a flower or the campfire on a random row, as rocks are placed.
    void PlaceOnRandomRow(pf::SceneObject& prop);
    void PlaySound(const char* name);
};
