/*
 * Holds the chosen language as one set flag out of a group of static flags and rewrites the game's
 * texts from it. On creation a valid stored choice, or else the region, gives languageChosen;
 * ChooseLanguage turns that into a flag, a shown flag object and a stored setting, then runs the
 * text builders. The builders don't read languageChosen: they ask SetFlagLanguage, so the flag has
 * to be set before they run. Texts come from the text table by key, and the shared ones stay in
 * static strings for other code to read.
 */
#include "game/localization/LocalizationScript.h"

#include "game/Scripts/Audio/AudioManager.h"
#include "game/localization/TextTable.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "platform/Application.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"

namespace {

constexpr const char* kLanguageKey = "language";

void write(pf::Text* element, const std::string& text) {
    if (element) element->setText(text);
}

}  // namespace

// The array is built once, with each key spelled from the member's own name. Its size must match
// the row list: an extra row fails to compile, and a missing one leaves a null field pointer that
// the loops over it would dereference.
const std::array<LocalizationScript::SharedText, 42>& LocalizationScript::SharedTexts() {
    static const std::array<SharedText, 42> texts{{
#define LOCALIZATION_TEXT_ROW(name, byNoChangeStrings) {&LocalizationScript::name, #name, byNoChangeStrings},
        LOCALIZATION_SHARED_TEXTS(LOCALIZATION_TEXT_ROW)
#undef LOCALIZATION_TEXT_ROW
    }};
    return texts;
}

// Ignores byNoChangeStrings, so the four rows that NoChangeStrings skips are filled too; flags and
// labels stay untouched.
void LocalizationScript::SetSharedTextsEnglish() {
    for (const SharedText& t : SharedTexts()) *t.field = texts::get(t.key, static_cast<int>(Language::English));
}

// The index == 0 test makes the first set flag in list order win.
int LocalizationScript::SetFlagLanguage() {
    int index = 0;
#define LOCALIZATION_TEST_FLAG(e, code, name, flag, flagObject) \
    if (index == 0 && flag) index = static_cast<int>(Language::e);
    DELVMOOR_LANGUAGES(LOCALIZATION_TEST_FLAG)
#undef LOCALIZATION_TEST_FLAG
    return index;
}

const std::string& LocalizationScript::TextOf(std::string_view key, int language) {
    return texts::get(key, language);
}

