/*
 * Keeps the found, spawned and drop-chance state of the artifacts and drives the found frame, the
 * artifacts screen's pictures and the touch tooltip. One table, indexed by artifact number minus
 * one, ties each artifact's flags to its chances and name, and the methods walk it or look a row
 * up by number. SetArtifactChances fills the chances that ArtifactDropChances later rolls against,
 * so it has to run after the talents or the final upgrade change. The found flags are the source
 * of truth: the count is derived from them, at load as well.
 */
#include "game/progression/Artifacts.h"

#include "game/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/run/SpawnProjectiles.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/NullSafe.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleEffect.h"
#include "platform/text/Text.h"
#include "platform/ui/Cursor.h"

namespace {

using pf::setShown;

/// One artifact's statics, its base chance per spawned rock (a fraction of 1),
/// the same times 1.4 as the X-marks-the-spot talent stores it, and its name text.
struct ArtifactRow {
    bool* found;
    bool* spawned;
    float* spawnChance;
    float baseChance;
    float xMarksChance;
    std::string* name;
};
// Rows must stand in the order of ARTIFACT_STEMS, because a row's position is its artifact number
// minus one and the same index picks its stage icon, frame icon and shadow. The assertion below
// checks only the number of rows, so two swapped rows would still compile and show the wrong
// picture.
const ArtifactRow kArtifacts[] = {
    {&Artifacts::horn_found, &Artifacts::horn_spawned, &Artifacts::horn_spawnChance, 0.000023f, 3.22e-5f,
     &LocalizationScript::horn},
    {&Artifacts::ancientDevice_found, &Artifacts::ancientDevice_spawned, &Artifacts::ancientDevice_spawnChance,
     0.000026f, 3.64e-5f, &LocalizationScript::device},
    {&Artifacts::bone_found, &Artifacts::bone_spawned, &Artifacts::bone_spawnChance, 0.0008f, 0.00112f,
     &LocalizationScript::bone},
    {&Artifacts::meteorieOre_found, &Artifacts::meteorieOre_spawned, &Artifacts::meteorieOre_spawnChance, 0.000014f,
     1.96e-5f, &LocalizationScript::meteorite},
    {&Artifacts::book_found, &Artifacts::book_spawned, &Artifacts::book_spawnChance, 0.00016f, 0.000224f,
     &LocalizationScript::book},
    {&Artifacts::goldStack_found, &Artifacts::goldStack_spawned, &Artifacts::goldStack_spawnChance, 0.0037f, 0.00518f,
     &LocalizationScript::sack},
    {&Artifacts::goldRing_found, &Artifacts::goldRing_spawned, &Artifacts::goldRing_spawnChance, 0.000012f, 1.68e-5f,
     &LocalizationScript::goldRing},
    {&Artifacts::purpleRing_found, &Artifacts::purpleRing_spawned, &Artifacts::purpleRing_spawnChance, 0.000088f,
     0.0001232f, &LocalizationScript::royalRing},
    {&Artifacts::ancientDice_found, &Artifacts::ancientDice_spawned, &Artifacts::ancientDice_spawnChance, 0.00011f,
     0.000154f, &LocalizationScript::dice},
    {&Artifacts::cheese_found, &Artifacts::cheese_spawned, &Artifacts::cheese_spawnChance, 0.000011f, 1.54e-5f,
     &LocalizationScript::cheese},
    {&Artifacts::wolfClaw_found, &Artifacts::wolfClaw_spawned, &Artifacts::wolfClaw_spawnChance, 0.000035f, 4.9e-5f,
     &LocalizationScript::wolf},
    {&Artifacts::axe_found, &Artifacts::axe_spawned, &Artifacts::axe_spawnChance, 0.000069f, 9.66e-5f,
     &LocalizationScript::axe},
    {&Artifacts::rune_found, &Artifacts::rune_spawned, &Artifacts::rune_spawnChance, 0.00001f, 1.4e-5f,
     &LocalizationScript::runestone},
    {&Artifacts::skull_found, &Artifacts::skull_spawned, &Artifacts::skull_spawnChance, 0.0015f, 0.0021f,
     &LocalizationScript::skull},
};
static_assert(std::size(kArtifacts) == kArtifactCount);

// The rune's place in the stem list, counted from 1. It has to move along if the list is
// reordered, since Wait and SetArtifactFrame use it to switch on the rune's bonus.
constexpr int kRuneNumber = 13;
/// The projectile spawner's type for the artifact marker.
constexpr int kArtifactMarkerType = 7;

// Turns an artifact number into its row: 1 gives index 0, 14 gives index 13, while 0 and 15 give
// nullptr. The accessors below pass that nullptr on, so a caller with an unchecked number must
// test the result before reading through it.
const ArtifactRow* row(int artifactNumber) {
    if (artifactNumber < 1 || artifactNumber > kArtifactCount) return nullptr;
    return &kArtifacts[static_cast<std::size_t>(artifactNumber - 1)];
}

}  // namespace

