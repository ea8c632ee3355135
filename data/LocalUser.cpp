#include "data/LocalUser.h"

void to_json(nlohmann::ordered_json& j, const MedalData& m) {
    j = {{"ID", m.ID}, {"Medal", m.Medal}};
}
void from_json(const nlohmann::ordered_json& j, MedalData& m) {
    m.ID = j.at("ID").get<int32_t>();
    m.Medal = j.at("Medal").get<int16_t>();
}

void to_json(nlohmann::ordered_json& j, const LocalUser& u) {
    j = {{"mute", u.mute}, {"level", u.level}, {"levelPractice", u.levelPractice}};
    j["levelMedal"] = u.levelMedal ? nlohmann::ordered_json(*u.levelMedal) : nlohmann::ordered_json(nullptr);
}
void from_json(const nlohmann::ordered_json& j, LocalUser& u) {
    u.mute = j.at("mute").get<int16_t>();
    u.level = j.at("level").get<int32_t>();
    u.levelPractice = j.at("levelPractice").get<int32_t>();
    auto it = j.find("levelMedal");
    if (it == j.end() || it->is_null())
        u.levelMedal.reset();
    else
        u.levelMedal = it->get<std::vector<MedalData>>();
}

nlohmann::ordered_json LocalUserData::ToJson() const {
    auto j = DataObject::ToJson();
    j["user"] = user;
    return j;
}

void LocalUserData::FromJson(const nlohmann::ordered_json& j) {
    DataObject::FromJson(j);
    user = j.at("user").get<LocalUser>();
}

bool LocalUserCmp::Compare(const LocalUser& a, const LocalUser& b) {
    return a.mute == b.mute && a.level == b.level && a.levelPractice == b.levelPractice;
}

LocalUser LocalUserCmp::CheapCopy(const LocalUser& a) {
    LocalUser out;
    out.mute = a.mute;
    out.level = a.level;
    out.levelPractice = a.levelPractice;
    return out;
}
