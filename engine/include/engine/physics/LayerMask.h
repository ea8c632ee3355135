// The 32 object layers: a name registry and bit masks made from names.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerMask {
    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    static constexpr int kLayerCount = 32;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);

    // Names a layer (the game's project settings: "Ground", "Wall", ...). Layers 0-5 hold the built-in names
    // and cannot be renamed. False, with a log line, for a refused layer number.
    static bool SetLayerName(int layer, std::string name);
};

}  // namespace engine
