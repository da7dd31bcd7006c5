#include "game/Scripts/Saving/FileDataHandler.h"

#include <exception>

#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "platform/Files.h"
#include "platform/Log.h"

using pf::Files;
using pf::IoResult;
using pf::Log;

FileDataHandler::FileDataHandler(std::string dir, std::string file)
    : dataDirPath(std::move(dir)), dataFileName(std::move(file)) {}

std::string FileDataHandler::FullPath(const std::string& profileId) const {
    return Files::combine(Files::combine(dataDirPath, profileId), dataFileName);
}

FileDataHandler::FileRecord FileDataHandler::ReadRecord(const std::string& path) {
    FileRecord out;
    pf::ReadResult in = Files::read(path);
    if (!in) {
        out.fault = Fault::CannotRead;
        out.error = in.error;
        return out;
    }
    // The JSON reader reports damage by throwing; this is the one place that catches it.
    try {
        out.record = GameDataFromJson(*in.text);
    } catch (const std::exception& e) {
        out.fault = Fault::Damaged;
        out.error = e.what();
    }
    return out;
}

bool FileDataHandler::KeepAside(const std::string& path) {
    const std::string aside = path + unreadableExtension;
    // A rename needs only the folder's permission, so even a file we cannot open is kept.
    if (IoResult r = Files::rename(path, aside); !r) {
        Log::error("Could not keep the unreadable save file aside at: " + aside + "\n" + r.error);
        return false;
    }
    Log::warning("Kept the unreadable save file at: " + aside);
    return true;
}

std::optional<GameData> FileDataHandler::LoadBackupInPlace(const std::string& backupFilePath) {
    FileRecord backup = ReadRecord(backupFilePath);
    if (backup.record) {
        Log::warning("Playing on the backup file at: " + backupFilePath +
                     "; the save file is written again by the next autosave");
        return backup.record;
    }
    Log::info("Error occured when trying to load file at path: " + backupFilePath + " and backup did not work.\n" +
              backup.error);
    // An intact backup we cannot open must not be replaced by the new game that follows.
    if (backup.fault == Fault::CannotRead) KeepAside(backupFilePath);
    return std::nullopt;
}

std::optional<GameData> FileDataHandler::Load(const std::string& profileId, bool allowRestoreFromBackup) {
    const std::string fullPath = FullPath(profileId);
    // No file is a new game even beside a backup: deleting the save file is how a
    // player starts over, and writes are atomic, so a crash never leaves no file.
    if (!Files::exists(fullPath)) return std::nullopt;
    FileRecord read = ReadRecord(fullPath);
    if (read.record) return read.record;
    if (!allowRestoreFromBackup) {
        Log::info("Error occured when trying to load file at path: " + fullPath + " and backup did not work.\n" +
                  read.error);
        return std::nullopt;
    }
    if (read.fault == Fault::CannotRead)
        Log::error("The save file at: " + fullPath + " could not be read; it is kept, not taken for damaged.\n" +
                   read.error);
    Log::warning("Failed to load data file. Attempting to roll back.\n" + read.error);
    const std::string backupFilePath = fullPath + backUpExtension;
    // Copying the backup over a file still in place would destroy the file.
    const bool keptAside = KeepAside(fullPath);
    if (keptAside || !Files::exists(backupFilePath)) {
        if (AttemptRollback(fullPath)) return Load(profileId, false);
    }
    // The backup could not be put in place (a full disk, say): play on it where it stands.
    if (Files::exists(backupFilePath)) return LoadBackupInPlace(backupFilePath);
    return std::nullopt;
}

bool FileDataHandler::AttemptRollback(const std::string& fullPath) {
    const std::string backupFilePath = fullPath + backUpExtension;
    std::string error;
    if (!Files::exists(backupFilePath)) {
        error = "Tried to roll back, but to backup file exists to roll back to";
    } else {
        hadToBackup = true;
        if (IoResult r = Files::copy(backupFilePath, fullPath, syncWrites); !r) error = r.error;
    }
    if (!error.empty()) {
        Log::error("Error occured when tryinh to roll back to backup file at: " + backupFilePath + "\n" + error);
        return false;
    }
    Log::warning("Had to roll back to backup file at: " + backupFilePath);
    return true;
}

void FileDataHandler::Save(const GameData& data, const std::string& profileId) {
    const std::string fullPath = FullPath(profileId);
    const std::string backupFilePath = fullPath + backUpExtension;
    int& saveIncrement = DataPersistenceManager::saveIncrement;
    IoResult result;
    if (saveIncrement == 1) {
        result = Files::createDirectory(Files::directoryName(fullPath));
        // Written beside the file and renamed over it: a crash mid-write keeps the old file.
        if (result) result = Files::writeAtomic(fullPath, GameDataToJson(data), syncWrites);
    } else if (saveIncrement == 2) {
        if (!Load(profileId, true)) {
            result = IoResult::failure("Save file could not be verified and backup could not be created.");
        } else {
            result = Files::copy(fullPath, backupFilePath, syncWrites);
            if (result) saveIncrement = 0;
        }
    }
    if (!result) {
        Log::error("Error occured when trying to save data to file: " + fullPath + "\n" + result.error);
        // Start over with a write at the next autosave, so a passing failure loses nothing.
        saveIncrement = 0;
    }
}
