#include "frame/compress/UnZipClass.h"

#include <sys/stat.h>
#include <unzip.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Debug.h"
#include "engine/Object.h"

namespace Zt::Util {

namespace fs = std::filesystem;

namespace {
std::string RemoveAll(std::string s, const std::string& what) {
    if (what.empty()) return s;
    for (std::size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
    return s;
}

// True when the name stays inside the folder it is unpacked to.
bool IsSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool IsLink(const unz_file_info64& info) {
    unsigned madeBy = static_cast<unsigned>(info.version >> 8);
    return madeBy == 3 /* unix */ && ((info.external_fa >> 16) & S_IFMT) == S_IFLNK;
}

bool WriteEntry(unzFile zip, const fs::path& out) {
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    if (ec) return false;
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    bool ok = static_cast<bool>(file);
    std::vector<char> chunk(2048);
    while (ok) {
        int n = unzReadCurrentFile(zip, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (n < 0) ok = false;
        if (n <= 0) break;
        file.write(chunk.data(), n);
        ok = static_cast<bool>(file);
    }
    // A bad checksum shows when the entry is closed.
    if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;
    return ok;
}
}  // namespace

bool UnZipClass::UnZip(const std::string& zippedFile, const std::string& targetFolder,
                       const std::string& exclude) {
    if (!fs::is_regular_file(zippedFile))
        throw engine::Exception("FileNotFoundException: Could not find file '" + zippedFile + "'");
    unzFile zip = unzOpen64(zippedFile.c_str());
    if (!zip) throw engine::Exception("ZipException: Cannot read the archive '" + zippedFile + "'");
    const fs::path target = fs::path(targetFolder).lexically_normal();
    bool all = true;
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char nameBuf[4096];
        if (unzGetCurrentFileInfo64(zip, &info, nameBuf, sizeof nameBuf, nullptr, 0, nullptr, 0) != UNZ_OK) {
            all = false;
            continue;
        }
        std::string name(nameBuf);
        if (!name.empty() && (name.back() == '/' || name.back() == '\\')) continue;  // a folder entry
        if (!IsSafeEntryName(name) || IsLink(info)) {
            engine::Debug::LogError("UnZip refused the entry \"" + name + "\": it would land outside " +
                                    targetFolder);
            all = false;
            continue;
        }
        // The exclusion applies to the entry's own path, never to the target folder's.
        std::string relative = exclude.empty() ? name : RemoveAll(name, exclude + "/");
        fs::path out = (target / relative).lexically_normal();
        auto [t, o] = std::mismatch(target.begin(), target.end(), out.begin(), out.end());
        if (t != target.end() || relative.empty()) {
            engine::Debug::LogError("UnZip refused the entry \"" + name + "\": it would land outside " +
                                    targetFolder);
            all = false;
            continue;
        }
        if (!WriteEntry(zip, out)) {
            engine::Debug::LogError("UnZip could not write " + out.string());
            all = false;
        }
    }
    unzClose(zip);
    return all;
}

}  // namespace Zt::Util
