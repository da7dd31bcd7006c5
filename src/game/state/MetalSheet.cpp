// The metal sheet bound to the owners' statics: the one place that sees every
// owner a metal's columns point into. The rows themselves are Metals.def.
#include <iterator>

#include "game/Scripts/Saving/GameData.h"
#include "game/progression/TheMine.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/Metals.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/Tooltip.h"

namespace {

#define LAYOUT(...) ResultsLayout{__VA_ARGS__}
#define COLOUR(...) MetalColour{__VA_ARGS__}
#define AT(...) MetalPlace{__VA_ARGS__}
constexpr MetalRow kSheet[] = {
// The columns follow MetalRow's members in order.
#define METAL(e, n, ...) {Metal::e, #n, __VA_ARGS__},
#include "game/state/Metals.def"
#undef METAL
};
#undef LAYOUT
#undef COLOUR
#undef AT
static_assert(std::size(kSheet) == kMetalCount);
static_assert([] {
    for (int i = 0; i < kMetalCount; ++i)
        if (kSheet[i].id != kMetals[static_cast<std::size_t>(i)]) return false;
    return true;
}(), "rows in material order");

}  // namespace

const MetalRow& metal(Metal m) {
    const MetalRow* row = metalByCode(MaterialCode(m));
    return row ? *row : kSheet[0];
}

const MetalRow* metalByCode(int materialType) {
    return materialType >= 1 && materialType <= kMetalCount ? &kSheet[materialType - 1] : nullptr;
}

std::span<const MetalRow, kMetalCount> metalSheet() { return std::span<const MetalRow, kMetalCount>(kSheet); }
