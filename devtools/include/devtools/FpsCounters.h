// Frame-rate meters for developers. All measure real time, not the game's scaled time.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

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

// Driven by its owner through one measuring run; the run's result is its mean rate.
class ShootFps {
  public:
    void Start();
    void Update();
    int End();

    const std::vector<int>& allFps() const { return allFps_; }
    bool inited() const { return inited_; }

  private:
    HalfSecondCounter counter_;
    std::vector<int> allFps_;
    bool inited_ = false;
};

// The app version and a rate measured every 0.1 s.
class DebugFps : public engine::Component {
  public:
    float _UpdateInterval = 0.1f;
    void Awake() override;
    void Update() override;
    // The overlay's row of labels.
    std::vector<std::string> OnGUI() const;
    float fps() const { return _FPS; }

  private:
    float _LastInterval = 0;
    int _Frames = 0;
    float _FPS = 0;
};

namespace morlen {

// The rate, the target rate and the device's performance class.
class FPSCtrl : public engine::Component {
  public:
    int targetRate = 60;
    void Start() override;
    void Update() override;
    std::string OnGUI() const;
    int currentFps() const { return counter_.m_CurrentFps; }

  private:
    HalfSecondCounter counter_;
};

}  // namespace morlen
