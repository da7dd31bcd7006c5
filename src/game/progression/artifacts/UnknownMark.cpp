/*
 * Enables this object's image exactly while found is unset or inactive, writing the flag only on a
 * change.
 */
#include "game/progression/artifacts/UnknownMark.h"

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

void UnknownMark::Follow() {
    pf::Image* mark = object().getComponent<pf::Image>();
    if (!mark) return;
    const bool shown = !(found && found->activeSelf());
    if (mark->isEnabled() != shown) mark->setEnabled(shown);
}
