/*
 * Turns a finished run's ore into bars and shows the outcome line by line. Open starts a single
 * routine that does the artifact, dice and crafting work before its first wait, so the later waits
 * only pace the display. The order inside that first part matters: the dice result changes the ore
 * before it is shown and crafted, and the owned bars are read after crafting has credited them.
 * Material types count from 1, while the text arrays count from 0.
 */
#include "game/run/TimeIsUpFrame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/achievements/Achievements.h"
#include "game/run/SetRockScreen.h"
#include "game/state/AllStats.h"
#include "game/state/FormatNumbers.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLookup.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"
#include "game/ObjectNames.h"

using pf::SceneObject;

namespace {

using pf::setShown;
using pf::setText;

// Adds an overload for texts next to the imported one; a text is switched through the object that
// carries it.
void setShown(pf::Text* t, bool on) {
    if (t) t->object().setActive(on);
}
void place(SceneObject* o, float x, float y) {
    if (o) o->setLocalPosition({x, y, 0});
}
void placeScaled(SceneObject* o, float x, float y, float s) {
    if (!o) return;
    o->setLocalPosition({x, y, 0});
    o->setLocalScale({s, s, 0});
}


// A hit adds a second line below the rolled number; a miss shows the number alone.
std::string formatRoll(int roll, bool hit) {
    std::string s = LocalizationScript::rolled + " " + std::to_string(roll);
    if (hit) s += "\n" + LocalizationScript::oresTripled;
    return s;
}

}  // namespace

void TimeIsUpFrame::onCreate() {
    pf::Scene& s = object().scene();
    if (!goldAndOreScript) goldAndOreScript = pf::componentOrWarn<GoldAndOreMechanics>(s, object_names::kGoldAndOreMechanics);
    if (!audioManager) audioManager = pf::componentOrWarn<AudioManager>(s, object_names::kAudioManager);
}

// More metals mean more rows, so the pause gets shorter. The routine waits five times plus once
// per row: two metals take 7 x 0.15 = 1.05 seconds, eight take 13 x 0.10 = 1.3 seconds. One metal
// falls to the default.
float TimeIsUpFrame::RevealInterval(int metals) {
    switch (metals) {
        case 2: return 0.15f;
        case 3: return 0.14f;
        case 4: return 0.13f;
        case 5: return 0.125f;
        case 6: return 0.12f;
        case 7: return 0.11f;
        case 8: return 0.10f;
        default: return 0.15f;
    }
}

void TimeIsUpFrame::Pop() {
    if (audioManager) audioManager->Play("Pop");
}

void TimeIsUpFrame::ShowRow(int materialType, bool on) {
    // The type must be 1 to kMetalCount; a 0 would wrap to a huge index.
    const auto i = static_cast<std::size_t>(materialType - 1);
    setShown(chunksMined[i], on);
    setShown(barsCrafted[i], on);
    setShown(barsOwned[i], on);
}

void TimeIsUpFrame::SetAllMaterialTextsInactive() {
    for (int type = 1; type <= kMetalCount; ++type) ShowRow(type, false);
    setShown(resourcesGatheredText, false);
    setShown(resourcesCraftedText, false);
    setShown(totalResourcesText, false);
    setShown(xpParent, false);
    setShown(xpGathereredText, false);
    setShown(miningSessionDoneText, false);
    setShown(levelUpText, false);
    setShown(didLevelUpTalentPointsParent, false);
}

// Rounds up to whole bars: a started group of ore still yields one. With three ore per bar, 9 ore
// give 3 bars, and 10 ore give 3.33 + 1 = 4.33, cut to 4. The ore comes in by value, so the
// caller's counter stays as it is.
double TimeIsUpFrame::CraftOres(double ore, pf::Text* barsCraftedText, int materialType) {
    const double d = SkillTree::craft2Material_purchased ? 2.0 : 3.0;
    double bars = ore / d;
    if (std::fmod(ore, d) > 0) bars += 1;
    if (Artifacts::goldRing_found) {
        // The ring multiplies the bars before the fraction is cut: 100 ore make 34.33, and a
        // factor of 1.03 lifts that to 35.36, so 35 bars instead of 34. With the cheaper recipe
        // the factor is drawn again from a lower range.
        float ring = pf::Random::range(1.025f, 1.035f);
        if (SkillTree::craft2Material_purchased) ring = pf::Random::range(1.018f, 1.023f);
        bars *= ring;
    }
    bars -= std::fmod(bars, 1.0);
    setText(barsCraftedText, FormatNumbers::FormatPoints(bars));
    // A type without a counter is not credited, but its bars still enter the overall statistic and
    // the return value.
    if (double* counter = GoldAndOreMechanics::BarCounter(materialType)) *counter += bars;
    AllStats::barsCrafted += bars;
    return bars;
}

