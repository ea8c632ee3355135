// The rows of an air drop or free gift page.
#pragma once

#include <string>
#include <vector>

#include "merge/AirDropData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

inline std::vector<AirDropData> GiftRows(const SheetPage& p, const std::string& page) {
    std::vector<AirDropData> rows;
    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        auto it = p.find(i);
        rows.emplace_back(it == p.end() ? SheetRow{} : it->second, i, page);
    }
    return rows;
}

}  // namespace CompoundInterface
