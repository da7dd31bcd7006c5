#include "game/Scripts/Saving/FileDataHandler.h"

#include <stdexcept>

#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/GameDataJson.h"
#include "platform/Files.h"
#include "platform/Log.h"

using pf::Files;
using pf::Log;

FileDataHandler::FileDataHandler(std::string dir, std::string file)
    : dataDirPath(std::move(dir)), dataFileName(std::move(file)) {}

std::string FileDataHandler::FullPath(const std::string& profileId) const {
    return Files::combine(Files::combine(dataDirPath, profileId), dataFileName);
}

bool FileDataHandler::keepAside(const std::string& fullPath) {
    std::string aside = fullPath + unreadableExtension;
    if (auto r = Files::rename(fullPath, aside); !r) {
        Log::error("Could not keep the unreadable save file aside at: " + aside + "\n" + r.error);
        return false;
    }
    asidePath_ = aside;
    return true;
}

std::optional<GameData> FileDataHandler::Load(const std::string& profileId, bool allowRestoreFromBackup) {
    const std::string fullPath = FullPath(profileId);
    if (!Files::exists(fullPath)) {
        // A lost save file beside its backup: the backup is the progress.
        if (allowRestoreFromBackup && Files::exists(fullPath + backUpExtension)) {
            Log::warning("Failed to load data file. Attempting to roll back.\nNo save file at " + fullPath);
            if (AttemptRollback(fullPath)) return Load(profileId, false);
        }
        return std::nullopt;
    }
    try {
        std::string error;
        auto text = Files::readAll(fullPath, &error);
        if (!text) throw std::runtime_error(error);
        return GameDataFromJson(*text);
    } catch (const std::exception& e) {
        if (!allowRestoreFromBackup) {
            Log::info("Error occured when trying to load file at path: " + fullPath + " and backup did not work.\n" +
                      e.what());
            return std::nullopt;
        }
        Log::warning(std::string("Failed to load data file. Attempting to roll back.\n") + e.what());
        // The rollback overwrites the file; keep it until we know the backup is good.
        asidePath_.clear();
        keepAside(fullPath);
        std::optional<GameData> result;
        if (AttemptRollback(fullPath)) result = Load(profileId, false);
        if (!asidePath_.empty()) {
            if (result) {
                Files::remove(asidePath_);
            } else {
                Log::warning("Kept the unreadable save file at: " + asidePath_);
            }
            asidePath_.clear();
        }
        return result;
    }
}

bool FileDataHandler::AttemptRollback(const std::string& fullPath) {
    const std::string backupFilePath = fullPath + backUpExtension;
    try {
        if (!Files::exists(backupFilePath))
            throw std::runtime_error("Tried to roll back, but to backup file exists to roll back to");
        hadToBackup = true;
        if (auto r = Files::copy(backupFilePath, fullPath, syncWrites); !r) throw std::runtime_error(r.error);
        Log::warning("Had to roll back to backup file at: " + backupFilePath);
        return true;
    } catch (const std::exception& e) {
        Log::error("Error occured when tryinh to roll back to backup file at: " + backupFilePath + "\n" + e.what());
        return false;
    }
}

void FileDataHandler::Save(const GameData& data, const std::string& profileId) {
    const std::string fullPath = FullPath(profileId);
    const std::string backupFilePath = fullPath + backUpExtension;
    int& saveIncrement = DataPersistenceManager::saveIncrement;
    try {
        if (saveIncrement == 1) {
            if (auto r = Files::createDirectory(Files::directoryName(fullPath)); !r)
                throw std::runtime_error(r.error);
            // Written beside the file and renamed over it: a crash mid-write keeps the old file.
            if (auto r = Files::writeAtomic(fullPath, GameDataToJson(data), syncWrites); !r)
                throw std::runtime_error(r.error);
        } else if (saveIncrement == 2) {
            if (!Load(profileId, true))
                throw std::runtime_error("Save file could not be verified and backup could not be created.");
            if (auto r = Files::copy(fullPath, backupFilePath, syncWrites); !r) throw std::runtime_error(r.error);
            saveIncrement = 0;
        }
    } catch (const std::exception& e) {
        Log::error("Error occured when trying to save data to file: " + fullPath + "\n" + e.what());
        // Start over with a write at the next autosave, so a passing failure loses nothing.
        saveIncrement = 0;
    }
}
