// Every reference the scene's controllers hold is set once the game scene is
// built and has run its first frames, in both configurations: a renamed or
// forgotten object shows up here by name instead of as a silent null at play.
// The rows come from each controller's own list of references, the one that
// declares its members, so a new reference is checked the day it is added.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Audio/AudioOptionsManager.h"
#include "game/Scripts/Audio/OverlappingSounds.h"
#include "game/front/MainMenu.h"
#include "game/front/SettingsOptions.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScreenTexts.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/progression/artifacts/ArtifactIconsMechanics.h"
#include "game/progression/artifacts/UnknownMark.h"
#include "game/progression/ending/BigRockBanner.h"
#include "game/run/SetRockScreen.h"
#include "game/run/SpawnProjectiles.h"
#include "game/run/SpawnRocks.h"
#include "game/run/TimeIsUpFrame.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/state/ObjectPool.h"
#include "game/upgrades/CheckToolTipOffScreen.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "game/upgrades/Tooltip.h"
#include "platform/SceneLookup.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// How many targets of a reference are missing: a pointer, each entry of an
/// array of them, or a list of them (an empty list counts as one).
template <class T>
int unsetIn(T* p) {
    return p ? 0 : 1;
}
template <class T, std::size_t N>
int unsetIn(const std::array<T*, N>& entries) {
    return static_cast<int>(std::count(entries.begin(), entries.end(), nullptr));
}
template <class T>
int unsetIn(const std::vector<T*>& entries) {
    return entries.empty() ? 1 : static_cast<int>(std::count(entries.begin(), entries.end(), nullptr));
}

template <class C, auto member>
int missingIn(const C& c) {
    return unsetIn(c.*member);
}

/// One reference of a controller: its member's name and its count of missing targets.
template <class C>
struct RefRow {
    const char* name;
    int (*missing)(const C&);
};

template <class C>
struct Refs;

#define REF_ROW(member, ...) {#member, &missingIn<Self, &Self::member>},
#define CONTROLLER_REFS(C, LIST)                             \
    template <>                                              \
    struct Refs<C> {                                         \
        using Self = C;                                      \
        static constexpr const char* kName = #C;             \
        static constexpr RefRow<C> kRows[] = {LIST(REF_ROW)}; \
    };

CONTROLLER_REFS(MainMenu, MAINMENU_SCENE_REFS)
CONTROLLER_REFS(SetRockScreen, SETROCKSCREEN_SCENE_REFS)
CONTROLLER_REFS(TimeIsUpFrame, TIMEISUPFRAME_SCENE_REFS)
CONTROLLER_REFS(SpawnProjectiles, SPAWNPROJECTILES_SCENE_REFS)
CONTROLLER_REFS(SpawnRocks, SPAWNROCKS_SCENE_REFS)
CONTROLLER_REFS(Tutorial, TUTORIAL_SCENE_REFS)
CONTROLLER_REFS(SettingsOptions, SETTINGSOPTIONS_SCENE_REFS)
CONTROLLER_REFS(TheAnvil, THEANVIL_SCENE_REFS)
CONTROLLER_REFS(TheMine, THEMINE_SCENE_REFS)
CONTROLLER_REFS(Artifacts, ARTIFACTS_SCENE_REFS)
CONTROLLER_REFS(ArtifactIconsMechanics, ARTIFACTICONSMECHANICS_SCENE_REFS)
CONTROLLER_REFS(UnknownMark, UNKNOWNMARK_SCENE_REFS)
CONTROLLER_REFS(LevelMechanics, LEVELMECHANICS_SCENE_REFS)
CONTROLLER_REFS(TheEnding, THEENDING_SCENE_REFS)
CONTROLLER_REFS(BigRockBanner, BIGROCKBANNER_SCENE_REFS)
CONTROLLER_REFS(SkillTree, SKILLTREE_SCENE_REFS)
CONTROLLER_REFS(SkillTreeDrag, SKILLTREEDRAG_SCENE_REFS)
CONTROLLER_REFS(Tooltip, TOOLTIP_SCENE_REFS)
CONTROLLER_REFS(CheckToolTipOffScreen, CHECKTOOLTIPOFFSCREEN_SCENE_REFS)
CONTROLLER_REFS(ObjectPool, OBJECTPOOL_SCENE_REFS)
CONTROLLER_REFS(GoldAndOreMechanics, GOLDANDOREMECHANICS_SCENE_REFS)
CONTROLLER_REFS(AudioManager, AUDIOMANAGER_SCENE_REFS)
CONTROLLER_REFS(AudioOptionsManager, AUDIOOPTIONSMANAGER_SCENE_REFS)
CONTROLLER_REFS(OverlappingSounds, OVERLAPPINGSOUNDS_SCENE_REFS)

