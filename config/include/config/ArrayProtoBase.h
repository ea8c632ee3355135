// A configuration proxy that keeps its protobuf family as a list in file order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigBase.h"
#include "config/ConfigFiles.h"
#include "config/ConfigRoot.h"
#include "config/records/HostProtobuf.h"
#include "engine/Debug.h"

namespace Zt::Data {

template <class T1, class T2>
class ArrayProtoBase : public ConfigBase {
  public:
    using Record = T1;
    // Absent until a file was read.
    std::optional<std::vector<std::shared_ptr<T1>>> instance;

    bool loadFromConfig() override {
        std::string full = getBasePath(configPath());
        if (full.empty()) {
            engine::Debug::LogError("File is missing. Path = " + ConfigRoot::PersistRootPath() + "/" +
                                    configPath());
            return false;
        }
        readFile(full);
        return true;
    }

    std::size_t recordCount() const override { return instance ? instance->size() : 0; }

  protected:
    // A file that does not decode is reported and leaves the list as it was.
    void readFile(const std::string& full) {
        ConfigFiles::File file = ConfigFiles::openOrThrow(full);
        try {
            auto bytes = ConfigFiles::readAll(file);
            auto family = Protobuf::HostProtobuf::deserializeProtoObj<T2>(bytes);
            std::vector<std::shared_ptr<T1>> list;
            if (family && family->F)
                for (auto& e : *family->F)
                    if (e) list.push_back(std::move(e));
            instance = std::move(list);
        } catch (const std::exception& e) {
            engine::Debug::LogError("Damaged config table: " + full + ": " + e.what());
            damaged_ = true;
        }
    }
};

}  // namespace Zt::Data
