/*
 * Converts Path to and from JSON; without a "Path" key the current value stays, and a non-object
 * throws.
 */
#include "data/DataObject.h"

namespace Zt::Data {

nlohmann::ordered_json DataObject::ToJson() const {
    return {{"Path", Path}};
}

void DataObject::FromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) throw engine::Exception("not a JSON object");
    if (auto it = j.find("Path"); it != j.end()) Path = it->get<std::string>();
}

}  // namespace Zt::Data
