#include "game/localization/LocalizationScript.h"

const std::array<LocalizationScript::SharedText, 42>& LocalizationScript::SharedTexts() {
    static const std::array<SharedText, 42> texts{{
#define LOCALIZATION_TEXT_ROW(name, english) {&LocalizationScript::name, english},
        LOCALIZATION_SHARED_TEXTS(LOCALIZATION_TEXT_ROW)
#undef LOCALIZATION_TEXT_ROW
    }};
    return texts;
}

void LocalizationScript::SetSharedTextsEnglish() {
    for (const SharedText& t : SharedTexts()) *t.field = t.english;
}
