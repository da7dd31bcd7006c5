#pragma once
// TEMPORARY: how the results frame reaches operations that other parts of the
// game have not brought in yet (the artifact frame and the achievement check).
// Each owner fills its line when it lands; once all have, this header goes and
// the calls are direct.
#include <functional>

namespace runlink {

/// Artifacts::SetArtifactFrame(artifactNumber 1..14).
inline std::function<void(int)> setArtifactFrame;
/// Achievements::CheckAch().
inline std::function<void()> checkAch;

}  // namespace runlink
