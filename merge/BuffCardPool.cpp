/*
 * Builds one BuffCard per index from 0 up, with an empty row where an index is missing.
 */
#include "merge/BuffCardPool.h"

namespace CompoundInterface {

BuffCardPool::BuffCardPool(const SheetPage& p) {
    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        auto it = p.find(i);
        allCards.emplace_back(it == p.end() ? SheetRow{} : it->second, i);
    }
}

}  // namespace CompoundInterface
