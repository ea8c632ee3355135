// The local user: a small per-device record kept enciphered in "usr.bin".
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "data/DataObject.h"

struct MedalData {
    int32_t ID = 0;
    int16_t Medal = 0;
};

struct LocalUser {
    int16_t mute = 0;
    int32_t level = 0;
    int32_t levelPractice = 0;
    std::optional<std::vector<MedalData>> levelMedal;

    int hand() const { return 1; }
};

void to_json(nlohmann::ordered_json& j, const MedalData& m);
void from_json(const nlohmann::ordered_json& j, MedalData& m);
void to_json(nlohmann::ordered_json& j, const LocalUser& u);
void from_json(const nlohmann::ordered_json& j, LocalUser& u);

class LocalUserData : public Zt::Data::DataObject {
  public:
    std::string localFileName() const override { return "usr.bin"; }
    Relevant KindOfRelevant() const override { return Relevant::DeviceRelevant; }
    nlohmann::ordered_json ToJson() const override;
    void FromJson(const nlohmann::ordered_json& j) override;

    LocalUser user;
};

class LocalUserCmp {
  public:
    // mute, level and levelPractice; the medals are not compared.
    static bool Compare(const LocalUser& a, const LocalUser& b);
    static LocalUser CheapCopy(const LocalUser& a);
};
