// Base of the small data objects stored as files under a device or an account folder.
#pragma once

#include <string>

#include "engine/Object.h"

namespace Zt::Data {

class DataObject {
  public:
    enum class Relevant { AccountRelevant = 0, DeviceRelevant = 1 };
    static constexpr bool AES_ENCRYPT = true;
    static constexpr bool NO_ENCRYPT = false;

    virtual ~DataObject() = default;
    std::string Path;
    // Every stored object names its folder kind and its file.
    virtual Relevant KindOfRelevant() const { throw engine::Exception("not implemented"); }
    virtual std::string localFileName() const { throw engine::Exception("not implemented"); }
};

// A file name with the kind of data it holds.
class RelationData {
  public:
    RelationData(std::string file, std::string type)
        : fileName(std::move(file)), typeOfData(std::move(type)) {}
    std::string fileName;
    std::string typeOfData;
};

}  // namespace Zt::Data
