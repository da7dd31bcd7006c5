// Every reference the scene's controllers hold is set once the game scene is
// built and has run its first frames, in both configurations: a renamed or
// forgotten object shows up here by name instead of as a silent null at play.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/SpawnRocks.h"
#include "game/run/TimeIsUpFrame.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/SceneLookup.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

// One reference of a controller: its name and how many of its targets are
// missing (a single pointer, or each entry of an array or list of them).
template <class C>
struct RefRow {
    const char* name;
    std::function<int(const C&)> missing;
};

template <class C, class T>
RefRow<C> ref(const char* name, T* C::*member) {
    return {name, [member](const C& c) { return c.*member ? 0 : 1; }};
}
template <class C, class T, std::size_t N>
RefRow<C> ref(const char* name, std::array<T*, N> C::*member) {
    return {name, [member](const C& c) {
                int n = 0;
                for (T* p : c.*member) n += p ? 0 : 1;
                return n;
            }};
}
template <class C, class T>
RefRow<C> ref(const char* name, std::vector<T*> C::*member) {
    return {name, [member](const C& c) {
                int n = (c.*member).empty() ? 1 : 0;
                for (T* p : c.*member) n += p ? 0 : 1;
                return n;
            }};
}
/// An array whose first entries have no object by design (gold is always shown).
template <class C, class T, std::size_t N>
RefRow<C> refFrom(const char* name, std::array<T*, N> C::*member, std::size_t first) {
    return {name, [member, first](const C& c) {
                int n = 0;
                for (std::size_t i = first; i < N; ++i) n += (c.*member)[i] ? 0 : 1;
                return n;
            }};
}
#define REF(C, m) ref(#m, &C::m)
#define REF_FROM(C, m, first) refFrom(#m, &C::m, first)

// References the scene does not set yet: their controllers skip them while
// null. A reference leaves this list once its object is built.
const std::set<std::string> kNotBuiltYet = {
    // The hub's talents unlock: the talents screen keeps its own unlock parent and locked cards.
    "MainMenu.unlockTalentsBtn", "MainMenu.totalTalentPointsFrame", "MainMenu.unlockedTalentsParet",
    "MainMenu.lockedTalent1", "MainMenu.lockedTalent2", "MainMenu.lockedTalent3",
    // The tree's tooltip animation and purchase particle.
    "SkillTree.particleSkillTree", "SkillTree.skillTreeTooltipAnim",
    // Plays through AudioManager::Instance when unset.
    "TheEnding.audioManager",
};

