// A key-value file of typed records. Records are any type with nlohmann-json to_json / from_json; each is
// kept with its type name, and loading it as another type fails. Store and Delete change the records in
// memory; Sync writes every record (atomically, with its digest beside it). A damaged file, or one that does
// not match its digest, opens as empty and is only replaced by the next Sync.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class SaveFile {
  public:
    // Reads the file at `path`; a missing file opens empty. With the path of the file's last good copy, a
    // file without its digest that differs from that copy is taken as damaged.
    explicit SaveFile(std::string path, const std::string& copyPath = {});
    // The game's default save file in the persistent folder.
    static std::string DefaultPath();

    // Throws engine::Exception when the key is missing or its record is not a T.
    template <class T>
    T Load(const std::string& key) const {
        const Record& r = Find(key);
        const std::string type = TypeNameOf<T>();
        if (r.type != type) Mismatch(key, r.type, type);
        try {
            return r.value.get<T>();
        } catch (const std::exception& e) {
            Unreadable(key, type, e.what());
        }
    }
    // Empty when the key is missing or its record is not a T.
    template <class T>
    std::optional<T> TryLoad(const std::string& key) const {
        auto it = records_.find(key);
        if (it == records_.end() || it->second.type != TypeNameOf<T>()) return std::nullopt;
        try {
            return it->second.value.get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    template <class T>
    void Store(const std::string& key, const T& value) {
        records_[key] = Record{TypeNameOf<T>(), nlohmann::json(value)};
    }
    // Text literals are kept as strings, so they load back as std::string.
    void Store(const std::string& key, const char* value) { Store<std::string>(key, value); }

    bool Exists(const std::string& key) const { return records_.count(key) > 0; }
    // True when there was such a key.
    bool Delete(const std::string& key) { return records_.erase(key) > 0; }
    std::vector<std::string> Keys() const;
    // Writes every record; throws engine::Exception when the file can't be written (the old one stays).
    void Sync();

    const std::string& path() const { return path_; }
    // True when the file was there but could not be read.
    bool wasDamaged() const { return damaged_; }

  private:
    struct Record {
        std::string type;
        nlohmann::json value;
    };
    const Record& Find(const std::string& key) const;
    [[noreturn]] void Mismatch(const std::string& key, const std::string& stored,
                               const std::string& wanted) const;
    [[noreturn]] void Unreadable(const std::string& key, const std::string& type,
                                 const std::string& why) const;

    std::string path_;
    std::map<std::string, Record> records_;
    bool damaged_ = false;
};

}  // namespace engine
