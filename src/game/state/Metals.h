#pragma once
// The eight metals, in material order. Their number is the material type code
// (1 gold .. 8 painite) that orders the ledger, the results rows and the pop-ups.
//
// Everything the game knows about a metal is one row of the metal sheet
// (Metals.def), read here through metal(Metal): where its counters, chances
// and flags live, the names of its art and scene objects, its colour. The rows
// are bound in MetalSheet.cpp, the one place that sees every owner.
#include <array>
#include <iterator>
#include <span>
#include <string_view>

class GoldAndOreMechanics;
class SetRockScreen;
class Tooltip;
class GameData;
namespace pf {
class SceneObject;
class Text;
}  // namespace pf

enum class Metal : int {
    None = 0,
#define METAL(e, n, ...) e,
#include "game/state/Metals.def"
#undef METAL
};

inline constexpr int kMetalCount = 0
#define METAL(e, n, ...) +1
#include "game/state/Metals.def"
#undef METAL
    ;
static_assert(kMetalCount == 8);

/// The metals in material order.
inline constexpr std::array<Metal, kMetalCount> kMetals{{
#define METAL(e, n, ...) Metal::e,
#include "game/state/Metals.def"
#undef METAL
}};

/// Lower-case names in material order (the art's and objects' stems).
inline constexpr const char* kMetalNames[] = {
#define METAL(e, n, ...) #n,
#include "game/state/Metals.def"
#undef METAL
};
static_assert(std::size(kMetalNames) == kMetalCount);

/// The material type code 1..8 (0 for None).
constexpr int MaterialCode(Metal m) { return static_cast<int>(m); }

/// The metal of a material type code, Metal::None outside 1..8.
constexpr Metal MetalOfCode(int materialType) {
    return materialType >= 1 && materialType <= kMetalCount ? static_cast<Metal>(materialType) : Metal::None;
}

/// Lower-case name of a metal ("" for None).
constexpr std::string_view MetalName(Metal m) {
    const int k = MaterialCode(m);
    return k >= 1 && k <= kMetalCount ? std::string_view(kMetalNames[k - 1]) : std::string_view{};
}

/// The results frame's layout when a metal is the last one unlocked (its row
/// count is the metal's code).
struct ResultsLayout {
    float headingsY;
    float oreX, columnsY, ownedX;
    float columnScale;
    float xpTextY, xpTextScale;
    float xpParentY, xpParentScale;
};

/// A place in its parent's units.
struct MetalPlace {
    float x, y;
};

/// An art colour, 0..1 per channel.
struct MetalColour {
    float r, g, b;
};

/// One row of the metal sheet. Pointers lead to the owners' statics;
/// pointers to members to the fields of the one component that holds them.
struct MetalRow {
    Metal id;
    std::string_view name;
    bool* unlockFlag;  ///< the tree's unlock; nullptr for gold, which is always there
    float* chunkChance;
    float* fullChance;
    float* mineChance;
    double* ore;   ///< this run's ore
    double* bars;  ///< the saved bars, the currency
    double GameData::*savedBars;
    bool* currencyFlag;  ///< the hovered tree node costs this metal
    bool Tooltip::*nodePrice;
    pf::SceneObject* Tooltip::*tooltipIcon;
    pf::Text* GoldAndOreMechanics::*oreText;
    pf::Text* GoldAndOreMechanics::*barText;
    pf::SceneObject* SetRockScreen::*runOreFrame;
    MetalPlace runOreFrameAt;  ///< where a run puts the frame (not gold's, which holds the others)
    int* chunksMined;
    int* fullsMined;
    float popUpScale;    ///< uniform scale a spawner sets on a pop-up
    float decodeAbove;   ///< a pop-up scale above this (and not above the next metal's) is this metal
    std::string_view oreIcon;     ///< ore icon child of a rock pop-up
    std::string_view barIcon;     ///< bar icon child of a bar pop-up
    std::string_view oreFrame;    ///< run-screen ore counter frame
    std::string_view totalFrame;  ///< hub bar total frame
    std::string_view barFrame;    ///< the tree's bar frame ("" for gold, which has none)
    std::string_view fullBody;    ///< the full rock's own body
    std::string_view chunkBody;   ///< the chunk overlay on the plain body
    std::string_view brokenBody;  ///< the full rock's broken body
    std::string_view oreMinedRow, barsCraftedRow, barsOwnedRow;  ///< the results frame's texts
    ResultsLayout resultsLayout;
    MetalColour colour;

    int code() const { return MaterialCode(id); }
    bool unlocked() const { return !unlockFlag || *unlockFlag; }
};

/// The sheet's row of a metal (gold's row for None).
const MetalRow& metal(Metal m);
/// The row of a material type code, nullptr outside 1..8.
const MetalRow* metalByCode(int materialType);
/// All rows, in material order.
std::span<const MetalRow, kMetalCount> metalSheet();

/// Gold always; the other metals once the tree has unlocked them. False outside 1..8.
inline bool IsMetalUnlocked(int materialType) {
    const MetalRow* row = metalByCode(materialType);
    return row && row->unlocked();
}
