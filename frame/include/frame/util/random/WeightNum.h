// Weighted choice among values (slot machine, reward boxes).
#pragma once

#include <vector>

class WeightNum {
  public:
    std::vector<float> Data;
    std::vector<float> Weights;
    int Lenght = 0;
    float Total = 0;

    // Total sums the weights each cut to a whole number, so fractional weights count for less in the draw.
    void InitData(std::vector<float> datas, std::vector<float> weights);
    // Draws r in [1, Total] from the engine's random source and picks by it.
    float GetData() const;
    // The value whose running weight first reaches r; the first value when none does. Throws
    // std::out_of_range when there is no value to give.
    float GetDataFor(float r) const;
};
