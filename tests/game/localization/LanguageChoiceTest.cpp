/*
 * Checks how the game settles on a language, keeps it and rewrites its texts when it changes.
 * Plain tests cover the mapping from culture to region to language; fixture tests take the
 * device's culture from LC_ALL, create the localization script by starting a scene or by calling
 * onCreate(), and compare the outcome with the stored setting and the text table. LC_ALL and the
 * stored setting must be in place before that creation, because the choice is made there. The
 * chosen index, the language flags and the shared texts are static members, so they outlive a
 * script object and carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/localization/Languages.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/TheAnvil.h"
#include "platform/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "scene/SceneParts.h"
#include "support/TestEnv.h"

namespace {

// ---------------------------------------------------------------- the region table

TEST(LanguageRegionTest, TheRegionOfTheCultureDecidesNotItsLanguage) {
    struct Case {
        const char* culture;
        Language expected;
    };
    // The pairs are picked so that language and region disagree: "en-DE" gives German because DE
    // decides, and "fr-CA" gives English because CA has no language of its own in the table.
    // "zh-Hans-CN" has a script part in the middle, so the region is not simply the second part.
    // An encoding after a dot and a modifier after an @ must not reach the region, as in
    // "pt_BR.utf8@euro", which counts as BR.
    const Case cases[] = {
        {"en-US", Language::English},        {"fr-CA", Language::English},
        {"fr-BE", Language::English},        {"es-MX", Language::English},
        {"zh-TW", Language::English},        {"pt-BR", Language::Portuguese},
        {"pt-PT", Language::Portuguese},     {"zh-CN", Language::SimplifiedChinese},
        {"de-DE", Language::German},         {"fr-FR", Language::French},
        {"it-IT", Language::Italian},        {"es-ES", Language::Spanish},
        {"ja-JP", Language::Japanese},       {"ko-KR", Language::Korean},
        {"pl-PL", Language::Polish},         {"ru-RU", Language::Russian},
        {"en-DE", Language::German},         {"zh-Hans-CN", Language::SimplifiedChinese},
        {"de_DE.UTF-8", Language::German},   {"pt_BR.utf8@euro", Language::Portuguese},
        {"fr_FR@euro", Language::French},    {"de_at", Language::English},
        // Cultures without a region: English.
        {"C", Language::English},            {"POSIX", Language::English},
        {"C.UTF-8", Language::English},      {"fr", Language::English},
        {"", Language::English},
    };
    // Both steps run in a chain as they do for a device: the region is cut out of the culture,
    // then looked up. A culture without a region must still come out as English, index 1, and not
    // as 0, which is no language.
    for (const Case& c : cases)
        EXPECT_EQ(languages::languageOfRegion(languages::regionOfCulture(c.culture)), static_cast<int>(c.expected))
            << c.culture;
    // The region name itself is compared exactly.
    EXPECT_EQ(languages::languageOfRegion("br"), static_cast<int>(Language::English));
    EXPECT_EQ(languages::languageOfRegion("BR "), static_cast<int>(Language::English));
}

// ---------------------------------------------------------------- the game's scene

class LanguageChoiceTest : public testenv::EngineTest {
protected:
    // Tests that set no locale of their own start as a US device, so they begin in English with
    // index 1.
    void SetUp() override { setenv("LC_ALL", "en_US.UTF-8", 1); }
    // The environment belongs to the whole process, so a locale left here would decide the
    // language of tests that run later.
    void TearDown() override { unsetenv("LC_ALL"); }

    /// Builds the game's scene with a language button and its copy, and creates it.
    LocalizationScript& start() {
        scene::buildGameScene(engine);
        SceneObject* loc = scene().findAny("LocalizationScript");
        // An ASSERT macro returns without a value and so cannot be used in a method that returns a
        // reference; the check can only report here.
        EXPECT_NE(loc, nullptr);
        // The start screen and the settings frame carry the two language buttons.
        copy = scene().findAny("SettingsLanguageButton");
        // A button is built only if the scene has none of that name. A second object with the same
        // name would make the lookups by name ambiguous, both here and in shownFlags().
        if (!scene().findAny("LanguageButton"))
            scene::buildLanguageButton(scene(), nullptr, "LanguageButton", {0, 0}, scene::LanguageFlags::Owner);
        if (!copy)
            copy = &scene::buildLanguageButton(scene(), nullptr, "SettingsLanguageButton", {0, 200},
                                               scene::LanguageFlags::Copy);
        // The language is chosen during this call. A test that wants another region must therefore
        // set LC_ALL before it calls start(), and both buttons must already exist so that their
        // flags are set along with the choice.
        driver.start();
        return *loc->getComponent<LocalizationScript>();
    }
    using SceneObject = pf::SceneObject;

    /// Every flag set, as language indices.
    static std::vector<int> setFlags() {
        std::vector<int> out;
        // The language list expands to one flag read per language, in list order, so position i
        // stands for language i + 1. The list and kCount must agree in length, since the loop
        // below indexes this array up to kCount.
        const bool flags[] = {
#define FLAG_VALUE(e, code, name, flag, flagObject) LocalizationScript::flag,
            DELVMOOR_LANGUAGES(FLAG_VALUE)
#undef FLAG_VALUE
        };
        for (int i = 0; i < languages::kCount; ++i)
            if (flags[i]) out.push_back(i + 1);
        // Returning a list and not a single index lets a comparison with {3} fail both when no
        // flag is set and when a second one was left on, as in {2, 3}.
        return out;
    }
    /// The shown flags of a language button, as language indices.
    std::vector<int> shownFlags(const std::string& button) {
        std::vector<int> out;
        for (int i = 0; i < languages::kCount; ++i) {
            // The flag objects are found by name, the button's name, an underscore and the
            // language code. A flag that does not exist counts as not shown, so a misnamed one
            // appears as a missing index in the result.
            SceneObject* f = scene().findAny(button + "_" + std::string(languages::kCodes[i]));
            if (f && f->activeSelf()) out.push_back(i + 1);
        }
        return out;
    }
    // One language is held in five places: the static index, the flags, the flag pictures of both
    // buttons and the stored setting. A step that updates only some of them fails here. The
    // default of -1 keeps a setting that was never written apart from a real index.
    void expectLanguage(int index) {
        EXPECT_EQ(LocalizationScript::languageChosen, index);
        EXPECT_EQ(setFlags(), std::vector<int>{index});
        EXPECT_EQ(shownFlags("LanguageButton"), std::vector<int>{index});
        EXPECT_EQ(shownFlags("SettingsLanguageButton"), std::vector<int>{index});
        EXPECT_EQ(pf::Settings::getInt("language", -1), index);
    }

    // Set by start() and null before it; the scene owns the object.
    SceneObject* copy = nullptr;
};

TEST_F(LanguageChoiceTest, FirstStartFollowsTheRegionAndLaterStartsTheStoredLanguage) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    start();
    expectLanguage(static_cast<int>(Language::German));
    EXPECT_EQ(LocalizationScript::levelUp, "LEVEL AUF!");

    // A restart on a device in another region keeps the stored language.
    pf::Settings::reload();
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // This script is created by hand, without a scene, to play the restarted game. Its results
    // land in static members, so the checks read the class and not this object. If the region won
    // over the stored value, JP would turn the choice to Japanese.
    LocalizationScript restarted;
    restarted.onCreate();
    EXPECT_EQ(LocalizationScript::languageChosen, static_cast<int>(Language::German));
    EXPECT_TRUE(LocalizationScript::isGerman);
    EXPECT_FALSE(LocalizationScript::isJapanese);
}

TEST_F(LanguageChoiceTest, AStoredValueOutsideTheLanguagesCountsAsNoChoice) {
    // Kept as it stood, 0 or 12 would select no language and leave every text empty.
    for (int stored : {0, 12, -3, 99}) {
        pf::Settings::setInt("language", stored);
        setenv("LC_ALL", "pt_BR.UTF-8", 1);
        LocalizationScript loc;
        loc.onCreate();
        EXPECT_EQ(LocalizationScript::languageChosen, static_cast<int>(Language::Portuguese)) << stored;
        EXPECT_TRUE(LocalizationScript::isPortugese) << stored;
        EXPECT_EQ(pf::Settings::getInt("language"), static_cast<int>(Language::Portuguese)) << stored;
        EXPECT_FALSE(LocalizationScript::price.empty()) << stored;
    }
}

TEST_F(LanguageChoiceTest, ADeviceWithoutARegionGetsEnglish) {
    for (const char* locale : {"C", "POSIX", "C.UTF-8", "fr"}) {
        // onCreate() stores its choice, so without this the second locale would find the 1 stored
        // for the first and its region would never be consulted.
        pf::Settings::deleteAll();
        setenv("LC_ALL", locale, 1);
        LocalizationScript loc;
        loc.onCreate();
        EXPECT_EQ(LocalizationScript::languageChosen, static_cast<int>(Language::English)) << locale;
        EXPECT_TRUE(LocalizationScript::isEnglish) << locale;
        EXPECT_EQ(pf::Settings::getInt("language"), 1) << locale;
    }
}

TEST_F(LanguageChoiceTest, SteppingRunsThroughTheElevenLanguagesAndBackToEnglish) {
    LocalizationScript& loc = start();
    expectLanguage(1);
    Sounds* click = loc.audioManager->Find("UI_Click1");
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->source->isPlaying()) << "the choice at creation plays no sound";
    // Ten steps lead from 1 to 11, and the eleventh, after the loop, has to wrap to 1 and not go
    // on to 12.
    for (int expected = 2; expected <= 11; ++expected) {
        loc.ChooseLanguage(true);
        expectLanguage(expected);
    }
    EXPECT_TRUE(click->source->isPlaying());
    loc.ChooseLanguage(true);
    expectLanguage(1);
    EXPECT_EQ(LocalizationScript::price, "Price:");
}

TEST_F(LanguageChoiceTest, PressingTheLanguageButtonStepsOnceAndTheFlagEventDoesNotStepAgain) {
    LocalizationScript& loc = start();
    SceneObject* button = scene().findAny("LanguageButton");
    ASSERT_NE(button, nullptr);
    // Invoking the event runs its listeners within this call. If the press were wired twice, or
    // the change of flags caused a step of its own, the index would be 3 here and not 2.
    button->getComponent<pf::Button>()->onClick.invoke();
    expectLanguage(2);
    // The copy in the settings steps the same language.
    copy->getComponent<pf::Button>()->onClick.invoke();
    expectLanguage(3);
    // With false the method applies the language already in languageChosen again and does not
    // advance, so the index stays 3.
    loc.ChooseLanguage(false);
    expectLanguage(3);
}

TEST_F(LanguageChoiceTest, EveryStepRewritesTheSharedTextsAndTheStatisticsLabels) {
    LocalizationScript& loc = start();
    ASSERT_NE(loc.talentStats, nullptr);
    ASSERT_NE(loc.bardMinedTheMine, nullptr);
    ASSERT_NE(loc.fullPainiteMined, nullptr);
    EXPECT_EQ(loc.talentStats->text(), "Talent Stats");
    EXPECT_EQ(loc.bardMinedTheMine->text(), "Bars mined (The Mine)");
    // A hidden label (behind its question mark) gets the new text too.
    loc.fullPainiteMined->object().setActive(false);
    for (int language = 2; language <= 11; ++language) {
        // The text is taken before the step, so the comparison after it proves a rewrite even if
        // the table lookup were wrong. It relies on neighbouring languages having different texts
        // for this key.
        const std::string label = loc.fullPainiteMined->text();
        loc.ChooseLanguage(true);
        EXPECT_NE(loc.fullPainiteMined->text(), label) << language;
        EXPECT_EQ(loc.fullPainiteMined->text(), texts::get("fullPainiteMined", language));
        EXPECT_EQ(loc.talentStats->text(), texts::get("talentStats", language));
        int i = 0;
        for (const auto& t : LocalizationScript::SharedTexts()) {
            // The screen texts write the last four in the same refresh.
            EXPECT_EQ(*t.field, texts::get(t.key, language)) << t.key;
            if (!t.byNoChangeStrings) continue;
            EXPECT_EQ(*t.field, texts::get(t.key, language)) << t.key;
            ++i;
        }
        // The count guards the mark itself: an entry that lost byNoChangeStrings would just be
        // skipped by the loop. It has to be adjusted when an entry with that mark is added or
        // removed.
        EXPECT_EQ(i, 38);
        // The other checks compare with the table, so they would accept a wrong row; this literal
        // ties one label to its actual wording.
        if (language == static_cast<int>(Language::Polish)) {
            EXPECT_EQ(loc.bardMinedTheMine->text(), "Sztabki z kopalni:");
        }
    }
}

TEST_F(LanguageChoiceTest, AStepRewritesTheAnvilPanelAtOnce) {
    LocalizationScript& loc = start();
    driver.runSeconds(0.5);  // the anvil equips its saved pickaxe after its start wait
    TheAnvil* anvil = loc.theAnvilScript;
    ASSERT_NE(anvil, nullptr);
    ASSERT_NE(anvil->equippedPickaxeName, nullptr);
    EXPECT_EQ(anvil->equippedPickaxeName->text(), "Mr. Rusty");
    // Ten steps from English, 1, end at 11, Simplified Chinese. No frame runs between the steps
    // and the check, so only the step itself can have rewritten the name.
    for (int step = 0; step < 10; ++step) loc.ChooseLanguage(true);
    ASSERT_EQ(LocalizationScript::languageChosen, static_cast<int>(Language::SimplifiedChinese));
    // In the same call, not at the anvil's next frame.
    EXPECT_EQ(anvil->equippedPickaxeName->text(), "锈先生");
    // The panel shows pickaxe 2, not crafted yet: its hint follows the step too.
    anvil->pickaxeNumber = 1;
    // This step wraps from 11 to English, which is why the hint can be compared with an English
    // literal; the next one leads to language 2.
    loc.ChooseLanguage(true);
    ASSERT_NE(anvil->holdToCraftText, nullptr);
    EXPECT_EQ(anvil->holdToCraftText->text(), "Hold to craft");
    loc.ChooseLanguage(true);
    EXPECT_EQ(anvil->holdToCraftText->text(), texts::get("holdToCraft", 2));
}

TEST(SharedTextsTest, EmptyBeforeTheFirstRefreshAndWrittenOnlyForASetFlag) {
    // No scene is built here, and earlier tests may have left an index, flags and texts in the
    // static members. All of them are cleared first, or the check for empty texts would depend on
    // the order of the tests.
    LocalizationScript::languageChosen = 0;
#define CLEAR_FLAG(e, code, name, flag, flagObject) LocalizationScript::flag = false;
    DELVMOOR_LANGUAGES(CLEAR_FLAG)
#undef CLEAR_FLAG
    for (const auto& t : LocalizationScript::SharedTexts()) t.field->clear();
    LocalizationScript loc;
    pf::Text close;
    // Only this one label is connected. It shows that NoChangeStrings() copies closeString to the
    // label even when no flag is set and the string itself stays as it was.
    loc.skillTreeClose = &close;
    close.setText("from the scene");
    // No flag set: nothing is written, the close labels take whatever closeString holds.
    LocalizationScript::closeString = "X";
    loc.NoChangeStrings();
    EXPECT_TRUE(LocalizationScript::price.empty());
    EXPECT_EQ(close.text(), "X");
    // languageChosen is still 0 here, so the Korean texts that follow show that the flag, not the
    // index, selects what is written.
    LocalizationScript::isKorean = true;
    loc.NoChangeStrings();
    EXPECT_EQ(close.text(), "닫기");
    EXPECT_EQ(LocalizationScript::price, "가격:");
    EXPECT_TRUE(LocalizationScript::startMining.empty()) << "the screen texts write the run banners";
    // The flag is static; left on, it would stand beside the flag of the next language chosen in
    // this process.
    LocalizationScript::isKorean = false;
}

}  // namespace
