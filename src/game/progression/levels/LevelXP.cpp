// Experience, the level curve, talent points per level-up, the level-up banner and
// the texts of the talents screen.
#include <algorithm>
#include <string>

#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/achievements/Achievements.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/FormatNumbers.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"

namespace {

using pf::setShown;
using pf::setText;

}  // namespace

// Gives the factor by which LevelUp multiplies the previous requirement. Level 2 uses 1.7; from
// level 3 on it falls by 0.024 per step, newLevel - 1 steps in all, so level 3 gives 1.7 - 0.048 =
// 1.652. The floor of 1.075 is reached at level 28.
float LevelMechanics::LevelCurveFactor(int newLevel) {
    float b = 1.7f;
    if (newLevel < 3) return b;
    // The factor stops falling at its floor, so a high level costs no more steps.
    for (int i = 0; i < newLevel - 1 && b > 1.075f; ++i) b = std::max(b - 0.024f, 1.075f);
    return b;
}

// Experience is shown times 100, so a requirement of 1.7 reads as 170. With a slider the numbers
// come from it, so it has to be updated before this is called; without one the value is capped at
// the requirement.
std::string LevelMechanics::BarLine() const {
    const float max = xpSlider ? xpSlider->maxValue() : xpNeedForNextLvl;
    const float value = xpSlider ? xpSlider->value() : std::min(currentXP, max);
    return pf::compose(texts::get("xpBarLine", std::max(1, LocalizationScript::SetFlagLanguage())),
                       FormatNumbers::FormatPoints(static_cast<double>(value * 100.0f)),
                       FormatNumbers::FormatPoints(static_cast<double>(max * 100.0f)));
}

void LevelMechanics::GiveXP() {
    const int a = pf::Random::range(0, 100);
    // The two chances add up as percentage points: 10 and 5 double the gain for rolls of 0 to 14.
    // The comparison is strict, so a chance of zero never doubles.
    const bool doubled = SkillTree::doubleXpAndGoldChance + SetRockScreen::potionDoubleChance_increase >
                         static_cast<float>(a);
    float g = xpFromRock;
    // Flowers and potion share one bracket, so they add instead of multiplying: 10 flowers at 0.01
    // and a potion of 0.5 give a factor of 1.6, not 1.65.
    const float flowers = flowerIncrease * static_cast<float>(SetRockScreen::flowersOnScreen);
    if (springSeason_chosen)
        g = g * (SetRockScreen::isPotionXp ? 1.0f + flowers + SetRockScreen::potionXp_increase : 1.0f + flowers);
    else if (SetRockScreen::isPotionXp)
        g = g * (1.0f + SetRockScreen::potionXp_increase);
    if (doubled) {
        g = 2.0f * g;
        ++AllStats::doubleXPGained;
    } else if (Artifacts::purpleRing_found) {
        // The ring's roll only comes when the double roll failed: the two never stack.
        const float r = pf::Random::range(0.0f, 100.0f);
        // The bonuses scale the ring's chance, not its reward: with 0.2 and 0.1 a ring chance of 5
        // becomes 6.5 percent.
        if (r < (1.0f + archeologistIncrease + Artifacts::runeImproveAll) * Artifacts::purpleRingChance) g = 2.0f * g;
    }
    if (xpSlider) xpSlider->setValueWithoutNotify(xpSlider->value() + g);
    xpThisRound += g;
    currentXP += g;
    AllStats::experienceGained += g;
    // Runs before the text is set, so after a level-up the line already shows the emptied bar and
    // the new requirement.
    if (currentXP >= xpNeedForNextLvl) LevelUp();
    setText(needToReachText, BarLine());
}

