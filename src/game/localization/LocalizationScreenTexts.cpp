// LocalizationScript::SetOtherTexts and LocalizationScript::TutText: the fixed
// labels of the start screen, the settings and reset frames, the hub and the
// tutorial frames, looked up in the text table in the current language.
#include "game/localization/LocalizationScreenTexts.h"

#include <cstring>

#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/state/MobileAndTesting.h"
#include "platform/text/Text.h"

namespace {

constexpr int kEnglish = 1;

struct TextRow {
    pf::Text* LocalizationScript::*field;
    const char* key;
};

void Write(pf::Text* element, const std::string& text) {
    if (element) element->setText(text);
}

/// The shared texts this builder also writes, when the table has them (their
/// first writer is the shared-text builder; both read the same rows).
void WriteShared(std::string& shared, const char* key, int language) {
    if (texts::has(key, kEnglish)) shared = texts::get(key, language);
}

}  // namespace

namespace localization {

const char* TutorialTextKey(const char* field, bool mobile, int language) {
    if (!mobile) return field;
    if (std::strcmp(field, "aCircle") == 0) return "aCircleMobile";
    if (std::strcmp(field, "talentCardsProvide") == 0 && language == kEnglish) return "talentCardsProvideMobile";
    return field;
}

}  // namespace localization

void LocalizationScript::SetOtherTexts() {
    musicCreditName1 = texts::get("musicCreditName1", kEnglish);
    // With no language flag set only the credit name and the results frame's
    // level-up line are written; everything else keeps what it shows.
    if (const int language = SetFlagLanguage(); language != 0) {
        yes = texts::get("yes", language);
        no = texts::get("no", language);
        WriteShared(holdToCraft, "holdToCraft", language);
        WriteShared(clickToEquip, "clickToEquip", language);
        WriteShared(startMining, "startMining", language);
        WriteShared(outOfTime, "outOfTime", language);
        static const TextRow kRows[] = {
#define LOCALIZATION_OTHER_ROW(name) {&LocalizationScript::name, #name},
            LOCALIZATION_OTHER_TEXT_FIELDS(LOCALIZATION_OTHER_ROW)
#undef LOCALIZATION_OTHER_ROW
#define LOCALIZATION_TITLE_ROW(name, key) {&LocalizationScript::name, #key},
            LOCALIZATION_TITLE_TEXT_FIELDS(LOCALIZATION_TITLE_ROW)
#undef LOCALIZATION_TITLE_ROW
        };
        for (const TextRow& r : kRows) Write(this->*r.field, texts::get(r.key, language));
        Write(resetYes, yes);
        Write(resetNo, no);
        // The prefix carries its own spacing; the name follows directly.
        Write(musicBy, texts::get("musicBy", language) + musicCreditName1);
    }
    Write(levelUpSessionDone, levelUp);
}

void LocalizationScript::TutText() {
    // With no language flag set the frames keep their texts and the OK labels
    // take the OK word as it stands.
    if (const int language = SetFlagLanguage(); language != 0) {
        ok = texts::get("ok", language);
        const bool mobile = MobileAndTesting::isMobile;
        static const TextRow kRows[] = {
#define LOCALIZATION_TUTORIAL_ROW(name) {&LocalizationScript::name, #name},
            LOCALIZATION_TUTORIAL_TEXT_FIELDS(LOCALIZATION_TUTORIAL_ROW)
#undef LOCALIZATION_TUTORIAL_ROW
        };
        for (const TextRow& r : kRows)
            Write(this->*r.field, texts::get(localization::TutorialTextKey(r.key, mobile, language), language));
    }
    static pf::Text* LocalizationScript::* const kOkLabels[] = {
#define LOCALIZATION_TUTORIAL_OK(name) &LocalizationScript::name,
        LOCALIZATION_TUTORIAL_OK_FIELDS(LOCALIZATION_TUTORIAL_OK)
#undef LOCALIZATION_TUTORIAL_OK
    };
    for (pf::Text* LocalizationScript::*label : kOkLabels) Write(this->*label, ok);
}
