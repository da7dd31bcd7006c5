// The run controller's between-run set-up: the field reset, the hand shape,
// the potions, the flowers, the campfire and the golden touch of the next run.
#include <algorithm>

#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/upgrades/SkillTree.h"
#include "game/run/rules/RunSetupRules.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "platform/NullSafe.h"
#include "platform/text/Text.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

using pf::SceneObject;

// Draws what the next run will use. The order matters: potion flags first, then the strengths that
// depend on them, then the anvil's stats. ScaleCircleCoroutine calls this once the circle has
// fully grown, so the changes happen out of sight.
void SetRockScreen::ResetBetweenTransitions() {
    // Hand shape.
    if (LevelMechanics::shapeShifter_chosen) {
        // All three shapes go off first, because the one left on by the last draw is not
        // remembered.
        for (SceneObject* c : {circleColl, squareColl, hexagonColl}) pf::setShown(c, false);
        const int shape = pf::Random::range(1, 4);
        pf::setShown(shape == 1 ? circleColl : shape == 2 ? squareColl : hexagonColl, true);
    } else {
        pf::setShown(circleColl, true);
    }

    // Potions and their strengths.
    struct PotionSlot {
        SceneObject* icon;
        bool* flag;
    };
    // The order of this table is the meaning of the draw below: 1 takes the first entry, and 3
    // takes slots[2], the pickaxe potion.
    const PotionSlot slots[] = {
        {potion_materialsWorthMore, &isPotionMaterialWorthMore},
        {potion_xp, &isPotionXp},
        {potion_pickaxeStats, &isPotionPickaxeStats},
        {potion_doubleMaterialAndXPChance, &isPotionDoubleMaterialAndXPChance},
    };
    // Flags and strengths are members that outlive a run, so they are cleared even when no potion
    // upgrade is chosen.
    for (const PotionSlot& s : slots) {
        pf::setShown(s.icon, false);
        *s.flag = false;
    }
    potionMaterialWorthMore_increase = 0.0f;
    potionXp_increase = 0.0f;
    potionPickaxeStats_increase = 0.0f;
    potionDoubleChance_increase = 0.0f;
    if (LevelMechanics::potionDrinker_chosen) {
        const int drawn = pf::Random::range(1, 5);
        if (drawn >= 1 && drawn <= 4) {
            const PotionSlot& s = slots[drawn - 1];
            pf::setShown(s.icon, true);
            *s.flag = true;
        }
    }
    // This comes after the single draw and turns on all four, so with both upgrades chosen the
    // single draw makes no difference.
    if (LevelMechanics::potionChugger_chosen) {
        for (const PotionSlot& s : slots) {
            pf::setShown(s.icon, true);
            *s.flag = true;
        }
    }
    // Strengths are worked out from the skill values as they stand now. A potion that is not
    // active keeps the 0 set above.
    if (isPotionMaterialWorthMore)
        potionMaterialWorthMore_increase = run::MaterialWorthPotionStrength(SkillTree::materialsTotalWorth);
    if (isPotionXp) potionXp_increase = run::DrawXpPotionStrength();
    if (isPotionPickaxeStats)
        potionPickaxeStats_increase = run::PickaxeStatsPotionStrength(SkillTree::improvedPickaxeStrength);
    if (isPotionDoubleMaterialAndXPChance)
        potionDoubleChance_increase = run::DoubleChancePotionStrength(SkillTree::doubleXpAndGoldChance);

    // The run mines with the equipped pickaxe, this run's potion included.
    if (anvilScript)
        anvilScript->DisplayEquippedAndSetStats(TheAnvil::equippedMineTime, TheAnvil::equippedMinePower,
                                                TheAnvil::equipped2XChance, TheAnvil::equippedMiningArea);

    // The run's ore starts from nothing.
    if (goldAndOreScript) goldAndOreScript->ResetStuff();
}

