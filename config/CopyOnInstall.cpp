/*
 * Brings the built-in archives into the persistent storage when the marker file there does not
 * match the current version codes, and otherwise checks the installed tables against the built-in
 * archive and repairs them. ApplicationOn decides, then either runs the check at once or starts
 * the Copy coroutine on the worker. Copy works in stages: copy the archives, unpack them into one
 * staging object, commit, lay the variant's tables over the defaults, check, and write the marker
 * last. ApplicationOn has to come first, since it sets CfgPath and the two codes that Copy writes
 * out.
 */
#include "config/CopyOnInstall.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "config/ConfigFiles.h"
#include "config/ConfigHooks.h"
#include "config/ConfigRoot.h"
#include "config/DataCore.h"
#include "config/EngineCfg.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "frame/compress/UnZipClass.h"
#include "frame/compress/UnZipStaging.h"

namespace fs = std::filesystem;

namespace Zt::Data {

namespace {

// The callbacks' own failures must not stop the copy's bookkeeping.
void call(const CopyOnInstall::Callback& cb) {
    if (!cb) return;
    try {
        cb();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

// Reads a whole decimal int with blanks allowed around it: " 12\r\n" gives 12, while "12a" and a
// blank text fail. out is written only on success.
bool parseInt(const std::string& text, int& out) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    std::size_t e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::string t = text.substr(b, e - b + 1);
    try {
        std::size_t used = 0;
        long v = std::stol(t, &used);
        // stol stops at the first character it cannot use, so used reveals trailing text; long can
        // be wider than int, hence the range test before the cast.
        if (used != t.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in) || in.eof();
}

// Whether a folder below `root` on the way to `target` is a link: what is written through it could land out
// of the save folder.
bool linkBelow(const fs::path& root, const fs::path& target) {
    std::error_code ec;
    // Both paths are normalised so that the parts below root can be walked one by one. root itself
    // is not tested, and a target equal to root gives false.
    fs::path at = fs::path(root).lexically_normal();
    const fs::path relative = fs::path(target).lexically_normal().lexically_relative(at);
    for (const auto& part : relative) {
        if (part.empty() || part == ".") continue;
        at /= part;
        // symlink_status looks at the link itself, where status would follow it. A part that does
        // not exist yet is no link, and the walk goes on.
        if (fs::is_symlink(fs::symlink_status(at, ec))) return true;
    }
    return false;
}

}  // namespace

// Copies one archive into root and sets why when it returns false. An archive already there stays
// until the rename replaces it, so a copy that fails halfway leaves the previous one standing.
bool CopyOnInstall::copyArchive(const std::string& builtinDir, const std::string& root,
                                const std::string& archive, std::string& why) {
    std::error_code ec;
    fs::path from = fs::path(builtinDir) / archive;
    if (!fs::is_regular_file(from, ec)) {
        why = archive + " is missing from the built-in data";
        return false;
    }
    // Copied under a temporary name: a copy cut short never stands as the archive.
    fs::create_directories(root, ec);
    fs::path to = fs::path(root) / archive;
    fs::path temp = to;
    temp += ".tmp";
    // The copy would write through a link left in the temporary file's place.
    fs::remove(temp, ec);
    if (!fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec)) {
        why = "cannot write " + archive + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, to, ec);
    if (ec) {
        why = "cannot write " + archive + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Gives the folder that the configuration archive's entries are expected under; repairInstalled
// also builds its table paths from it.
std::string CopyOnInstall::topFolderOf(const std::string& archive) {
    return archive == ConfigArchive ? "ReadWritePath/" : "";
}

// Unpacks an archive that copyArchive has already put in root. With a staging object the files
// wait for the caller's Commit, which lets Copy treat both archives as one change. Each false
// return comes with why set.
bool CopyOnInstall::unpackArchive(const std::string& root, const std::string& archive,
                                  const std::string& target, std::string& why, Util::UnZipStaging* staging) {
    if (linkBelow(root, target)) {
        why = "a link on the way to " + target + " could lead out of " + root;
        return false;
    }
    try {
        Util::UnZipOptions options;
        options.requiredTop = topFolderOf(archive);
        options.staging = staging;
        if (Util::UnZipClass::UnZip((fs::path(root) / archive).string(), target, options)) return true;
        why = "some entries of " + archive + " were not unpacked";
    } catch (const std::exception& e) {
        why = "cannot unpack " + archive + ": " + e.what();
    }
    return false;
}

// Compares the installed files with the built-in configuration archive by size and CRC and unpacks
// again just those that differ or are missing. True means that the tables match or were repaired,
// or that there is no built-in archive to compare with; false comes with why set.
bool CopyOnInstall::repairInstalled(const std::string& builtinDir, const std::string& root,
                                    const ABVersion* abVersion, std::string& why) {
    const int variant = abVersion ? abVersion->kindOfVersion() : 0;
    std::error_code ec;
    const fs::path archive = fs::path(builtinDir) / ConfigArchive;
    if (!fs::is_regular_file(archive, ec)) {
        engine::Debug::LogWarning(std::string("CopyOnInstall: no built-in ") + ConfigArchive +
                                  " to check the installed tables against");
        return true;
    }
    std::vector<Util::UnZipClass::Entry> entries;
    try {
        entries = Util::UnZipClass::List(archive.string());
    } catch (const std::exception& e) {
        why = std::string("cannot check the installed tables: ") + e.what();
        return false;
    }
    const std::string top = topFolderOf(ConfigArchive);
    const std::string config = top + "Config/";
    // With variant 2, ReadWritePath/Config/Bow.cfg has its overlay at ReadWritePath/v2/Bow.cfg.
    const std::string overlay = top + "v" + std::to_string(variant) + "/";
    // The pointers lead into entries, so that vector must not change while byName is in use.
    std::map<std::string, const Util::UnZipClass::Entry*> byName;
    for (const auto& e : entries) byName[e.name] = &e;
    std::vector<std::string> repair;
    for (const auto& e : entries) {
        if (e.name.compare(0, top.size(), top) != 0) continue;  // refused by the unpack anyway
        const fs::path installed = fs::path(root) / e.name;
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
        // The flag is needed beside size and crc: the zeros set above are also the size and CRC of
        // an empty entry, which a missing file would otherwise match.
        bool readable =
            fs::is_regular_file(installed, ec) && Util::UnZipClass::FileCrc(installed.string(), size, crc);
        auto matches = [&](const Util::UnZipClass::Entry& want) {
            return size == want.size && crc == want.crc;
        };
        if (readable && matches(e)) continue;
        // Under a test variant a table of the overlay stands in for the default one.
        if (readable && variant > 0 && e.name.compare(0, config.size(), config) == 0) {
            // An installed table that equals neither the default nor the overlay's version falls
            // through and is repaired.
            auto it = byName.find(overlay + e.name.substr(config.size()));
            if (it != byName.end() && matches(*it->second)) continue;
        }
        engine::Debug::LogError("CopyOnInstall: " + installed.string() +
                                (readable ? " is damaged" : " is missing") + "; copying it again from " +
                                ConfigArchive);
        repair.push_back(e.name);
    }
    if (repair.empty()) return true;
    try {
        // A repair that fails leaves the installed files as they were.
        Util::UnZipStaging staging;
        Util::UnZipOptions options;
        options.requiredTop = top;
        options.staging = &staging;
        // Commit runs only after UnZipEntries has reported success, so a partial unpack does not
        // reach the installed tables.
        if (!Util::UnZipClass::UnZipEntries(archive.string(), root, repair, options) || !staging.Commit()) {
            why = std::string("the installed tables could not be repaired from ") + ConfigArchive;
            return false;
        }
    } catch (const std::exception& e) {
        why = std::string("the installed tables could not be repaired: ") + e.what();
        return false;
    }
    engine::Debug::Log("CopyOnInstall: repaired " + std::to_string(repair.size()) + " installed file(s)");
    // The repair brings back default tables, also where the variant's versions belong, so the
    // overlay is laid on again.
    if (abVersion) abVersion->overWriteCfg();
    return true;
}

CopyOnInstall& CopyOnInstall::instance() {
    static CopyOnInstall c;
    return c;
}

// Compares the marker with the two codes and returns the update bits that are due. The marker
// holds the configuration code and the resource code around a semicolon: "12;7" against codes 13
// and 7 sets only update_cfg. A missing folder or marker, or one that does not parse, asks for
// both parts.
int CopyOnInstall::check(const std::string& root, int cfgCode, int resCode) {
    std::error_code ec;
    fs::path marker = fs::path(root) / MarkerName;
    if (!fs::is_directory(fs::path(root) / "ReadWritePath", ec) || !fs::exists(marker, ec)) return 3;
    std::string text;
    if (!readFile(marker, text)) throw engine::Exception("Can't read " + marker.string());
    if (text.empty()) return 0;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = text.find(';', start);
        parts.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    int cfg = 0, res = 0;
    if (parts.size() != 2 || !parseInt(parts[0], cfg) || !parseInt(parts[1], res)) return 3;
    int status = none;
    // The codes are tested for being different, not larger, so going back to a lower code copies
    // again as well.
    if (cfg != cfgCode) status |= update_cfg;
    if (res != resCode) status |= update_assetbundle;
    return status;
}

void CopyOnInstall::ApplicationOn(engine::Component* worker, DataCore& dataCore, Callback CopyStart,
                                  Callback CopyFinished, Callback NoCopy, Callback CopyError,
                                  std::function<void(float)> /*onProgress*/) {
    std::string root = ConfigRoot::PersistRootPath();
    CfgPath = (fs::path(root) / MarkerName).string();
    const EngineCfg* cfg = dataCore.engCfg().get();
    mCfgCode = cfg ? cfg->CfgVersionCode : 0;
    mResCode = cfg ? cfg->ResVersionCode : 0;
    int status = check(root, mCfgCode, mResCode);
    if (engine::PlayerPrefs::GetString("APP_VERSION", "") != engine::Application::version())
        status |= update_cfg;
    if (status == none) {
        engine::Debug::Log("CopyOnInstall: nothing to copy");
        std::string why;
        // Matching codes say nothing about the files themselves, so these are checked before
        // NoCopy is called. A failed repair ends in CopyError and starts no copy.
        if (!repairInstalled(engine::Application::streamingAssetsPath(), root, dataCore.abVersion(), why)) {
            engine::Debug::LogError("CopyOnInstall: " + why);
            call(CopyError);
            return;
        }
        call(NoCopy);
        return;
    }
    // The variant has to be set before Copy runs, because overWriteCfg and repairInstalled work
    // with the kind chosen by then.
    if (auto& overwrite = ConfigHooks::Get().overwriteCfgRequested; overwrite && overwrite())
        if (ABVersion* v = dataCore.abVersion()) v->setKindOfVersion(1);
    if (!worker) {
        call(CopyError);
        return;
    }
    // The coroutine keeps a raw pointer to dataCore and uses this object's members, so both must
    // outlive it.
    worker->StartCoroutine(
        Copy(status, &dataCore, std::move(CopyStart), std::move(CopyFinished), std::move(CopyError)));
}

engine::Routine CopyOnInstall::Copy(int status, DataCore* dataCore, Callback CopyStart, Callback CopyFinished,
                                    Callback CopyError) {
    const fs::path root(ConfigRoot::PersistRootPath());
    const fs::path builtin(engine::Application::streamingAssetsPath());
    engine::Debug::Log(std::string("CopyOnInstall: copy started (") +
                       (UpdateLocalExtend::contain(status, update_cfg) ? "configuration" : "") +
                       (status == 3 ? " and " : "") +
                       (UpdateLocalExtend::contain(status, update_assetbundle) ? "resources" : "") + ")");
    call(CopyStart);

    struct Step {
        int bit;
        const char* archive;
        fs::path target;
    };
    const Step steps[] = {{update_cfg, ConfigArchive, root},
                          {update_assetbundle, ResourceArchive, root / "StreamingAssets"}};
    // Both archives' files go into place together once both unpacked whole; a failed copy takes away what
    // it wrote, the archives' copies too, so that it leaves the storage as it found it.
    Util::UnZipStaging staging;
    std::vector<fs::path> copies;
    // copies lists only the archives copied in this run, so fail removes no others. Each caller
    // leaves the coroutine right after it, which keeps CopyError and CopyFinished from both being
    // called.
    auto fail = [&](const std::string& why) {
        staging.Discard();
        std::error_code ec;
        for (const fs::path& c : copies) fs::remove(c, ec);
        engine::Debug::LogError("CopyOnInstall: " + why + "; the marker stays as it was");
        call(CopyError);
    };

    // The archives needed are all copied before the first is unpacked, so a missing or unwritable
    // one is found while nothing has been unpacked yet.
    for (const Step& s : steps) {
        if (!UpdateLocalExtend::contain(status, s.bit)) continue;
        // The request for the built-in file answers in a later frame.
        co_yield nullptr;
        std::string why;
        if (!copyArchive(builtin.string(), root.string(), s.archive, why)) {
            fail(why);
            co_return;
        }
        copies.push_back(root / s.archive);
    }
    for (const Step& s : steps) {
        if (!UpdateLocalExtend::contain(status, s.bit)) continue;
        std::string why;
        if (!unpackArchive(root.string(), s.archive, s.target.string(), why, &staging)) {
            fail(why);
            co_return;
        }
        engine::Debug::Log(std::string("CopyOnInstall: unpacked ") + s.archive);
    }
    if (!staging.Commit()) {
        fail("the unpacked data could not be put in place");
        co_return;
    }
    // The overlay of a test variant goes on before the check, which accepts its tables.
    if (dataCore)
        if (ABVersion* v = dataCore->abVersion()) v->overWriteCfg();
    std::string why;
    // Checks the freshly placed files, so that one which did not arrive intact is replaced before
    // the marker declares the copy done.
    if (!repairInstalled(builtin.string(), root.string(), dataCore ? dataCore->abVersion() : nullptr, why)) {
        fail(why);
        co_return;
    }
    std::string marker = std::to_string(mCfgCode) + ";" + std::to_string(mResCode);
    try {
        // Written last: as long as the old marker stands, a run that stopped midway is not
        // recorded as finished.
        ConfigFiles::writeWhole(CfgPath, marker);
    } catch (const std::exception& e) {
        fail(std::string("cannot write the marker: ") + e.what());
        co_return;
    }
    engine::Debug::Log("CopyOnInstall: copy finished, " + std::string(MarkerName) + " " + marker);
    call(CopyFinished);
}

}  // namespace Zt::Data
