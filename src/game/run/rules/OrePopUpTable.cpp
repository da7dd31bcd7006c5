#include "game/run/rules/OrePopUpTable.h"

namespace popups {

int DecodeMaterialScale(float scaleX) {
    // Highest threshold first; each metal owns (t, t + 0.1].
    for (int type = kMetalCount; type >= 1; --type)
        if (scaleX > metalSheet()[static_cast<std::size_t>(type - 1)].decodeAbove) return type;
    return 0;
}

}  // namespace popups
