#pragma once
// Reads and writes the save file and its backup. Saving runs in two phases
// (write, then verify and back up), chosen by DataPersistenceManager::saveIncrement.
#include <optional>
#include <string>

#include "game/Scripts/Saving/GameData.h"

class FileDataHandler {
public:
    FileDataHandler(std::string dataDirPath, std::string dataFileName);

    /// The record in the save file, or none when there is no readable one. With
    /// the rollback allowed, an unreadable or missing save file is replaced by
    /// its backup and read again.
    std::optional<GameData> Load(const std::string& profileId, bool allowRestoreFromBackup);

    /// Runs the save phase that DataPersistenceManager::saveIncrement selects:
    /// 1 writes the file, 2 verifies it and copies it over the backup.
    void Save(const GameData& data, const std::string& profileId);

    /// Copies the backup over the save file; true when it did.
    bool AttemptRollback(const std::string& fullPath);

    std::string FullPath(const std::string& profileId) const;

    std::string dataDirPath;
    std::string dataFileName;
    std::string backUpExtension = ".bak";
    /// Suffix of a save file kept aside because it could not be read.
    std::string unreadableExtension = ".unreadable";
    /// Flush writes to disk (turned off only to measure its cost).
    bool syncWrites = true;

#define GS_OWNER_FileDataHandler GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_FileDataHandler

private:
    bool keepAside(const std::string& fullPath);
    std::string asidePath_;  ///< the unreadable file kept aside by the current load
};
