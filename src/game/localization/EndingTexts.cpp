// LocalizationScript::EndingTexts: the finale's craft button and the credits.
#include "game/localization/LocalizationScript.h"
#include "platform/text/Text.h"

namespace {

void write(pf::Text* element, const std::string& text) {
    if (element) element->setText(text);
}

}  // namespace

void LocalizationScript::EndingTexts() {
    const int language = SetFlagLanguage();
    if (language == 0) return;
#define LOCALIZATION_WRITE_ENDING(field) write(field, TextOf(#field, language));
    LOCALIZATION_ENDING_TEXTS(LOCALIZATION_WRITE_ENDING)
    LOCALIZATION_CREDITS_TEAM_TEXTS(LOCALIZATION_WRITE_ENDING)
#undef LOCALIZATION_WRITE_ENDING
    // The table holds the music line's prefix; the composer's name is read now.
    write(musicByEnd, TextOf("musicByEnd", language) + musicCreditName1);
}