const RefRow<SetRockScreen> kSetRockScreenRefs[] = {
    REF(SetRockScreen, tileRow), REF(SetRockScreen, rockParent), REF(SetRockScreen, originalRockParent),
    REF(SetRockScreen, circleObject), REF(SetRockScreen, transitionBlock), REF(SetRockScreen, mainMenu),
    REF(SetRockScreen, backgroundDark), REF(SetRockScreen, dustParticleParent), REF(SetRockScreen, timeIsUpFrame),
    REF(SetRockScreen, handCollider), REF(SetRockScreen, handCollider_actualCollider),
    REF(SetRockScreen, hexagonCollider_actualCollider), REF(SetRockScreen, squareCollider_actualCollider),
    REF(SetRockScreen, normalCursorHand), REF(SetRockScreen, goldenHand), REF(SetRockScreen, mainCamera),
    REF(SetRockScreen, timerText), REF(SetRockScreen, textFrameAnim), REF(SetRockScreen, textFrameText),
    REF(SetRockScreen, copperOreFrame), REF(SetRockScreen, ironOreFrame), REF(SetRockScreen, cobaltOreFrame),
    REF(SetRockScreen, uraniumOre_frame), REF(SetRockScreen, ismiumOre_frame), REF(SetRockScreen, iridiumOre_frame),
    REF(SetRockScreen, painiteOre_frame), REF(SetRockScreen, tiles), REF(SetRockScreen, xpFrame),
    REF(SetRockScreen, timeFrame), REF(SetRockScreen, materialFrame), REF(SetRockScreen, potionsFrame),
    REF(SetRockScreen, endSessionBtn), REF(SetRockScreen, bigRock), REF(SetRockScreen, bigRockTiles),
    REF(SetRockScreen, circleColl), REF(SetRockScreen, squareColl), REF(SetRockScreen, hexagonColl),
    REF(SetRockScreen, circleNormal), REF(SetRockScreen, circleGold), REF(SetRockScreen, hexagonNormal),
    REF(SetRockScreen, hexagonGold), REF(SetRockScreen, squareNormal), REF(SetRockScreen, squareGold),
    REF(SetRockScreen, potion_materialsWorthMore), REF(SetRockScreen, potion_xp),
    REF(SetRockScreen, potion_pickaxeStats), REF(SetRockScreen, potion_doubleMaterialAndXPChance),
    REF(SetRockScreen, flowers), REF(SetRockScreen, originalFLowerParent), REF(SetRockScreen, totalFlowersObject),
    REF(SetRockScreen, totalFlowersText), REF(SetRockScreen, campfire), REF(SetRockScreen, allArtifactsParent),
    REF(SetRockScreen, audioManager), REF(SetRockScreen, goldAndOreScript),
    REF(SetRockScreen, spawnProjectilesScript), REF(SetRockScreen, spawnRocksScript),
    REF(SetRockScreen, timeIsUpFrameScript), REF(SetRockScreen, endingScript), REF(SetRockScreen, mainMenuScript),
    REF(SetRockScreen, anvilScript), REF(SetRockScreen, artifactsScript),
};
const RefRow<TimeIsUpFrame> kTimeIsUpFrameRefs[] = {
    REF(TimeIsUpFrame, timeIsUpFrame), REF(TimeIsUpFrame, timeIsUpAnimFrame),
    REF(TimeIsUpFrame, miningSessionDoneText), REF(TimeIsUpFrame, upgradeButton),
    REF(TimeIsUpFrame, keepMiningButton), REF(TimeIsUpFrame, resourcesGatheredText),
    REF(TimeIsUpFrame, resourcesCraftedText), REF(TimeIsUpFrame, totalResourcesText),
    REF(TimeIsUpFrame, resourcesGathered_parent), REF(TimeIsUpFrame, resourcesCrafted_parent),
    REF(TimeIsUpFrame, totalResources_parent), REF(TimeIsUpFrame, chunksMined), REF(TimeIsUpFrame, barsCrafted),
    REF(TimeIsUpFrame, barsOwned), REF(TimeIsUpFrame, xpGathereredText), REF(TimeIsUpFrame, xpParent),
    REF(TimeIsUpFrame, xpGainedThisRound_text), REF(TimeIsUpFrame, levelUpText),
    REF(TimeIsUpFrame, didLevelUpTalentPointsParent), REF(TimeIsUpFrame, levelUpTalentPoints),
    REF(TimeIsUpFrame, D100), REF(TimeIsUpFrame, D100text), REF(TimeIsUpFrame, goldAndOreScript),
    REF(TimeIsUpFrame, tutorialScript), REF(TimeIsUpFrame, audioManager), REF(TimeIsUpFrame, artifactsScript),
};
const RefRow<SpawnProjectiles> kSpawnProjectilesRefs[] = {
    REF(SpawnProjectiles, allArtifactsParent), REF(SpawnProjectiles, artifactIcons),
    REF(SpawnProjectiles, overlappingScript),
};
const RefRow<SpawnRocks> kSpawnRocksRefs[] = {
    REF(SpawnRocks, setRockScreeScript),
};
const RefRow<MainMenu> kMainMenuRefs[] = {
    REF(MainMenu, skillTreeScreen), REF(MainMenu, levelUpScreen), REF(MainMenu, anvilScreen),
    REF(MainMenu, mineScreen), REF(MainMenu, artifactScreen), REF(MainMenu, upgradesBtn), REF(MainMenu, talentsBtn),
    REF(MainMenu, theAnvilBtn), REF(MainMenu, theMineBtn), REF(MainMenu, artifactsBtn),
    REF(MainMenu, skillTreeBackground), REF(MainMenu, skillTreeBackground_tImage), REF(MainMenu, talentBackground),
    REF(MainMenu, talentBackground_tImage), REF(MainMenu, theAnvilBackground),
    REF(MainMenu, theAnvilBackground_tImage), REF(MainMenu, theMineBackground),
    REF(MainMenu, theMineBackground_tImage), REF(MainMenu, artifactsBackground),
    REF(MainMenu, artifactsBackground_tImage), REF(MainMenu, totalMaterialFramesParent),
    REF(MainMenu, dustParticleParent), REF(MainMenu, unlockTalentsBtn), REF(MainMenu, totalTalentPointsFrame),
    REF(MainMenu, unlockedTalentsParet), REF(MainMenu, blockRevealTalent),
    REF(MainMenu, allTalentCardsChosenBlockBtn), REF(MainMenu, lockedTalent1), REF(MainMenu, lockedTalent2),
    REF(MainMenu, lockedTalent3), REF(MainMenu, unlockTheMineBtn), REF(MainMenu, theMineProgressBar),
    REF(MainMenu, theMineMiningSpeedUpgrade), REF(MainMenu, theMineOreUpgrade), REF(MainMenu, theMineInfoHover),
    REF(MainMenu, theMineTooltip1), REF(MainMenu, theMineTooltip2), REF(MainMenu, zoomSliderMobile),
    REF(MainMenu, talentBtnExcl), REF(MainMenu, anvilBtnExcl), REF(MainMenu, mineBtnExcl),
    REF(MainMenu, artifactBtnExcl), REF(MainMenu, talentTurotialFrame), REF(MainMenu, theAnvilTutorialFrame),
    REF(MainMenu, theMineTutorialFrame), REF(MainMenu, artifactTutorialFrame), REF(MainMenu, skillTreeDrag),
    REF(MainMenu, skillTreeContent), REF(MainMenu, startScreenCanvas), REF(MainMenu, startScreenBackground),
    REF(MainMenu, theMainMenu), REF(MainMenu, mainManuBackgrounds), REF(MainMenu, backToMainMenuBtn),
    REF(MainMenu, circleObject), REF(MainMenu, transitionBlock), REF(MainMenu, flags), REF(MainMenu, settingsFrame),
    REF(MainMenu, statsFrame), REF(MainMenu, creditsFrame), REF(MainMenu, resetFrame), REF(MainMenu, resetYesBtn),
    REF(MainMenu, resetNoBtn), REF(MainMenu, exitGameBtn), REF(MainMenu, mainMenuBtn), REF(MainMenu, resetGameBtn),
    REF(MainMenu, hexagonColl), REF(MainMenu, squareColl), REF(MainMenu, totalFlowersObject),
    REF(MainMenu, audioManager), REF(MainMenu, skillTreeScript), REF(MainMenu, statsScript),
    REF(MainMenu, artifactScript), REF(MainMenu, goldAndOreScript), REF(MainMenu, levelScript),
    REF(MainMenu, theMineScript), REF(MainMenu, anvilScript), REF(MainMenu, spawnProjcetilesScript),
    REF(MainMenu, endingScript), REF(MainMenu, rockScreenScript),
};
const RefRow<Tutorial> kTutorialRefs[] = {
    REF(Tutorial, setRockScreenScript), REF(Tutorial, audioManager), REF(Tutorial, talentButton),
    REF(Tutorial, theAnvilButton), REF(Tutorial, theMineButton), REF(Tutorial, arifactButton),
    REF(Tutorial, talentExcl), REF(Tutorial, anvilExcl), REF(Tutorial, mineExcl), REF(Tutorial, arifactExcl),
    REF(Tutorial, miningSessionTutorialFrame), REF(Tutorial, oreAndCraftingTurotialFrame),
    REF(Tutorial, talentTurotialFrame), REF(Tutorial, theAnvilTutorialFrame), REF(Tutorial, theMineTutorialFrame),
    REF(Tutorial, artifactTutorialFrame), REF(Tutorial, mainMenu), REF(Tutorial, mainMenuDark),
    REF(Tutorial, startScreen), REF(Tutorial, startScreenBackground),
};
const RefRow<TheAnvil> kTheAnvilRefs[] = {
    REF(TheAnvil, currentMineTime_text), REF(TheAnvil, currentMinePower_text),
    REF(TheAnvil, current2XPowerChance_text), REF(TheAnvil, currentMiningErea_text), REF(TheAnvil, handCollider),
    REF(TheAnvil, squareCollider), REF(TheAnvil, hexagonCollider), REF(TheAnvil, craftingFrame),
    REF(TheAnvil, craftingCircle), REF(TheAnvil, outLineCircle), REF(TheAnvil, craftingText),
    REF(TheAnvil, craftedParticle), REF(TheAnvil, pickaxeParticle), REF(TheAnvil, pickaxeFrameIcons),
    REF(TheAnvil, pcCursorImage), REF(TheAnvil, mobileCircleBtn), REF(TheAnvil, audioManager),
    REF(TheAnvil, goldAndOreScript), REF(TheAnvil, pickaxes), REF(TheAnvil, leftPickaxePos),
    REF(TheAnvil, middlePickaxePos), REF(TheAnvil, rightPickaxePos), REF(TheAnvil, topImages),
    REF(TheAnvil, craftImages), REF(TheAnvil, diamondPickaxeQuestionMark), REF(TheAnvil, topPickaxeName),
    REF(TheAnvil, equippedPickaxeName), REF(TheAnvil, pickaxeStatsParent), REF(TheAnvil, pickaxePriceParent),
    REF(TheAnvil, darkPickaxeParent), REF(TheAnvil, holdToCraftText), REF(TheAnvil, mineTime_displayText),
    REF(TheAnvil, minePower_displayText), REF(TheAnvil, doublePowerChance_displayText),
    REF(TheAnvil, miningArea_displayText), REF(TheAnvil, red), REF(TheAnvil, green), REF(TheAnvil, white),
    REF(TheAnvil, craftPriceRows), REF(TheAnvil, priceTexts), REF(TheAnvil, metalBars),
    REF(TheAnvil, metalQuestionmarks), REF(TheAnvil, skinLeftBTN), REF(TheAnvil, skinRightBTN),
    REF(TheAnvil, skinText), REF(TheAnvil, allSkinsFrame),
};
const RefRow<TheMine> kTheMineRefs[] = {
    REF(TheMine, goldScript), REF(TheMine, locScript), REF(TheMine, audioManager), REF(TheMine, mineProgressBar),
    REF(TheMine, mineSpeedBtn), REF(TheMine, mineOreBtn), REF(TheMine, lockedMine), REF(TheMine, purchaseMineBtn),
    REF(TheMine, chanceTexts), REF(TheMine, tooltipSpeed), REF(TheMine, tooltipBars), REF(TheMine, speedBUTTON),
    REF(TheMine, barsBUTTON), REF(TheMine, tooltip1Anim), REF(TheMine, tooltip2Anim), REF(TheMine, btn1Outline),
    REF(TheMine, btn2Outline), REF(TheMine, mineTimePriceText), REF(TheMine, mineMaterialPriceText),
    REF(TheMine, theMinePriceText), REF(TheMine, mineSlider), REF(TheMine, mineMinedAnim), REF(TheMine, infoTooltip),
    REF(TheMine, closeInfoTooltip), REF(TheMine, infoTooltipDark), REF(TheMine, infoTooltipAnim),
};
const RefRow<Artifacts> kArtifactsRefs[] = {
    REF(Artifacts, audioManager), REF(Artifacts, tutorialScript), REF(Artifacts, stageIcons),
    REF(Artifacts, frameIcons), REF(Artifacts, shadows), REF(Artifacts, excls),
    REF(Artifacts, spawnProjectilesScript), REF(Artifacts, artifactFoundFrame), REF(Artifacts, artifactOkBtn),
    REF(Artifacts, artifactParticle), REF(Artifacts, artifactFoundText), REF(Artifacts, artifactBtnExcl),
    REF(Artifacts, artifactTooltip), REF(Artifacts, closeArtifactBtn), REF(Artifacts, artifactDARK),
    REF(Artifacts, artifactTooltipAnim),
};
const RefRow<LevelMechanics> kLevelMechanicsRefs[] = {
    REF(LevelMechanics, xpSlider), REF(LevelMechanics, levelText), REF(LevelMechanics, needToReachText),
    REF(LevelMechanics, talentScreen_talentPoints), REF(LevelMechanics, talentLevelText),
    REF(LevelMechanics, rockDurabilityTooltipText), REF(LevelMechanics, levelUpAnim),
    REF(LevelMechanics, tutorialScript), REF(LevelMechanics, audioManager), REF(LevelMechanics, talentTooltip),
    REF(LevelMechanics, talentDark), REF(LevelMechanics, closeTalentBtn), REF(LevelMechanics, talentLevelTooltip),
    REF(LevelMechanics, talentLevelDark), REF(LevelMechanics, closeTalentLevelTooltip), REF(LevelMechanics, cards),
    REF(LevelMechanics, badges), REF(LevelMechanics, storeCard), REF(LevelMechanics, cardRow),
    REF(LevelMechanics, talentGrid), REF(LevelMechanics, moveCardHere), REF(LevelMechanics, lockedTalents),
    REF(LevelMechanics, blockFrame), REF(LevelMechanics, unlockParent), REF(LevelMechanics, choose1Parent),
    REF(LevelMechanics, blockBtn), REF(LevelMechanics, card1Left), REF(LevelMechanics, card2Left),
    REF(LevelMechanics, cardAllChosen), REF(LevelMechanics, allTalentCardsChosenBlockBtn),
    REF(LevelMechanics, revealTalentsPriceText), REF(LevelMechanics, goldenCursorCard),
    REF(LevelMechanics, goldenCursorLeft), REF(LevelMechanics, goldenCircleCard),
    REF(LevelMechanics, goldenCircleLeft), REF(LevelMechanics, potionTooltipAnim),
    REF(LevelMechanics, talentTooltipAnim), REF(LevelMechanics, talentLevelAnim), REF(LevelMechanics, locScript),
    REF(LevelMechanics, energiDrinkTopRight), REF(LevelMechanics, sign), REF(LevelMechanics, signBuffText),
    REF(LevelMechanics, spawnProjectilesScript),
};
const RefRow<TheEnding> kTheEndingRefs[] = {
    REF(TheEnding, audioManager),
};
const RefRow<SkillTree> kSkillTreeRefs[] = {
    REF(SkillTree, audioManager), REF(SkillTree, theAnvilScript), REF(SkillTree, theMineScript),
    REF(SkillTree, goldAndOreScript), REF(SkillTree, tutorialScript), REF(SkillTree, locScript),
    REF(SkillTree, nodes), REF(SkillTree, lockedOverlays), REF(SkillTree, plusMarkers),
    REF(SkillTree, endlessMarkers), REF(SkillTree, lines), REF(SkillTree, finaLine), REF_FROM(SkillTree, barFrames, 1),
    REF_FROM(SkillTree, fallingSkillTree, 1), REF_FROM(SkillTree, fallingMainMenu, 1), REF(SkillTree, particleSkillTree),
    REF(SkillTree, endlessUpgradesParent), REF(SkillTree, endlessUpgradesPopUp), REF(SkillTree, endingButton),
    REF(SkillTree, skillTreeTooltipAnim), REF(SkillTree, skillTreeDark), REF(SkillTree, skillTreeTooltip),
    REF(SkillTree, tooltipPurchase), REF(SkillTree, tooltipClose),
};
const RefRow<LocalizationScript> kLocalizationScriptRefs[] = {
    REF(LocalizationScript, levelScript), REF(LocalizationScript, theAnvilScript),
    REF(LocalizationScript, audioManager), REF(LocalizationScript, timeToMine),
    REF(LocalizationScript, timeToMineUpgraded), REF(LocalizationScript, materialsMined),
    REF(LocalizationScript, materialsMinedUpgraded), REF(LocalizationScript, artifactName_text),
    REF(LocalizationScript, artifactDesc_text), REF(LocalizationScript, artifactTooltipImages),
    REF(LocalizationScript, potionTooltipName), REF(LocalizationScript, potionTooltipDesc),
    REF(LocalizationScript, skillTreeName_text), REF(LocalizationScript, skillTreeDesc_text),
    REF(LocalizationScript, skillTreePrice_text), REF(LocalizationScript, skillTreePurchased_text),
    REF(LocalizationScript, musicBy), REF(LocalizationScript, resetYes), REF(LocalizationScript, resetNo),
    REF(LocalizationScript, levelUpSessionDone), REF(LocalizationScript, talentName_tooltip),
    REF(LocalizationScript, talentDesc_tooltip), REF(LocalizationScript, cardNameTexts),
    REF(LocalizationScript, cardDescTexts), REF(LocalizationScript, talentLeft1),
    REF(LocalizationScript, talentLeft2), REF(LocalizationScript, talentLeft3),
#define LOCALIZATION_REF(field, ...) REF(LocalizationScript, field),
    LOCALIZATION_OTHER_TEXT_FIELDS(LOCALIZATION_REF)
    LOCALIZATION_TITLE_TEXT_FIELDS(LOCALIZATION_REF)
    LOCALIZATION_TUTORIAL_TEXT_FIELDS(LOCALIZATION_REF)
    LOCALIZATION_TUTORIAL_OK_FIELDS(LOCALIZATION_REF)
    LOCALIZATION_FIXED_LABELS(LOCALIZATION_REF)
    LOCALIZATION_CLOSE_LABELS(LOCALIZATION_REF)
    LOCALIZATION_STATS_HEADINGS(LOCALIZATION_REF)
    LOCALIZATION_STATS_LABELS(LOCALIZATION_REF)
#undef LOCALIZATION_REF
};

