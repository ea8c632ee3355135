// Writes small ZIP archives for tests, including hostile entry names and link entries.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct ZipEntry {
    std::string name;
    std::string data;
    bool link = false;    // a unix symbolic link whose target is `data`
    bool stored = false;  // no compression
};

inline void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!z) throw std::runtime_error("cannot create " + path);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        if (e.link) info.external_fa = static_cast<uLong>(S_IFLNK | 0777) << 16;
        // version made by: unix (3) in the high byte, so the mode bits count.
        int rc =
            zipOpenNewFileInZip4_64(z, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    e.stored ? 0 : Z_DEFLATED, e.stored ? 0 : Z_DEFAULT_COMPRESSION, 0,
                                    -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 3 << 8, 0, 0);
        if (rc != ZIP_OK) throw std::runtime_error("cannot add " + e.name);
        zipWriteInFileInZip(z, e.data.data(), static_cast<unsigned>(e.data.size()));
        zipCloseFileInZip(z);
    }
    zipClose(z, nullptr);
}

}  // namespace testsupport
