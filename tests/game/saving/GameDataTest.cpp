// The save record: its fields, new-game values and JSON form.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/localization/LocalizationScript.h"
#include "game/saving/SaveTestSupport.h"

namespace {

/// The keys of a pretty-printed record, line by line ("" for a line without one).
std::vector<std::string> KeysByLine(const std::string& text) {
    std::vector<std::string> keys;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // A last line without a newline still counts, while a newline at the very end adds no
        // empty entry because the loop stops at the text's size.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        const std::size_t open = line.find('"');
        // The key ends at a quote followed by a colon and a space, so this depends on the
        // pretty-printed form. Lines with only a brace have no opening quote and yield "".
        const std::size_t close = open == std::string::npos ? open : line.find("\": ", open + 1);
        keys.push_back(close == std::string::npos ? "" : line.substr(open + 1, close - open - 1));
        at = end + 1;
    }
    return keys;
}

TEST(GameData, FieldCountsTypesAndBlocks) {
    std::map<FieldType, int> byType;
    std::vector<std::pair<std::string, int>> blocks;
    for (const FieldInfo& f : kGameDataFields) {
        byType[f.type]++;
        // A block starts whenever the owner differs from the previous field's. An owner whose
        // fields were split over two places would appear twice and fail the comparison below.
        if (blocks.empty() || blocks.back().first != f.owner) blocks.emplace_back(std::string(f.owner), 0);
        blocks.back().second++;
    }
    // A new field changes this total, its type's count and its owner's block together: 220 + 232 +
    // 45 + 22 = 519, which is also the sum of the blocks.
    EXPECT_EQ(kGameDataFields.size(), 519u);
    EXPECT_EQ(byType[FieldType::Bool], 220);
    EXPECT_EQ(byType[FieldType::Int], 232);
    EXPECT_EQ(byType[FieldType::Float], 45);
    EXPECT_EQ(byType[FieldType::Double], 22);
    const std::vector<std::pair<std::string, int>> expected{
        {"Tutorial", 6}, {"TheEnding", 1}, {"LevelMechanics", 35}, {"AllStats", 47}, {"Artifacts", 15},
        {"GoldAndOreMechanics", 8}, {"TheAnvil", 43}, {"TheMine", 8}, {"SkillTree", 356}};
    EXPECT_EQ(blocks, expected);
    // These names are also the keys in the file. Renaming one would make the saved value an
    // unknown key, which is ignored, and leave the field at its new-game value.
    EXPECT_EQ(kGameDataFields[0].name, "pressedOkMiningSession");
    EXPECT_EQ(kGameDataFields[1].name, "pressedOkCraftingTurotialFrame");
    EXPECT_EQ(kGameDataFields[6].name, "isEndingCompleted");
    EXPECT_EQ(kGameDataFields[518].name, "hasPressedEndlessOK");
}

TEST(GameData, NewGameValues) {
    const GameData d;
    // 64 fields differ from zero or false, in the record and in the file it writes.
    const GameData written = GameDataFromJson(GameDataToJson(d));
    int nonZero = 0;
    for (const FieldInfo& f : kGameDataFields)
        visitField(written, f, [&](const auto& v) { nonZero += v != 0 ? 1 : 0; });
    EXPECT_EQ(nonZero, 64);
    EXPECT_EQ(savetest::differences(d, written), "");
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.cardsLeft, 20);
    EXPECT_EQ(d.xpFromRock, 0.03f);
    EXPECT_EQ(d.xpNeedForNextLvl, 1.0f);
    // This is 0.494 as a float widened to double. The plain double 0.494 is a different number and
    // would not compare equal.
    EXPECT_EQ(d.totalGoldBars, 0.49399998784065247);
    EXPECT_EQ(d.totalIsmiumBar, static_cast<double>(0.494f));
    EXPECT_EQ(d.mineTimeDecrase, 0.7894737f);
    EXPECT_TRUE(d.pickaxe1_crafted && d.pickaxe1_equipped && !d.pickaxe2_equipped);
    EXPECT_EQ(d.endlessGold_price, 6500000.0);
    EXPECT_EQ(d.endlessPainite_price, 300000.0);
    EXPECT_EQ(d.totalRocksToSpawn, 25);
    EXPECT_EQ(d.mineSessionTime, 15);
    EXPECT_EQ(d.fullGoldRockChance, 4.2f);
    EXPECT_EQ(d.totalMaterialRocksSpawning, 1);
    // SkillTreeSaves puts the tree block back to exactly these values.
    GameData changed = savetest::randomRecord(7);
    // The random record gives the tree fields other values first, so a field the call forgets can
    // show up in the checks below.
    changed.SkillTreeSaves();
    EXPECT_EQ(changed.goldRockChance, 11.0f);
    EXPECT_EQ(changed.endlessIron_price, 2500000.0);
    EXPECT_FALSE(changed.hasPressedEndlessOK);
    EXPECT_EQ(changed.moreXP_1_purchaseCount, 0);
}

