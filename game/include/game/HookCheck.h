// The check each folder's hook set makes of itself: a needed hook left empty is named.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

template <class F>
void Need(std::vector<std::string>& out, std::string_view name, const F& hook) {
    if (!hook) out.emplace_back(name);
}

}  // namespace game
