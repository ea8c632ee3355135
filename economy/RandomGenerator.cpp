/*
 * Draws a list of random floats once and hands them out as a ring, so the same values come round
 * again in the same order. GetValue and the ranges built on it advance the shared m_index, while
 * the indexed GetRange leaves it alone.
 */
#include "economy/RandomGenerator.h"

#include <cmath>

#include "frame/util/random/NetRandom.h"

RandomGenerator::RandomGenerator() : random(&NetRandom::Instance()) {}

RandomGenerator::RandomGenerator(NetRandom& source) : random(&source) {}

// Does not move the read position; call Clear first to start again at slot 0.
void RandomGenerator::Init(int count) {
    m_count = count;
    m_listValues.clear();
    for (int i = 0; i < count; ++i) m_listValues.push_back(random->NextSingle());
}

void RandomGenerator::Clear() {
    m_listValues.clear();
    m_index = 0;
}

float RandomGenerator::GetValue() {
    // Reads outside the filled ring (never initialised, cleared, or re-initialised smaller without a Clear)
    // give 0 and rewind, rather than reading past the list.
    if (m_listValues.empty() || m_count <= 0) return 0.0f;
    if (m_index < 0 || m_index >= static_cast<int>(m_listValues.size())) m_index = 0;
    float v = m_listValues[static_cast<std::size_t>(m_index)];
    m_index = (m_index + 1) % m_count;
    if (m_index >= static_cast<int>(m_listValues.size())) m_index = 0;
    return v;
}

// Rounds down, also below zero: 0.5 over -3 to 0 gives -1.5 and so -2.
int RandomGenerator::GetRange(int min, int max) {
    return static_cast<int>(std::floor(GetValue() * static_cast<float>(max - min) + static_cast<float>(min)));
}

float RandomGenerator::GetRange(float min, float max) {
    return (max - min) * GetValue() + min;
}

int RandomGenerator::GetRange(int index, int min, int max) const {
    float v = 0.0f;
    int n = static_cast<int>(m_listValues.size());
    if (n > 0 && m_count > 0) {
        // The remainder keeps the sign of index: -1 with a count of 5 stays -1 and becomes slot 4.
        int i = index % m_count;
        if (i < 0) i += m_count;
        if (i < n) v = m_listValues[static_cast<std::size_t>(i)];
    }
    return static_cast<int>(std::floor(v * static_cast<float>(max - min) + static_cast<float>(min)));
}
