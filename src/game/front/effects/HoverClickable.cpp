/*
 * Swaps the cursor image on entering an element and, on leaving, restores the cursor state that
 * the run's static flags ask for. Neither handler does anything on mobile.
 */
#include "game/front/effects/HoverClickable.h"

#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "platform/NullSafe.h"
#include "platform/ui/Cursor.h"


void HoverClickable::onPointerEnter(const pf::PointerEvent&) {
    if (MobileAndTesting::isMobile) return;
    // A run hides the cursor, so it has to be shown before its new image can be seen.
    pf::Cursor::setVisible(true);
    if (isEndSessionBtn) {
        pf::setShown(goldHand, false);
        pf::setShown(normalHand, false);
    }
    pf::Cursor::setImage(hoverCursor, {0, 0});
}

void HoverClickable::onPointerExit(const pf::PointerEvent&) {
    if (MobileAndTesting::isMobile) return;
    pf::Cursor::setDefault();
    // During a run the hand stands in for the cursor.
    pf::Cursor::setVisible(!SetRockScreen::isInMiningSession);
    if (isEndSessionBtn) {
        pf::setShown(goldHand, SetRockScreen::isGoldenHand);
        pf::setShown(normalHand, !SetRockScreen::isGoldenHand);
    }
    // Has to come last: in the ending it overrides the hiding above.
    if (SetRockScreen::isInEnding) pf::Cursor::setVisible(true);
}
