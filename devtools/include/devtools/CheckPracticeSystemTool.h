// Finds slow particle effects: plays every effect blueprint ten at a time, watches the half-second frame
// rate and reports the effects under which it fell to 50 or less.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/DebugFps.h"
#include "devtools/FPSCtrl.h"
#include "devtools/HalfSecondCounter.h"
#include "devtools/ShootFps.h"
#include "engine/Component.h"
#include "engine/Routine.h"

struct RenderInfo {
    std::string blueprintName;
    int fps = 0, totalDC = 0, batches = 0, spc = 0, sbsDC = 0, sbs = 0, dbsDC = 0, dbs = 0, t = 0, v = 0,
        skinMeshs = 0, anims = 0;
};

class CheckPracticeSystemTool : public engine::Component {
  public:
    static constexpr int EffectCount = 10;
    static constexpr float EffectPeriodTime = 5.0f;
    static constexpr int RequestFps = 50;

    void Awake() override;
    void Update() override;
    void BeginEffectTest();
    void GetAllFiles();
    void AddRenderInfo();
    // The report lines.
    std::vector<std::string> LogRenderInfo();

    const std::vector<std::string>& effectNames() const { return mEffectNames; }
    const std::vector<RenderInfo>& slowEffects() const { return mSlowEffects; }
    bool checking() const { return checking_; }
    int currentFps() const { return counter_.m_CurrentFps; }
    // The tool reads the rate of this counter; tests may set it.
    HalfSecondCounter& counter() { return counter_; }
    std::string effectName() const { return mEffectName; }
    void setEffectName(std::string n) { mEffectName = std::move(n); }

  private:
    engine::Routine LoadEffectAsync();
    engine::Routine LogEffectInfo();

    HalfSecondCounter counter_;
    std::vector<std::string> mEffectNames;
    std::string mEffectName;
    std::map<std::string, int> mSlowEffectIndexDict;
    std::vector<RenderInfo> mSlowEffects;
    bool checking_ = false;
};
