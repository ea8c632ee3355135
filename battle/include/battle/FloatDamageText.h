// The damage number that rises from a hit.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine
class TargetObject;
class ShootResult;
class ShootData;

class FloatDamageText : public engine::Component {
  public:
    static constexpr engine::Color32 redCol{242, 34, 64, 255};
    static constexpr engine::Color32 whiteCol{242, 242, 242, 255};
    static constexpr engine::Color32 grayCol{121, 121, 121, 255};

    engine::TextMesh* damageText = nullptr;
    // The rise of a plain hit over its 0.8 s, 0 to 1.
    std::function<float(float)> animationCurve;
    TargetObject* targetObj = nullptr;
    engine::SpriteRenderer* critImg = nullptr;

    void Init(ShootResult& sr, ShootData& data, TargetObject* target);
    void PlayFloatAni(bool isCrit);
};
