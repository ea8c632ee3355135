// Shared look-ups of hit materials and hit layers, the empty-text test and the score sound tables.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "frame/sound/SoundEnum.h"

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

    // The result sounds of a shot, indexed by its score (entry 0 is none): the spoken score 1..16, the
    // "n points" call 1..16, and the regional edition's call 1..15.
    static const std::array<Zt::Sound::SoundEnum, 17> SOUND_SCORE_SE;
    static const std::array<Zt::Sound::SoundEnum, 17> SOUND_POINTSCORE_SE;
    static const std::array<Zt::Sound::SoundEnum, 16> SOUND_POINTSCORE_SE_CN;
};

}  // namespace Zt::Data
