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

TreeRevealTables Build() {
    TreeRevealTables t;
    auto words = [](const char* list) {
        std::vector<std::string> out;
        std::istringstream in(list);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
#define TREE_NODE(stem, maxLevel, revealerList)                                                 \
    {                                                                                        \
        RevealNode n{static_cast<std::size_t>(RowOf(#stem)), maxLevel, {}};                  \
        for (const std::string& w : words(revealerList))                                        \
            if (int r = RowOf(w); r >= 0) n.revealers.push_back(r);                          \
        t.nodes.push_back(std::move(n));                                                     \
    }
#define TREE_LINE(index, termList)                                                              \
    {                                                                                        \
        std::vector<RevealTerm> row;                                                         \
        for (const std::string& w : words(termList)) {                                          \
            const std::size_t plus = w.find('+');                                            \
            if (plus == std::string::npos)                                                   \
                row.push_back({RowOf(w), -1});                                               \
            else                                                                             \
                row.push_back({RowOf(w.substr(0, plus)), RowOf(w.substr(plus + 1))});        \
        }                                                                                    \
        t.lines.push_back(std::move(row));                                                   \
    }
#define TREE_EXTRA(stem, object) t.extras.push_back({static_cast<std::size_t>(RowOf(#stem)), #object});
#include "game/upgrades/screen/TreeReveal.def"
#undef TREE_NODE
#undef TREE_LINE
#undef TREE_EXTRA
    return t;
}

}  // namespace

const TreeRevealTables& TreeReveal() {
    static const TreeRevealTables tables = Build();
    return tables;
}
