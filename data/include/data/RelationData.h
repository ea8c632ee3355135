// A file name with the kind of data it holds.
#pragma once

#include <string>
#include <utility>

namespace Zt::Data {

class RelationData {
  public:
    RelationData(std::string file, std::string type)
        : fileName(std::move(file)), typeOfData(std::move(type)) {}
    std::string fileName;
    std::string typeOfData;
};

}  // namespace Zt::Data
