// A configuration proxy keyed by row key, read from a file of JSON lines (one row per line).
#pragma once

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ConfigBase.h"
#include "config/ConfigFiles.h"
#include "config/OrderedMap.h"
#include "config/UniqueBaseData.h"
#include "engine/Debug.h"
#include "engine/Object.h"

namespace Zt::Data {

// V is a row type with JSON conversions (to_json / from_json) that derives from UniqueBaseData<K>.
template <class K, class V>
class KVConfigBase : public ConfigBase {
  public:
    using Row = V;
    using Map = OrderedMap<K, std::shared_ptr<V>>;

    Map instance;

    bool loadFromConfig() override { return readFromLocalFile(configPath(), instance); }

    // False without a message when the file does not exist. Reading stops at the first empty line; a line
    // that is not a valid row is reported, and the table stays as it was.
    virtual bool readFromLocalFile(const std::string& path, Map& container) {
        std::string full = getBasePath(path);
        if (full.empty()) return false;
        return readFile(full, container);
    }

    // Writes every row as one JSON line at the writable root.
    bool writeToLocalConfigFile(const Map& container) {
        try {
            std::string text;
            for (const auto& [key, row] : container) {
                if (!row) continue;
                text += nlohmann::json(*row).dump();
                text += '\n';
            }
            std::string path = getBasePath();
            ConfigFiles::writeWhole(path + "/" + configPath(), text);
            return true;
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
            return false;
        }
    }

    std::shared_ptr<V> get(const K& key) const {
        auto* p = instance.find(key);
        return p ? *p : nullptr;
    }
    std::size_t recordCount() const override { return instance.size(); }

  protected:
    bool readFile(const std::string& full, Map& container) {
        std::ifstream in(full);
        if (!in) throw engine::Exception("Can't open file: " + full);
        std::vector<std::shared_ptr<V>> rows;
        std::string line;
        int lineNo = 0;
        try {
            while (std::getline(in, line)) {
                ++lineNo;
                if (line.empty()) break;
                rows.push_back(std::make_shared<V>(nlohmann::json::parse(line).template get<V>()));
            }
        } catch (const std::exception& e) {
            engine::Debug::LogError("Damaged config table: " + full + ": line " + std::to_string(lineNo) +
                                    ": " + e.what());
            damaged_ = true;
            return false;
        }
        for (auto& r : rows) {
            K key = r->getKey();
            container.set(key, std::move(r));
        }
        return true;
    }
};

}  // namespace Zt::Data
