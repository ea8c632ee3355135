/*
 * Fills the fixed-size array F in order: newContainer sizes it and resets idx, then addElement
 * puts each item into the next slot.
 */
#include "config/records/ProManifestFamily.h"

#include <cstddef>
#include <utility>

#include "engine/Object.h"

namespace Zt::Protobuf {

void ProManifestFamily::newContainer(int capacity) {
    F.emplace(static_cast<std::size_t>(capacity < 0 ? 0 : capacity));
    idx = 0;
}

void ProManifestFamily::addElement(std::shared_ptr<ProABManifest> one) {
    auto item = std::dynamic_pointer_cast<ProAB_Item>(one);
    // Null and elements of other types are dropped without using up a slot.
    if (!item) return;
    if (!F) throw engine::Exception("Object reference not set to an instance of an object.");
    int slot = idx++;
    if (slot < 0 || static_cast<std::size_t>(slot) >= F->size())
        throw engine::Exception("Index was outside the bounds of the array.");
    (*F)[static_cast<std::size_t>(slot)] = std::move(item);
}

}  // namespace Zt::Protobuf
