// The run controller's field: laying the 196 tiles once, the tile wave that
// lifts the rows at the start of a run, and placing rocks under a row.
#include <algorithm>
#include <cmath>

#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/state/AllStats.h"
#include "game/upgrades/SkillTree.h"
#include "game/run/rules/RunClockText.h"
#include "game/run/rules/TileWaveShare.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

using pf::SceneObject;
using pf::Vec3;

namespace {
constexpr int kFieldTiles = run::kTileRows * run::kTilesPerRow;
// SpawnRockCount tests this once per call, before its loop and with a strict comparison, so 450
// rocks on screen still let a whole batch through and the total can end above the cap.
constexpr int kRockCap = 450;
// Seconds for one leg of the bob. A row goes up and then down, so it moves for about 0.21 s,
// rounded up to whole frames.
constexpr float kBobTime = 0.105f;
constexpr float kBobHeight = 63.0f;

}  // namespace

// Turns a row number into a parent that can be used. Out-of-range numbers are clamped, so with 3
// parents a request for row 5 gives row 2. The empty list is handled first, because the clamp
// needs an upper bound of at least zero. Callers must accept a null result.
SceneObject* SetRockScreen::rowParentAt(int index) const {
    if (rockParent.empty()) {
        pf::Log::warning("SetRockScreen: no rock parents are set; placing at the top level");
        return nullptr;
    }
    const int last = static_cast<int>(rockParent.size()) - 1;
    const int row = std::clamp(index, 0, last);
    if (row != index) pf::Log::warning("SetRockScreen: row " + std::to_string(index) + " does not exist; using row " + std::to_string(row));
    return rockParent[static_cast<std::size_t>(row)];
}

// Places rocks under the row that tileWaveNumber names at the moment of the call, so the caller
// has to spawn before it advances that number. During the ending it does nothing.
void SetRockScreen::SpawnRockCount(int count) {
    if (isInEnding || totalRocksOnScreen > kRockCap || count < 1) return;
    ObjectPool* pool = ObjectPool::instance;
    if (!pool) {
        pf::Log::error("SetRockScreen: no object pool to take rocks from");
        return;
    }
    for (int i = 0; i < count; ++i) {
        ++AllStats::totalRocksSpawned;
        // Taking the rock switches it on, which runs its own set-up first.
        SceneObject* rock = pool->GetRockFromPool();
        if (!rock) return;
        // The position is set while the rock hangs under its row, so x and y count from that row.
        // The rock then moves to the common rock parent, and its position is read again there
        // before the depth is written.
        rock->setParent(rowParentAt(tileWaveNumber), false);
        const float x = static_cast<float>(pf::Random::range(77, -77));
        const float y = pf::Random::range(-1.5f, 1.5f);
        rock->setLocalPosition({x, y, 0.0f});
        rock->setParent(originalRockParent, true);
        // Lower rocks get a smaller depth, so they sort in front.
        Vec3 p = rock->localPosition();
        p.z = p.y;
        rock->setLocalPosition(p);
        rock->setLocalEuler(pf::Random::range(1, 3) == 1 ? Vec3{0, 180, 0} : Vec3{0, 0, 0});
        // The flag is tested again for each rock, so the drop chances stop being rolled as soon as
        // one artifact has spawned. TileWaveAnim clears it for the next run.
        if (artifactsScript && !Artifacts::oneArtifactSpawned) artifactsScript->ArtifactDropChances();
    }
}

pf::Routine SetRockScreen::SetAllTiles() {
    // The rows step down and to the left from row 13, in single precision.
    Vec3 rowPos{600.0f, -293.0f, 0.0f};
    // Row 13 sits at (600, -293), row 12 at (530, -258.4) and row 0 at (-310, 156.8). The position
    // moves on even when a row object is absent, so the other rows keep their places.
    for (int i = run::kTileRows - 1; i >= 0; --i) {
        if (i < static_cast<int>(tileRow.size()) && tileRow[static_cast<std::size_t>(i)]) {
            tileRow[static_cast<std::size_t>(i)]->setLocalScale({0.45562f, 0.45562f, 0.0f});
            tileRow[static_cast<std::size_t>(i)]->setLocalPosition(rowPos);
        }
        rowPos.x -= 70.0f;
        rowPos.y += 34.6f;
    }
    co_await pf::Wait{0.25f};
    if (ObjectPool* pool = ObjectPool::instance; !pool) {
        pf::Log::error("SetRockScreen: no object pool to take tiles from");
    } else if (static_cast<int>(tileRow.size()) < run::kTileRows) {
        pf::Log::error("SetRockScreen: the field needs 14 tile rows");
    } else {
        // The counters are members and are not reset here. parentFilled goes up after each full
        // row and indexes tileRow directly, which is why the row count is checked before this loop
        // is reached.
        while (totalTimesSpawned < kFieldTiles) {
            SceneObject* tile = pool->GetTileFromPool();
            if (!tile) break;
            tile->setParent(tileRow[static_cast<std::size_t>(parentFilled)], false);
            tile->setLocalScale({61.5f, 61.5f, 0.0f});
            // The depth keeps falling across row borders, so no two tiles laid here share one.
            tileZPos -= 0.1f;
            tile->setLocalPosition({startPos.x, startPos.y, tileZPos});
            // From a start of (1160, 330), 13 such steps put the fourteenth tile of a row at
            // (-835.5, -663.2). The start is then restored, because the next row has its own local
            // space.
            startPos = startPos + pf::Vec2{-153.5f, -76.4f};
            ++timesSpawned;
            ++totalTimesSpawned;
            if (timesSpawned == run::kTilesPerRow) {
                timesSpawned = 0;
                startPos = {1160.0f, 330.0f};
                ++parentFilled;
            }
        }
    }
    co_await pf::Wait{0.1f};
    // This is reached on the error paths too, so the covering circle is taken away even when no
    // tiles could be laid.
    startRoutine(ScaleCircleCoroutine(false));
    if (MobileAndTesting::isTesting) startRoutine(TileWaveAnim());
}

