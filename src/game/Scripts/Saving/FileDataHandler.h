#pragma once
// Reads and writes the save file and its backup. Saving runs in two phases
// (write, then verify and back up), chosen by DataPersistenceManager::saveIncrement.
//
// Nothing the player had is destroyed by a load: a save file that cannot be
// used is renamed aside as "<file>.unreadable" (the latest one is kept), and the
// backup is copied into place only once the file is out of the way.
#include <optional>
#include <string>

#include "game/Scripts/Saving/GameData.h"

class FileDataHandler {
public:
    FileDataHandler(std::string dataDirPath, std::string dataFileName);

    /// The record in the save file, or none when there is no usable one. With
    /// the rollback allowed, a save file that cannot be read or parsed is kept
    /// aside and replaced by its backup; when the backup cannot be copied into
    /// place, its record is read where it stands. A missing save file is none
    /// (a new game), whatever backup there is.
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
    /// Suffix of a file kept aside because it could not be read.
    std::string unreadableExtension = ".unreadable";
    /// Flush writes to disk (turned off only to measure its cost).
    bool syncWrites = true;

#define GS_OWNER_FileDataHandler GS_THIS_OWNER
#include "game/Scripts/Saving/OwnerState.inc"
#undef GS_OWNER_FileDataHandler

private:
    /// Why a file gave no record.
    enum class Fault { None, CannotRead, Damaged };
    struct FileRecord {
        std::optional<GameData> record;
        Fault fault = Fault::None;
        std::string error;  ///< the description for the log
    };
    static FileRecord ReadRecord(const std::string& path);

    /// Renames a file that gave no record to "<file>.unreadable"; true when it did.
    bool KeepAside(const std::string& path);
    std::optional<GameData> LoadBackupInPlace(const std::string& backupFilePath);
};
