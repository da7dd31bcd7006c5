/*
 * Keeps the label active while the ending runs and the big rock is unbroken, switching it only on
 * a change.
 */
#include "game/progression/ending/BigRockBanner.h"

#include "game/progression/TheEnding.h"
#include "game/run/SetRockScreen.h"
#include "platform/SceneObject.h"

void BigRockBanner::Follow() {
    if (!label) return;
    const bool shown = SetRockScreen::isInEnding && !TheEnding::bigRockBroken;
    if (label->activeSelf() != shown) label->setActive(shown);
}