#undef REF
#undef REF_FROM

/// The first component T in the scene.
template <class T>
T* controller(pf::Scene& s) {
    for (pf::SceneObject* o : s.objects())
        if (T* c = o->getComponent<T>()) return c;
    return nullptr;
}

/// The names of the references of T's controller that are not set.
template <class T, std::size_t N>
std::string unset(pf::Scene& s, const char* controllerName, const RefRow<T> (&rows)[N]) {
    const T* c = controller<T>(s);
    if (!c) return "(no controller)";
    std::string names;
    for (const RefRow<T>& row : rows) {
        if (kNotBuiltYet.count(std::string(controllerName) + "." + row.name)) continue;
        if (int n = row.missing(*c)) names += std::string(row.name) + (n > 1 ? "(" + std::to_string(n) + ")" : "") + " ";
    }
    return names;
}

class SceneReferencesTest : public testenv::EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SceneReferencesTest, EveryControllerReferenceIsSet) {
    MobileAndTesting::isMobile = GetParam();
    scene::buildGameScene(engine);
    driver.runSeconds(0.5);
    pf::Scene& s = scene();
    EXPECT_EQ(unset(s, "SetRockScreen", kSetRockScreenRefs), "");
    EXPECT_EQ(unset(s, "TimeIsUpFrame", kTimeIsUpFrameRefs), "");
    EXPECT_EQ(unset(s, "SpawnProjectiles", kSpawnProjectilesRefs), "");
    EXPECT_EQ(unset(s, "SpawnRocks", kSpawnRocksRefs), "");
    EXPECT_EQ(unset(s, "MainMenu", kMainMenuRefs), "");
    EXPECT_EQ(unset(s, "Tutorial", kTutorialRefs), "");
    EXPECT_EQ(unset(s, "TheAnvil", kTheAnvilRefs), "");
    EXPECT_EQ(unset(s, "TheMine", kTheMineRefs), "");
    EXPECT_EQ(unset(s, "Artifacts", kArtifactsRefs), "");
    EXPECT_EQ(unset(s, "LevelMechanics", kLevelMechanicsRefs), "");
    EXPECT_EQ(unset(s, "TheEnding", kTheEndingRefs), "");
    EXPECT_EQ(unset(s, "SkillTree", kSkillTreeRefs), "");
    EXPECT_EQ(unset(s, "LocalizationScript", kLocalizationScriptRefs), "");
    // The run-time lookups of the scene's components found what they asked for.
    EXPECT_FALSE(pf::Log::contains("Missing object", pf::LogLevel::Warning));
    EXPECT_FALSE(pf::Log::contains("Missing component", pf::LogLevel::Warning));
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, SceneReferencesTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Touch") : std::string("Desktop"); });

}  // namespace
