/*
 * Maps layer names to numbers and builds bit masks from them. All lookups share one table, which
 * starts with the built-in names and can be changed from the first user layer upwards.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Debug.h"

namespace engine {

namespace {
// Layer names are project settings: they survive Application::Reset.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
constexpr int kFirstUserLayer = 6;
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match slot 3.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Unknown names add nothing. "Water" and "UI" give 16 | 32 = 48. The shift is unsigned so
        // that layer 31 fits.
        if (l >= 0) mask |= static_cast<int>(1u << l);
    }
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= static_cast<int>(1u << l);
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    // Layers 0 to 5 keep their names, including the unnamed slot 3.
    if (layer < kFirstUserLayer || layer >= kLayerCount) {
        Debug::LogError("LayerMask.SetLayerName: layer " + std::to_string(layer) + " cannot be named.");
        return false;
    }
    Names()[layer] = std::move(name);
    return true;
}

}  // namespace engine
