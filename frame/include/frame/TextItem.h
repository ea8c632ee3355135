// The floating currency text of the screens: the icon and amount of what was won, floating up from the point
// that was hit, handed back to the text pool at the end.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/CurrencyType.h"

class TextItem : public engine::Component {
  public:
    static inline const std::string FloatClip = "FloatTextAni";
    // After the clip the text speeds upward for this long, by up to this many units a frame.
    static constexpr float RiseSeconds = 0.4f;
    static constexpr float RiseSpeed = 8;

    engine::Ref<engine::Image> currencyImg;
    engine::Ref<engine::Text> currencyVaule;
    engine::Ref<engine::Sprite> dollar, diamond;
    engine::Ref<engine::Transform> rect;
    engine::Vector3 hitPos;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Animation> ani;
    // The screen area the text moves in.
    float width = 0, Height = 0;

    // The icon of the currency (dollars or diamonds; others keep theirs) and the amount as a whole number.
    void SetItemInfo(tarnix::data::CurrencyType type, double value);
    void PalyFloatAni(tarnix::data::CurrencyType type);

  private:
    engine::Routine Float(tarnix::data::CurrencyType type);
    // The local position of the hit point's screen point.
    engine::Vector3 Follow() const;
    engine::RoutineHandle float_;
};
