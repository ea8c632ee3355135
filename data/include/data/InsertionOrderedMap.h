// A map that iterates in insertion order, as the field tables cache their records.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarnix {

// A map that iterates in insertion order: a new key goes last, a replaced entry keeps its place.
template <class K, class V>
class InsertionOrderedMap {
  public:
    using value_type = std::pair<K, V>;

    // True when the key was new; otherwise the value is replaced in place.
    bool Set(const K& key, V value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added)
            entries_.emplace_back(key, std::move(value));
        else
            entries_[it->second].second = std::move(value);
        return added;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    // Throws std::out_of_range for a missing key, like indexing the map.
    V& at(const K& key) { return entries_.at(index_.at(key)).second; }
    const V& at(const K& key) const { return entries_.at(index_.at(key)).second; }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace tarnix
