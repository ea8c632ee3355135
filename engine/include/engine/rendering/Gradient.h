// A colour gradient of colour and alpha keys, evaluated by linear blending between keys.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
  public:
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
    Color Evaluate(float time) const;

  private:
    std::vector<GradientColorKey> colors_{{Color::white(), 0}, {Color::white(), 1}};
    std::vector<GradientAlphaKey> alphas_{{1, 0}, {1, 1}};
};

}  // namespace engine
