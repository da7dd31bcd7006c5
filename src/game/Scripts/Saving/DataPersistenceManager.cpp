/*
 * Holds one GameData record between the save file and the components that implement
 * IDataPersistence. At start the record is loaded, repaired and handed to the listed owners; at a
 * save the owners put their values back into it and the file handler takes it from there. The two
 * sides share saveIncrement, which picks the save phase: SaveGame raises it, and
 * FileDataHandler::Save sets it back to 0 after a finished backup or a failure.
 */
#include "game/Scripts/Saving/DataPersistenceManager.h"

#include <algorithm>
#include <string>

#include "game/Scripts/Saving/GameDataRanges.h"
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

// The order matters: LoadGame reads through the handler and then hands the record to the owners in
// the list.
void DataPersistenceManager::onStart() {
    dataHandler.emplace(pf::Application::persistentDataPath(), fileName);
    dataPersistenceObjects = FindAllDataPersistenceObjects();
    LoadGame();
}

void DataPersistenceManager::onFrame() {
    // A rollback raises this flag, and the next frame update lowers it again.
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
    // From 0, one autosave makes 1 (write) and the next makes 2 (verify and back up), after which
    // Save sets 0 again.
    saveIncrement += 1;
    if (clickSave) {
        clickSave = false;
        // A forced save has to write: with the count at 1 it would otherwise become 2 and only
        // verify the file.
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
        // Components on inactive objects are left out, so they are neither loaded nor saved unless
        // the list is built again.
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

void RepairLoadedRecord(GameData& d) {
    // Every number to the range play can reach: indices into their tables,
    // counts that loops and allocations follow, and counters short of wrapping.
    ClampRecordToRanges(d);
    // The anvil needs one equipped pickaxe to set the strike stats; pickaxe 1 is always owned.
    const bool anyEquipped = d.pickaxe1_equipped || d.pickaxe2_equipped || d.pickaxe3_equipped ||
                             d.pickaxe4_equipped || d.pickaxe5_equipped || d.pickaxe6_equipped ||
                             d.pickaxe7_equipped || d.pickaxe8_equipped || d.pickaxe9_equipped ||
                             d.pickaxe10_equipped || d.pickaxe11_equipped || d.pickaxe12_equipped ||
                             d.pickaxe13_equipped || d.pickaxe14_equipped;
    if (!anyEquipped) {
        Log::warning("Save file has no equipped pickaxe; equipping pickaxe 1");
        d.pickaxe1_equipped = true;
        // The equipped pickaxe is marked crafted too, so that the two flags agree.
        d.pickaxe1_crafted = true;
    }
}
