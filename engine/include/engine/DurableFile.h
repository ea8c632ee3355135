// Whole-file writes that never leave a half-written file behind: every save and table write goes through
// here.
#pragma once

#include <string>

namespace engine {

// Writes `contents` to a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder,
// so a crash leaves either the old file or the new one.
// On failure the old file is untouched, the temporary file is removed, and `error` says why.
bool DurableWrite(const std::string& path, const std::string& contents, std::string& error);

// Told the path of every durable write that succeeded (null for none): for counting writes in tests and
// benchmarks.
void SetDurableWriteObserver(void (*observer)(const std::string& path));

// The whole file; false when it can't be read (`missing` tells a file that is not there).
bool ReadWholeFile(const std::string& path, std::string& out, bool& missing);

}  // namespace engine
