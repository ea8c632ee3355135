// Base of the stored data objects: a record kept in its own file, written as JSON of its fields by name.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/Object.h"

namespace Zt::Data {

class DataObject {
  public:
    enum class Relevant : int { AccountRelevant = 0, DeviceRelevant = 1 };
    static constexpr bool AES_ENCRYPT = true;
    static constexpr bool NO_ENCRYPT = false;

    virtual ~DataObject() = default;

    virtual std::string localFileName() const {
        throw engine::Exception("NotImplementedException: localFileName");
    }
    virtual Relevant KindOfRelevant() const {
        throw engine::Exception("NotImplementedException: KindOfRelevant");
    }

    // The fields by name ("Path" included); FromJson raises on JSON that is not the object.
    virtual nlohmann::ordered_json ToJson() const;
    virtual void FromJson(const nlohmann::ordered_json& j);

    // The full file path, set by the local file manager before a write.
    std::string Path;
};

}  // namespace Zt::Data
