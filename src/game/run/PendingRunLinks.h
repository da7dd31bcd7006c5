#pragma once
// TEMPORARY: how the projectiles, the timed rock spawners and the results frame
// reach operations that other parts of the game have not brought in yet (the
// run controller's SpawnRockCount, the rock's last hit positions, the artifact
// frame, the tutorial frame and the achievement check). Each owner fills its
// line when it lands; once all have, this header goes and the calls are direct.
#include <functional>

#include "platform/Math.h"

namespace runlink {

/// SetRockScreen::SpawnRockCount(count).
inline std::function<void(int)> spawnRockCount;
/// RockMechanics.beamHitPos and RockMechanics.dynamiteHitPos: where the last
/// pickaxe hit that rolled a beam or a dynamite landed.
inline pf::Vec2 beamHitPos{};
inline pf::Vec2 dynamiteHitPos{};
/// Artifacts::SetArtifactFrame(artifactNumber 1..14).
inline std::function<void(int)> setArtifactFrame;
/// Tutorial::SetTutorial(frameNumber).
inline std::function<void(int)> setTutorial;
/// Achievements::CheckAch().
inline std::function<void()> checkAch;

inline void SpawnRockCount(int count) {
    if (spawnRockCount) spawnRockCount(count);
}

}  // namespace runlink

namespace runlink {
/// SetRockScreen::BackToUpgradesOrKeepMining(backToUpgrades): the results frame's two buttons.
inline std::function<void(bool)> backToUpgradesOrKeepMining;
}  // namespace runlink
