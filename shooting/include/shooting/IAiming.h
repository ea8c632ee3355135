#pragma once

// A curve that turns the finger's distance from the crosshair into an aim ratio.
class IAiming {
  public:
    virtual ~IAiming() = default;
    virtual float getRadio(float minradio, float maxradio, float clamp, float radius,
                           float distance) const = 0;
};
