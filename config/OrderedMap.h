// A map that iterates in insertion order; setting an existing key replaces its value in place.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zt::Data {

// Keeps the entries in a vector and finds them through a hash index from key to position. Single
// entries cannot be removed, so a position holds until clear: setting a, b and then a again leaves
// a first, with its new value.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    void set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        // size() is the position the entry gets on the next line, so the index is written before
        // the vector grows.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // The pointer is good until set adds a new key or clear runs, as the vector may move its
    // entries.
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace Zt::Data
