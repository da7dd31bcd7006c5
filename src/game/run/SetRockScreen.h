#pragma once
// The run controller. Its statics are the run state that the rocks, pop-ups,
// projectiles and the hub read and write; none is saved. It lays the field,
// runs the timeline of every run and sets up the field between runs.
#include <vector>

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

class SetRockScreen : public pf::ComponentOf<SetRockScreen> {
public:
#define GS_OWNER_SetRockScreen GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_SetRockScreen

    // ================= scene references =================
    // ---- field ----
    /// The 14 tile rows, top row first; the tiles of row i are children of element i.
    std::vector<pf::SceneObject*> tileRow;
    /// One rock parent per row: new rocks, flowers and the campfire are placed in its space.
    std::vector<pf::SceneObject*> rockParent;
    /// The container of every rock on the field.
    pf::SceneObject* originalRockParent = nullptr;
    // ---- transition ----
    pf::SceneObject* circleObject = nullptr;
    pf::SceneObject* transitionBlock = nullptr;
    pf::SceneObject* mainMenu = nullptr;
    pf::SceneObject* backgroundDark = nullptr;
    pf::SceneObject* dustParticleParent = nullptr;
    pf::SceneObject* timeIsUpFrame = nullptr;
    // ---- hand ----
    pf::SceneObject* handCollider = nullptr;
    /// The objects of the hand's three shape colliders (scaled to the reach every frame).
    pf::SceneObject* handCollider_actualCollider = nullptr;
    pf::SceneObject* hexagonCollider_actualCollider = nullptr;
    pf::SceneObject* squareCollider_actualCollider = nullptr;
    pf::SceneObject* normalCursorHand = nullptr;
    pf::SceneObject* goldenHand = nullptr;
    pf::Camera* mainCamera = nullptr;
    // ---- run display ----
    pf::Text* timerText = nullptr;
    pf::Animation* textFrameAnim = nullptr;
    /// The banner's text, shown with the banner's frame.
    pf::Text* textFrameText = nullptr;
    pf::SceneObject* copperOreFrame = nullptr;
    pf::SceneObject* ironOreFrame = nullptr;
    pf::SceneObject* cobaltOreFrame = nullptr;
    pf::SceneObject* uraniumOre_frame = nullptr;
    pf::SceneObject* ismiumOre_frame = nullptr;
    pf::SceneObject* iridiumOre_frame = nullptr;
    pf::SceneObject* painiteOre_frame = nullptr;
    pf::SceneObject* tiles = nullptr;
    pf::SceneObject* xpFrame = nullptr;
    pf::SceneObject* timeFrame = nullptr;
    pf::SceneObject* materialFrame = nullptr;
    pf::SceneObject* potionsFrame = nullptr;
    pf::SceneObject* endSessionBtn = nullptr;
    // ---- finale ----
    pf::SceneObject* bigRock = nullptr;
    pf::SceneObject* bigRockTiles = nullptr;
    // ---- between-run set-up ----
    pf::SceneObject* circleColl = nullptr;
    pf::SceneObject* squareColl = nullptr;
    pf::SceneObject* hexagonColl = nullptr;
    pf::SceneObject* circleNormal = nullptr;
    pf::SceneObject* circleGold = nullptr;
    pf::SceneObject* hexagonNormal = nullptr;
    pf::SceneObject* hexagonGold = nullptr;
    pf::SceneObject* squareNormal = nullptr;
    pf::SceneObject* squareGold = nullptr;
    pf::SceneObject* potion_materialsWorthMore = nullptr;
    pf::SceneObject* potion_xp = nullptr;
    pf::SceneObject* potion_pickaxeStats = nullptr;
    pf::SceneObject* potion_doubleMaterialAndXPChance = nullptr;
    /// The flower objects of the spring-season talent (17 are needed for the largest draw).
    std::vector<pf::SceneObject*> flowers;
    pf::SceneObject* originalFLowerParent = nullptr;
    pf::SceneObject* totalFlowersObject = nullptr;
    pf::Text* totalFlowersText = nullptr;
    pf::SceneObject* campfire = nullptr;
    /// The artifact marker.
    pf::SceneObject* allArtifactsParent = nullptr;
    // ---- services ----
    AudioManager* audioManager = nullptr;
    GoldAndOreMechanics* goldAndOreScript = nullptr;
    SpawnProjectiles* spawnProjectilesScript = nullptr;
    SpawnRocks* spawnRocksScript = nullptr;
    /// The results frame, opened by the out-of-time banner.
    TimeIsUpFrame* timeIsUpFrameScript = nullptr;
    /// The shared music fade.
    TheEnding* endingScript = nullptr;
    /// The hub, whose tree screen the results frame's back button opens.
    MainMenu* mainMenuScript = nullptr;
    /// The anvil, which recomputes the effective pickaxe stats at every run transition.
    TheAnvil* anvilScript = nullptr;
    /// The artifacts, whose drop roll runs for every spawned rock.
    Artifacts* artifactsScript = nullptr;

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
