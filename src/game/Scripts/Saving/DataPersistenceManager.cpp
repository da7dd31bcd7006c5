#include "game/Scripts/Saving/DataPersistenceManager.h"

#include <algorithm>
#include <string>

#include "game/state/MobileAndTesting.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using pf::Log;

void DataPersistenceManager::onCreate() {
    if (instance != nullptr) Log::error("Found more than one Data Persistance Manager in the scene");
    instance = this;
    startRoutine(WaitForSaveStuff());
    startRoutine(AutoSave());
}

void DataPersistenceManager::onStart() {
    dataHandler.emplace(pf::Application::persistentDataPath(), fileName);
    dataPersistenceObjects = FindAllDataPersistenceObjects();
    LoadGame();
}

void DataPersistenceManager::onFrame() {
    if (FileDataHandler::hadToBackup) FileDataHandler::hadToBackup = false;
}

void DataPersistenceManager::NewGame() { gameDataJSON = GameData(); }

void DataPersistenceManager::LoadGame() {
    std::optional<GameData> loaded = dataHandler ? dataHandler->Load("", true) : std::nullopt;
    if (loaded) {
        RepairLoadedRecord(*loaded);
        gameDataJSON = *loaded;
    } else {
        Log::info("No data was found. Initialzing data to defaults");
        NewGame();
    }
    for (IDataPersistence* owner : dataPersistenceObjects) owner->LoadData(gameDataJSON);
}

void DataPersistenceManager::SaveGame() {
    if (!dataHandler) return;  // not started yet: nothing was loaded, so nothing to save
    saveIncrement += 1;
    if (clickSave) {
        clickSave = false;
        saveIncrement = 1;
    }
    for (IDataPersistence* owner : dataPersistenceObjects) owner->SaveData(gameDataJSON);
    dataHandler->Save(gameDataJSON, "");
}

void DataPersistenceManager::forceSave() {
    clickSave = true;
    SaveGame();
}

void DataPersistenceManager::SaveTheGameData() { forceSave(); }

void DataPersistenceManager::onQuit() { forceSave(); }

void DataPersistenceManager::onPause(bool paused) {
    if (paused && MobileAndTesting::isMobile && saveForMobile) forceSave();
}

std::vector<IDataPersistence*> DataPersistenceManager::FindAllDataPersistenceObjects() const {
    std::vector<IDataPersistence*> found;
    for (pf::SceneObject* o : object().scene().objects()) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components())
            if (auto* p = dynamic_cast<IDataPersistence*>(c.get())) found.push_back(p);
    }
    return found;
}

pf::Routine DataPersistenceManager::AutoSave() {
    for (;;) {
        co_await pf::Wait{5.0f};
        SaveGame();
    }
}

pf::Routine DataPersistenceManager::WaitForSaveStuff() {
    saveForMobile = false;
    co_await pf::Wait{4.0f};
    saveForMobile = true;
}

// ---- repair of loaded values ----

namespace {
void clampIndex(int& value, int lo, int hi, const char* name) {
    int fixed = std::clamp(value, lo, hi);
    if (fixed == value) return;
    Log::warning(std::string("Save file value ") + name + " = " + std::to_string(value) + " is outside " +
                 std::to_string(lo) + ".." + std::to_string(hi) + "; using " + std::to_string(fixed));
    value = fixed;
}
}  // namespace

void RepairLoadedRecord(GameData& d) {
    // Skin choices index the three skins of each pickaxe.
#define SKIN(k) clampIndex(d.pickaxe##k##_skinsChosen, 0, 2, "pickaxe" #k "_skinsChosen");
    SKIN(1) SKIN(2) SKIN(3) SKIN(4) SKIN(5) SKIN(6) SKIN(7) SKIN(8) SKIN(9) SKIN(10) SKIN(11) SKIN(12) SKIN(13)
#undef SKIN
    // The anvil needs one equipped pickaxe to set the strike stats; pickaxe 1 is always owned.
    const bool anyEquipped = d.pickaxe1_equipped || d.pickaxe2_equipped || d.pickaxe3_equipped ||
                             d.pickaxe4_equipped || d.pickaxe5_equipped || d.pickaxe6_equipped ||
                             d.pickaxe7_equipped || d.pickaxe8_equipped || d.pickaxe9_equipped ||
                             d.pickaxe10_equipped || d.pickaxe11_equipped || d.pickaxe12_equipped ||
                             d.pickaxe13_equipped || d.pickaxe14_equipped;
    if (!anyEquipped) {
        Log::warning("Save file has no equipped pickaxe; equipping pickaxe 1");
        d.pickaxe1_equipped = true;
        d.pickaxe1_crafted = true;
    }
    // Talent numbers of the dealt hand (0 for an empty slot).
    clampIndex(d.talentCard1Picked, 0, 20, "talentCard1Picked");
    clampIndex(d.talentCard2Picked, 0, 20, "talentCard2Picked");
    clampIndex(d.talentCard3Picked, 0, 20, "talentCard3Picked");
    // Metal codes 1..n are drawn for chest loot and index the eight metals.
    clampIndex(d.totalMaterialRocksSpawning, 1, 8, "totalMaterialRocksSpawning");
}
