/*
 * Turns the generated reveal rows into tables of catalogue row numbers, once, on the first call of
 * TreeReveal. The .def file is included three times, and in each pass only one of its row macros
 * produces output. Build then splits the text lists with Words and resolves the stems through
 * RowOf.
 */
#include "game/upgrades/screen/TreeReveal.h"

#include <sstream>
#include <string>

#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/Log.h"

namespace {

int RowOf(std::string_view stem) {
    const UpgradeEntry* e = FindUpgradeByStem(stem);
    if (!e) {
        pf::Log::error("The tree's reveal names an unknown upgrade " + std::string(stem));
        return -1;
    }
    return static_cast<int>(CatalogueIndex(*e));
}

struct NodeRow {
    const char* stem;
    int maxLevel;
    const char* revealers;
};
struct LineRow {
    int index;
    const char* terms;
};
struct ExtraRow {
    const char* stem;
    const char* object;
};

// The rows are plain data; one loop per table turns them into catalogue rows.
#define TREE_NODE(stem, maxLevel, revealerList) {#stem, maxLevel, revealerList},
#define TREE_LINE(index, termList)
#define TREE_EXTRA(stem, object)
constexpr NodeRow kNodeRows[] = {
#include "game/upgrades/screen/TreeReveal.def"
};
#undef TREE_NODE
#undef TREE_LINE
// TREE_EXTRA is still defined as empty from the pass above, so only the other two macros are set
// here.
#define TREE_NODE(stem, maxLevel, revealerList)
#define TREE_LINE(index, termList) {index, termList},
constexpr LineRow kLineRows[] = {
#include "game/upgrades/screen/TreeReveal.def"
};
#undef TREE_LINE
#undef TREE_EXTRA
#define TREE_LINE(index, termList)
#define TREE_EXTRA(stem, object) {#stem, #object},
constexpr ExtraRow kExtraRows[] = {
#include "game/upgrades/screen/TreeReveal.def"
};
#undef TREE_NODE
#undef TREE_LINE
#undef TREE_EXTRA

std::vector<std::string> Words(const char* list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TreeRevealTables Build() {
    TreeRevealTables t;
    for (const NodeRow& row : kNodeRows) {
        RevealNode n{static_cast<std::size_t>(RowOf(row.stem)), row.maxLevel, {}};
        // A revealer with an unknown stem is logged by RowOf and left out of the list.
        for (const std::string& w : Words(row.revealers))
            if (int r = RowOf(w); r >= 0) n.revealers.push_back(r);
        t.nodes.push_back(std::move(n));
    }
    for (const LineRow& line : kLineRows) {
        // A row's position in the table must equal its index in SkillTree::lines. A mismatch is
        // only logged, and the row still lands at the next position.
        if (line.index != static_cast<int>(t.lines.size()))
            pf::Log::error("The tree's connector rows are out of order at " + std::to_string(line.index));
        std::vector<RevealTerm> row;
        // Words are alternatives, and a plus joins a pair without spaces: "a b+c" gives {a, -1}
        // and {b, c}, so the line shows once a is bought, or both b and c.
        for (const std::string& w : Words(line.terms)) {
            const std::size_t plus = w.find('+');
            if (plus == std::string::npos)
                row.push_back({RowOf(w), -1});
            else
                row.push_back({RowOf(w.substr(0, plus)), RowOf(w.substr(plus + 1))});
        }
        t.lines.push_back(std::move(row));
    }
    // The object name points at a string literal, so the string_view kept in the table stays
    // valid.
    for (const ExtraRow& extra : kExtraRows)
        t.extras.push_back({static_cast<std::size_t>(RowOf(extra.stem)), extra.object});
    return t;
}

}  // namespace

const TreeRevealTables& TreeReveal() {
    static const TreeRevealTables tables = Build();
    return tables;
}
