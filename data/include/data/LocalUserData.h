// The stored object of the local user: kept enciphered in "usr.bin".
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/DataObject.h"
#include "data/LocalUser.h"

class LocalUserData : public Zt::Data::DataObject {
  public:
    std::string localFileName() const override { return "usr.bin"; }
    Relevant KindOfRelevant() const override { return Relevant::DeviceRelevant; }
    nlohmann::ordered_json ToJson() const override;
    void FromJson(const nlohmann::ordered_json& j) override;

    LocalUser user;
};
