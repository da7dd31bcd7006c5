#pragma once
// Reads and writes the save file and its backup. Saving runs in two phases
// (write, then verify and back up), chosen by DataPersistenceManager::saveIncrement.
//
// Nothing the player had is destroyed by a load: a save file that cannot be
// used is kept aside as "<file>.unreadable" (the last three are kept, the
// newest without a number), and the save path is never left without a file
// while the backup holds progress: the backup's copy is renamed over it in one step.
#include <cstddef>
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

    /// Copies the backup over the save file, keeping what stood there aside; true when it did.
    bool AttemptRollback(const std::string& fullPath);

    std::string FullPath(const std::string& profileId) const;

    std::string dataDirPath;
    std::string dataFileName;
    std::string backUpExtension = ".bak";
    /// Suffix of a file kept aside because it could not be read.
    std::string unreadableExtension = ".unreadable";
    /// Suffix of the backup kept when a save file without all keys is loaded.
    std::string partialLoadExtension = ".before-partial-load";
    /// How many files kept aside as unreadable are kept.
    static constexpr int kKeptCopies = 3;
    /// A save file is about 20 kB; anything past this is no save.
    static constexpr std::size_t kSaveFileLimit = std::size_t{4} << 20;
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
        std::size_t keysFound = 0;
        Fault fault = Fault::None;
        std::string error;  ///< the description for the log
    };
    static FileRecord ReadRecord(const std::string& path);
    /// Set when the last Load gave the backup's record read where it stands.
    bool readBackupInPlace = false;

    /// Keeps what stands at the path as "<path>.unreadable" (moving the older
    /// kept copies along), by a link or copy, or by moving it; true when it did.
    bool KeepAside(const std::string& path, bool byCopy);
    /// "<path>.unreadable" for age 0, then "<path>.unreadable.1" ...
    std::string KeptCopyPath(const std::string& path, int age) const;
    std::optional<GameData> LoadBackupInPlace(const std::string& backupFilePath);
    /// The rollback itself; the description of what failed, or "".
    std::string CopyBackupOver(const std::string& fullPath, const std::string& backupFilePath);
    void KeepBackupBeforePartialLoad(const std::string& fullPath, std::size_t keysFound);
};
