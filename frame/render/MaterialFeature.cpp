/*
 * Converts two enums to and from their names, with one table per enum serving both directions.
 */
#include "frame/render/MaterialFeature.h"

#include <array>
#include <utility>

namespace {
// The array size must equal the number of entries: a larger one would add a zero-valued entry with
// an empty name, which an empty string would then match.
constexpr std::array<std::pair<Material_Feature, std::string_view>, 3> kFeatures{{
    {Material_Feature::PBR, "PBR"},
    {Material_Feature::MOBILESPEC, "MOBILESPEC"},
    {Material_Feature::MOBILEDIFF, "MOBILEDIFF"},
}};
constexpr std::array<std::pair<EquipType, std::string_view>, 4> kKinds{{
    {EquipType::Arm, "Arm"},
    {EquipType::Bow, "Bow"},
    {EquipType::Arrow, "Arrow"},
    {EquipType::Crosshair, "Crosshair"},
}};

template <class E, std::size_t N>
std::string NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value) return std::string(name);
    // A value without an entry comes out as its decimal number, which ValueOf does not read back.
    return std::to_string(static_cast<int>(value));
}

template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name) {
    // The match is exact and case-sensitive: "Bow" gives EquipType::Bow, while "bow" gives
    // nullopt.
    for (const auto& [v, n] : table)
        if (n == name) return v;
    return std::nullopt;
}
}  // namespace

std::string ToString(Material_Feature feature) {
    return NameOf(kFeatures, feature);
}
std::string ToString(EquipType kind) {
    return NameOf(kKinds, kind);
}
std::optional<Material_Feature> ParseMaterialFeature(std::string_view name) {
    return ValueOf(kFeatures, name);
}
std::optional<EquipType> ParseEquipType(std::string_view name) {
    return ValueOf(kKinds, name);
}
