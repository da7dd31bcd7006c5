// The screens' fixed labels and the tutorial texts in the current language:
// the reset's answer words, the music credit line, the touch forms of the two
// tutorial texts and the OK labels; and what the builders leave as it is when
// no language flag is set.
#include <string>

#include <gtest/gtest.h>

#include "game/localization/Languages.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheMine.h"
#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "support/TestEnv.h"

namespace {

// One pointer per row of the language list, in the list's order. Language i is found at element i
// - 1, so the order of the rows has to agree with the language indices.
bool* const kLanguageFlags[] = {
#define LANGUAGE_FLAG(e, code, name, flag, flagObject) &LocalizationScript::flag,
    DELVMOOR_LANGUAGES(LANGUAGE_FLAG)
#undef LANGUAGE_FLAG
};

/// The language of index 1..11 chosen as a choice leaves it: its index and its
/// flag alone; 0 leaves every flag clear.
void UseLanguage(int index) {
    LocalizationScript::languageChosen = index;
    // Assigns the result of the comparison, so at most one flag ends up set: index 2 sets element
    // 1 and clears the rest, while index 0 matches no i and clears them all.
    for (int i = 1; i <= languages::kCount; ++i) *kLanguageFlags[i - 1] = i == index;
}

// Holds a LocalizationScript whose text fields point at real elements, so that the tests can call
// its builders directly and read back what they wrote.
class ScreenTextsTest : public testenv::EngineTest {
protected:
    ScreenTextsTest() {
        auto& o = scene().create("LocalizationScript");
        texts = &o.addComponent<LocalizationScript>();
        // Every element the builders write, each with a text of its own.
        auto wire = [&](pf::Text*& field, const char* name) { field = &scene().create(name).addComponent<pf::Text>(); };
// The header's field lists are expanded through this macro, so a field added to one of them is
// wired by itself. A field outside those lists needs a line of its own, like those further down.
#define WIRE(name) wire(texts->name, #name);
        LOCALIZATION_OTHER_TEXT_FIELDS(WIRE)
        LOCALIZATION_TUTORIAL_TEXT_FIELDS(WIRE)
        LOCALIZATION_TUTORIAL_OK_FIELDS(WIRE)
#undef WIRE
        wire(texts->musicBy, "musicBy");
        wire(texts->resetYes, "resetYes");
        wire(texts->resetNo, "resetNo");
        wire(texts->levelUpSessionDone, "levelUpSessionDone");
        wire(texts->skillTreeTitle, "skillTreeTitle");
        wire(texts->timeToMine, "timeToMine");
        wire(texts->timeToMineUpgraded, "timeToMineUpgraded");
        wire(texts->materialsMined, "materialsMined");
        wire(texts->materialsMinedUpgraded, "materialsMinedUpgraded");
        wire(texts->talentLeft1, "talentLeft1");
        wire(texts->talentLeft2, "talentLeft2");
        wire(texts->talentLeft3, "talentLeft3");
        LocalizationScript::SetSharedTextsEnglish();
    }
    // The language flags and isMobile are statics that outlive the fixture, so they are put back
    // here for whichever test runs next in the same process.
    ~ScreenTextsTest() override {
        UseLanguage(0);
        MobileAndTesting::isMobile = true;
    }
    LocalizationScript* texts = nullptr;
};

TEST_F(ScreenTextsTest, LabelsComeInTheChosenLanguageWithTheAnswerWordsAndTheCreditLine) {
    // A null pointer means that the row expects nothing particular for that text.
    struct Case {
        int language;
        const char* play;
        const char* yes;
        const char* no;
        const char* musicBy;
        const char* runButton;
    };
    // French and Chinese rows as the game ships them.
    const Case cases[] = {
        {1, "Play", "YES", "NO", "Music by: Quenbrisk", "Delvmoor!"},
        {2, nullptr, "OUI", nullptr, "Musique par : Quenbrisk", "ALLER MINER !"},
        {11, nullptr, nullptr, "否", "音乐: Quenbrisk", "开始挖矿！"},
    };
    // The rows run on the same elements one after the other, so a builder that failed to rewrite a
    // label would still show the previous language's word.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        LocalizationScript::levelUp = "LEVEL UP!";
        texts->SetOtherTexts();
        // The null has to be caught before the comparison, because a string cannot be compared
        // with a null character pointer.
        if (c.play) {
            EXPECT_EQ(texts->playText->text(), c.play);
        }
        if (c.yes) {
            EXPECT_EQ(LocalizationScript::yes, c.yes);
        }
        if (c.no) {
            EXPECT_EQ(LocalizationScript::no, c.no);
        }
        // Compared with the shared words rather than with the row's, so the link between element
        // and word is checked even where the row leaves the word out.
        EXPECT_EQ(texts->resetYes->text(), LocalizationScript::yes);
        EXPECT_EQ(texts->resetNo->text(), LocalizationScript::no);
        EXPECT_EQ(texts->musicBy->text(), c.musicBy);
        // The name is the same in each language; only the phrase around it in the credit line
        // changes.
        EXPECT_EQ(LocalizationScript::musicCreditName1, "Quenbrisk");
        EXPECT_EQ(texts->delvmoor_MainMenu->text(), c.runButton);
        EXPECT_EQ(texts->levelUpSessionDone->text(), "LEVEL UP!");
        EXPECT_EQ(texts->skillTreeTitle->text(), texts->skillTree->text()) << "the screen's title is its tab's";
    }
    // Relies on the loop having ended with language 11. The fixture set the shared texts to
    // English, so a Chinese value here shows that SetOtherTexts refreshes this one too. A new last
    // row would need the index here changed with it.
    EXPECT_EQ(LocalizationScript::startMining, texts::get("startMining", 11)) << "a shared text of the screen texts";
}