TEST(GameData, FileKeysInDeclarationOrderPrettyAndAscii) {
    const std::string text = GameDataToJson(GameData{});
    EXPECT_NO_THROW(GameDataFromJson(text));
    // One member per line between the braces, in declaration order.
    const std::vector<std::string> keys = KeysByLine(text);
    // 519 members plus the two brace lines make 521 lines. They are joined by 520 newlines, so the
    // text ends without one.
    ASSERT_EQ(keys.size(), 521u);
    EXPECT_EQ(keys.front(), "");
    EXPECT_EQ(keys.back(), "");
    for (std::size_t i = 0; i < kGameDataFieldCount; ++i) EXPECT_EQ(keys[i + 1], kGameDataFields[i].name);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 520);
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    for (char c : text) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80);
    // The time upgrades' flags stand after totalMaterialRocksSpawning, their counts earlier.
    auto pos = [&](const char* key) { return text.find(std::string("\"") + key + "\""); };
    EXPECT_LT(pos("totalMaterialRocksSpawning"), pos("moreTime_1_purchased"));
    EXPECT_LT(pos("spawnPickaxeEverySecond_3_purchaseCount"), pos("moreTime_1_purchaseCount"));
    EXPECT_LT(pos("moreTime_1_purchaseCount"), pos("doubleXpGoldChance_1_purchaseCount"));
}

// Values must survive the trip through text unchanged, so floats and doubles need enough digits to
// be read back as the same number. Twenty seeded records are followed by hand-picked hard cases.
TEST(GameData, EveryValueReadsBackBitForBit) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const GameData d = savetest::randomRecord(seed);
        const GameData back = GameDataFromJson(GameDataToJson(d));
        EXPECT_EQ(savetest::differences(d, back), "") << "seed " << seed;
    }
    GameData d;
    d.totalGoldBars = 0.49399998784065247 + 1234.5;
    // Negative zero equals zero under ==, yet its bits differ, so a writer that dropped the sign
    // would alter the value unnoticed by a plain comparison.
    d.xpFromRock = -0.0f;
    d.oresMined = 5e-324;  // the smallest subnormal double
    EXPECT_EQ(savetest::differences(d, GameDataFromJson(GameDataToJson(d))), "");
}

TEST(GameData, MissingKeysKeepNewGameValuesUnknownKeysIgnored) {
    // The unknown key stands between two known ones, so reading totalGoldBars correctly shows that
    // the nested value was skipped to its exact end.
    GameData d = GameDataFromJson(R"({"level": 12, "someFutureField": [1, {"x": 2}], "totalGoldBars": 3.5})");
    EXPECT_EQ(d.level, 12);
    EXPECT_EQ(d.totalGoldBars, 3.5);
    EXPECT_EQ(d.cardsLeft, 20);
    EXPECT_EQ(d.totalCopperBars, 0.49399998784065247);
    // Deeply nested unknown values are skipped without harm.
    const std::string deep = "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"level\": 3}";
    // The level comes after 100000 nested arrays. A reader that called itself once per bracket
    // could run out of stack before reaching it.
    EXPECT_EQ(GameDataFromJson(deep).level, 3);
    // A float field accepts an integer number.
    EXPECT_EQ(GameDataFromJson(R"({"miningTime": 9})").miningTime, 9.0f);
}

// A bad value rejects the whole text instead of falling back to a default. Numbers must fit the
// field: 2147483648 is one past the int limit, 1e39 is beyond float and 1e400 beyond double. An
// int field takes no fraction, and bools and numbers do not stand in for each other.
TEST(GameData, UnreadableTextThrows) {
    const char* cases[] = {
        "",
        "   \n",
        "{",
        "null",
        "[1, 2]",
        "17",
        R"({"level": "12"})",
        R"({"level": 2.5})",
        R"({"level": 2147483648})",
        R"({"level": -2147483649})",
        R"({"level": 99999999999999999999999})",
        R"({"pressedOkTalent": 1})",
        R"({"xpFromRock": true})",
        R"({"xpFromRock": 1e39})",
        R"({"totalGoldBars": 1e400})",
        R"({"totalGoldBars": NaN})",
        R"({"totalGoldBars": null})",
        R"({"totalGoldBars": "1"})",
        // No key of the record at all: not a new game.
        "{}",
        R"({"someFutureField": 1})",
        // The strings for non-finite values, only exactly and only for floats and doubles.
        R"({"level": "Infinity"})",
        R"({"pressedOkTalent": "NaN"})",
        R"({"oresMined": "inf"})",
        R"({"oresMined": "infinity"})",
        R"({"xpFromRock": "nan"})",
        R"({"xpFromRock": " NaN"})",
    };
    for (const char* text : cases) EXPECT_THROW(GameDataFromJson(text), std::runtime_error) << text;
    // Ints at the edges of their range are fine.
    EXPECT_EQ(GameDataFromJson(R"({"level": -2147483648})").level, -2147483648);
    EXPECT_EQ(GameDataFromJson(R"({"level": 2147483647})").level, 2147483647);
}

