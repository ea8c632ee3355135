// What the durable writes and the save commit share: a thread's open commit gathers writes, and every read
// or write first finishes a commit that a stop cut off.
#pragma once

#include <string>

namespace engine::detail {

// The write made as DurableWrite always makes it: temporary file, sync, rename, folder sync. Without
// `syncFolder` the caller syncs the folder later (once for several files).
bool WriteNow(const std::string& path, const std::string& contents, std::string& error,
              bool syncFolder = true);
// The parts of WriteNow: the bytes in the temporary file beside `path` (synced unless told not to), then
// renamed over it (the temporary file is removed when either fails); the folder's sync makes it durable.
bool WriteTemp(const std::string& path, const std::string& contents, std::string& error, bool sync = true);
bool PlaceTemp(const std::string& path, std::string& error);
std::string TempPath(const std::string& path);
void SyncFolderOf(const std::string& path);
// ::rename, counted for DurableWriteCounts.
int Rename(const std::string& from, const std::string& to);
// The whole file as it is on disk.
bool ReadNow(const std::string& path, std::string& out, bool& missing);

// Tells the durable-write observer that `path` took its new bytes (a write or a move).
void NotifyWritten(const std::string& path);

// True when this thread's open commit took the write (or the removal) in. A write without `sync` is one
// whose loss to a machine stop is detected (a digest): a commit without a journal does not sync it.
bool GatherWrite(const std::string& path, const std::string& contents, bool sync = true);
bool GatherRemove(const std::string& path);
// The file and its digest written now as one save, outside a commit.
bool WriteDigestedNow(const std::string& path, const std::string& contents, const std::string& digest,
                      std::string& error);
// `from`, whose bytes on disk are `bytes`, becomes `to` when the commit lands.
bool GatherMove(const std::string& from, const std::string& to, const std::string& bytes);

enum class Gathered { No, Written, Removed };
// What this thread's open commit holds for `path`; `contents` is filled when it was written.
Gathered GatheredFile(const std::string& path, std::string& contents);

// Finishes a journal left by a stop, before a file is read or written.
void FinishCutOffCommit();

// A reset is a fresh start: a commit that failed before it is not written again after it.
void ForgetFailedCommit();

std::string Sha256Hex(const std::string& bytes);

}  // namespace engine::detail
