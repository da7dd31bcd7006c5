// The talent cards' names and descriptions with the talents' current numbers, and the
// cards-left line of the talents screen.
#include <string>

#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/LevelMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"

namespace {

using LM = LevelMechanics;

// Card 7 with part "name" gives "talent.7.name".
std::string key(int card, const char* part) { return "talent." + std::to_string(card) + "." + part; }

/// The description of card n with the values it shows, in language lang.
std::string description(int n, int lang) {
    // Only card 11 has a separate touch wording; other cards use "desc" on every device.
    const bool touch = n == 11 && MobileAndTesting::isMobile;
    const std::string& f = texts::get(key(n, touch ? "descTouch" : "desc"), lang);
    using pf::NumberFormat;
    // The order of the values in each list is the order of the placeholder numbers in the table's
    // text, so swapping two values changes what all translations say.
    switch (n) {
        case 3: return NumberFormat::composite(f, {LM::rockSpawnChance, LM::totalChestMaterials});
        case 4: return NumberFormat::composite(f, {LM::totalGoldenChestMaterials});
        case 5: return NumberFormat::composite(f, {LM::skilledMinersFastChance, LM::skilledMinersDoubleChance});
        // The stored value is the factor that remains, and the text shows the part taken off: 0.9
        // reads as about 10.
        case 7: return NumberFormat::composite(f, {(1.0f - LM::blacksmithDecreaseDISPLAY) * 100.0f});
        case 8: {
            // A factor of 0.8 shows about 20. A factor of exactly 1 makes p zero, and the text
            // then shows 7 instead of 0.
            const float p = (1.0f - LM::steamSaleDiscount) * 100.0f;
            return NumberFormat::composite(f, {p == 0.0f ? 7.0f : p});
        }
        case 9:
            return NumberFormat::composite(
                f, {LM::bigMiningAreaChance, LM::inflationBurstIncrease * 100.0f, LM::bigMiningAreaTime});
        case 10: return NumberFormat::composite(f, {LM::hammerChance});
        case 11: return NumberFormat::composite(f, {LM::midasTouchChance, LM::midasTouchSpawnChance});
        case 12: return NumberFormat::composite(f, {LM::zeusChance, LM::zeusLightningAmount});
        case 13: return NumberFormat::composite(f, {LM::shapeShifterSizeIncreaseDISPLAY * 100.0f});
        case 16: return NumberFormat::composite(f, {LM::archeologistIncreaseDISPLAY * 100.0f});
        case 17: return NumberFormat::composite(f, {LM::energiDrinkChance, LM::energiDrinkTime});
        case 18: return NumberFormat::composite(f, {LM::flowerIncrease * 100.0f});
        // The remaining cards show no values. Their text skips composite, so a placeholder added
        // to such a row would appear as typed until the card gets a case here.
        default: return f;
    }
}

void write(pf::Text* t, const std::string& s) {
    if (t) t->setText(s);
}

}  // namespace

// Works through talentNameString and talentDescString, which outlive the call. With no language
// flag set they are not rebuilt, and the card receives the texts of the last build. The tooltip is
// written for any number, so it follows the card built last.
void LocalizationScript::TalentTexts(int talentNumber) {
    if (talentNumber >= 1 && talentNumber <= 20) {
        if (const int language = SetFlagLanguage(); language != 0) {
            talentNameString = texts::get(key(talentNumber, "name"), language);
            talentDescString = description(talentNumber, language);
        }
        // Cards count from 1 and the arrays from 0; the range test above keeps the index within 0
        // to 19.
        write(cardNameTexts[static_cast<std::size_t>(talentNumber - 1)], talentNameString);
        write(cardDescTexts[static_cast<std::size_t>(talentNumber - 1)], talentDescString);
    }
    write(talentName_tooltip, talentNameString);
    write(talentDesc_tooltip, talentDescString);
}

void LocalizationScript::TalentCardsLeftText() {
    const int n = LevelMechanics::cardsLeft;
    const int language = SetFlagLanguage();
    // Two cards left reads "talentCardsLeft.2". For a count outside 0 to 2, or with no flag set,
    // the line last built stays and is written again, which is an empty one if none was built yet.
    if (n >= 0 && n <= 2 && language != 0)
        talentCardsLeftString = texts::get("talentCardsLeft." + std::to_string(n), language);
    for (pf::Text* t : {talentLeft1, talentLeft2, talentLeft3}) write(t, talentCardsLeftString);
}
