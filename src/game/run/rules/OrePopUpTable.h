#pragma once
// How a pop-up carries its metal: the spawner sets the metal's scale code (a
// column of the metal sheet, game/state/Metals.def) as the pop-up's uniform
// scale, and the pop-up reads it back here.
#include "game/state/Metals.h"

namespace popups {

/// The material type code (1..8) of a scale code: above 0.9 painite, above 0.8
/// iridium ... above 0.2 gold; 0 (no material) at 0.2 or less. Strict bounds:
/// exactly 0.3 is gold.
int DecodeMaterialScale(float scaleX);

}  // namespace popups
