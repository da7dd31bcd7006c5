// The metal sheet: every row complete and distinct from the others, in
// material order, with pop-up scale codes that decode back to their metal.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "game/run/rules/OrePopUpTable.h"
#include "game/state/Metals.h"

namespace {

/// Whether a column's values are set and differ from row to row (pointers to
/// members have no order, so pairwise).
template <class T>
bool setAndDistinct(T MetalRow::*column) {
    const auto rows = metalSheet();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!(rows[i].*column)) return false;
        // Starting at i + 1 compares each pair once and keeps a row from being compared with
        // itself, which would look like a duplicate. Rows 0, 1 and 2 give the pairs 0-1, 0-2 and
        // 1-2.
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].*column == rows[j].*column) return false;
    }
    return true;
}

TEST(MetalSheet, RowsAreInMaterialOrderAndNamedAsTheList) {
    // Codes count from 1 while the arrays count from 0, so index 0 must hold code 1 and the last
    // index must hold code kMetalCount.
    for (int i = 0; i < kMetalCount; ++i) {
        const MetalRow& m = metalSheet()[static_cast<std::size_t>(i)];
        EXPECT_EQ(m.id, kMetals[static_cast<std::size_t>(i)]);
        EXPECT_EQ(m.code(), i + 1);
        EXPECT_EQ(m.name, kMetalNames[i]);
        // Addresses are compared, not contents: both lookups must hand back the sheet's own row,
        // and a copy with equal values would fail.
        EXPECT_EQ(&metal(m.id), &m);
        EXPECT_EQ(metalByCode(i + 1), &m);
    }
    // Valid codes run from 1 to kMetalCount. The neighbours on either side give null, so a caller
    // with an unchecked code has to test the result.
    EXPECT_EQ(metalByCode(0), nullptr);
    EXPECT_EQ(metalByCode(kMetalCount + 1), nullptr);
    // metal() returns a reference and so cannot answer with null; for None it falls back to the
    // gold row.
    EXPECT_EQ(&metal(Metal::None), &metal(Metal::Gold));
}

TEST(MetalSheet, EveryPointerIsSetAndOwnedByOneMetal) {
    // Pointers to statics: each row its own.
    struct PointerColumn {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. Returning const void*
        // lets columns of different pointer types share one table and one set.
        const void* (*of)(const MetalRow&);
        bool goldUnset;
    };
    const PointerColumn columns[] = {
        {"unlock flag", [](const MetalRow& m) -> const void* { return m.unlockFlag; }, true},
        {"chunk chance", [](const MetalRow& m) -> const void* { return m.chunkChance; }, false},
        {"full chance", [](const MetalRow& m) -> const void* { return m.fullChance; }, false},
        {"mine chance", [](const MetalRow& m) -> const void* { return m.mineChance; }, false},
        {"ore", [](const MetalRow& m) -> const void* { return m.ore; }, false},
        {"bars", [](const MetalRow& m) -> const void* { return m.bars; }, false},
        {"currency flag", [](const MetalRow& m) -> const void* { return m.currencyFlag; }, false},
        {"chunks mined", [](const MetalRow& m) -> const void* { return m.chunksMined; }, false},
        {"full rocks mined", [](const MetalRow& m) -> const void* { return m.fullsMined; }, false},
    };
    // Declared outside the column loop, so a static reused in another column is caught as well as
    // one reused in another row.
    std::set<const void*> all;
    for (const PointerColumn& c : columns) {
        SCOPED_TRACE(c.name);
        for (const MetalRow& m : metalSheet()) {
            const void* p = c.of(m);
            // Gold's unset cell is checked and then skipped, so its null neither trips the
            // assertion below nor enters the set.
            if (c.goldUnset && m.id == Metal::Gold) {
                EXPECT_EQ(p, nullptr) << "gold is always unlocked";
                continue;
            }
            ASSERT_NE(p, nullptr) << m.name;
            // No two cells of the sheet point at the same static.
            EXPECT_TRUE(all.insert(p).second) << m.name;
        }
    }
    // Pointers to members: set, and distinct per column.
    EXPECT_TRUE(setAndDistinct(&MetalRow::savedBars));
    // Each call looks at one column alone. Unlike the statics above, the same member may therefore
    // serve two columns.
    EXPECT_TRUE(setAndDistinct(&MetalRow::nodePrice));
    EXPECT_TRUE(setAndDistinct(&MetalRow::tooltipIcon));
    EXPECT_TRUE(setAndDistinct(&MetalRow::oreText));
    EXPECT_TRUE(setAndDistinct(&MetalRow::barText));
    EXPECT_TRUE(setAndDistinct(&MetalRow::runOreFrame));
}

TEST(MetalSheet, EveryNameIsSetAndDistinct) {
    using Name = std::string_view MetalRow::*;
    struct NameColumn {
        const char* name;
        Name column;
        bool goldEmpty;
    };
    const NameColumn columns[] = {
        {"ore icon", &MetalRow::oreIcon, false},         {"bar icon", &MetalRow::barIcon, false},
        {"ore frame", &MetalRow::oreFrame, false},       {"total frame", &MetalRow::totalFrame, false},
        {"bar frame", &MetalRow::barFrame, true},        {"full body", &MetalRow::fullBody, false},
        {"chunk body", &MetalRow::chunkBody, false},     {"broken body", &MetalRow::brokenBody, false},
        {"ore mined row", &MetalRow::oreMinedRow, false}, {"bars crafted row", &MetalRow::barsCraftedRow, false},
        {"bars owned row", &MetalRow::barsOwnedRow, false},
    };
    // Scene names are looked up across the whole scene: no two cells may share one.
    std::set<std::string_view> all;
    for (const NameColumn& c : columns) {
        for (const MetalRow& m : metalSheet()) {
            const std::string_view v = m.*c.column;
            if (c.goldEmpty && m.id == Metal::Gold) {
                EXPECT_TRUE(v.empty()) << c.name;
                continue;
            }
            EXPECT_FALSE(v.empty()) << c.name << " of " << m.name;
            // string_view compares characters, not addresses, so two separate literals with the
            // same text still count as a clash.
            EXPECT_TRUE(all.insert(v).second) << c.name << " of " << m.name << ": " << v;
        }
    }
}

TEST(MetalSheet, ScaleCodesDecodeToTheirMetalAndColoursDiffer) {
    std::set<std::tuple<float, float, float>> colours;
    float previousScale = 0;
    for (const MetalRow& m : metalSheet()) {
        // The comparison starts from 0 and is strict, so it also proves that every scale is
        // positive and that no two are equal.
        EXPECT_GT(m.popUpScale, previousScale) << m.name;
        EXPECT_LT(m.decodeAbove, m.popUpScale) << m.name;
        EXPECT_EQ(popups::DecodeMaterialScale(m.popUpScale), m.code()) << m.name;
        // decodeAbove is an exclusive lower bound: a scale exactly on it still belongs to the
        // metal before. For the first row, whose code is 1, it decodes to 0, which is no metal.
        EXPECT_EQ(popups::DecodeMaterialScale(m.decodeAbove), m.code() - 1) << m.name;
        previousScale = m.popUpScale;
        // A tuple supplies the ordering that std::set needs. Two metals clash only if all three
        // channels are exactly equal.
        EXPECT_TRUE(colours.insert({m.colour.r, m.colour.g, m.colour.b}).second) << m.name;
        EXPECT_GT(m.resultsLayout.columnScale, 0) << m.name;
    }
}

}  // namespace
