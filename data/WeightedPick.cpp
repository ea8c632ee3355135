/*
 * Puts a protobuf weight map into a fixed order and picks keys from it by a percent roll.
 */
#include "data/WeightedPick.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Random.h"

namespace tarnix {

OrderedWeights InStoredOrder(const google::protobuf::Map<int32_t, int32_t>& map,
                             const std::vector<int32_t>* keys) {
    OrderedWeights out;
    out.reserve(map.size());
    std::unordered_set<int32_t> listed;
    if (keys) {
        for (int32_t k : *keys) {
            auto it = map.find(k);
            if (it != map.end() && listed.insert(k).second) out.emplace_back(k, it->second);
        }
    }
    // Keys not listed follow in ascending order, since protobuf maps have no fixed one. Map {1:10,
    // 2:20, 3:30} with keys {3, 1, 3} gives 3, 1, 2.
    if (out.size() < map.size()) {
        OrderedWeights rest;
        for (const auto& [k, v] : map)
            if (!listed.count(k)) rest.emplace_back(k, v);
        std::sort(rest.begin(), rest.end());
        out.insert(out.end(), rest.begin(), rest.end());
    }
    return out;
}

// With weights 30 and 50, rolls 1-30 give the first key, 31-80 the second, and 81-100 give 0.
int32_t WeightedPick::ByRoll(const OrderedWeights& weights, int roll) {
    int sum = 0;
    for (const auto& [key, weight] : weights) {
        sum += weight;
        if (sum >= roll) return key;
    }
    return 0;
}

int32_t WeightedPick::GetRandomValue(const OrderedWeights& weights) {
    return ByRoll(weights, engine::Random::Range(1, 101));
}

}  // namespace tarnix