void LevelMechanics::LevelUp() {
    if (!Tutorial::pressedOkTalent && tutorialScript) tutorialScript->SetTutorial(2);
    play("LevelUp");
    ++AllStats::totalLevelUps;
    // What is gained beyond the requirement is not carried over: one gain, one level at most.
    currentXP = 0;
    // Raised before the achievement check and the curve below, which both have to see the new
    // level.
    ++level;
    Achievements::CheckAch();
    setText(levelText, std::to_string(level));
    // The requirement builds on the one before it, so this may run only once per level. Starting
    // from 1.0, level 2 needs 1.7 and level 3 needs 1.7 * 1.652, about 2.81.
    xpNeedForNextLvl = LevelCurveFactor(level) * xpNeedForNextLvl;
    if (xpSlider) {
        xpSlider->setRange(0, xpNeedForNextLvl);
        xpSlider->setValueWithoutNotify(0);
    }

    ++totalTalentPoints;
    int granted = 1;
    didLevelUp = true;
    // The three purchases share one counter. With extraTalentPointPerLevel at 3, every third
    // level-up gives a second point and starts the count over; comparing with >= still pays when
    // the threshold has dropped below the count.
    if (SkillTree::talentPointsPerXlevel_1_purchased || SkillTree::talentPointsPerXlevel_2_purchased ||
        SkillTree::talentPointsPerXlevel_3_purchased) {
        ++extraTalentPointPerLevelCOUNT;
        if (extraTalentPointPerLevelCOUNT >= SkillTree::extraTalentPointPerLevel) {
            ++totalTalentPoints;
            granted = 2;
            extraTalentPointPerLevelCOUNT = 0;
        }
    }
    // The book keeps its own count of five level-ups, so both extras can fall on the same level
    // and granted then reaches 3.
    if (Artifacts::book_found) {
        ++extraTalentPointBOOK;
        if (extraTalentPointBOOK >= 5) {
            ++totalTalentPoints;
            ++granted;
            extraTalentPointBOOK = 0;
        }
    }
    didLevelUpTotalTalentPoints = granted;

    if (levelUpAnim) {
        pf::SceneObject& banner = levelUpAnim->object();
        if (auto* t = banner.getComponentInChildren<pf::Text>())
            t->setText(LocalizationScript::levelUp + " <color=purple>+" + std::to_string(granted));
        banner.setActive(true);
        levelUpAnim->playFromStart(levelUpAnim->defaultClip);
        startRoutine(SetLevelAnimOff());
    }
    setText(talentScreen_talentPoints, pf::NumberFormat::fixed(static_cast<double>(totalTalentPoints), 0));
}

pf::Routine LevelMechanics::SetLevelAnimOff() {
    co_await pf::Wait{2.08f};
    if (levelUpAnim) levelUpAnim->object().setActive(false);
}

// Rebuilds the texts and the bar from the stored state, so it also serves after a reset or a
// chosen card.
void LevelMechanics::SetTalentTexts() {
    setText(talentLevelText, LocalizationScript::talentLevel + " " + std::to_string(talentLevel));
    // Counted wide: the product of two ints must not overflow for any loaded level.
    const float d = (static_cast<float>(static_cast<long long>(talentLevel) * talentLevelHpIncrease) + 10.0f) -
                    static_cast<float>(talentLevelHpIncrease);
    std::string durability;
    if (Artifacts::horn_found) {
        const float h = Artifacts::hornRockDecrease;
        // Each bonus takes a share of the horn's own decrease. With h = 0.1, 0.2 from the talent
        // and 0.5 from the rune, f is 1 - 0.1 - 0.02 - 0.05 = 0.83, and a durability of 19 shows
        // as 15.77.
        float f = 1.0f - h;
        if (archaeologist_chosen) f = f - h * archeologistIncreaseDISPLAY;
        if (Artifacts::rune_found) f = f - h * Artifacts::runeImproveAll;
        durability = pf::NumberFormat::fixed(d * f, 2);
    } else {
        durability = pf::NumberFormat::fixed(d, 0);
    }
    setText(rockDurabilityTooltipText, "= " + durability + " " + LocalizationScript::durability);
    if (xpSlider) {
        // The range goes first, so the value is set against the current requirement and not an
        // older maximum.
        xpSlider->setRange(0, xpNeedForNextLvl);
        xpSlider->setValueWithoutNotify(currentXP);
    }
    setText(needToReachText, BarLine());
    setText(levelText, std::to_string(level));
    setText(talentScreen_talentPoints, pf::NumberFormat::fixed(static_cast<double>(totalTalentPoints), 0));
}

void LevelMechanics::OpenTalenTooltip() {
    // On a desktop the call does nothing, not even the click sound.
    if (!MobileAndTesting::isMobile) return;
    play("UI_Click1");
    if (talentTooltip) {
        talentTooltip->setLocalScale({2.1f, 2.1f, 0});
        talentTooltip->setLocalPosition({0, 45, 0});
    }
    for (pf::SceneObject* o : {talentDark, talentTooltip, closeTalentBtn}) setShown(o, true);
}

// Hides the same three objects the opening shows, on any device; the two lists have to stay alike.
void LevelMechanics::CloseTalentTooltip() {
    play("UI_Click1");
    for (pf::SceneObject* o : {talentDark, talentTooltip, closeTalentBtn}) setShown(o, false);
}

// Works like OpenTalenTooltip, with its own dark background, tooltip and close button.
void LevelMechanics::OpenTalentLevelTooltip() {
    if (!MobileAndTesting::isMobile) return;
    play("UI_Click1");
    if (talentLevelTooltip) {
        talentLevelTooltip->setLocalScale({2.1f, 2.1f, 0});
        talentLevelTooltip->setLocalPosition({0, 45, 0});
    }
    for (pf::SceneObject* o : {talentLevelDark, talentLevelTooltip, closeTalentLevelTooltip}) setShown(o, true);
}

void LevelMechanics::CloseTalentLevelTooltip() {
    play("UI_Click1");
    for (pf::SceneObject* o : {talentLevelDark, talentLevelTooltip, closeTalentLevelTooltip}) setShown(o, false);
}
