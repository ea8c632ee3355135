// The material features a weapon model can switch between, the equipment kinds, and their member names,
// which the weapon materials are named by ("Bow_MOBILESPEC").
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Material_Feature { PBR = 1, MOBILESPEC = 2, MOBILEDIFF = 4 };

enum class EquipType { Arm = 0, Bow = 1, Arrow = 2, Crosshair = 3 };

// A value that is no member prints as its number.
std::string ToString(Material_Feature feature);
std::string ToString(EquipType kind);
// Exact member names only.
std::optional<Material_Feature> ParseMaterialFeature(std::string_view name);
std::optional<EquipType> ParseEquipType(std::string_view name);
