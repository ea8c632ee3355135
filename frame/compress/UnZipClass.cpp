#include "frame/compress/UnZipClass.h"

#include <sys/stat.h>
#include <unzip.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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

// The current entry's name, read whole whatever its length; false when minizip can't give it whole.
bool CurrentEntry(unzFile zip, unz_file_info64& info, std::string& name) {
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::vector<char> buf(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, buf.data(), static_cast<uLong>(buf.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK)
        return false;
    name.assign(buf.data(), info.size_filename);
    // A zero byte inside the name would cut it short wherever it is used as a path.
    return std::strlen(buf.data()) == info.size_filename;
}

// Whether a folder between `target` and `out` (both lexically normal, `out` inside `target`) is a symbolic
// link: writing through it could land anywhere. Folders found plain are kept in `plain`, so the entries of
// one unpack that share a folder look at it once.
bool LinkOnTheWay(const fs::path& target, const fs::path& out, std::set<fs::path>& plain) {
    std::error_code ec;
    fs::path at = target;
    const fs::path relative = out.lexically_relative(target);
    for (auto it = relative.begin(); it != relative.end(); ++it) {
        if (std::next(it) == relative.end())
            break;  // the file itself is replaced by a rename, never followed
        at /= *it;
        if (plain.count(at)) continue;
        const fs::file_status st = fs::symlink_status(at, ec);
        if (fs::is_symlink(st)) return true;
        if (fs::is_directory(st)) plain.insert(at);
    }
    return false;
}

struct Budget {
    explicit Budget(const UnZipLimits& l) : limits(l) {}
    const UnZipLimits& limits;
    std::uint64_t total = 0;
    std::string overWhy;              // set when a limit stopped the unpack
    std::set<fs::path> plainFolders;  // present, and no link on the way to them
    std::vector<char> chunk = std::vector<char>(64 * 1024);
};

}  // namespace

struct UnZipStagingAccess {
    static void Staged(UnZipStaging& s, const fs::path& file, const fs::path& temp) {
        for (const auto& e : s.entries_)
            if (e.first == file.string())
                return;  // a name listed twice: its last copy waits in the same place
        s.entries_.emplace_back(file.string(), temp.string());
    }
    static void MadeFolder(UnZipStaging& s, const fs::path& folder) {
        s.madeFolders_.push_back(folder.string());
    }
};

namespace {

// Writes the current entry to a temporary file beside `out` and renames it into place once it is whole and
// its checksum matched; with a staging, the whole file waits there under its temporary name.
bool WriteEntry(unzFile zip, const unz_file_info64& info, const fs::path& out, Budget& budget,
                UnZipStaging* staging) {
    std::error_code ec;
    if (!budget.plainFolders.count(out.parent_path())) {
        std::vector<fs::path> missing;
        for (fs::path p = out.parent_path(); !p.empty() && !fs::exists(fs::symlink_status(p, ec));
             p = p.parent_path())
            missing.push_back(p);
        std::error_code made;
        fs::create_directories(out.parent_path(), made);
        if (staging)
            for (auto it = missing.rbegin(); it != missing.rend(); ++it)
                if (fs::is_directory(fs::symlink_status(*it, ec)))
                    UnZipStagingAccess::MadeFolder(*staging, *it);
        if (made) return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    fs::path temp = out;
    temp += ".unzip-part";
    // A link left in the temporary file's place would be written through.
    fs::remove(temp, ec);
    bool ok = true;
    std::uint64_t written = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        ok = static_cast<bool>(file);
        std::vector<char>& chunk = budget.chunk;
        const std::uint64_t packed = std::max<std::uint64_t>(info.compressed_size, 1);
        while (ok) {
            int n = unzReadCurrentFile(zip, chunk.data(), static_cast<unsigned>(chunk.size()));
            if (n < 0) ok = false;
            if (n <= 0) break;
            written += static_cast<std::uint64_t>(n);
            budget.total += static_cast<std::uint64_t>(n);
            const UnZipLimits& l = budget.limits;
            if (written > l.maxEntryBytes)
                budget.overWhy = "the entry is larger than " + std::to_string(l.maxEntryBytes) + " bytes";
            else if (budget.total > l.maxTotalBytes)
                budget.overWhy =
                    "the archive unpacks to more than " + std::to_string(l.maxTotalBytes) + " bytes";
            else if (written > l.ratioFloorBytes && static_cast<double>(written) / packed > l.maxRatio)
                budget.overWhy =
                    "the entry unpacks to more than " + std::to_string(l.maxRatio) + " times its packed size";
            if (!budget.overWhy.empty()) {
                ok = false;
                break;
            }
            file.write(chunk.data(), n);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(n));
            ok = static_cast<bool>(file);
        }
        if (ok) file.flush();
        ok = ok && static_cast<bool>(file);
    }
    // A bad checksum shows when the entry is closed, but only for an entry read to its listed size: a data
    // stream that ends early is checked here.
    if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;
    if (ok && (written != info.uncompressed_size || crc != info.crc)) ok = false;
    if (ok && staging) {
        UnZipStagingAccess::Staged(*staging, out, temp);
        return true;
    }
    if (ok) {
        fs::rename(temp, out, ec);
        if (ec) ok = false;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

unzFile OpenOrThrow(const std::string& zippedFile) {
    if (!fs::is_regular_file(zippedFile))
        throw engine::Exception("FileNotFoundException: Could not find file '" + zippedFile + "'");
    unzFile zip = unzOpen64(zippedFile.c_str());
    if (!zip) throw engine::Exception("ZipException: Cannot read the archive '" + zippedFile + "'");
    return zip;
}

// Unpacks the entries `wanted` accepts (all when null); `seen` gets the names of the entries looked at.
bool Unpack(const std::string& zippedFile, const std::string& targetFolder, const UnZipOptions& options,
            const std::set<std::string>* wanted, std::set<std::string>& seen) {
    unzFile zip = OpenOrThrow(zippedFile);
    const fs::path target = fs::path(targetFolder).lexically_normal();
    auto refuse = [&](const std::string& name, const std::string& why) {
        engine::Debug::LogError("UnZip refused the entry \"" + name + "\": " + why);
    };
    bool all = true;
    Budget budget(options.limits);
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        unzClose(zip);
        engine::Debug::LogError("UnZip: the list of " + zippedFile + " is damaged");
        return false;
    }
    std::uint64_t listed = 0;
    int rc = unzGoToFirstFile(zip);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        ++listed;
        unz_file_info64 info{};
        std::string name;
        if (!CurrentEntry(zip, info, name)) {
            refuse(name, "its name can't be read whole");
            all = false;
            continue;
        }
        if (!name.empty() && (name.back() == '/' || name.back() == '\\')) continue;  // a folder entry
        if (wanted && !wanted->count(name)) continue;
        seen.insert(name);
        if (!IsSafeEntryName(name) || IsLink(info)) {
            refuse(name, "it would land outside " + targetFolder);
            all = false;
            continue;
        }
        if (!options.requiredTop.empty() &&
            name.compare(0, options.requiredTop.size(), options.requiredTop)) {
            refuse(name, "it lies outside the archive's folder " + options.requiredTop);
            all = false;
            continue;
        }
        // The exclusion applies to the entry's own path, never to the target folder's.
        std::string relative = options.exclude.empty() ? name : RemoveAll(name, options.exclude + "/");
        fs::path out = (target / relative).lexically_normal();
        auto [t, o] = std::mismatch(target.begin(), target.end(), out.begin(), out.end());
        if (t != target.end() || relative.empty()) {
            refuse(name, "it would land outside " + targetFolder);
            all = false;
            continue;
        }
        if (LinkOnTheWay(target, out, budget.plainFolders)) {
            refuse(name, "a link on its way could lead outside " + targetFolder);
            all = false;
            continue;
        }
        if (!WriteEntry(zip, info, out, budget, options.staging)) {
            if (!budget.overWhy.empty()) {
                refuse(name, budget.overWhy + "; the unpack stops");
                unzClose(zip);
                return false;
            }
            engine::Debug::LogError("UnZip could not write " + out.string() + " (a damaged entry?)");
            all = false;
        }
    }
    unzClose(zip);
    if (rc != UNZ_END_OF_LIST_OF_FILE || listed != global.number_entry) {
        engine::Debug::LogError("UnZip: the list of " + zippedFile + " is damaged (" +
                                std::to_string(listed) + " of " + std::to_string(global.number_entry) +
                                " entries read)");
        return false;
    }
    return all;
}

}  // namespace

