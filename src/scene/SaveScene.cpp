/*
 * Creates the save manager first and then one separate object for each component that owns saved
 * state. The objects get no parent, and their names come from object_names, so other builders can
 * find them with the same constants.
 */
#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/front/Tutorial.h"
#include "game/progression/Artifacts.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/state/AllStats.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/upgrades/SkillTree.h"
#include "game/ObjectNames.h"
#include "scene/SceneParts.h"

namespace scene {

void buildSaveObjects(pf::Scene& s, const char* saveFileName) {
    // The file name is assigned after addComponent returns, so nothing that runs while the
    // component is being added can rely on it.
    s.create("DataPersistenceManager").addComponent<DataPersistenceManager>().fileName = saveFileName;
    // The owners of saved state, in the order of their blocks in the save record.
    s.create(object_names::kTutorial).addComponent<Tutorial>();
    s.create(object_names::kTheEnding).addComponent<TheEnding>();
    s.create(object_names::kLevelMechanics).addComponent<LevelMechanics>();
    s.create(object_names::kAllStats).addComponent<AllStats>();
    s.create(object_names::kArtifacts).addComponent<Artifacts>();
    s.create(object_names::kGoldAndOreMechanics).addComponent<GoldAndOreMechanics>();
    s.create(object_names::kTheAnvil).addComponent<TheAnvil>();
    s.create(object_names::kTheMine).addComponent<TheMine>();
    s.create(object_names::kSkillTree).addComponent<SkillTree>();
}

}  // namespace scene
