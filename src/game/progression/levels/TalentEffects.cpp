// What the talents do when chosen and at start-up, the three talents that act by
// chance every second of a run (inflate burst, Zeus volley, energy drink), and the
// sign buff that helps the Mine.
#include <string>

#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/state/AllStats.h"
#include "game/state/Metals.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"

namespace {

using pf::setShown;

// The values are the talent numbers ApplyTalent switches on. Numbers without a name here, such as
// 10 and 11, fall through to its default branch, which does nothing.
enum Talent : int {
    kEfficientBlacksmith = 6,
    kItsASign = 7,
    kSteamSale = 8,
    kBigMiningArea = 9,
    kZeus = 12,
    kShapeShifter = 13,
    kXMarksTheSpor = 14,
    kExplorer = 15,
    kArchaeologist = 16,
    kEnergiDrinker = 17,
};

}  // namespace

// With atChoice true the talent has just been picked; with false it is applied again at start-up.
// Plain assignments give the same result both times, but each call for a routine talent starts
// another endless loop, so one call per talent and session is enough.
void LevelMechanics::ApplyTalent(int n, bool atChoice) {
    switch (n) {
        case kEfficientBlacksmith: blacksmithDecrease = blacksmithDecreaseDISPLAY; break;
        case kItsASign:
            setShown(sign, true);
            startRoutine(ChangeSignBuff());
            break;
        case kSteamSale:
            // Set before the price call below, so the discount is in place when the prices are
            // computed.
            steamSaleDiscount = 0.93f;
            // At start-up the tree computes its prices itself, after this.
            if (atChoice) SkillTree::SkillTreePrices();
            break;
        case kBigMiningArea: startRoutine(ChanceToIncreaseMiningErea()); break;
        case kZeus: startRoutine(StartZeus()); break;
        case kShapeShifter: shapeShifterSizeIncrease = shapeShifterSizeIncreaseDISPLAY; break;
        case kXMarksTheSpor:
        case kExplorer:
            // At start-up the artifacts compute their chances themselves, after this.
            if (atChoice) Artifacts::SetArtifactChances();
            break;
        case kArchaeologist: {
            const float d = archeologistIncreaseDISPLAY;
            archeologistIncrease = d;
            // The one-off tree changes live on in the tree's saved values: only the choice makes them.
            if (atChoice) {
                // With d = 5 the strength rises by 0.1, the mine time falls by 0.1 and each
                // metal's full chance is multiplied by 1.15. These build on the current values, so
                // a repeat would stack.
                SkillTree::improvedPickaxeStrength += d * 0.02f;
                SkillTree::reducePickaxeMineTime -= d * 0.02f;
                for (const MetalRow& m : metalSheet()) *m.fullChance = *m.fullChance * (1.0f + d * 0.03f);
            }
            break;
        }
        case kEnergiDrinker: startRoutine(ChanceToDrinkEnergiDRink()); break;
        default: break;
    }
}

pf::Routine LevelMechanics::ChanceToIncreaseMiningErea() {
    for (;;) {
        co_await pf::Wait{1.0f};
        if (!bigMiningArea_chosen || !SetRockScreen::isInMiningSession) continue;
        const int a = pf::Random::range(0, 100);
        // A chance of 5 passes on rolls 0 to 4. While the area is already doubled a passing roll
        // is ignored, so bursts neither overlap nor extend each other.
        if (bigMiningAreaChance > static_cast<float>(a) && !isDoubleAreaSize) {
            ++AllStats::inflateBurstTriggers;
            isDoubleAreaSize = true;
            // The timer is a routine of its own, so this loop keeps ticking while the burst lasts.
            startRoutine(DoubleSizeCooldown());
        }
    }
}

pf::Routine LevelMechanics::DoubleSizeCooldown() {
    co_await pf::Wait{bigMiningAreaTime};
    isDoubleAreaSize = false;
}

