/*
 * Looks up the four children by name once at creation, then hides them all and shows a random one
 * at each enabling.
 */
#include "game/run/FlowerMechanics.h"

#include "platform/SceneObject.h"
#include "platform/Log.h"
#include "platform/Random.h"

void FlowerMechanics::onCreate() {
    flower1 = object().findChild("flower1");
    flower2 = object().findChild("flower2");
    flower3 = object().findChild("flower3");
    flower4 = object().findChild("flower4");
    if (!flower1 || !flower2 || !flower3 || !flower4)
        pf::Log::warning("FlowerMechanics: a flower look is missing under " + object().name());
}

void FlowerMechanics::onEnable() {
    const std::array<pf::SceneObject*, 4> looks{flower1, flower2, flower3, flower4};
    for (pf::SceneObject* look : looks)
        if (look) look->setActive(false);
    const int pick = pf::Random::range(0, 4);
    // The draw gives 0 to 3; if that look was not found, the flower shows nothing.
    if (pick >= 0 && pick < 4 && looks[static_cast<std::size_t>(pick)]) looks[static_cast<std::size_t>(pick)]->setActive(true);
}
