// The screens' fixed labels and the tutorial texts in the current language:
// the reset's answer words, the music credit line, the touch forms of the two
// tutorial texts and the OK labels.
#include <gtest/gtest.h>

#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "support/TestEnv.h"

namespace {

class ScreenTextsTest : public testenv::EngineTest {
protected:
    ScreenTextsTest() {
        auto& o = scene().create("LocalizationScript");
        texts = &o.addComponent<LocalizationScript>();
        // Every element the builders write, each with a text of its own.
        auto wire = [&](pf::Text*& field, const char* name) { field = &scene().create(name).addComponent<pf::Text>(); };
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
        LocalizationScript::SetSharedTextsEnglish();
    }
    ~ScreenTextsTest() override {
        LocalizationScript::languageChosen = 0;
        MobileAndTesting::isMobile = true;
    }
    LocalizationScript* texts = nullptr;
};

TEST_F(ScreenTextsTest, LabelsComeInTheChosenLanguageWithTheAnswerWordsAndTheCreditLine) {
    struct Case {
        int language;
        const char* play;
        const char* yes;
        const char* no;
        const char* musicBy;
        const char* runButton;
    };
    // English before any choice; French and Chinese rows as the game ships them.
    const Case cases[] = {
        {0, "Play", "YES", "NO", "Music by: Quenbrisk", "Delvmoor!"},
        {1, "Play", "YES", "NO", "Music by: Quenbrisk", "Delvmoor!"},
        {2, nullptr, "OUI", nullptr, "Musique par : Quenbrisk", "ALLER MINER !"},
        {11, nullptr, nullptr, "否", "音乐: Quenbrisk", "开始挖矿！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LocalizationScript::languageChosen = c.language;
        LocalizationScript::levelUp = "LEVEL UP!";
        texts->SetOtherTexts();
        if (c.play) {
            EXPECT_EQ(texts->playText->text(), c.play);
        }
        if (c.yes) {
            EXPECT_EQ(LocalizationScript::yes, c.yes);
        }
        if (c.no) {
            EXPECT_EQ(LocalizationScript::no, c.no);
        }
        EXPECT_EQ(texts->resetYes->text(), LocalizationScript::yes);
        EXPECT_EQ(texts->resetNo->text(), LocalizationScript::no);
        EXPECT_EQ(texts->musicBy->text(), c.musicBy);
        EXPECT_EQ(LocalizationScript::musicCreditName1, "Quenbrisk");
        EXPECT_EQ(texts->delvmoor_MainMenu->text(), c.runButton);
        EXPECT_EQ(texts->levelUpSessionDone->text(), "LEVEL UP!");
        EXPECT_EQ(texts->skillTreeTitle->text(), texts->skillTree->text()) << "the screen's title is its tab's";
    }
    EXPECT_EQ(LocalizationScript::startMining, texts::get("startMining", 11)) << "a shared text of the screen texts";
}

TEST_F(ScreenTextsTest, TouchFormsOfTheTutorialTextsAndTheOkLabels) {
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
        LocalizationScript::languageChosen = c.language;
        MobileAndTesting::isMobile = c.mobile;
        texts->TutText();
        if (c.aCircleStart) {
            EXPECT_EQ(texts->aCircle->text().rfind(c.aCircleStart, 0), 0u) << texts->aCircle->text();
        }
        if (c.talentCardsHas) {
            EXPECT_NE(texts->talentCardsProvide->text().find(c.talentCardsHas), std::string::npos)
                << texts->talentCardsProvide->text();
        }
        EXPECT_EQ(LocalizationScript::ok, c.ok);
#define CHECK_OK(name) EXPECT_EQ(texts->name->text(), c.ok) << #name;
        LOCALIZATION_TUTORIAL_OK_FIELDS(CHECK_OK)
#undef CHECK_OK
    }
    LocalizationScript::languageChosen = 1;
    texts->TutText();
    EXPECT_EQ(texts->welcomeTo->text(), "Welcome to Delvmoor!");
    EXPECT_EQ(texts->oresWillBe->text().substr(0, 10), "Ores will ");
}

}  // namespace
