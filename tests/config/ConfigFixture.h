// Writes table files into the test's persistent folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/records/HostProtobuf.h"
#include "config/records/RecordLayouts.h"
#include "engine/Application.h"

namespace configtest {

inline std::string configDir() {
    return engine::Application::persistentDataPath() + "/ReadWritePath/Config";
}

// Replaces the whole file, so a second call with the same name leaves just the new bytes. The
// stream is a temporary that closes at the end of its statement, so the content is written out
// before the path is returned.
inline std::string writeTable(const std::string& file, const std::string& bytes) {
    std::filesystem::create_directories(configDir());
    std::string path = configDir() + "/" + file;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}
inline std::string writeTable(const std::string& file, const Zt::Protobuf::Bytes& bytes) {
    return writeTable(file, std::string(bytes.begin(), bytes.end()));
}

template <class Family, class... Records>
std::string writeFamily(const std::string& file, std::shared_ptr<Records>... records) {
    auto fam = std::make_shared<Family>();
    // The list is optional and has to exist before the first push_back. Records go in as passed,
    // repeated IDs included, so the argument order is the table order.
    fam->F.emplace();
    (fam->F->push_back(records), ...);
    return writeTable(file, Zt::Protobuf::HostProtobuf::serializeProtoObject(fam));
}

// A challenge table of plain levels with these ids.
inline std::string writeChallengeLevels(const std::vector<int>& ids) {
    auto fam = std::make_shared<Zt::Protobuf::ProChallengeDataFamilly>();
    fam->F.emplace();
    for (int id : ids) {
        auto c = std::make_shared<Zt::Protobuf::ProChallengeData>();
        // Nothing but the ID is set, so FieldID and the rest keep their defaults.
        c->ID = id;
        fam->F->push_back(c);
    }
    return writeTable("ChallengeData.cfg", Zt::Protobuf::HostProtobuf::serializeProtoObject(fam));
}

}  // namespace configtest
