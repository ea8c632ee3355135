// A ring of pre-drawn random floats: the same values come back in the same order, so that the wind and the
// target picks of a match can be repeated.
#pragma once

#include <vector>

class NetRandom;

class RandomGenerator {
  public:
    RandomGenerator();
    // Draws from `source` instead of the shared generator (seeded tests and replays).
    explicit RandomGenerator(NetRandom& source);

    // Refills the ring with `count` fresh values; the read position stays where it was.
    void Init(int count);
    // Empties the ring and rewinds the read position.
    void Clear();

    // The value at the read position, which then moves on round the ring. An empty ring gives 0.
    float GetValue();
    // floor(v * (max - min) + min): in [min, max).
    int GetRange(int min, int max);
    float GetRange(float min, float max);
    // Reads the value at `index` round the ring without moving the read position.
    int GetRange(int index, int min, int max) const;

    int count() const { return m_count; }
    int index() const { return m_index; }
    const std::vector<float>& values() const { return m_listValues; }

  private:
    std::vector<float> m_listValues;
    int m_index = 0;
    int m_count = 0;
    NetRandom* random;
};
