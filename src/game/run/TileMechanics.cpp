/*
 * Raises a shared counter for each created tile and uses it as the sorting order; a tile without a
 * sprite renderer still takes a number.
 */
#include "game/run/TileMechanics.h"

#include "game/run/SetRockScreen.h"
#include "platform/SceneObject.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"

void TileMechanics::onCreate() {
    ++SetRockScreen::grassLayer;
    if (auto* sprite = object().getComponent<pf::SpriteRenderer>())
        sprite->sortingOrder = SetRockScreen::grassLayer;
    else
        pf::Log::warning("TileMechanics: the tile " + object().name() + " has no sprite renderer");
}