void TimeIsUpFrame::LayOut(int n, bool levelUp) {
    // With a level-up the experience block moves left to make room for the level-up block at 183;
    // otherwise it is centred.
    const float xpX = levelUp ? -183.0f : 0.0f;
    if (xpGathereredText) xpGathereredText->setLocalPosition({xpX, xpGathereredText->localPosition().y, 0});
    if (xpParent) xpParent->setLocalPosition({xpX, xpParent->localPosition().y, 0});
    // Outside 1 to 8 there is no layout row to read, so only the horizontal shift above is
    // applied.
    if (n < 1 || n > 8) return;
    // The frame's layout by the number of unlocked metals: the row of the last one.
    const ResultsLayout& r = metalSheet()[static_cast<std::size_t>(n - 1)].resultsLayout;
    place(resourcesGatheredText, -370, r.headingsY);
    place(resourcesCraftedText, 0, r.headingsY);
    place(totalResourcesText, 370, r.headingsY);
    placeScaled(resourcesGathered_parent, r.oreX, r.columnsY, r.columnScale);
    placeScaled(resourcesCrafted_parent, 0, r.columnsY, r.columnScale);
    placeScaled(totalResources_parent, r.ownedX, r.columnsY, r.columnScale);
    placeScaled(xpGathereredText, xpX, r.xpTextY, r.xpTextScale);
    placeScaled(xpParent, xpX, r.xpParentY, r.xpParentScale);
    placeScaled(levelUpText, 183, r.xpTextY, r.xpTextScale);
    placeScaled(didLevelUpTalentPointsParent, 183, r.xpParentY, r.xpParentScale);
}

void TimeIsUpFrame::Open() { startRoutine(OpenTimeIsOutFrame()); }

