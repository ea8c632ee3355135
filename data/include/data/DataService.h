// Owns the design data and the field tables: loads each on first use from the writable data folder, keeps it
// for the run and writes tables back on request.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "GamePredata.pb.h"
#include "data/DesignData.h"
#include "data/FieldTables.h"
#include "engine/Debug.h"
#include "frame/PersistentSingleton.h"

namespace tarnix {

class DataService : public PersistentSingleton<DataService> {
  public:
    // The persistent data folder combined with "ReadWritePath/Config/".
    static std::string predataFolderPath();
    // The persistent data folder combined with "ReadWritePath/Config/{name}.cfg".
    static std::string CfgPath(const std::string& name);

    // The design data: the one way to it for every folder of the game. The data hooks' when they give one
    // (tools and tests); else loaded from "GamePredata.bin" and kept on first use, and while the file is
    // missing a fresh default root at every call (hold the pointer while reading it). File and parse errors
    // reach the caller and nothing is kept.
    std::shared_ptr<data::GamePredata> gamePredata();
    // The same object with the stored order of its maps.
    std::shared_ptr<DesignData> designData();

    // Reads one table file into its family container. Read and decode errors reach the caller.
    template <class Family>
    static std::shared_ptr<Family> LoadCfgs(const std::string& cfgFileName) {
        return FieldTableCodec<Family>::Read(ReadAll(CfgPath(cfgFileName)));
    }

    template <class Family>
    using RecordOf = typename FieldTableCodec<Family>::Record;

    // A table cached by the key `keyOf(record)`. Kept only once the whole table has loaded; a second record
    // with the same key is logged and replaces the earlier one in its place.
    template <class Family, class KeyOf>
    KeyedCfgs<RecordOf<Family>>& keyedCfgs(const std::string& table, KeyOf keyOf, bool keepFamily) {
        using Cache = KeyedCfgs<RecordOf<Family>>;
        if (auto* cached = Cached<Cache>(table)) return *cached;
        auto family = LoadCfgs<Family>(table);
        auto cache = std::make_shared<Cache>();
        for (auto& record : FieldTableCodec<Family>::Elements(*family)) {
            if (!record) continue;
            int32_t key = static_cast<int32_t>(keyOf(*record));
            if (!cache->Set(key, record))
                engine::Debug::LogError(fmt::format(
                    "DataService {0}: duplicate ID {1}, the later record replaces the earlier", table, key));
        }
        if (keepFamily) families_.insert_or_assign(table, Entry{typeid(Family), family});
        return Store(table, std::move(cache));
    }

    // A table cached as a list in file order.
    template <class Family>
    ListCfgs<RecordOf<Family>>& listCfgs(const std::string& table) {
        using Cache = ListCfgs<RecordOf<Family>>;
        if (auto* cached = Cached<Cache>(table)) return *cached;
        auto family = LoadCfgs<Family>(table);
        auto cache = std::make_shared<Cache>();
        for (auto& record : FieldTableCodec<Family>::Elements(*family))
            if (record) cache->push_back(record);
        return Store(table, std::move(cache));
    }

    // A table cached as lists grouped by `keyOf(record)`, groups in order of first appearance.
    template <class Family, class KeyOf>
    GroupedCfgs<RecordOf<Family>>& groupedCfgs(const std::string& table, KeyOf keyOf) {
        using Cache = GroupedCfgs<RecordOf<Family>>;
        if (auto* cached = Cached<Cache>(table)) return *cached;
        auto family = LoadCfgs<Family>(table);
        auto cache = std::make_shared<Cache>();
        for (auto& record : FieldTableCodec<Family>::Elements(*family)) {
            if (!record) continue;
            int32_t key = static_cast<int32_t>(keyOf(*record));
            if (auto* group = cache->Find(key))
                group->push_back(record);
            else
                cache->Set(key, {record});
        }
        return Store(table, std::move(cache));
    }

    // Drops one cached table so that the next access reads its file again.
    void RefreshCfgs(const std::string& table) { caches_.erase(table); }

    // The family container kept from the last load of a keyed table loaded with `keepFamily`; null before.
    template <class Family>
    std::shared_ptr<Family> keptFamily(const std::string& table) const {
        auto it = families_.find(table);
        if (it == families_.end() || it->second.first != typeid(Family)) return nullptr;
        return std::static_pointer_cast<Family>(it->second.second);
    }

    // Writes a keyed table back in its iteration order (replaces the file, creating it when absent).
    template <class Family>
    void SaveKeyedCfgs(const std::string& table) {
        using Cache = KeyedCfgs<RecordOf<Family>>;
        std::vector<std::shared_ptr<RecordOf<Family>>> records;
        if (auto* cached = Cached<Cache>(table))
            for (auto& [key, record] : *cached) records.push_back(record);
        WriteAll(CfgPath(table), FieldTableCodec<Family>::Write(*FieldTableCodec<Family>::Build(records)));
    }
    // Writes a list table back in its order.
    template <class Family>
    void SaveListCfgs(const std::string& table) {
        using Cache = ListCfgs<RecordOf<Family>>;
        std::vector<std::shared_ptr<RecordOf<Family>>> records;
        if (auto* cached = Cached<Cache>(table)) records = *cached;
        WriteAll(CfgPath(table), FieldTableCodec<Family>::Write(*FieldTableCodec<Family>::Build(records)));
    }
    // Writes the family kept from the last load (not the cache): changes to loaded records are saved, entries
    // added to the cache later are not. Throws engine::Exception before the table was ever loaded.
    template <class Family>
    void SaveKeptFamily(const std::string& table) {
        auto family = keptFamily<Family>(table);
        if (!family) throw engine::Exception("DataService: no loaded " + table + " to save");
        WriteAll(CfgPath(table), FieldTableCodec<Family>::Write(*family));
    }

    // Reads a whole file; a missing or unreadable file throws engine::Exception.
    static std::string ReadAll(const std::string& path);
    // Writes a whole file through a temporary file renamed over the old one.
    static void WriteAll(const std::string& path, const std::string& bytes);

  private:
    // A cache or family of some record type, with that type to check later accesses against.
    using Entry = std::pair<std::type_index, std::shared_ptr<void>>;

    template <class Cache>
    Cache* Cached(const std::string& table) {
        auto it = caches_.find(table);
        if (it == caches_.end()) return nullptr;
        if (it->second.first != typeid(Cache))
            throw engine::Exception("DataService: table " + table + " is cached with another record type");
        return static_cast<Cache*>(it->second.second.get());
    }
    template <class Cache>
    Cache& Store(const std::string& table, std::shared_ptr<Cache> cache) {
        Cache& ref = *cache;
        caches_.insert_or_assign(table, Entry{typeid(Cache), std::move(cache)});
        return ref;
    }

    std::shared_ptr<DesignData> gamePredata_;
    std::unordered_map<std::string, Entry> caches_;
    std::unordered_map<std::string, Entry> families_;
};

}  // namespace tarnix
