// Shared look-ups of hit materials and hit layers, and the empty-text test.
#pragma once

#include <optional>
#include <string>

namespace Zt::Data {

enum class EnvMaterials {
    None = 0,
    grass = 1,
    rock = 2,
    wood = 3,
    wood_big = 4,
    metal = 5,
    concrete = 6,
    sand = 7,
    cloth = 8,
    brick = 9,
    wood_big_Shot_gun = 10,
    wood_big_crossBow = 11,
    Zombie_Fire = 12,
    miss = 13,
    Max = 14
};

enum class HitObjectType { None = 0, Ground = 1, Wall = 2, Target = 3, Door = 4 };

class CommonDefines {
  public:
    // True for none, the empty text and "none" (exact case).
    static bool IsEmptyString(const std::optional<std::string>& s);
    static bool IsEmptyString(const char* s) {
        return IsEmptyString(s ? std::optional<std::string>(s) : std::nullopt);
    }
    // The material named by a collider's tag, 1..13; 0 for an empty or unknown tag ("None" and "Max" too).
    static int getMaterial(const std::string& tag);
    // The hit kind named by a layer, 0..4; 0 for an empty or unknown name.
    static int getHitType(const std::string& layerName);
};

}  // namespace Zt::Data
