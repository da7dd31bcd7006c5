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
    pf::ReadResult in = Files::read(path, kSaveFileLimit);
    if (!in) {
        out.fault = Fault::CannotRead;
        out.error = in.error;
        return out;
    }
    // The JSON reader reports damage by throwing; this is the one place that catches it.
    try {
        out.record = GameDataFromJson(*in.text, out.keysFound);
    } catch (const std::exception& e) {
        out.fault = Fault::Damaged;
        out.error = e.what();
    }
    return out;
}

std::string FileDataHandler::KeptCopyPath(const std::string& path, int age) const {
    std::string aside = path + unreadableExtension;
    if (age > 0) aside += "." + std::to_string(age);
    return aside;
}

bool FileDataHandler::KeepAside(const std::string& path, bool byCopy) {
    const std::string aside = KeptCopyPath(path, 0);
    // Kept already by a link at an earlier start (a disk that stayed full, say): once is enough.
    if (byCopy && Files::sameFile(path, aside)) return true;
    // The newest copy is "<file>.unreadable", older ones ".1", ".2" ...; the
    // oldest goes first. A copy is never renamed over another one.
    if (Files::entryKind(aside) != pf::EntryKind::Missing) {
        const std::string oldest = KeptCopyPath(path, kKeptCopies - 1);
        if (IoResult r = Files::removeEntry(oldest); !r) Log::error("Could not remove the oldest kept save file\n" + r.error);
        for (int age = kKeptCopies - 2; age >= 0; --age) {
            const std::string from = KeptCopyPath(path, age), to = KeptCopyPath(path, age + 1);
            if (Files::entryKind(from) == pf::EntryKind::Missing) continue;
            if (Files::entryKind(to) != pf::EntryKind::Missing) break;
            if (IoResult r = Files::rename(from, to); !r) {
                Log::error(r.error);
                break;
            }
        }
    }
    if (Files::entryKind(aside) != pf::EntryKind::Missing) {
        Log::error("Could not keep the unreadable save file aside at: " + aside + "\nthe older copies could not move");
        return false;
    }
    // A link or a rename needs only the folder's permission and no space, so
    // even a file we cannot open, on a full disk, is kept.
    IoResult r = byCopy ? Files::keepCopy(path, aside, syncWrites) : Files::rename(path, aside);
    if (!r) {
        Log::error("Could not keep the unreadable save file aside at: " + aside + "\n" + r.error);
        return false;
    }
    Log::warning("Kept the unreadable save file at: " + aside);
    return true;
}

std::optional<GameData> FileDataHandler::LoadBackupInPlace(const std::string& backupFilePath) {
    FileRecord backup = ReadRecord(backupFilePath);
    if (backup.record) {
        readBackupInPlace = true;
        Log::warning("Playing on the backup file at: " + backupFilePath +
                     "; the save file is written again by the next autosave");
        return backup.record;
    }
    Log::info("Error occured when trying to load file at path: " + backupFilePath + " and backup did not work.\n" +
              backup.error);
    // An intact backup we cannot open must not be replaced by the new game that follows.
    if (backup.fault == Fault::CannotRead) KeepAside(backupFilePath, false);
    return std::nullopt;
}

void FileDataHandler::KeepBackupBeforePartialLoad(const std::string& fullPath, std::size_t keysFound) {
    const std::size_t missing = kGameDataFieldCount - keysFound;
    Log::warning("The save file at: " + fullPath + " lacks " + std::to_string(missing) + " of the record's " +
                 std::to_string(kGameDataFieldCount) + " keys; they take their new-game values");
    // The next verified save replaces the backup with what this load gives, so
    // the backup from before it is kept: a partial file never silently replaces a full one.
    const std::string backupFilePath = fullPath + backUpExtension;
    if (!Files::exists(backupFilePath)) return;
    const std::string kept = backupFilePath + partialLoadExtension;
    if (IoResult r = Files::copy(backupFilePath, kept, syncWrites); !r) {
        Log::error("Could not keep the backup aside at: " + kept + "\n" + r.error);
        return;
    }
    Log::warning("Kept the backup from before the partial load at: " + kept);
}

