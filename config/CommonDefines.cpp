#include "config/CommonDefines.h"

#include <array>
#include <string_view>

namespace Zt::Data {

namespace {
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

bool CommonDefines::IsEmptyString(const std::optional<std::string>& s) {
    return !s || s->empty() || *s == "none";
}

int CommonDefines::getMaterial(const std::string& tag) {
    if (tag.empty()) return 0;
    for (std::size_t i = 0; i < materialNames.size(); ++i)
        if (materialNames[i] == tag) return static_cast<int>(i) + 1;
    return 0;
}

int CommonDefines::getHitType(const std::string& layerName) {
    if (layerName.empty()) return 0;
    for (std::size_t i = 0; i < hitNames.size(); ++i)
        if (hitNames[i] == layerName) return static_cast<int>(i);
    return 0;
}

}  // namespace Zt::Data
