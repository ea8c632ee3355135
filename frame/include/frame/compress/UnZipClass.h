// Unpacks a ZIP archive (stored and deflated entries) into a folder.
#pragma once

#include <string>

namespace Zt::Util {

class UnZipClass {
  public:
    // Writes every file entry under `targetFolder`; with a non-empty `exclude`, "<exclude>/" is removed from
    // the entry's path. An entry that cannot be written, or whose name would land outside the target folder
    // (a "..", an absolute path, a drive letter, a link), is logged and skipped, and the result is false; the
    // other entries are still written. A missing or unreadable archive raises engine::Exception.
    static bool UnZip(const std::string& zippedFile, const std::string& targetFolder,
                      const std::string& exclude);
};

}  // namespace Zt::Util
