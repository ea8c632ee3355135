// Whole-file writes that never leave a half-written file behind. Internal to the engine layer.
#pragma once

#include <string>

namespace engine::detail {

// Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it over `path`.
// On failure the old file is untouched, the temporary file is removed, and `error` says why.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error);

// The whole file; false when it can't be read (`missing` tells a file that is not there).
bool ReadWholeFile(const std::string& path, std::string& out, bool& missing);

}  // namespace engine::detail