TEST_F(ScreenTextsTest, TouchFormsOfTheTutorialTextsAndTheOkLabels) {
    // One row per language and input form. The circle text is matched by its beginning, the
    // talent-card text by a piece found anywhere in it, and the OK word as a whole; a null skips
    // the check.
    struct Case {
        int language;
        bool mobile;
        const char* aCircleStart;
        const char* talentCardsHas;
        const char* ok;
    };
    const Case cases[] = {
        {1, false, "A circle will follow your cursor", "hover over the talent level", "OK"},
        {1, true, "A circle will follow your where you tap", "tap the talent level", "OK"},
        {2, false, "Un cercle suit votre curseur", "Survolez", "OK"},
        // French has a touch wording of the circle but a single talent-card text.
        {2, true, "Un cercle suivra l’endroit", "Survolez", "OK"},
        {11, false, nullptr, nullptr, "好的"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + (c.mobile ? " touch" : " desktop"));
        UseLanguage(c.language);
        MobileAndTesting::isMobile = c.mobile;
        texts->TutText();
        if (c.aCircleStart) {
            // Searching backwards from position 0 can match only at position 0, so this is a test
            // for a prefix: the result is 0 if the text starts that way and npos otherwise.
            EXPECT_EQ(texts->aCircle->text().rfind(c.aCircleStart, 0), 0u) << texts->aCircle->text();
        }
        if (c.talentCardsHas) {
            EXPECT_NE(texts->talentCardsProvide->text().find(c.talentCardsHas), std::string::npos)
                << texts->talentCardsProvide->text();
        }
        EXPECT_EQ(LocalizationScript::ok, c.ok);
// Expands to one check per OK label in the header's list and prints the field's name on failure,
// so a label added to the list is covered as well.
#define CHECK_OK(name) EXPECT_EQ(texts->name->text(), c.ok) << #name;
        LOCALIZATION_TUTORIAL_OK_FIELDS(CHECK_OK)
#undef CHECK_OK
    }
    // Goes back from the Chinese of the last row, so both texts below must really be rewritten.
    // That row also left isMobile false.
    UseLanguage(1);
    texts->TutText();
    EXPECT_EQ(texts->welcomeTo->text(), "Welcome to Delvmoor!");
    // The expected beginning is exactly ten characters long, counting its trailing space, hence
    // the 10.
    EXPECT_EQ(texts->oresWillBe->text().substr(0, 10), "Ores will ");
}

