/*
 * Converts the local user and its medals to and from JSON, in a fixed key order through
 * ordered_json.
 */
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
    // An absent list is written as null, which differs from an empty list.
    j["levelMedal"] = u.levelMedal ? nlohmann::ordered_json(*u.levelMedal) : nlohmann::ordered_json(nullptr);
}
void from_json(const nlohmann::ordered_json& j, LocalUser& u) {
    u.mute = j.at("mute").get<int16_t>();
    u.level = j.at("level").get<int32_t>();
    u.levelPractice = j.at("levelPractice").get<int32_t>();
    auto it = j.find("levelMedal");
    // A missing key and null both mean no medals; the other fields use at() and throw when
    // missing.
    if (it == j.end() || it->is_null())
        u.levelMedal.reset();
    else
        u.levelMedal = it->get<std::vector<MedalData>>();
}