pf::Routine TimeIsUpFrame::OpenTimeIsOutFrame() {
    if (miningSessionDoneText) {
        miningSessionDoneText->setLocalPosition({0, 285, 0});
        miningSessionDoneText->setLocalScale({1.55f, 1.55f, 0});
    }
    // The artifact of this run, if its rock was broken.
    if (Artifacts::oneArtifactMined) {
        if (audioManager) audioManager->Play("FoundArtifact");
#define ARTIFACT_SPAWNED_FLAG(stem) Artifacts::stem##_spawned,
        // The flags are listed in artifact order, so position plus one is the number that
        // SetArtifactFrame receives.
        const std::array<bool, kArtifactCount> spawned{ARTIFACT_STEMS(ARTIFACT_SPAWNED_FLAG)};
#undef ARTIFACT_SPAWNED_FLAG
        for (int number = 1; number <= kArtifactCount; ++number) {
            if (!spawned[static_cast<std::size_t>(number - 1)]) continue;
            if (artifactsScript) artifactsScript->SetArtifactFrame(number);
            // The count follows the found flags, which the rock break has set.
            Artifacts::artifactsFound = Artifacts::CountFound();
        }
    }
    bool d100Hit = false;
    if (LevelMechanics::d100_chosen) {
        setShown(D100, true);
        // Draws 1 to 100. Three faces win, so 3 rolls in 100 hit. The result is kept because the
        // ore is changed further down.
        const int roll = pf::Random::range(1, 101);
        d100Hit = IsD100Hit(roll);
        if (d100Hit) ++AllStats::d100Rolls;
        setText(D100text, formatRoll(roll, d100Hit));
    } else {
        setShown(D100, false);
    }
    // Has to happen before the frame is shown, or rows from the previous results would be visible
    // at once.
    SetAllMaterialTextsInactive();
    for (SceneObject* heading : {resourcesGatheredText, resourcesCraftedText, totalResourcesText})
        if (heading) heading->setLocalScale({1.3f, 1.3f, 0});
    // Held in a local so that the layout here and the reveal after several waits agree, even if
    // the flag changes in between.
    const bool levelUp = LevelMechanics::didLevelUp;
    if (levelUp) setText(levelUpTalentPoints, "+" + std::to_string(LevelMechanics::didLevelUpTotalTalentPoints));
    const int n = SkillTree::totalMaterialRocksSpawning;
    LayOut(n, levelUp);
    // Must come before the loops below, so that the ore texts and the crafted bars both use the
    // changed counters.
    if (d100Hit)
        for (int type = 1; type <= kMetalCount; ++type) *GoldAndOreMechanics::OreCounter(type) *= 5;
    SetRockScreen::oresPopedUp = true;
    for (int type = 1; type <= kMetalCount; ++type)
        setText(chunksMined[static_cast<std::size_t>(type - 1)],
                FormatNumbers::FormatPoints(*GoldAndOreMechanics::OreCounter(type)));
    // Locked metals are skipped; their rows stay hidden in the reveal as well.
    for (int type = 1; type <= kMetalCount; ++type)
        if (IsMetalUnlocked(type))
            CraftOres(*GoldAndOreMechanics::OreCounter(type), barsCrafted[static_cast<std::size_t>(type - 1)], type);
    // CraftOres adds to these counters, so reading them earlier would leave this run's bars out.
    for (int type = 1; type <= kMetalCount; ++type)
        setText(barsOwned[static_cast<std::size_t>(type - 1)],
                FormatNumbers::FormatPoints(*GoldAndOreMechanics::BarCounter(type)));
    if (goldAndOreScript) goldAndOreScript->SetTotalResourcesText();
    const float w = RevealInterval(n);
    // The buttons stay hidden until the last step, so they cannot be used while the lines are
    // still appearing.
    setShown(upgradeButton, false);
    setShown(keepMiningButton, false);
    setShown(timeIsUpFrame, true);
    if (timeIsUpAnimFrame) timeIsUpAnimFrame->play();
    // All bars are credited by now; the rest of the routine fills in the experience text and
    // reveals the lines.
    co_await pf::Wait{w};

    setShown(miningSessionDoneText, true);
    Pop();
    co_await pf::Wait{w};
    setShown(resourcesGatheredText, true);
    setShown(resourcesCraftedText, true);
    setShown(totalResourcesText, true);
    Pop();
    co_await pf::Wait{w};
    for (int type = 1; type <= kMetalCount; ++type) {
        if (!IsMetalUnlocked(type)) continue;
        ShowRow(type, true);
        Pop();
        co_await pf::Wait{w};
    }
    // The unit is the language's own, like the label above it.
    setText(xpGainedThisRound_text,
            pf::compose(texts::get("xpGainedValue", std::max(1, LocalizationScript::SetFlagLanguage())),
                        FormatNumbers::FormatPoints(static_cast<double>(LevelMechanics::xpThisRound * 100.0f))));
    setShown(xpGathereredText, true);
    setShown(levelUpText, levelUp);
    Pop();
    co_await pf::Wait{w};
    setShown(xpParent, true);
    setShown(didLevelUpTalentPointsParent, levelUp);
    Pop();
    co_await pf::Wait{w};
    // Until the flag is set, the tutorial is requested at the end of each results reveal.
    if (!Tutorial::pressedOkCraftingTurotialFrame && tutorialScript) tutorialScript->SetTutorial(1);
    setShown(upgradeButton, true);
    setShown(keepMiningButton, true);
    Pop();
    // Comes last, when the dice and crafting statistics of this run are already updated.
    Achievements::CheckAch();
}

// The row texts sit in arrays, so each element is mapped on its own; otherwise a cloned frame
// would keep writing to the texts of its source.
void TimeIsUpFrame::remapReferences(const pf::CloneMap& map) {
    for (auto& t : chunksMined) t = map.fix(t);
    for (auto& t : barsCrafted) t = map.fix(t);
    for (auto& t : barsOwned) t = map.fix(t);
}
