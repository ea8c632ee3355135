// Whole-file writes that never leave a half-written file behind: every save and table write goes through
// here.
#pragma once

#include <string>

namespace engine {

// Writes `contents` to a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder,
// so a crash leaves either the old file or the new one.
// On failure the old file is untouched, the temporary file is removed, and `error` says why.
bool DurableWrite(const std::string& path, const std::string& contents, std::string& error);

// Told the path of every durable write that succeeded, and of every last good copy a save commit moved into
// place (null for none): for counting writes in tests and benchmarks, and for the kill tests.
void SetDurableWriteObserver(void (*observer)(const std::string& path));

// What the durable writes have cost the process so far: syncs of files and of folders, and renames; for the
// tests and benchmarks that hold saves to one sync each.
struct DurableCounts {
    long fileSyncs = 0;
    long folderSyncs = 0;
    long renames = 0;
};
DurableCounts DurableWriteCounts();

// The whole file; false when it can't be read (`missing` tells a file that is not there).
bool ReadWholeFile(const std::string& path, std::string& out, bool& missing);

// Save files keep a digest of their bytes beside them ("<path>.digest"), so that damage which still parses
// is recognised. A file without a digest was written before digests (or cut off between the file and its
// digest): it is taken as it is and given one, unless a good copy beside it holds other bytes.
std::string DigestPath(const std::string& path);
enum class DigestCheck { Match, Mismatch, None };
DigestCheck CheckDigest(const std::string& path, const std::string& contents);
bool WriteDigest(const std::string& path, const std::string& contents, std::string& error);

// DurableWrite with the digest, as one write: the file synced, its digest beside it, the folder synced once.
bool DurableWriteDigested(const std::string& path, const std::string& contents, std::string& error);

enum class CheckedRead { Good, NoDigest, Mismatch, Missing, Unreadable, DiffersFromCopy };
// Reads the whole file and checks it against its digest; `out` holds the bytes unless Missing/Unreadable.
CheckedRead ReadChecked(const std::string& path, std::string& out);
// ReadChecked for a file that keeps its last good copy at `copyPath`. A file without a digest is only as
// trusted as that copy: the same bytes are Good (and get their digest again), other bytes DiffersFromCopy.
// Without a good copy it is NoDigest, as with ReadChecked.
CheckedRead ReadCheckedAgainstCopy(const std::string& path, const std::string& copyPath, std::string& out);
const char* ToString(CheckedRead r);

// Makes the file and its digest the copy at `copyPath` (the digest moves first).
void KeepAsCopy(const std::string& path, const std::string& copyPath);

}  // namespace engine
