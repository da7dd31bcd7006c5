#pragma once
// The save manager: loads the save file at start and hands the record to every
// owner, autosaves every 5 s (alternately writing the file and verifying it plus
// refreshing the backup), and writes at once on quit, on pause on touch devices
// and from the save control.
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Saving/FileDataHandler.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/Scripts/Saving/IDataPersistence.h"
#include "platform/Component.h"

class DataPersistenceManager : public pf::ComponentOf<DataPersistenceManager> {
public:
#define GS_OWNER_DataPersistenceManager GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_DataPersistenceManager

    /// The save file's name in the persistent data folder (a scene value).
    std::string fileName;

    GameData gameDataJSON;
    std::vector<IDataPersistence*> dataPersistenceObjects;
    std::optional<FileDataHandler> dataHandler;
    /// Pauses may save only from 4 s after creation.
    bool saveForMobile = false;
    /// A forced save is pending.
    bool clickSave = false;

    void NewGame();
    void LoadGame();
    void SaveGame();
    /// The save control: writes at once.
    void SaveTheGameData();
    std::vector<IDataPersistence*> FindAllDataPersistenceObjects() const;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    pf::Routine AutoSave();
    pf::Routine WaitForSaveStuff();
    void forceSave();
};

/// Brings loaded values that would crash, hang or flood the game (a number
/// outside the range play can reach, no equipped pickaxe) to the nearest valid
/// value, with a warning each.
void RepairLoadedRecord(GameData& data);