// The volley runs inside the loop, so no new roll happens until its last strike is done. Ten
// strikes take between 0.5 and 1 second, and the usual one-second wait follows.
pf::Routine LevelMechanics::StartZeus() {
    for (;;) {
        co_await pf::Wait{1.0f};
        if (zeus_chosen && SetRockScreen::isInMiningSession) {
            const int a = pf::Random::range(0, 100);
            if (a < zeusChance && !isZeusActive) {
                ++AllStats::zeusTriggers;
                for (int strike = 0; strike < zeusLightningAmount; ++strike) {
                    isZeusActive = true;
                    const int kind = pf::Random::range(0, 2);
                    if (spawnProjectilesScript) spawnProjectilesScript->SelectRandomActiveRock(kind == 1 ? 6 : 2);
                    co_await pf::Wait{pf::Random::range(0.05f, 0.1f)};
                }
            }
        }
        // Reached on every tick, whether or not a volley ran, so the flag drops right after the
        // pause of the last strike.
        isZeusActive = false;
    }
}

// The loop sleeps through the whole drink, so drinks cannot overlap: with energiDrinkTime at 10
// the next roll comes about 11 seconds after the drink began. HandMechanics::Mine halves its pause
// while isEnergiDrinkActive is set.
pf::Routine LevelMechanics::ChanceToDrinkEnergiDRink() {
    for (;;) {
        co_await pf::Wait{1.0f};
        if (energiDrinker_chosen && SetRockScreen::isInMiningSession) {
            const int a = pf::Random::range(0, 100);
            if (a < energiDrinkChance && !isEnergiDrinkActive) {
                ++AllStats::energiDrinksDrank;
                setShown(energiDrinkTopRight, true);
                isEnergiDrinkActive = true;
                co_await pf::Wait{static_cast<float>(energiDrinkTime)};
            }
        }
        isEnergiDrinkActive = false;
        setShown(energiDrinkTopRight, false);
    }
}

pf::Routine LevelMechanics::ChangeSignBuff() {
    for (;;) {
        // Flags and amounts are cleared first, so just one buff is on after the switch.
        // SetSignText relies on that, since it shows the first flag it finds set.
        isSignFasterMine = isSignMineMoreMaterials = isSignDoubleMaterialsChance = isSignChanceToMine3XFaster = false;
        signFasterMineAmount = 0;
        signMine3XFasterChance = 0;
        signMoreMaterialsAmount = 0;
        signDoubleMaterialsChance = 0;
        int k = 0;
        // Draws again until the buff differs from the last one, kept in signBuff: after 2 only 1,
        // 3 or 4 can follow.
        do k = pf::Random::range(1, 5);
        while (k == signBuff);
        signBuff = k;
        switch (k) {
            case 1:
                isSignFasterMine = true;
                // This amount is a fraction, 0.04 to 0.07, unlike the chance in the last case,
                // which is already in percent.
                signFasterMineAmount = pf::Random::range(0.04f, 0.07f);
                break;
            case 2:
                isSignMineMoreMaterials = true;
                // The integer range leaves out its upper end, so this gives 4 to 8.
                signMoreMaterialsAmount = pf::Random::range(4, 9);
                break;
            case 3:
                isSignDoubleMaterialsChance = true;
                signDoubleMaterialsChance = pf::Random::range(4, 8);
                break;
            default:
                isSignChanceToMine3XFaster = true;
                signMine3XFasterChance = pf::Random::range(4.0f, 8.0f);
                break;
        }
        SetSignText();
        co_await pf::Wait{300.0f};
    }
}

void LevelMechanics::SetSignText() {
    // The language whose flag is set; with none the sentence stays as it is.
    const int lang = LocalizationScript::SetFlagLanguage();
    if (!signBuffText || lang == 0) return;
    auto t = [lang](const char* key) { return texts::get(key, lang); };
    // Only this amount is scaled for display: 0.05 reads as 5. The other three go into their
    // sentences unchanged.
    if (isSignFasterMine)
        signBuffText->setText(pf::NumberFormat::composite(t("sign.faster"), {signFasterMineAmount * 100.0f}));
    else if (isSignMineMoreMaterials)
        signBuffText->setText(pf::NumberFormat::composite(t("sign.moreBars"), {signMoreMaterialsAmount}));
    else if (isSignDoubleMaterialsChance)
        signBuffText->setText(pf::NumberFormat::composite(t("sign.doubleBars"), {signDoubleMaterialsChance}));
    else if (isSignChanceToMine3XFaster)
        signBuffText->setText(pf::NumberFormat::composite(t("sign.threeTimesFaster"), {signMine3XFasterChance}));
}
