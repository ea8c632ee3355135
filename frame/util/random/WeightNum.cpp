/*
 * Picks one of the data values by weight: a drawn number selects the first entry whose running
 * weight sum reaches it.
 */
#include "frame/util/random/WeightNum.h"

#include <cmath>

#include "engine/Random.h"

void WeightNum::InitData(std::vector<float> datas, std::vector<float> weights) {
    Data = std::move(datas);
    Weights = std::move(weights);
    Lenght = static_cast<int>(Weights.size());
    Total = 0;
    for (float w : Weights) Total += std::trunc(w);
}

float WeightNum::GetData() const {
    return GetDataFor(engine::Random::Range(1.0f, Total));
}

// With weights 2, 3 and 5, r = 4 passes 2, stops at 5 and returns Data[1].
float WeightNum::GetDataFor(float r) const {
    float sum = 0;
    for (std::size_t i = 0; i < Weights.size(); ++i) {
        sum += Weights[i];
        if (sum >= r) return Data.at(i);
    }
    return Data.at(0);
}
