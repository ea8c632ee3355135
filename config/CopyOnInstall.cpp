#include "config/CopyOnInstall.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "config/ConfigFiles.h"
#include "config/ConfigRoot.h"
#include "config/DataCore.h"
#include "config/EngineCfg.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "frame/compress/UnZipClass.h"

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

bool parseInt(const std::string& text, int& out) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    std::size_t e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::string t = text.substr(b, e - b + 1);
    try {
        std::size_t used = 0;
        long v = std::stol(t, &used);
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

}  // namespace

bool CopyOnInstall::copyArchive(const std::string& builtinDir, const std::string& root,
                                const std::string& archive, std::string& why) {
    std::error_code ec;
    fs::path from = fs::path(builtinDir) / archive;
    if (!fs::is_regular_file(from, ec)) {
        why = archive + " is missing from the built-in data";
        return false;
    }
    // The copy needs no care for a half-written file: the marker is written only after the unpack.
    fs::create_directories(root, ec);
    if (!fs::copy_file(from, fs::path(root) / archive, fs::copy_options::overwrite_existing, ec)) {
        why = "cannot write " + archive + ": " + ec.message();
        return false;
    }
    return true;
}

bool CopyOnInstall::unpackArchive(const std::string& root, const std::string& archive,
                                  const std::string& target, std::string& why) {
    try {
        std::error_code ec;
        fs::create_directories(target, ec);
        if (Util::UnZipClass::UnZip((fs::path(root) / archive).string(), target, "")) return true;
        why = "some entries of " + archive + " were not unpacked";
    } catch (const std::exception& e) {
        why = "cannot unpack " + archive + ": " + e.what();
    }
    return false;
}

CopyOnInstall& CopyOnInstall::instance() {
    static CopyOnInstall c;
    return c;
}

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
        call(NoCopy);
        return;
    }
    if (overwriteCfgRequested && overwriteCfgRequested())
        if (ABVersion* v = dataCore.abVersion()) v->setKindOfVersion(1);
    if (!worker) {
        call(CopyError);
        return;
    }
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
    auto fail = [&](const std::string& why) {
        engine::Debug::LogError("CopyOnInstall: " + why + "; the marker stays as it was");
        call(CopyError);
    };

    for (const Step& s : steps) {
        if (!UpdateLocalExtend::contain(status, s.bit)) continue;
        // The request for the built-in file answers in a later frame.
        co_yield nullptr;
        std::string why;
        if (!copyArchive(builtin.string(), root.string(), s.archive, why)) {
            fail(why);
            co_return;
        }
    }
    for (const Step& s : steps) {
        if (!UpdateLocalExtend::contain(status, s.bit)) continue;
        std::string why;
        if (!unpackArchive(root.string(), s.archive, s.target.string(), why)) {
            fail(why);
            co_return;
        }
        engine::Debug::Log(std::string("CopyOnInstall: unpacked ") + s.archive);
    }
    std::string marker = std::to_string(mCfgCode) + ";" + std::to_string(mResCode);
    try {
        ConfigFiles::writeWhole(CfgPath, marker);
    } catch (const std::exception& e) {
        fail(std::string("cannot write the marker: ") + e.what());
        co_return;
    }
    if (dataCore)
        if (ABVersion* v = dataCore->abVersion()) v->overWriteCfg();
    engine::Debug::Log("CopyOnInstall: copy finished, " + std::string(MarkerName) + " " + marker);
    call(CopyFinished);
}

}  // namespace Zt::Data