std::optional<GameData> FileDataHandler::Load(const std::string& profileId, bool allowRestoreFromBackup) {
    const std::string fullPath = FullPath(profileId);
    const std::string backupFilePath = fullPath + backUpExtension;
    readBackupInPlace = false;
    const pf::EntryKind kind = Files::entryKind(fullPath);
    if (kind == pf::EntryKind::Missing) {
        // No file is a new game even beside a backup: deleting the save file is
        // how a player starts over. But no file beside the backup and a file kept
        // aside is what a rollback cut short leaves: that rolls back again.
        const bool cutShort = allowRestoreFromBackup && Files::exists(backupFilePath) &&
                              Files::entryKind(KeptCopyPath(fullPath, 0)) != pf::EntryKind::Missing;
        if (!cutShort) return std::nullopt;
        Log::warning("No save file at: " + fullPath + ", but a backup and a kept unreadable file: finishing the rollback");
        if (AttemptRollback(fullPath)) return Load(profileId, false);
        return LoadBackupInPlace(backupFilePath);
    }
    FileRecord read = ReadRecord(fullPath);
    if (read.record) {
        if (read.keysFound < kGameDataFieldCount) KeepBackupBeforePartialLoad(fullPath, read.keysFound);
        return read.record;
    }
    if (!allowRestoreFromBackup) {
        Log::info("Error occured when trying to load file at path: " + fullPath + " and backup did not work.\n" +
                  read.error);
        return std::nullopt;
    }
    if (read.fault == Fault::CannotRead)
        Log::error("The save file at: " + fullPath + " could not be read; it is kept, not taken for damaged.\n" +
                   read.error);
    Log::warning("Failed to load data file. Attempting to roll back.\n" + read.error);
    if (!Files::exists(backupFilePath)) {
        // Nothing to roll back to: the file is moved aside (a new game's saves
        // then write in its place) and the rollback logs why it could not run.
        KeepAside(fullPath, false);
        AttemptRollback(fullPath);
        return std::nullopt;
    }
    if (AttemptRollback(fullPath)) return Load(profileId, false);
    // The backup could not be put in place (a full disk, say): play on it where it stands.
    return LoadBackupInPlace(backupFilePath);
}

std::string FileDataHandler::CopyBackupOver(const std::string& fullPath, const std::string& backupFilePath) {
    const pf::EntryKind kind = Files::entryKind(fullPath);
    // A file is kept by a link before anything is written (that needs no space),
    // and the save path keeps a file all along: the backup's copy is written
    // beside it, flushed, and renamed over it in one step.
    if (kind == pf::EntryKind::Regular && !KeepAside(fullPath, true)) return "The save file could not be kept aside.";
    pf::ReadResult in = Files::read(backupFilePath);
    IoResult staged = in ? Files::stage(fullPath, *in.text, syncWrites) : IoResult::failure(in.error);
    // Anything else there (a folder, a FIFO, a link to nothing) cannot be replaced
    // in one step: it is moved aside, staged copy or not, so that saves can be
    // written there again. A kill just here leaves the traces Load finishes.
    if (kind == pf::EntryKind::Other && !KeepAside(fullPath, false)) {
        if (staged) Files::remove(fullPath + ".tmp");
        return "What stands at the save path could not be moved aside.";
    }
    if (!staged) return staged.error;
    if (IoResult r = Files::commit(fullPath, syncWrites); !r) return r.error;
    return {};
}

bool FileDataHandler::AttemptRollback(const std::string& fullPath) {
    const std::string backupFilePath = fullPath + backUpExtension;
    std::string error;
    if (!Files::exists(backupFilePath)) {
        error = "Tried to roll back, but to backup file exists to roll back to";
    } else {
        hadToBackup = true;
        error = CopyBackupOver(fullPath, backupFilePath);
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
        // A record read from the backup where it stands verifies nothing about the save file.
        if (!Load(profileId, true) || readBackupInPlace) {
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
