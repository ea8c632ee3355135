/*
 * Turns material tags and layer names into the numbers used for them, and holds the tables that
 * turn a score into a sound. Both lookups scan a fixed name list for an exact, case-sensitive
 * match and derive the number from the position found, so the order of each list is part of its
 * meaning.
 */
#include "config/CommonDefines.h"

#include <array>
#include <string_view>

namespace Zt::Data {

namespace {
// A name's place here decides its material number, so inserting or reordering entries renumbers
// those that follow.
constexpr std::array<std::string_view, 13> materialNames = {"grass",
                                                            "rock",
                                                            "wood",
                                                            "wood_big",
                                                            "metal",
                                                            "concrete",
                                                            "sand",
                                                            "cloth",
                                                            "brick",
                                                            "wood_big_Shot_gun",
                                                            "wood_big_crossBow",
                                                            "Zombie_Fire",
                                                            "miss"};
constexpr std::array<std::string_view, 5> hitNames = {"None", "Ground", "Wall", "Target", "Door"};
}  // namespace

// The literal "none" counts as empty too, but only in lower case: "None" is an ordinary value
// here.
bool CommonDefines::IsEmptyString(const std::optional<std::string>& s) {
    return !s || s->empty() || *s == "none";
}

// Numbers start at 1 so that 0 can mean no match: "grass" gives 1, "miss" gives 13, an unlisted
// tag 0.
int CommonDefines::getMaterial(const std::string& tag) {
    if (tag.empty()) return 0;
    for (std::size_t i = 0; i < materialNames.size(); ++i)
        if (materialNames[i] == tag) return static_cast<int>(i) + 1;
    return 0;
}

// No offset is added here, because "None" already holds place 0: "Wall" gives 2, and an unknown
// layer gives the same 0 as "None".
int CommonDefines::getHitType(const std::string& layerName) {
    if (layerName.empty()) return 0;
    for (std::size_t i = 0; i < hitNames.size(); ++i)
        if (hitNames[i] == layerName) return static_cast<int>(i);
    return 0;
}

using Zt::Sound::SoundEnum;

// The leading None keeps index and number equal, so entry 3 is VO_3; the highest valid index is
// 16.
const std::array<SoundEnum, 17> CommonDefines::SOUND_SCORE_SE = {
    SoundEnum::None,  SoundEnum::VO_1,  SoundEnum::VO_2,  SoundEnum::VO_3,  SoundEnum::VO_4,
    SoundEnum::VO_5,  SoundEnum::VO_6,  SoundEnum::VO_7,  SoundEnum::VO_8,  SoundEnum::VO_9,
    SoundEnum::VO_10, SoundEnum::VO_11, SoundEnum::VO_12, SoundEnum::VO_13, SoundEnum::VO_14,
    SoundEnum::VO_15, SoundEnum::VO_16};
const std::array<SoundEnum, 17> CommonDefines::SOUND_POINTSCORE_SE = {
    SoundEnum::None,       SoundEnum::VO_1POINT,  SoundEnum::VO_2POINT,  SoundEnum::VO_3POINT,
    SoundEnum::VO_4POINT,  SoundEnum::VO_5POINT,  SoundEnum::VO_6POINT,  SoundEnum::VO_7POINT,
    SoundEnum::VO_8POINT,  SoundEnum::VO_9POINT,  SoundEnum::VO_10POINT, SoundEnum::VO_11POINT,
    SoundEnum::VO_12POINT, SoundEnum::VO_13POINT, SoundEnum::VO_14POINT, SoundEnum::VO_15POINT,
    SoundEnum::VO_16POINT};
// One entry shorter than the two tables above: the highest valid index is 15, not 16.
const std::array<SoundEnum, 16> CommonDefines::SOUND_POINTSCORE_SE_CN = {
    SoundEnum::None,     SoundEnum::SE_1_CN,  SoundEnum::SE_2_CN,  SoundEnum::SE_3_CN,
    SoundEnum::SE_4_CN,  SoundEnum::SE_5_CN,  SoundEnum::SE_6_CN,  SoundEnum::SE_7_CN,
    SoundEnum::SE_8_CN,  SoundEnum::SE_9_CN,  SoundEnum::SE_10_CN, SoundEnum::SE_11_CN,
    SoundEnum::SE_12_CN, SoundEnum::SE_13_CN, SoundEnum::SE_14_CN, SoundEnum::SE_15_CN};

}  // namespace Zt::Data