bool* Artifacts::Found(int n) { return row(n) ? row(n)->found : nullptr; }
bool* Artifacts::Spawned(int n) { return row(n) ? row(n)->spawned : nullptr; }
float* Artifacts::SpawnChance(int n) { return row(n) ? row(n)->spawnChance : nullptr; }

// Counts from the flags on every call instead of keeping a running total, so the result cannot
// drift from them.
int Artifacts::CountFound() {
    int n = 0;
    for (const ArtifactRow& a : kArtifacts) n += *a.found ? 1 : 0;
    return n;
}

void Artifacts::PlaySound(const char* name) {
    // Prefers the scene's own reference and falls back to the shared instance; with neither, the
    // sound is skipped.
    AudioManager* audio = audioManager ? audioManager : AudioManager::Instance;
    if (audio) audio->Play(name);
}

// ---------------------------------------------------------------- start-up

void Artifacts::onStart() {
    // These are plain effect strengths, set whether or not the artifact has been found. The place
    // that uses one tests the found flag itself, as the anvil does for clawChance. Only
    // runeImproveAll depends on a find: it starts at 0 here and is raised once the rune is known
    // to be found.
    goldRingCraftChance = 1.1f;
    hornRockDecrease = 0.03f;
    ancientDeviceTimeReduction = 0.05f;
    bonePickaxeIncrease = 0.04f;
    meteoriteRockSpawnIncrease = 0.03f;
    purpleRingChance = 4.0f;
    cheeseChance = 0.2f;
    clawChance = 0.06f;
    runeIncrease_forDisplay = 5.0f;
    diceTime = 0.7f;
    runeImproveAll = 0.0f;
    startRoutine(Wait());
}

pf::Routine Artifacts::Wait() {
    // The found flags are read only after this short delay, so whatever restores them has to be
    // done within 0.1 seconds of the start. The chances are computed last, from the talent and
    // upgrade flags as they stand by then.
    co_await pf::Wait{0.1f};
    if (MobileAndTesting::isMobile && artifactTooltipAnim) artifactTooltipAnim->setEnabled(false);
    for (int n = 1; n <= kArtifactCount; ++n) {
        if (!*Found(n)) continue;
        setShown(stageIcons[static_cast<std::size_t>(n - 1)], true);
        setShown(shadows[static_cast<std::size_t>(n - 1)], true);
        if (n == kRuneNumber) runeImproveAll = 0.05f;
    }
    SetArtifactChances();
}

// ---------------------------------------------------------------- chances and the drop

void Artifacts::SetArtifactChances() {
    for (const ArtifactRow& a : kArtifacts) {
        // Starts from a stored constant each time and never from the previous chance, so repeated
        // calls do not compound. For the horn with both talents: 0.0000322 * 1.5 = 0.0000483, and
        // the final upgrade lifts that to 0.483. Larger chances go past 1 with that upgrade (the
        // bone's 0.0008 becomes 8), which makes their roll a certain hit.
        float chance = LevelMechanics::xMarksTheSpor_chosen ? a.xMarksChance : a.baseChance;
        if (LevelMechanics::explorer_chosen) chance *= 1.5f;
        if (SkillTree::finalUpgrade_purchased) chance *= 10000.0f;
        *a.spawnChance = chance;
    }
}