// Empties the field. Rocks go back to the pool, while flowers and the campfire are just switched
// off, as SetFlowers and SetCampfire use the same objects again. It runs before a new field is set
// up, and also when the player leaves for the upgrades or the ending.
void SetRockScreen::SetStuffBackToObjectPool() {
    pf::setShown(allArtifactsParent, false);
    pf::Scene& scene = object().scene();
    if (ObjectPool* pool = ObjectPool::instance) {
        for (SceneObject* rock : scene.findAllWithTag("Rock")) {
            // The rock goes back under the common parent before the pool gets it, whatever it was
            // attached to during the run.
            rock->setParent(originalRockParent, true);
            pool->ReturnRockFromPool(rock);
        }
    } else {
        pf::Log::error("SetRockScreen: no object pool to return rocks to");
    }
    if (LevelMechanics::springSeason_chosen) {
        for (SceneObject* flower : scene.findAllWithTag("Flower")) {
            flower->setParent(originalFLowerParent, true);
            flower->setActive(false);
        }
    }
    if (LevelMechanics::camper_chosen) pf::setShown(campfire, false);
}

// The old field has to be cleared first, since clearing also switches off the flowers and the
// campfire that are placed next.
void SetRockScreen::FieldSetUp() {
    SetStuffBackToObjectPool();
    if (LevelMechanics::springSeason_chosen) SetFlowers();
    if (LevelMechanics::camper_chosen)
        SetCampfire();
    else
        pf::setShown(campfire, false);
    SetGoldenTouch();
    // This has to come after the props, because PlaceOnRandomRow leaves its drawn row in this
    // member. Left at 9, it would send the first rocks to row 9 and bring the count to 14 after
    // five rows, starting the clock early.
    tileWaveNumber = 0;
}

// Uses tileWaveNumber to hold the drawn row and does not restore it, so it must not run during a
// wave. x and y are relative to the row parent, with the same bounds as for rocks.
void SetRockScreen::PlaceOnRandomRow(SceneObject& prop) {
    tileWaveNumber = pf::Random::range(0, 14);
    prop.setParent(rowParentAt(tileWaveNumber), false);
    const float x = static_cast<float>(pf::Random::range(77, -77));
    const float y = pf::Random::range(-1.5f, 1.5f);
    prop.setLocalPosition({x, y, 0.0f});
}

void SetRockScreen::SetFlowers() {
    const int drawn = pf::Random::range(2, 18);
    // A scene with fewer flower objects places what it has, and the count says so.
    const int placed = std::min(drawn, static_cast<int>(flowers.size()));
    if (placed < drawn)
        pf::Log::warning("SetRockScreen: " + std::to_string(drawn) + " flowers drawn but only " +
                         std::to_string(flowers.size()) + " flower objects exist");
    flowersOnScreen = placed;
    for (int i = 0; i < placed; ++i) {
        SceneObject* flower = flowers[static_cast<std::size_t>(i)];
        if (!flower) continue;
        ++AllStats::flowersSpawned;
        flower->setActive(true);
        PlaceOnRandomRow(*flower);
        flower->setLocalScale({0.075f, 0.075f, 0.0f});
    }
    pf::setShown(totalFlowersObject, true);
    if (totalFlowersText) totalFlowersText->setText("X" + std::to_string(placed));
}

void SetRockScreen::SetCampfire() {
    ++AllStats::campfiresSpawned;
    if (!campfire) return;
    campfire->setActive(true);
    // The same placement as for a flower, so the campfire may share a row with flowers; nothing
    // here keeps them apart.
    PlaceOnRandomRow(*campfire);
}

// Decides once per run whether the hand is golden, and updates the pictures to match.
void SetRockScreen::SetGoldenTouch() {
    const bool desktop = !MobileAndTesting::isMobile;
    if (!LevelMechanics::goldenTouch_chosen) {
        isGoldenHand = false;
        pf::setShown(goldenHand, desktop);
        return;
    }
    isGoldenHand = run::DrawGoldenTouch(LevelMechanics::midasTouchChance);
    if (isGoldenHand) ++AllStats::midasTouchSessions;
    // Set on mobile alone, where the hand shapes themselves show the gold. On desktop the cursor
    // objects are used for that.
    const bool goldVisuals = isGoldenHand && !desktop;
    if (isGoldenHand && desktop) {
        pf::setShown(normalCursorHand, true);
        pf::setShown(goldenHand, true);
    } else {
        pf::setShown(normalCursorHand, desktop);
        pf::setShown(goldenHand, desktop);
    }
    // The normal and gold pictures always get opposite values here. All three shapes are switched,
    // so it does not matter which one ResetBetweenTransitions drew.
    for (SceneObject* o : {circleNormal, hexagonNormal, squareNormal}) pf::setShown(o, !goldVisuals);
    for (SceneObject* o : {circleGold, hexagonGold, squareGold}) pf::setShown(o, goldVisuals);
}
