// Weight maps in their stored order, and the percent draw over them.
#pragma once

#include <google/protobuf/map.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace tarnix {

// Key and weight pairs in the order the file holds them.
using OrderedWeights = std::vector<std::pair<int32_t, int32_t>>;

// The entries of `map` in the order of `keys` (the file's order); entries the file did not list (rows made in
// memory) follow in ascending key order, so a draw is still repeatable.
OrderedWeights InStoredOrder(const google::protobuf::Map<int32_t, int32_t>& map,
                             const std::vector<int32_t>* keys);

class WeightedPick {
  public:
    // The key of the first entry whose running sum of weights reaches `roll`; 0 when the sum stays below it.
    static int32_t ByRoll(const OrderedWeights& weights, int roll);
    // One draw: a roll from 1 to 100 through engine::Random.
    static int32_t GetRandomValue(const OrderedWeights& weights);
};

}  // namespace tarnix
