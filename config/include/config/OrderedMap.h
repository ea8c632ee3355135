// A map that iterates in insertion order; setting an existing key replaces its value in place.
#pragma once

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zt::Data {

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
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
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

// Gathers a table's records by a field, groups in the order their first record stands; `valueOf` picks what
// each group keeps of a record.
template <class K, class V, class GroupOf, class ValueOf>
auto GroupRecords(const OrderedMap<K, V>& records, GroupOf groupOf, ValueOf valueOf) {
    using G = std::decay_t<decltype(groupOf(std::declval<const V&>()))>;
    using T = std::decay_t<decltype(valueOf(std::declval<const V&>()))>;
    OrderedMap<G, std::vector<T>> groups;
    for (const auto& [key, rec] : records) {
        G g = groupOf(rec);
        std::vector<T>* list = groups.find(g);
        if (!list) {
            groups.set(g, {});
            list = groups.find(g);
        }
        list->push_back(valueOf(rec));
    }
    return groups;
}

}  // namespace Zt::Data
