#pragma once
// The eight metals, in material order. Their number is the material type code
// (1 gold .. 8 painite) that orders the ledger, the results rows and the pop-ups.
#include <array>
#include <iterator>
#include <string_view>

/// X(enumerator, lower-case name), in material order.
#define METALS(X)        \
    X(Gold, gold)        \
    X(Copper, copper)    \
    X(Iron, iron)        \
    X(Cobalt, cobalt)    \
    X(Uranium, uranium)  \
    X(Ismium, ismium)    \
    X(Iridium, iridium)  \
    X(Painite, painite)

enum class Metal : int {
    None = 0,
#define METAL_ENUMERATOR(e, n) e,
    METALS(METAL_ENUMERATOR)
#undef METAL_ENUMERATOR
};

inline constexpr int kMetalCount = 0
#define METAL_COUNT(e, n) +1
    METALS(METAL_COUNT)
#undef METAL_COUNT
    ;
static_assert(kMetalCount == 8);

/// The metals in material order.
inline constexpr std::array<Metal, kMetalCount> kMetals{{
#define METAL_ITEM(e, n) Metal::e,
    METALS(METAL_ITEM)
#undef METAL_ITEM
}};

/// Lower-case names in material order (the art's and objects' stems).
inline constexpr const char* kMetalNames[] = {
#define METAL_NAME_ITEM(e, n) #n,
    METALS(METAL_NAME_ITEM)
#undef METAL_NAME_ITEM
};
static_assert(std::size(kMetalNames) == kMetalCount);

/// The material type code 1..8 (0 for None).
constexpr int MaterialCode(Metal m) { return static_cast<int>(m); }

/// Lower-case name of a metal ("" for None).
constexpr std::string_view MetalName(Metal m) {
    constexpr std::string_view names[] = {"",
#define METAL_NAME(e, n) #n,
                                          METALS(METAL_NAME)
#undef METAL_NAME
    };
    const int k = MaterialCode(m);
    return k >= 0 && k <= kMetalCount ? names[k] : std::string_view{};
}
