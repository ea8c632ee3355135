// The wind of a round: rolled from the match's pre-drawn random ring, shown times 20, added to the aim
// direction of a shot, and heard as a weak or strong wind loop.
#pragma once

#include "config/records/ProRoundFactorGCfg.h"
#include "economy/RandomGenerator.h"
#include "engine/Math.h"

enum class WindPower { None = 0, Weak = 1, Strong = 2 };

class WindManager {
  public:
    static WindManager& Instance();

    RandomGenerator scriptRandom;
    engine::Vector3 m_activatedWindForce;
    float currPlayRate = 0;
    WindPower curWindPower = WindPower::None;
    WindPower lastWindPower = WindPower::None;
    int strong_Layer = -1;
    int week_layer = -1;

    void Init(int count) { scriptRandom.Init(count); }
    void Clear();
    void CalcWind(const Zt::Protobuf::ProRoundFactorGCfg& roundFactor);

    engine::Vector3 getActivatedWind() const { return m_activatedWindForce * 20.0f; }
    engine::Vector3 realWind() const { return m_activatedWindForce; }
    static WindPower getWindPower(engine::Vector3 wind);

    // Back to the state of construction (a new match in tests and host restarts).
    void ResetForTest();

  private:
    void UpdateWindSound();
    int FadeIn(int sound);
    void FadeOut(int channel);
};
