#pragma once
// Which purchases reveal which parts of the upgrade tree: per node the
// upgrades that show it, per connector the upgrades (or pairs of upgrades)
// that show it, and the bar frames and final connector that a purchase shows.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "game/state/Metals.h"

/// One way to show a connector: a single bought upgrade, or both of a pair
/// (second < 0 for a single). Indices are catalogue rows.
struct RevealTerm {
    int first;
    int second;
};

struct RevealNode {
    /// Catalogue row of the node's upgrade.
    std::size_t upgrade;
    int maxLevel;
    /// Catalogue rows of the upgrades that show this node once bought.
    std::vector<int> revealers;
};

struct RevealExtra {
    /// Catalogue row of the upgrade whose purchase shows the object.
    std::size_t upgrade;
    std::string_view object;
};

struct TreeRevealTables {
    /// In the order the reveal visits the upgrades.
    std::vector<RevealNode> nodes;
    /// By index in SkillTree::lines; an empty row is never shown.
    std::vector<std::vector<RevealTerm>> lines;
    std::vector<RevealExtra> extras;
};

/// The tables, read once from the generated list.
const TreeRevealTables& TreeReveal();

inline constexpr std::size_t kTreeLineCount = 198;

inline constexpr std::string_view kFinalLineName = "finaLine";
