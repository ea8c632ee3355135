// Frame-rate meters for developers measure real time, not the game's scaled time.
#pragma once

// The half-second counter: frames of the running period times two.
struct HalfSecondCounter {
    static constexpr float fpsMeasurePeriod = 0.5f;
    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;

    void Begin(float now) { m_FpsNextPeriod = now + fpsMeasurePeriod; }
    // One frame at real time `now`. The period end advances from its previous value, so a stall is caught
    // up one period per frame.
    void Step(float now) {
        ++m_FpsAccumulator;
        if (now > m_FpsNextPeriod) {
            m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
            m_FpsAccumulator = 0;
            m_FpsNextPeriod += fpsMeasurePeriod;
        }
    }
};
