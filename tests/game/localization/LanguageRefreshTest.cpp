// One language step rewrites the texts of every screen in the same call: no
// label, shown or hidden, keeps a text of the language before or of English,
// whole or as part of a composed line; the tooltips built on hover follow at
// their next build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/localization/Languages.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "game/upgrades/texts/UpgradeTexts.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// Every text of the table, with the languages it is a text of (under any key).
std::map<std::string, std::set<int>> languagesOfTexts() {
    std::map<std::string, std::set<int>> out;
    for (const std::string& key : texts::keys())
        for (int language = 1; language <= texts::kLanguageCount; ++language)
            if (texts::has(key, language)) out[texts::get(key, language)].insert(language);
    return out;
}

/// The fixed parts of a text between its placeholders, trimmed, of at least
/// `minBytes` bytes: what a composed line keeps of its row.
std::vector<std::string> fragments(const std::string& text, std::size_t minBytes) {
    std::vector<std::string> out;
    std::string current;
    auto flush = [&] {
        const auto first = current.find_first_not_of(" \n");
        const auto last = current.find_last_not_of(" \n");
        if (first != std::string::npos && last - first + 1 >= minBytes) out.push_back(current.substr(first, last - first + 1));
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const std::size_t end = text.find('}', i);
            if (end != std::string::npos) {
                flush();
                i = end;
                continue;
            }
        }
        current += text[i];
    }
    flush();
    return out;
}

std::string pathOf(const pf::SceneObject& o) {
    std::string p = o.name();
    for (const pf::SceneObject* a = o.parent(); a; a = a->parent()) p = a->name() + "/" + p;
    return p;
}

class LanguageRefreshTest : public testenv::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { setenv("LC_ALL", "en_US.UTF-8", 1); }
    void TearDown() override { unsetenv("LC_ALL"); }

    LocalizationScript& start() {
        MobileAndTesting::isMobile = GetParam();
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(0.5);  // the owners' start-up waits have written their texts
        LocalizationScript* loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
        EXPECT_EQ(LocalizationScript::languageChosen, 1);
        return *loc;
    }
    std::vector<const pf::Text*> labels() {
        std::vector<const pf::Text*> out;
        for (pf::SceneObject* o : scene().objects())
            if (const pf::Text* t = o->getComponent<pf::Text>(); t && !t->text().empty()) out.push_back(t);
        return out;
    }
};

TEST_P(LanguageRefreshTest, AStepLeavesNoLabelInTheLanguageBeforeOrInEnglish) {
    LocalizationScript& loc = start();
    const auto known = languagesOfTexts();
    // The fixed parts of every row, per language, for the composed lines.
    std::vector<std::set<std::string>> parts(texts::kLanguageCount + 1);
    for (const std::string& key : texts::keys())
        for (int language = 1; language <= texts::kLanguageCount; ++language)
            if (texts::has(key, language))
                for (std::string& f : fragments(texts::get(key, language), 6)) parts[language].insert(std::move(f));
    int checked = 0;
    for (int step = 1; step <= texts::kLanguageCount; ++step) {
        const int before = LocalizationScript::languageChosen;
        loc.ChooseLanguage(true);
        const int now = LocalizationScript::languageChosen;
        const std::string lang(texts::languageCode(now));
        // What the language before (or English) wrote and the new one never writes.
        std::vector<std::string> stale;
        for (int old : {before, 1}) {
            if (old == now) continue;
            for (const std::string& f : parts[old]) {
                bool inNew = false;
                for (const auto& [text, langs] : known)
                    if (langs.count(now) && text.find(f) != std::string::npos) {
                        inNew = true;
                        break;
                    }
                if (!inNew) stale.push_back(f);
            }
        }
        for (const pf::Text* t : labels()) {
            ++checked;
            const std::string& shown = t->text();
            if (auto found = known.find(shown); found != known.end()) {
                if (found->second.count(now)) continue;
                if (found->second.count(before) || found->second.count(1)) {
                    ADD_FAILURE() << lang << ": " << pathOf(t->object()) << " still reads \"" << shown << "\"";
                    continue;
                }
            }
            for (const std::string& f : stale)
                if (shown.find(f) != std::string::npos) {
                    ADD_FAILURE() << lang << ": " << pathOf(t->object()) << " \"" << shown << "\" still holds \"" << f
                                  << "\"";
                    break;
                }
        }
    }
    EXPECT_EQ(LocalizationScript::languageChosen, 1);
    EXPECT_GT(checked, 1000);
}

TEST_P(LanguageRefreshTest, NoLabelKeepsAnEnglishWordInTheLanguagesOfOtherScripts) {
    // A label the scene writes once in English and no builder rewrites shows
    // up here: in Japanese, Korean, Russian and Chinese no Latin word of the
    // English screen may stay, unless the language's own text holds it (names).
    LocalizationScript& loc = start();
    std::map<const pf::Text*, std::string> english;
    for (const pf::Text* t : labels()) english[t] = t->text();
    const auto known = languagesOfTexts();
    for (Language language : {Language::Japanese, Language::Korean, Language::Russian, Language::SimplifiedChinese}) {
        LocalizationScript::languageChosen = static_cast<int>(language);
        loc.ChooseLanguage(false);
        const int now = static_cast<int>(language);
        for (const auto& [t, before] : english) {
            if (t->text() != before) continue;
            if (auto found = known.find(before); found != known.end() && found->second.count(now)) continue;
            int run = 0, longest = 0;
            for (char c : before) {
                run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest >= 3)
                ADD_FAILURE() << texts::languageCode(now) << ": " << pathOf(t->object()) << " keeps \"" << before << "\"";
        }
    }
}

TEST_P(LanguageRefreshTest, TheTooltipsBuiltOnHoverFollowAtTheirNextBuild) {
    LocalizationScript& loc = start();
    ASSERT_NE(loc.skillTreeName_text, nullptr);
    ASSERT_NE(loc.skillTreeDesc_text, nullptr);
    ASSERT_NE(loc.artifactDesc_text, nullptr);
    const UpgradeEntry& node = kUpgradeCatalogue[0];
    const UpgradeTextKey* row = upgradetexts::find(node.textKey, node.type);
    ASSERT_NE(row, nullptr) << node.textKey;
    for (int step = 1; step <= texts::kLanguageCount; ++step) {
        loc.ChooseLanguage(true);
        const int now = LocalizationScript::languageChosen;
        const std::string lang(texts::languageCode(now));
        loc.SetSkillTreeTexts(std::string(node.textKey), node.type, *node.price, 0, node.maxLevel);
        EXPECT_EQ(loc.skillTreeName_text->text(), upgradetexts::title(row->group, now)) << lang;
        EXPECT_FALSE(loc.skillTreeDesc_text->text().empty()) << lang;
        // The book's description has no number: it is its row as it stands.
        loc.ArtifactsTooltipText(5);
        EXPECT_EQ(loc.artifactName_text->text(), texts::get("book", now)) << lang;
        EXPECT_EQ(loc.artifactDesc_text->text(), texts::get("artifact.book.desc", now)) << lang;
        loc.TalentTexts(3);
        EXPECT_EQ(loc.talentName_tooltip->text(), texts::get("talent.3.name", now)) << lang;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, LanguageRefreshTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Touch" : "Desktop"; });

}  // namespace
