// The artifact tooltip (picture, name and the artifact's current strength) and
// the potion tooltip (this run's strength), in the current language.
#include <array>

#include "game/localization/LocalizationScript.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SetRockScreen.h"
#include "platform/SceneObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"

namespace {

/// The text key of an artifact's description, in artifact order.
const char* const kDescKeys[] = {
#define ARTIFACT_DESC_KEY(stem) "artifact." #stem ".desc",
    ARTIFACT_STEMS(ARTIFACT_DESC_KEY)
#undef ARTIFACT_DESC_KEY
};
// ArtifactsTooltipText indexes this table by artifact number minus one, so it needs exactly one
// key per artifact.
static_assert(std::size(kDescKeys) == kArtifactCount);

/// The artifacts' names, in artifact order.
std::string* const kNames[] = {
    &LocalizationScript::horn,     &LocalizationScript::device,    &LocalizationScript::bone,
    &LocalizationScript::meteorite, &LocalizationScript::book,     &LocalizationScript::sack,
    &LocalizationScript::goldRing, &LocalizationScript::royalRing, &LocalizationScript::dice,
    &LocalizationScript::cheese,   &LocalizationScript::wolf,      &LocalizationScript::axe,
    &LocalizationScript::runestone, &LocalizationScript::skull,
};
// Checks the count but not the order: a swapped entry would pair a name with another artifact's
// picture and description. The table holds pointers, so a name is read as it stands when the
// tooltip is filled.
static_assert(std::size(kNames) == kArtifactCount);

/// The numbers an artifact's description shows now.
std::array<pf::FormatArg, 2> artifactNumbers(int n) {
    // Each share counts only once its talent is chosen or its artifact found. With shares of 0.1
    // and 0.05, m is 1.15 and d is 0.85.
    const float talent = LevelMechanics::archaeologist_chosen ? LevelMechanics::archeologistIncreaseDISPLAY : 0.0f;
    const float rune = Artifacts::rune_found ? Artifacts::runeImproveAll : 0.0f;
    // The displayed boost; the dice shrink their time by the same two shares.
    const float m = 1.0f + talent + rune;
    const float d = 1.0f - talent - rune;
    const float boost = 1.0f + Artifacts::runeImproveAll + LevelMechanics::archeologistIncrease;
    switch (n) {
    // Values held as fractions are multiplied by 100 for display: 0.02 with m at 1.15 shows 2.3.
    // The cases without that factor show their value in the unit it is stored in.
    case 1: return {Artifacts::hornRockDecrease * m * 100.0f, 0};
    case 2: return {Artifacts::ancientDeviceTimeReduction * m * 100.0f, 0};
    case 3: return {Artifacts::bonePickaxeIncrease * m * 100.0f, 0};
    case 4: return {Artifacts::meteoriteRockSpawnIncrease * m * 100.0f, 0};
    // Drops in whole steps instead of by the shares: 25 at first, 23 with the talent, 24 with the
    // rune, 22 with both.
    case 6: return {25 - (LevelMechanics::archaeologist_chosen ? 2 : 0) - (Artifacts::rune_found ? 1 : 0), 0};
    case 7: return {Artifacts::goldRingCraftChance * m, 0};
    case 8: return {Artifacts::purpleRingChance * m, 0};
    case 9: return {Artifacts::diceTime * d, 0};
    case 10: return {Artifacts::cheeseChance * m, 0};
    case 11: return {Artifacts::clawChance * m * 100.0f, 0};
    // The one description given two numbers: a boost of 1.15 passes 2.3 and 1.15.
    case 12: return {2.0f * boost, boost};
    case 13: return {Artifacts::runeIncrease_forDisplay, 0};
    case 14: return {LevelMechanics::archaeologist_chosen ? 11 : 10, 0};
    default: return {0, 0};  // the book shows no number
    }
}

void write(pf::Text* element, const std::string& text) {
    if (element) element->setText(text);
}

}  // namespace

// Artifact numbers start at 1. A number out of range hides every picture and writes the name and
// description kept from the previous call.
void LocalizationScript::ArtifactsTooltipText(int artifactNumber) {
    // Hides all pictures first, so that no earlier artifact's picture stays beside the new one.
    for (pf::SceneObject* picture : artifactTooltipImages)
        if (picture) picture->setActive(false);
    if (artifactNumber >= 1 && artifactNumber <= kArtifactCount) {
        const auto i = static_cast<std::size_t>(artifactNumber - 1);
        artifactTooltipName = *kNames[i];
        const int language = SetFlagLanguage();
        // With no language set, the description keeps its last text, while the name and picture
        // still follow the number.
        if (language != 0) {
            const auto numbers = artifactNumbers(artifactNumber);
            artifactDescName = pf::NumberFormat::composite(TextOf(kDescKeys[i], language), {numbers[0], numbers[1]});
        }
        if (artifactTooltipImages[i]) artifactTooltipImages[i]->setActive(true);
    }
    write(artifactName_text, artifactTooltipName);
    write(artifactDesc_text, artifactDescName);
}

// Finds the potion by its id and fills in both tooltip texts. An unknown id, or no language set,
// leaves the tooltip as it was.
void LocalizationScript::PotionText(const std::string& potionName) {
    struct Potion {
        const char* id;
        const float* strength;
        bool percentOfOne;
    };
    // Built once, yet the strengths stay current because each row points to the run's static value
    // instead of copying it.
    static const Potion potions[] = {
        {"materialIncrease", &SetRockScreen::potionMaterialWorthMore_increase, true},
        {"pickaxeIncrease", &SetRockScreen::potionPickaxeStats_increase, true},
        {"xpIncrease", &SetRockScreen::potionXp_increase, true},
        // Already in percentage points.
        {"doubleXpAndMaterialIncrease", &SetRockScreen::potionDoubleChance_increase, false},
    };
    const int language = SetFlagLanguage();
    if (language == 0) return;
    for (const Potion& p : potions) {
        if (potionName != p.id) continue;
        // A stored 0.25 shows as 25, while a value already in percentage points passes through
        // unchanged.
        const float shown = p.percentOfOne ? *p.strength * 100.0f : *p.strength;
        // The id is also part of the text key, for example "potion.xpIncrease.name", so renaming
        // an id means renaming its rows in the text table.
        const std::string stem = std::string("potion.") + p.id;
        write(potionTooltipName, TextOf(stem + ".name", language));
        write(potionTooltipDesc, pf::NumberFormat::composite(TextOf(stem + ".desc", language), {shown}));
        return;
    }
}
