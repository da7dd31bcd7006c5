/*
 * Copies the tree's statics from and to the save record under one shared name.
 */
#include "game/upgrades/SkillTree.h"

#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/OwnerRecord.h"

void SkillTree::LoadData(const GameData& data) {
    CopyStaticsFromRecord(data, "SkillTree");
}

void SkillTree::SaveData(GameData& data) {
    CopyStaticsToRecord(data, "SkillTree");
}
