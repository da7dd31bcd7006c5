// The two lines of each of the Mine's upgrade tooltips, in the current language.
#include "game/localization/LocalizationScript.h"
#include "game/progression/TheMine.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"

void LocalizationScript::TheMineTexts(bool isMineSpeed) {
    const int language = SetFlagLanguage();
    if (language == 0) return;
    auto write = [language](pf::Text* element, const char* key, pf::FormatArg value) {
        if (element) element->setText(pf::NumberFormat::composite(TextOf(key, language), {value}));
    };
    if (isMineSpeed) {
        const float t = TheMine::miningTime;
        // What the next time upgrade leaves: it takes away t / 18.
        const float upgraded = t + t / -18.0f;
        write(timeToMine, "timeToMine", t);
        write(timeToMineUpgraded, "timeToMineUpgraded", upgraded);
    } else {
        const int bars = TheMine::barsMined;
        write(materialsMined, "materialsMined", bars);
        // Wide enough for any two counts a save file can hold.
        write(materialsMinedUpgraded, "materialsMinedUpgraded",
              static_cast<long long>(bars) + TheMine::bersMinedIncrease);
    }
}
