// A configuration proxy keyed by record key, read from a protobuf family file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigBase.h"
#include "config/ConfigFiles.h"
#include "config/OrderedMap.h"
#include "config/records/HostProtobuf.h"
#include "engine/Debug.h"

namespace Zt::Data {

// T1 is the record, T2 the family it is stored in.
template <class T1, class T2>
class KVProtoBase : public ConfigBase {
  public:
    using Record = T1;
    using Map = OrderedMap<int, std::shared_ptr<T1>>;

    Map instance;

    bool loadFromConfig() override { return readFromLocalFile(configPath(), instance); }

    // False without a message when the file does not exist. A file that does not decode is reported and
    // leaves the table as it was.
    virtual bool readFromLocalFile(const std::string& path, Map& container) {
        std::string full = getBasePath(path);
        if (full.empty()) return false;
        readFile(full, container);
        return true;
    }

    std::shared_ptr<T1> get(int key) const {
        auto* p = instance.find(key);
        return p ? *p : nullptr;
    }
    std::size_t recordCount() const override { return instance.size(); }

  protected:
    void readFile(const std::string& full, Map& container) {
        // Opening is outside the guard: an unreadable file ends the whole load.
        ConfigFiles::File file = ConfigFiles::openOrThrow(full);
        std::vector<std::shared_ptr<T1>> records;
        try {
            auto bytes = ConfigFiles::readAll(file);
            auto family = Protobuf::HostProtobuf::deserializeProtoObj<T2>(bytes);
            if (family && family->F) {
                records.reserve(family->F->size());
                for (auto& e : *family->F)
                    if (e) records.push_back(std::move(e));
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError("Damaged config table: " + full + ": " + e.what());
            damaged_ = true;
            return;
        }
        for (auto& r : records) {
            int key = r->Key();
            container.set(key, std::move(r));
        }
    }
};

}  // namespace Zt::Data