// Null comes back for None, for a number outside the list and for a flag object that isn't wired,
// so callers test the result.
pf::SceneObject* LocalizationScript::FlagObject(int language) const {
    switch (static_cast<Language>(language)) {
#define LOCALIZATION_FLAG_CASE(e, code, name, flag, flagObject) \
    case Language::e:                                           \
        return flagObject;
        DELVMOOR_LANGUAGES(LOCALIZATION_FLAG_CASE)
#undef LOCALIZATION_FLAG_CASE
    case Language::None:
        break;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the choice

void LocalizationScript::onCreate() {
    languageChosen = pf::Settings::getInt(kLanguageKey, 0);
    // A stored value outside the eleven languages would leave every text empty
    // for good: it counts as no choice, so the region decides and is stored.
    if (pf::Settings::hasKey(kLanguageKey) && languages::isValid(languageChosen)) {
        ChooseLanguage(false);
        return;
    }
    // No region (C, POSIX, a neutral culture) gives an empty name: English.
    SetLanguageByRegion(pf::Application::regionCode());
}

// Passing false matters: true would step on to the language after the region's and play the click
// sound. A valid result is stored, so the next start no longer asks the region.
void LocalizationScript::SetLanguageByRegion(const std::string& regionName) {
    languageChosen = languages::languageOfRegion(regionName);
    ChooseLanguage(false);
}

void LocalizationScript::ChooseLanguage(bool changeLanguage) {
    // Everything is hidden and cleared first because SetFlagLanguage takes the first set flag it
    // meets; an old one left standing could hide the new choice.
    for (int i = 1; i <= languages::kCount; ++i)
        if (pf::SceneObject* o = FlagObject(i)) o->setActive(false);
#define LOCALIZATION_CLEAR_FLAG(e, code, name, flag, flagObject) flag = false;
    DELVMOOR_LANGUAGES(LOCALIZATION_CLEAR_FLAG)
#undef LOCALIZATION_CLEAR_FLAG

    if (changeLanguage) {
        ++languageChosen;
        if (audioManager) audioManager->Play("UI_Click1");
    }
    // Stepping past the last language wraps round: with eleven, 11 becomes 12, which turns into
    // English.
    if (languageChosen == languages::kCount + 1) languageChosen = static_cast<int>(Language::English);

    // An invalid number sets no flag and stores nothing, yet the refresh below still runs, and
    // builders that find no flag keep their old texts.
    if (languages::isValid(languageChosen)) {
        switch (static_cast<Language>(languageChosen)) {
#define LOCALIZATION_SET_FLAG(e, code, name, flag, flagObject) \
    case Language::e:                                          \
        flag = true;                                           \
        break;
            DELVMOOR_LANGUAGES(LOCALIZATION_SET_FLAG)
#undef LOCALIZATION_SET_FLAG
        case Language::None:
            break;
        }
        // Listeners run when the new flag is already set but the texts are not yet rebuilt, so a
        // listener that reads a shared text here still gets the previous language.
        if (pf::SceneObject* o = FlagObject(languageChosen)) {
            o->setActive(true);
            // The flag's listeners (the settings frame's copy) follow the choice.
            if (pf::Button* b = o->getComponent<pf::Button>()) b->onClick.invoke();
        }
        pf::Settings::setInt(kLanguageKey, languageChosen);
    }
    RefreshAllTexts();
}

void LocalizationScript::RefreshAllTexts() {
    // Later builders read what earlier ones wrote (the level-up text, the
    // pickaxe names, the composer's name, the anvil hints): keep the order.
    NoChangeStrings();
    if (levelScript) {
        levelScript->SetSignText();
        levelScript->SetTalentTexts();
    }
    // Card 0 only copies the last built texts into the tooltip; 1 to 20 build the cards. The
    // tooltip ends up with card 20's texts until something calls TalentTexts again.
    for (int card = 0; card <= 20; ++card) TalentTexts(card);
    SetOtherTexts();
    TutText();
    EndingTexts();
    StatsText();
    TalentCardsLeftText();
    // Then the Mine's two tooltip texts.
    TheMineTexts(true);
    TheMineTexts(false);
    if (theAnvilScript) {
        theAnvilScript->CheckSkin();
        theAnvilScript->CheckPickaxes();
        theAnvilScript->CheckPickaxeName();
    }
}

// ---------------------------------------------------------------- builders

void LocalizationScript::NoChangeStrings() {
    const int language = SetFlagLanguage();
    if (language != 0) {
        // Rows marked false are left for the screen texts, which run later in the refresh.
        for (const SharedText& t : SharedTexts())
            if (t.byNoChangeStrings) *t.field = TextOf(t.key, language);
#define LOCALIZATION_WRITE_LABEL(field) write(field, TextOf(#field, language));
        LOCALIZATION_FIXED_LABELS(LOCALIZATION_WRITE_LABEL)
#undef LOCALIZATION_WRITE_LABEL
    }
// Has to follow the loop above, which renews closeString. Without a set flag the labels get
// whatever closeString already holds.
#define LOCALIZATION_WRITE_CLOSE(field) write(field, closeString);
    LOCALIZATION_CLOSE_LABELS(LOCALIZATION_WRITE_CLOSE)
#undef LOCALIZATION_WRITE_CLOSE
}

void LocalizationScript::StatsText() {
    const int language = SetFlagLanguage();
    if (language == 0) return;
// The key is the member's name, not the second column: the row (totalRocksMined, totalRockMined)
// looks up "totalRocksMined".
#define LOCALIZATION_WRITE_STAT(field, ...) write(field, TextOf(#field, language));
    LOCALIZATION_STATS_HEADINGS(LOCALIZATION_WRITE_STAT)
    LOCALIZATION_STATS_LABELS(LOCALIZATION_WRITE_STAT)
#undef LOCALIZATION_WRITE_STAT
}
