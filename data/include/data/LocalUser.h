// The local user: a small per-device record, with its medals and its JSON form.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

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
