// The order in which the entries of the design data's maps stand in the file. Generated C++ maps forget it,
// and weighted draws and "first key" rules depend on it.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarnix {

class MapOrder {
  public:
    // Walks the wire form of a GamePredata that has already parsed. Records the key order of every table of
    // the root and of the maps inside stage, level and round-target rows. A repeated key keeps its first
    // place.
    static MapOrder Read(std::string_view bytes);

    // Keys of a root table (by its field number) in file order; empty when the file had none.
    const std::vector<int32_t>& tableKeys(int tableField) const;
    // Keys of a map inside one row of a root table, or null when the file had none for that row.
    const std::vector<int32_t>* rowMapKeys(int tableField, int32_t rowKey, int mapField) const;
    // Root table entries whose key an earlier entry of the same table already had: (table field, key).
    const std::vector<std::pair<int, int32_t>>& duplicates() const { return duplicates_; }

  private:
    std::unordered_map<int, std::vector<int32_t>> tables_;
    std::map<std::tuple<int, int32_t, int>, std::vector<int32_t>> rowMaps_;
    std::vector<std::pair<int, int32_t>> duplicates_;
};

}  // namespace tarnix
