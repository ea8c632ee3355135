#include "config/ABVersion.h"

#include <filesystem>

#include "config/ConfigRoot.h"
#include "engine/Debug.h"

namespace fs = std::filesystem;

namespace Zt::Data {

ABVersion::ABVersion(std::string id, const EngineCfg& cfg) : uuid(std::move(id)), numOfVerKinds(cfg.ABTest) {
    myVer = calculate();
}

int ABVersion::calculate() const {
    if (numOfVerKinds < 2 || uuid.empty()) return 0;
    long long sum = 0;
    for (unsigned char c : uuid) sum += c;
    return static_cast<int>(sum % numOfVerKinds);
}

std::string ABVersion::streamingPath() {
    return ConfigRoot::PersistRootPath();
}
std::string ABVersion::defaultCfgPath() {
    return (fs::path(streamingPath()) / "ReadWritePath/Config/").string();
}
std::string ABVersion::verCfgPath() {
    return (fs::path(streamingPath()) / "ReadWritePath/v").string();
}

void ABVersion::overWriteCfg() const {
    if (myVer <= 0) return;
    std::error_code ec;
    fs::path root(streamingPath());
    const std::string v = "v" + std::to_string(myVer);
    for (const auto& dir : fs::directory_iterator(root, ec)) {
        if (!dir.is_directory(ec)) continue;
        fs::path variant = dir.path() / v;
        if (!fs::is_directory(variant, ec)) continue;
        for (const auto& f : fs::directory_iterator(variant, ec))
            if (f.is_regular_file(ec) && f.path().extension() == ".ab")
                fs::copy_file(f.path(), dir.path() / f.path().filename(),
                              fs::copy_options::overwrite_existing, ec);
    }
    fs::path tables = verCfgPath() + std::to_string(myVer);
    if (!fs::is_directory(tables, ec)) return;
    fs::create_directories(defaultCfgPath(), ec);
    for (const auto& f : fs::directory_iterator(tables, ec))
        if (f.is_regular_file(ec))
            fs::copy_file(f.path(), fs::path(defaultCfgPath()) / f.path().filename(),
                          fs::copy_options::overwrite_existing, ec);
}

bool ABVersion::prepareCurrentVideo(int recordVersion, int recordGroup) {
    int recorded = recordVersion > 19 ? recordGroup - 1 : recordGroup;
    if (recorded == myVer) return false;
    myVer = recorded;
    overWriteCfg();
    return true;
}

}  // namespace Zt::Data
