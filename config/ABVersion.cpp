/*
 * Maps an id to one of several config variants, then copies that variant's files over the default
 * ones under the save root. The constructor settles the number in myVer, overWriteCfg() acts on
 * it, and prepareCurrentVideo() swaps in a recording's variant and reruns the copy. For variant 0
 * nothing is copied.
 */
#include "config/ABVersion.h"

#include <filesystem>

#include "config/ConfigRoot.h"
#include "engine/Debug.h"

namespace fs = std::filesystem;

namespace Zt::Data {

ABVersion::ABVersion(std::string id, const EngineCfg& cfg) : uuid(std::move(id)), numOfVerKinds(cfg.ABTest) {
    myVer = calculate();
}

// Sums the id's bytes and takes the remainder, so the same id and kind count give the same
// variant: "abc" with 4 kinds is 294 % 4 = 2. Unsigned bytes keep the sum from going negative.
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

namespace {

bool isLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

// A link in the file's place is replaced, never written through: it could lead out of the save folder.
void copyOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (isLink(to)) fs::remove(to, ec);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

}  // namespace

void ABVersion::overWriteCfg() const {
    if (myVer <= 0) return;
    std::error_code ec;
    fs::path root(streamingPath());
    const std::string v = "v" + std::to_string(myVer);
    for (const auto& dir : fs::directory_iterator(root, ec)) {
        // Only the save folder's own folders are written to.
        if (!dir.is_directory(ec) || isLink(dir.path())) continue;
        // With variant 2, x/v2/a.ab under the root is copied to x/a.ab.
        fs::path variant = dir.path() / v;
        if (!fs::is_directory(variant, ec)) continue;
        for (const auto& f : fs::directory_iterator(variant, ec))
            if (f.is_regular_file(ec) && f.path().extension() == ".ab")
                copyOver(f.path(), dir.path() / f.path().filename());
    }
    fs::path tables = verCfgPath() + std::to_string(myVer);
    if (!fs::is_directory(tables, ec)) return;
    // The path ends in a slash, so parent_path() strips just that and yields Config itself; its
    // own parent is then ReadWritePath.
    const fs::path config = fs::path(defaultCfgPath()).parent_path();
    if (isLink(config.parent_path()) || isLink(config)) return;
    fs::create_directories(config, ec);
    for (const auto& f : fs::directory_iterator(tables, ec))
        if (f.is_regular_file(ec)) copyOver(f.path(), config / f.path().filename());
}

bool ABVersion::prepareCurrentVideo(int recordVersion, int recordGroup) {
    // Above version 19 the recorded group is one higher than the variant: group 3 gives variant 2
    // at version 20, but 3 at version 19.
    int recorded = recordVersion > 19 ? recordGroup - 1 : recordGroup;
    if (recorded == myVer) return false;
    myVer = recorded;
    overWriteCfg();
    return true;
}

}  // namespace Zt::Data