void Artifacts::ArtifactDropChances() {
    if (!Tutorial::pressedOkCraftingTurotialFrame) return;
    for (const ArtifactRow& a : kArtifacts) {
        // The first hit raises oneArtifactSpawned, which makes all later rows skip their roll;
        // this is what limits a pass to one artifact. Rows are tried in table order, so when
        // several could hit, the lower artifact number wins. Found artifacts are passed over and
        // cannot drop twice.
        if (*a.found || oneArtifactSpawned) continue;
        if (pf::Random::range(0.0f, 1.0f) < *a.spawnChance) {
            oneArtifactSpawned = true;
            *a.spawned = true;
        }
    }
    if (oneArtifactSpawned && spawnProjectilesScript) spawnProjectilesScript->SelectRandomActiveRock(kArtifactMarkerType);
}

// ---------------------------------------------------------------- found frame and screen

void Artifacts::CheckFoundArtifacts() {
    for (int n = 1; n <= kArtifactCount; ++n)
        if (*Found(n)) setShown(stageIcons[static_cast<std::size_t>(n - 1)], true);
    // Brings the saved number back in line with the flags after a find has set one.
    artifactsFound = CountFound();
}

void Artifacts::SetArtifactFrame(int artifactNumber) {
    if (!Tutorial::pressedOkArtifact && tutorialScript) tutorialScript->SetTutorial(5);
    setShown(artifactBtnExcl, true);
    // All pictures are hidden first because the frame may still hold the one from an earlier find.
    for (pf::SceneObject* icon : frameIcons) setShown(icon, false);
    artifactFound = "<wave>" + LocalizationScript::artifactFound + "\n";
    setShown(artifactOkBtn, true);
    setShown(artifactFoundFrame, true);
    if (artifactParticle) artifactParticle->play();
    // The name closes the wave tag opened in artifactFound, so the two strings only form valid
    // markup when joined in that order. The found flag is not set here, and the picture on the
    // artifacts screen is left to CheckFoundArtifacts.
    if (const ArtifactRow* a = row(artifactNumber)) {
        const auto i = static_cast<std::size_t>(artifactNumber - 1);
        setShown(frameIcons[i], true);
        artifactName = *a->name + "</wave>";
        setShown(shadows[i], true);
        setShown(excls[i], true);
        // Wait grants this bonus only at start-up, so a rune found during play has to switch it on
        // here to count at once.
        if (artifactNumber == kRuneNumber) runeImproveAll = 0.05f;
    }
    if (artifactFoundText) artifactFoundText->setText(artifactFound + artifactName);
}

void Artifacts::PressOkArtifact() {
    PlaySound("UI_Click1");
    pf::Cursor::setDefault();
    setShown(artifactOkBtn, false);
    setShown(artifactFoundFrame, false);
}

void Artifacts::OpenArtifactTooltip() {
    if (!MobileAndTesting::isMobile) return;
    PlaySound("UI_Click1");
    if (artifactTooltip) {
        artifactTooltip->setLocalScale({2.1f, 2.1f, 0});
        artifactTooltip->setLocalPosition({0, 45, 0});
    }
    setShown(artifactDARK, true);
    setShown(artifactTooltip, true);
    setShown(closeArtifactBtn, true);
}

void Artifacts::CloseArtifactTooltip() {
    PlaySound("UI_Click1");
    setShown(artifactTooltip, false);
    setShown(closeArtifactBtn, false);
    // The dark layer goes with its tooltip; left on, it would cover the screen.
    setShown(artifactDARK, false);
}

void Artifacts::ResetArtifacts() {
    for (const ArtifactRow& a : kArtifacts) *a.found = false;
    artifactsFound = 0;
    // The rune's bonus is stored apart from its found flag and would outlive the reset if it were
    // not cleared too.
    runeImproveAll = 0.0f;
    for (pf::SceneObject* o : stageIcons) setShown(o, false);
    for (pf::SceneObject* o : shadows) setShown(o, false);
    SetArtifactChances();
}

// ---------------------------------------------------------------- saving

void Artifacts::LoadData(const GameData& data) {
    CopyStaticsFromRecord(data, "Artifacts");
    // A game quit between the find and its results frame saved the flag without
    // the count: the flags are what was found.
    artifactsFound = CountFound();
}

void Artifacts::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "Artifacts");
}
