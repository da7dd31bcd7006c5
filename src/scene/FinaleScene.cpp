// The achievement checker, and the finale over the run field.
#include "game/progression/achievements/Achievements.h"
#include "scene/SceneParts.h"

namespace scene {

Achievements& buildAchievements(pf::Scene& s) { return s.create("Achievements").addComponent<Achievements>(); }

}  // namespace scene
