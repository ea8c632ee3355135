/*
 * Adds the user to the JSON of DataObject and reads it back, throwing without its key.
 */
#include "data/LocalUserData.h"

nlohmann::ordered_json LocalUserData::ToJson() const {
    auto j = DataObject::ToJson();
    j["user"] = user;
    return j;
}

void LocalUserData::FromJson(const nlohmann::ordered_json& j) {
    DataObject::FromJson(j);
    user = j.at("user").get<LocalUser>();
}