// Clears the state of the last run, then starts one bob per row without waiting for it to finish.
// tileWaveNumber is not reset here and must already be 0, or the rocks go to the wrong rows and
// the clock starts at the wrong time.
pf::Routine SetRockScreen::TileWaveAnim() {
    oresPopedUp = false;
    SpawnProjectiles::totalDynamitesOnScreen = 0;
    SpawnProjectiles::totalBeamsOnScreen = 0;
    totalRocksOnScreen = 0;
    LevelMechanics::xpThisRound = 0.0f;
    spawnedGoldenChest = false;
    doSpawnGoldenChest = false;
    if (LevelMechanics::goldenChests_chosen) doSpawnGoldenChest = pf::Random::range(0, 2) == 0;

    Artifacts::minedRockWithArtifact = false;
    for (bool* spawned : {&Artifacts::horn_spawned, &Artifacts::ancientDevice_spawned, &Artifacts::bone_spawned,
                          &Artifacts::meteorieOre_spawned, &Artifacts::book_spawned, &Artifacts::goldStack_spawned,
                          &Artifacts::goldRing_spawned, &Artifacts::purpleRing_spawned,
                          &Artifacts::ancientDice_spawned, &Artifacts::cheese_spawned, &Artifacts::wolfClaw_spawned,
                          &Artifacts::axe_spawned, &Artifacts::rune_spawned, &Artifacts::skull_spawned})
        *spawned = false;
    Artifacts::oneArtifactSpawned = false;
    Artifacts::oneArtifactMined = false;

    if (timerText) {
        timerText->setText(run::WaveTimerText(SkillTree::mineSessionTime));
        timerText->color = pf::Color{1, 1, 1, 1};
    }
    isTimeStarted = false;
    rocksLeftAdded = 0;
    timeLeft = static_cast<float>(SkillTree::mineSessionTime);

    // A new row starts about every 0.065 s while a bob lasts about 0.21 s, so three or four rows
    // move at once.
    for (SceneObject* row : tileRow) {
        startRoutine(TileUpAndDown(row));
        co_await pf::Wait{0.065f};
    }
}

// Everything up to the increment of tileWaveNumber runs without a suspension, so overlapping rows
// cannot mix up their numbers. A null row skips the movement but still gets rocks and is still
// counted, which lets the clock start.
pf::Routine SetRockScreen::TileUpAndDown(SceneObject* row) {
    const int total = run::TileWaveShare::WaveCount(SkillTree::totalRocksToSpawn);
    SpawnRockCount(run::TileWaveShare::BaseShare(total));
    const float u = pf::Random::range(0.0f, 1.0f);
    if (run::TileWaveShare::WinsExtraRock(total, u, rocksLeftAdded)) SpawnRockCount(1);
    const int topUp = run::TileWaveShare::LastRowTopUp(total, tileWaveNumber, rocksLeftAdded);
    if (topUp > 0) SpawnRockCount(topUp);
    ++tileWaveNumber;

    if (row) {
        const Vec3 rest = row->localPosition();
        const Vec3 top{rest.x, rest.y + kBobHeight, rest.z};
        PlaySound("Wave");
        float t = 0.0f;
        while (t < kBobTime) {
            t += pf::Time::deltaTime();
            row->setLocalPosition(pf::Vec3::lerp(rest, top, std::clamp(t / kBobTime, 0.0f, 1.0f)));
            co_await pf::NextFrame{};
        }
        t = 0.0f;
        while (t < kBobTime) {
            t += pf::Time::deltaTime();
            row->setLocalPosition(pf::Vec3::lerp(top, rest, std::clamp(t / kBobTime, 0.0f, 1.0f)));
            co_await pf::NextFrame{};
        }
        // Puts back the exact resting position, so rounding in the interpolation cannot build up
        // over many runs.
        row->setLocalPosition(rest);
    }

    // Rows overlap, so an earlier row may finish its bob after the last one has raised the number
    // to 14. Several rows can then pass the first test, and isTimeStarted makes sure that just one
    // of them starts the clock.
    if (tileWaveNumber == run::kTileRows && !isTimeStarted) {
        isTimeStarted = true;
        startRoutine(StartTimer());
    }
}
