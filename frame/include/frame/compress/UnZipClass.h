// Unpacks a ZIP archive (stored and deflated entries) into a folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/compress/UnZipLimits.h"
#include "frame/compress/UnZipStaging.h"

namespace Zt::Util {

struct UnZipOptions {
    // Removed from each entry's path ("<exclude>/").
    std::string exclude;
    // When set, every entry must lie under this top folder of the archive ("ReadWritePath/"); others are
    // refused.
    std::string requiredTop;
    UnZipLimits limits = UnZipLimits::Current();
    // When set, whole entries wait there instead of going into place (the caller commits or discards).
    UnZipStaging* staging = nullptr;
};

class UnZipClass {
  public:
    // Writes every file entry under `targetFolder`; with a non-empty `exclude`, "<exclude>/" is removed from
    // the entry's path. True only when every entry of the archive's list was written whole and its checksum
    // matched. An entry that cannot be written, or whose name would land outside the target folder (a "..",
    // an absolute path, a drive letter, a link, a name that can't be read whole), is logged and skipped;
    // the other entries are still written. An entry over a limit, or a damaged list, stops the unpack. Each
    // entry is written to a temporary name and renamed into place once whole (left to the options' staging
    // when there is one). A missing or unreadable archive raises engine::Exception.
    static bool UnZip(const std::string& zippedFile, const std::string& targetFolder,
                      const std::string& exclude);
    static bool UnZip(const std::string& zippedFile, const std::string& targetFolder,
                      const UnZipOptions& options);

    struct Entry {
        std::string name;
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
    };
    // The archive's list of file entries. Raises engine::Exception when the archive or its list is damaged.
    static std::vector<Entry> List(const std::string& zippedFile);
    // Unpacks only the named entries, as UnZip does; false when one of them is not in the archive.
    static bool UnZipEntries(const std::string& zippedFile, const std::string& targetFolder,
                             const std::vector<std::string>& names, const UnZipOptions& options);

    // The CRC-32 of a file's bytes as ZIP keeps it; false when the file can't be read.
    static bool FileCrc(const std::string& path, std::uint64_t& size, std::uint32_t& crc);
};

}  // namespace Zt::Util