/// The saved statics as this process started, before any test of it loaded a
/// record: restoring them lets the check below run in any order.
struct ProcessStartStatics {
    GameData record;
    // The record is first built with new-game values, then the statics are copied over it.
    ProcessStartStatics() { CopyStaticsToRecord(record); }
    void restore() const { CopyStaticsFromRecord(record); }
};
// Being a global, it is constructed before main runs the tests, so it captures the statics before
// a test can load a record.
const ProcessStartStatics processStart;

TEST(Owners, StaticsHoldTypeDefaultsUntilLoaded) {
    processStart.restore();
    // Before the save record is handed out, saved fields hold 0 or false.
    EXPECT_EQ(LevelMechanics::level, 0);
    EXPECT_EQ(LevelMechanics::cardsLeft, 0);
    EXPECT_EQ(SkillTree::totalRocksToSpawn, 0);
    EXPECT_FALSE(TheAnvil::pickaxe1_equipped);
    // xpNeedForNextLvl belongs to the object, so restoring the statics does not touch it and a new
    // owner is needed to see its default.
    LevelMechanics lm;
    EXPECT_EQ(lm.xpNeedForNextLvl, 0.0f);
}

TEST(Owners, LoadThenSaveGivesBackEveryField) {
    savetest::Owners owners;
    // The second record goes into the same owners, so values left over from the first would show
    // as differences.
    for (std::uint64_t seed : {3u, 4u}) {
        const GameData d = savetest::randomRecord(seed);
        owners.load(d);
        EXPECT_EQ(savetest::differences(d, owners.save()), "");
    }
    owners.load(GameData{});
    EXPECT_EQ(LevelMechanics::level, 1);
    EXPECT_EQ(owners.levels.xpNeedForNextLvl, 1.0f);
    EXPECT_EQ(Artifacts::meteorieOre_found, false);
    EXPECT_EQ(SkillTree::goldChunk_5__price, 0.0);
    EXPECT_EQ(TheMine::bersMinedIncrease, 2);
    EXPECT_EQ(GoldAndOreMechanics::totalIsmiumBar, 0.49399998784065247);
}

// Loading fills all owners from the same random record, then each one saves alone into a new-game
// record. A changed field outside the owner's block means it writes data that another owner is
// responsible for.
TEST(Owners, EachOwnerCopiesOnlyItsOwnBlock) {
    // An owner that loads a random record and saves into a new one changes only its block.
    const GameData random = savetest::randomRecord(11);
    savetest::Owners owners;
    for (IDataPersistence* o : owners.all()) o->LoadData(random);
    // The start moves on with each owner, so owners.all() has to return them in the order of their
    // blocks in the field table.
    int blockStart = 0;
    for (IDataPersistence* o : owners.all()) {
        GameData fresh;
        o->SaveData(fresh);
        // The space in front lets the first name match the pattern of a name between two spaces,
        // which keeps a short name from being found inside a longer one.
        std::string changed = " " + savetest::differences(fresh, GameData{});
        const std::string_view owner = kGameDataFields[blockStart].owner;
        int end = blockStart;
        while (end < 519 && kGameDataFields[end].owner == owner) end++;
        for (int i = 0; i < 519; ++i) {
            bool inBlock = i >= blockStart && i < end;
            if (!inBlock) {
                EXPECT_EQ(changed.find(" " + std::string(kGameDataFields[i].name) + " "), std::string::npos)
                    << owner << " wrote " << kGameDataFields[i].name;
            }
        }
        blockStart = end;
    }
    // Ending at 519 shows that the owners together cover the whole table.
    EXPECT_EQ(blockStart, 519);
}

TEST(Owners, CatalogueAndSharedTexts) {
    EXPECT_EQ(kPickaxeCatalogue[0].mineTime, 0.34f);
    EXPECT_EQ(kPickaxeCatalogue[12].prices[7], 700000.0);
    EXPECT_EQ(kPickaxeCatalogue[13].miningAreaSize, 1.8f);
    EXPECT_EQ(TheAnvil::currentMineTime, 0.38f);
    EXPECT_EQ(TheAnvil::currentColliderSize, 1.21f);
    // The shared texts are empty until a language is set, so code that shows them has to run after
    // SetSharedTextsEnglish or its like.
    EXPECT_TRUE(LocalizationScript::pickaxe9_name.empty());
    LocalizationScript::SetSharedTextsEnglish();
    // The trailing space is part of the text, here and in the skin label.
    EXPECT_EQ(LocalizationScript::pickaxe9_name, "Forgeborn ");
    EXPECT_EQ(LocalizationScript::skin, "SKIN ");
    EXPECT_EQ(LocalizationScript::axe, "Warrior's Axe");
    EXPECT_EQ(LocalizationScript::outOfTime, "OUT OF TIME!");
    // Each entry points at the static string it fills, so this walk finds a listed text that the
    // English set leaves out.
    for (const auto& t : LocalizationScript::SharedTexts()) EXPECT_FALSE(t.field->empty());
}

}  // namespace
