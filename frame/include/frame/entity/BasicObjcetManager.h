// A registry of values by key.
#pragma once

#include <map>

namespace Zt::Entity {

template <class K, class V>
class BasicObjcetManager {
  public:
    // Stores the value under the key, replacing an earlier one; true when the key was new.
    bool signIn(const K& key, V value) {
        auto [it, inserted] = collection.insert_or_assign(key, std::move(value));
        return inserted;
    }
    // True when the key was there.
    bool signOut(const K& key) { return collection.erase(key) > 0; }
    const V* find(const K& key) const {
        auto it = collection.find(key);
        return it == collection.end() ? nullptr : &it->second;
    }

    std::map<K, V> collection;
};

}  // namespace Zt::Entity
