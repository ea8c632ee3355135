// The store of the stored data objects: JSON text, enciphered on request with the text cipher under the
// install salt, written whole with the file's last good copy kept beside it. Failures are logged once and
// given back as false or null.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataObject.h"
#include "engine/Debug.h"
#include "frame/util/BackedFile.h"

namespace Zt::Data {

enum class FileMode { Create, Append };

class SharedPrefs {
  public:
    // Reads "salt.bin" (made on the first run) and hands it to the text cipher.
    SharedPrefs();

    // The pass phrase of enciphered objects (a setting).
    static std::string SharedSecret();

    bool saveValue(const DataObject* object, bool encrypt, FileMode mode);

    template <class T>
    std::shared_ptr<T> loadValue(const std::string& path, bool decrypt) {
        std::shared_ptr<T> object;
        bool ok = LoadInto(path, decrypt, [&](const nlohmann::ordered_json& j) {
            auto fresh = std::make_shared<T>();
            fresh->FromJson(j);
            object = std::move(fresh);
        });
        return ok ? object : nullptr;
    }

    // One JSON object per line, in order; lines that aren't one are skipped. Nothing is deciphered.
    template <class T>
    std::vector<T> loadValue(const std::vector<std::uint8_t>& bytes) {
        std::vector<T> out;
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            try {
                T item;
                item.FromJson(nlohmann::ordered_json::parse(line));
                out.push_back(std::move(item));
            } catch (const std::exception&) {
            }
        }
        return out;
    }

    const std::string& salt() const { return _salt; }

  private:
    bool LoadInto(const std::string& path, bool decrypt,
                  const std::function<void(const nlohmann::ordered_json&)>& take);
    frame::util::BackedFile& FileAt(const std::string& path);

    std::string _salt;
    std::map<std::string, frame::util::BackedFile> files_;
};

}  // namespace Zt::Data
