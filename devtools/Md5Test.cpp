/*
 * Builds a manifest of names and MD5 hashes for a project's .ab files and stores it in Engine.cfg,
 * directly behind the configuration object at the head of that file. ReadManifest goes the other
 * way and parses what follows the first '}'. Both methods split at that first brace, so the
 * configuration object must not contain a nested one.
 */
#include "devtools/Md5Test.h"

#include <filesystem>
#include <vector>

#include "config/records/HostProtobuf.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"
#include "frame/crypto/MessageDigest_Algorithm.h"
#include "frame/util/FileUtils.h"

namespace Zt::Test {

namespace fs = std::filesystem;

bool Md5Test::generateAbMd5(const std::string& ProjectPath) {
    // A mistyped project path must not grow a project of its own.
    std::error_code notThere;
    if (!fs::is_directory(ProjectPath, notThere)) {
        engine::Debug::LogError("Md5Test: no project folder " + ProjectPath + "; nothing written");
        return false;
    }
    std::vector<fs::path> files;
    FileUtils::searchAllFiles(fs::path(ProjectPath) / "Assets" / "StreamingAssets", "*.ab", files);
    auto manifest = std::make_shared<Protobuf::ProManifestFamily>();
    manifest->newContainer(static_cast<int>(files.size()));
    for (const auto& file : files) {
        auto item = std::make_shared<Protobuf::ProAB_Item>();
        item->name = file.filename().string();
        item->md5 = MessageDigest_Algorithm::getFileMd5Hash(file.string());
        manifest->addElement(item);
    }
    auto bytes = Protobuf::HostProtobuf::serializeProtoObject(manifest);
    engine::Debug::Log("len - " + std::to_string(bytes.size()));

    fs::path cfg = fs::path(ProjectPath) / "StreamingAssets" / "ReadWritePath" / "Config" / "Engine.cfg";
    std::string old;
    bool missing = false;
    // A missing file is accepted and gives an empty head; an existing file that can't be read
    // stops the run, since rewriting it would lose its configuration.
    if (!engine::ReadWholeFile(cfg.string(), old, missing) && !missing) {
        engine::Debug::LogError("Md5Test: can't read " + cfg.string());
        return false;
    }
    std::string head;
    if (!old.empty()) {
        auto brace = old.find('}');
        if (brace == std::string::npos) {
            // Not an engine configuration: writing over it would lose it.
            engine::Debug::LogError("Md5Test: " + cfg.string() +
                                    " holds no configuration object; nothing written");
            return false;
        }
        // Keeps the brace and drops the old manifest: from {"a":1}XYZ only {"a":1} remains.
        head = old.substr(0, brace + 1);
    }
    std::error_code ec;
    // The error code is not tested, because a folder that could not be made shows up as a failed
    // write below.
    fs::create_directories(cfg.parent_path(), ec);
    // The whole file is replaced: a shorter manifest leaves nothing of the longer one behind.
    std::string error;
    if (!engine::DurableWrite(cfg.string(), head + std::string(bytes.begin(), bytes.end()), error)) {
        engine::Debug::LogError("Md5Test: " + error);
        return false;
    }
    return true;
}

std::shared_ptr<Protobuf::ProManifestFamily> Md5Test::ReadManifest(const std::string& engineCfgBytes) {
    auto brace = engineCfgBytes.find('}');
    std::size_t from = brace == std::string::npos ? 0 : brace + 1;
    // Covers empty input as well as a configuration with no manifest behind it.
    if (from >= engineCfgBytes.size()) return nullptr;
    return Protobuf::HostProtobuf::deserializeProtoObj<Protobuf::ProManifestFamily>(
        reinterpret_cast<const std::uint8_t*>(engineCfgBytes.data()) + from, engineCfgBytes.size() - from);
}

}  // namespace Zt::Test
