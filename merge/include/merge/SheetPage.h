#pragma once

#include <map>
#include <string>
#include <vector>

namespace CompoundInterface {

using SheetRow = std::map<std::string, std::string>;
using SheetPage = std::map<int, SheetRow>;

// A table: its rows in sheet order, one per index 0 .. count - 1.
template <class Row>
std::vector<Row> ReadRows(const SheetPage& page) {
    std::vector<Row> rows;
    for (int i = 0; i < static_cast<int>(page.size()); ++i) {
        auto it = page.find(i);
        static const SheetRow empty;
        rows.emplace_back(it == page.end() ? empty : it->second, i);
    }
    return rows;
}

}  // namespace CompoundInterface
