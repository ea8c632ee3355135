// The curves that turn the finger's distance from the crosshair into an aim ratio.
#pragma once

#include <map>
#include <memory>

enum class AimParamType { Linear = 0, InOutCubic = 1 };

class IAiming {
  public:
    virtual ~IAiming() = default;
    virtual float getRadio(float minradio, float maxradio, float clamp, float radius,
                           float distance) const = 0;
};

class LinearAiming : public IAiming {
  public:
    float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};

class InOutCubicAiming : public IAiming {
  public:
    float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};

class AimParamMgr {
  public:
    // Made on first request and kept.
    static IAiming& getParam(AimParamType type);

  private:
    static std::map<AimParamType, std::unique_ptr<IAiming>>& params();
};