// Before any choice, or with a stored language no choice could give, no flag is
// set: the builders write only what does not depend on the language.
TEST_F(ScreenTextsTest, WithNoLanguageFlagTheBuildersKeepWhatTheyShow) {
    // None of the three lies in 1..11, the indices a choice can give: one below the range, one
    // past its end and one negative.
    for (int stored : {0, 12, -3}) {
        SCOPED_TRACE(stored);
        // Starts each round in English so that the cards-left line is built once from a real
        // language, for two cards. It is copied because the elements are overwritten just below.
        UseLanguage(1);
        LevelMechanics::cardsLeft = 2;
        texts->TalentCardsLeftText();
        const std::string cardsLeftLine = texts->talentLeft1->text();
        // An empty line would make the comparison at the end of the round prove nothing.
        ASSERT_FALSE(cardsLeftLine.empty());
        // Marks every text element in the scene, so that a later change can be told from an
        // element left alone. Objects without a text, such as the script's own, are passed over.
        for (pf::SceneObject* o : scene().objects())
            if (auto* t = o->getComponent<pf::Text>()) t->setText("as shown");
        // The shared words get values that no builder would produce, and the credit name is
        // emptied so that its return can only come from SetOtherTexts.
        LocalizationScript::yes = "earlier yes";
        LocalizationScript::ok = "earlier ok";
        LocalizationScript::musicCreditName1.clear();
        LocalizationScript::levelUp = "LEVEL UP!";
        LocalizationScript::languageChosen = stored;
        for (bool* flag : kLanguageFlags) *flag = false;

        texts->SetOtherTexts();
        EXPECT_EQ(LocalizationScript::musicCreditName1, "Quenbrisk");
        EXPECT_EQ(texts->levelUpSessionDone->text(), "LEVEL UP!");
        EXPECT_EQ(LocalizationScript::yes, "earlier yes");
        // The reset's answers keep the marker and do not even take over "earlier yes": without a
        // flag the shared words are not copied to their elements. The OK labels further down
        // behave differently.
        for (pf::Text* t : {texts->playText, texts->resetYes, texts->musicBy, texts->skillTreeTitle})
            EXPECT_EQ(t->text(), "as shown") << t->object().name();

        texts->TutText();
        EXPECT_EQ(LocalizationScript::ok, "earlier ok");
        EXPECT_EQ(texts->welcomeTo->text(), "as shown");
        EXPECT_EQ(texts->aCircle->text(), "as shown");
// This time the macro yields a comma-separated list of pointers for the braces of the loop, where
// a trailing comma is allowed. The labels do receive the old OK word, although the word itself is
// not renewed.
#define CHECK_OK(name) texts->name,
        for (pf::Text* label : {LOCALIZATION_TUTORIAL_OK_FIELDS(CHECK_OK)})
            EXPECT_EQ(label->text(), "earlier ok") << label->object().name();
#undef CHECK_OK

        // Both forms of the mine's texts are built, the upgraded and the plain one, and neither
        // may touch its elements.
        TheMine::miningTime = 15.0f;
        texts->TheMineTexts(true);
        texts->TheMineTexts(false);
        for (pf::Text* t : {texts->timeToMine, texts->timeToMineUpgraded, texts->materialsMined,
                            texts->materialsMinedUpgraded})
            EXPECT_EQ(t->text(), "as shown") << t->object().name();

        // The cards-left line keeps its last string, and still writes it.
        LevelMechanics::cardsLeft = 1;
        // The count is now 1, yet the line made for 2 cards is expected. Since the elements held
        // the marker until this call, finding the old line in all three shows that it was written
        // again and not merely left standing.
        texts->TalentCardsLeftText();
        for (pf::Text* t : {texts->talentLeft1, texts->talentLeft2, texts->talentLeft3})
            EXPECT_EQ(t->text(), cardsLeftLine) << t->object().name();
    }
}

}  // namespace