bool UnZipClass::UnZip(const std::string& zippedFile, const std::string& targetFolder,
                       const std::string& exclude) {
    UnZipOptions options;
    options.exclude = exclude;
    return UnZip(zippedFile, targetFolder, options);
}

bool UnZipClass::UnZip(const std::string& zippedFile, const std::string& targetFolder,
                       const UnZipOptions& options) {
    std::set<std::string> seen;
    return Unpack(zippedFile, targetFolder, options, nullptr, seen);
}

bool UnZipClass::UnZipEntries(const std::string& zippedFile, const std::string& targetFolder,
                              const std::vector<std::string>& names, const UnZipOptions& options) {
    std::set<std::string> wanted(names.begin(), names.end()), seen;
    bool ok = Unpack(zippedFile, targetFolder, options, &wanted, seen);
    return ok && seen == wanted;
}

std::vector<UnZipClass::Entry> UnZipClass::List(const std::string& zippedFile) {
    unzFile zip = OpenOrThrow(zippedFile);
    unz_global_info64 global{};
    std::vector<Entry> out;
    std::uint64_t listed = 0;
    int rc = unzGetGlobalInfo64(zip, &global) == UNZ_OK ? unzGoToFirstFile(zip) : UNZ_BADZIPFILE;
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        ++listed;
        unz_file_info64 info{};
        Entry e;
        if (!CurrentEntry(zip, info, e.name)) {
            rc = UNZ_BADZIPFILE;
            break;
        }
        if (!e.name.empty() && (e.name.back() == '/' || e.name.back() == '\\')) continue;
        e.size = info.uncompressed_size;
        e.crc = static_cast<std::uint32_t>(info.crc);
        out.push_back(std::move(e));
    }
    unzClose(zip);
    if (rc != UNZ_END_OF_LIST_OF_FILE || listed != global.number_entry)
        throw engine::Exception("ZipException: the list of '" + zippedFile + "' is damaged");
    return out;
}

bool UnZipClass::FileCrc(const std::string& path, std::uint64_t& size, std::uint32_t& crc) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    uLong c = crc32(0L, Z_NULL, 0);
    size = 0;
    std::vector<char> chunk(64 * 1024);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        std::streamsize n = in.gcount();
        if (n <= 0) break;
        c = crc32(c, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(n));
        size += static_cast<std::uint64_t>(n);
    }
    if (in.bad()) return false;
    crc = static_cast<std::uint32_t>(c);
    return true;
}

}  // namespace Zt::Util
