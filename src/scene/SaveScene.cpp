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
#include "scene/SceneParts.h"

namespace scene {

void buildSaveObjects(pf::Scene& s, const char* saveFileName) {
    s.create("DataPersistenceManager").addComponent<DataPersistenceManager>().fileName = saveFileName;
    // The owners of saved state, in the order of their blocks in the save record.
    s.create("Tutorial").addComponent<Tutorial>();
    s.create("TheEnding").addComponent<TheEnding>();
    s.create("LevelMechanics").addComponent<LevelMechanics>();
    s.create("AllStats").addComponent<AllStats>();
    s.create("Artifacts").addComponent<Artifacts>();
    s.create("GoldAndOreMechanics").addComponent<GoldAndOreMechanics>();
    s.create("TheAnvil").addComponent<TheAnvil>();
    s.create("TheMine").addComponent<TheMine>();
    s.create("SkillTree").addComponent<SkillTree>();
}

}  // namespace scene
