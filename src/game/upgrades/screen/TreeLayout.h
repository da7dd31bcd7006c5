#pragma once
// Where the tree's nodes lie and which two nodes each connector joins, from
// the table that tools/tree_layout.py generates.
#include <cstddef>
#include <iterator>
#include <string_view>

/// The branches of the tree; a node's icon tells its family.
#define TREE_FAMILIES(X) X(Rocks) X(Metals) X(Lightning) X(Dynamite) X(Plasma) X(Pickaxe) X(Time) X(Economy)

enum class TreeFamily : int {
#define TREE_FAMILY_ENUM(name) name,
    TREE_FAMILIES(TREE_FAMILY_ENUM)
#undef TREE_FAMILY_ENUM
};
inline constexpr std::string_view kTreeFamilyNames[] = {
#define TREE_FAMILY_NAME(name) #name,
    TREE_FAMILIES(TREE_FAMILY_NAME)
#undef TREE_FAMILY_NAME
};
inline constexpr std::size_t kTreeFamilyCount = std::size(kTreeFamilyNames);

struct TreeNodePlace {
    std::string_view stem;
    /// Centre in the tree's content, canvas units; the root is at (0, 0).
    float x, y;
    TreeFamily family;
};

struct TreeLink {
    std::size_t index;
    std::string_view from, to;
};

inline constexpr TreeNodePlace kTreeLayout[] = {
#define TREE_POS(stem, x, y, family) {#stem, x, y, TreeFamily::family},
#define TREE_LINK(...)
#include "game/upgrades/screen/TreeLayout.def"
#undef TREE_POS
#undef TREE_LINK
};
static_assert(std::size(kTreeLayout) == 146, "one place per upgrade");

inline constexpr TreeLink kTreeLinks[] = {
#define TREE_POS(...)
#define TREE_LINK(index, from, to) {index, #from, #to},
#include "game/upgrades/screen/TreeLayout.def"
#undef TREE_POS
#undef TREE_LINK
};

/// Side of a node's square in content units; the layout keeps centres further apart.
inline constexpr float kTreeNodeSize = 40;
