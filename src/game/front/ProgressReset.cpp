// The full progress reset's list of owner resets: ONE table, run top to bottom
// by MainMenu::ResetOwners while the reset circle covers the screen.
//
// The order matters: the tree first, then statistics, artifacts, bar totals,
// levels and talents, the Mine and the anvil; then the projectile timers stop;
// last the tree's prices are recomputed, since the talents just reset change them.
//
// To add an owner's reset: replace the comment line that holds its place with
//     {"Owner", "Owner::ResetName", [](MainMenu& m) { if (m.ownerScript) m.ownerScript->ResetName(); }},
// using the MainMenu reference to the owner (set in src/scene/HubScene.cpp). The
// reset test then also checks that owner's fields of the save record against a
// new game's.
#include "game/front/ProgressReset.h"

#include "game/front/MainMenu.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/Artifacts.h"
#include "game/progression/TheMine.h"
#include "game/run/SpawnProjectiles.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "game/ObjectNames.h"

namespace {

const OwnerReset kOwnerResets[] = {
    {object_names::kSkillTree, "SkillTree::ResetSkillTree",
     [](MainMenu& m) {
         if (m.skillTreeScript) m.skillTreeScript->ResetSkillTree();
     }},
    {object_names::kAllStats, "AllStats::ResetStats",
     [](MainMenu& m) {
         if (m.statsScript) m.statsScript->ResetStats();
     }},
    {object_names::kArtifacts, "Artifacts::ResetArtifacts",
     [](MainMenu& m) {
         if (m.artifactScript) m.artifactScript->ResetArtifacts();
     }},
    {object_names::kGoldAndOreMechanics, "GoldAndOreMechanics::ResetBars",
     [](MainMenu& m) {
         if (m.goldAndOreScript) m.goldAndOreScript->ResetBars();
     }},
    {object_names::kLevelMechanics, "LevelMechanics::ResetLevel",
     [](MainMenu& m) {
         if (m.levelScript) m.levelScript->ResetLevel();
     }},
    {object_names::kTheMine, "TheMine::ResetTheMine",
     [](MainMenu& m) {
         if (m.theMineScript) m.theMineScript->ResetTheMine();
     }},
    {object_names::kTheAnvil, "TheAnvil::ResetAnvil",
     [](MainMenu& m) {
         if (m.anvilScript) m.anvilScript->ResetAnvil();
     }},
    {object_names::kSpawnProjectiles, "SpawnProjectiles::ResetSpanwProjeciles",
     [](MainMenu& m) {
         if (m.spawnProjcetilesScript) m.spawnProjcetilesScript->ResetSpanwProjeciles();
     }},
    {object_names::kSkillTree, "SkillTree::SkillTreePrices", [](MainMenu&) { SkillTree::SkillTreePrices(); }},
};

}  // namespace

std::span<const OwnerReset> OwnerResets() { return kOwnerResets; }

void MainMenu::ResetOwners() {
    for (const OwnerReset& r : OwnerResets()) r.run(*this);
}
