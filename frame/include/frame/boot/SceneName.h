// The scene names the game knows.
#pragma once

#include <array>
#include <string>

class SceneName {
  public:
    static inline const std::array<std::string, 7> ShootFields = {
        "Bake_Garage",           "Bake_Harbour",      "Bake_Military", "Bake_OutFactory_Daylight",
        "Bake_OutFactory_night", "Bake_Factory_Drop", "Bake_Military2"};
    // Exact comparison against the shooting fields.
    static bool isShootingScene(const std::string& name) {
        for (const auto& f : ShootFields)
            if (f == name) return true;
        return false;
    }
};