// The text builders' elements are declared from the text lists, the flag
// objects from the language list.
#define LOCALIZATION_FLAG_ROW(e, code, name, flag, flagObject) REF_ROW(flagObject)
#define LOCALIZATION_REFS(X)                \
    LOCALIZATIONSCRIPT_SCENE_REFS(X)        \
    LOCALIZATION_OTHER_TEXT_FIELDS(X)       \
    LOCALIZATION_TITLE_TEXT_FIELDS(X)       \
    LOCALIZATION_TUTORIAL_TEXT_FIELDS(X)    \
    LOCALIZATION_TUTORIAL_OK_FIELDS(X)      \
    LOCALIZATION_FIXED_LABELS(X)            \
    LOCALIZATION_CLOSE_LABELS(X)            \
    LOCALIZATION_STATS_HEADINGS(X)          \
    LOCALIZATION_STATS_LABELS(X)            \
    LOCALIZATION_ENDING_TEXTS(X)            \
    LOCALIZATION_CREDITS_TEAM_TEXTS(X)      \
    DELVMOOR_LANGUAGES(LOCALIZATION_FLAG_ROW)
CONTROLLER_REFS(LocalizationScript, LOCALIZATION_REFS)
#undef LOCALIZATION_REFS
#undef LOCALIZATION_FLAG_ROW
#undef CONTROLLER_REFS
#undef REF_ROW

/// Entries that stay empty by design: gold is always mined, so it has no bar
/// frame to reveal and no falling-ore decorations.
struct EmptyByDesign {
    const char* reference;
    int entries;
};
constexpr EmptyByDesign kEmptyByDesign[] = {
    {"SkillTree.barFrames", 1},
    {"SkillTree.fallingSkillTree", 1},
    {"SkillTree.fallingMainMenu", 1},
};

// The field's flowers are sprites, not interface elements, so no pointer
// reaches them and no flower tooltip is built for them to open.
const char* const kNoObjectYet[] = {"Tooltip.flowerTooltip", "Tooltip.flowerBuffText"};

int allowedMissing(const std::string& reference) {
    for (const EmptyByDesign& e : kEmptyByDesign)
        if (reference == e.reference) return e.entries;
    for (const char* r : kNoObjectYet)
        if (reference == r) return 1;
    return 0;
}

/// The references of controller C that none of its instances in the scene sets
/// ("C.name", with the count of missing entries for arrays), or its name alone
/// when the scene holds no such controller. A controller that comes in many
/// instances (node tooltips, marks) wires each reference on the instances that
/// use it, so a reference counts as set when one instance sets it.
template <class C>
std::string unset(pf::Scene& s) {
    std::vector<const C*> instances;
    for (pf::SceneObject* o : s.objects())
        for (const C* c : o->template getComponents<C>()) instances.push_back(c);
    if (instances.empty()) return std::string(Refs<C>::kName) + "(no controller) ";
    std::string names;
    for (const RefRow<C>& row : Refs<C>::kRows) {
        int fewest = INT_MAX;
        for (const C* c : instances) fewest = std::min(fewest, row.missing(*c));
        const std::string reference = std::string(Refs<C>::kName) + "." + row.name;
        if (fewest > allowedMissing(reference))
            names += reference + (fewest > 1 ? "(" + std::to_string(fewest) + ")" : "") + " ";
    }
    return names;
}

template <class... C>
std::string unsetInAll(pf::Scene& s) {
    return (unset<C>(s) + ...);
}

class SceneReferencesTest : public testenv::EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SceneReferencesTest, EveryControllerReferenceIsSet) {
    MobileAndTesting::isMobile = GetParam();
    scene::buildGameScene(engine);
    driver.runSeconds(0.5);
    EXPECT_EQ((unsetInAll<MainMenu, SetRockScreen, TimeIsUpFrame, SpawnProjectiles, SpawnRocks, Tutorial,
                          SettingsOptions, TheAnvil, TheMine, Artifacts, ArtifactIconsMechanics, UnknownMark,
                          LevelMechanics, TheEnding, BigRockBanner, SkillTree, SkillTreeDrag, Tooltip,
                          CheckToolTipOffScreen, ObjectPool, GoldAndOreMechanics, AudioManager,
                          AudioOptionsManager, OverlappingSounds, LocalizationScript>(scene())),
              "");
    // The run-time lookups of the scene's components found what they asked for.
    EXPECT_FALSE(pf::Log::contains("Missing object", pf::LogLevel::Warning));
    EXPECT_FALSE(pf::Log::contains("Missing component", pf::LogLevel::Warning));
}

INSTANTIATE_TEST_SUITE_P(BothConfigurations, SceneReferencesTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Touch") : std::string("Desktop"); });

}  // namespace
