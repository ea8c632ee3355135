// Picture and look widgets of the screens: frame-by-frame picture runs, the shooting screen's hint for a
// touch too high up, a light sweep over an image, the notch adapter, a polygon-shaped touch area and a tint.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace screens {

// Puts its pictures on its image one after the other, then hides its object.
class FrameAnim : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Sprite>> animationSprites;
    engine::Ref<engine::Image> image;
    float delayTime = 0.03f;

    int AnimationAmount() const { return static_cast<int>(animationSprites.size()); }
    void PlayAnimation();
    void StopAnimation();
    void OnDestroy() override { StopAnimation(); }

  private:
    engine::Routine Run();
    engine::RoutineHandle run_;
};

// Cycles pictures 1 to 9 of a list of ten at `m_fps`; picture 0 is only the starting look.
class SequentialFrameAnimation : public engine::Component {
  public:
    static constexpr int Pictures = 10;
    int m_fps = 5;
    bool m_auto = false, m_loop = false, m_play = false;
    std::vector<engine::Ref<engine::Sprite>> m_spriteList;
    int spriteListCount = 0;
    engine::Ref<engine::Image> m_image;
    int m_startIdex = 0;
    int m_endIdex = 1;
    int m_curIdex = 0;
    float m_delta = 0;

    void Start() override;
    void Update() override;
    void Load();
    void Play();
};

// The hint that a touch was too high on the shooting screen: blinks four times, then hides. An interrupt
// cuts it short and then runs the quit it was given.
class TouchTipsManager : public engine::Component {
  public:
    static constexpr int TipTextId = 3;
    static constexpr float Phase = 0.5f;
    static constexpr int Blinks = 4;
    engine::Ref<engine::RectTransform> touchTipsRect;
    engine::Ref<engine::Text> txtTips;
    bool bInterrupt = false;
    std::function<void()> doQuitWork;
    float screenHeight = -1;

    bool isAnimated() const { return isAnimated_; }
    void tryShowTips(engine::Vector2 screenPosition);
    void interrupt() { bInterrupt = true; }

  private:
    engine::Routine Blink(float phase);
    void SetAlpha(float a);
    engine::GameObject* Tips();
    bool isAnimated_ = false;
    engine::RoutineHandle blink_;
};

// A light sweep over its image: a private copy of the sweep material with the sweep's settings.
class ImageFlashEffect : public engine::Component {
  public:
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Texture> OverrideTexture;
    float Scale = 1, Angle = 45, Duration = 1, Interval = 3, OffSet = 0;
    engine::Color Color{1, 1, 1, 1};
    float Power = 1;

    void Awake() override { UpdateParam(); }
    void UpdateParam();
    engine::Material* dynaMaterial() const { return mDynaMaterial.get(); }

  private:
    std::shared_ptr<engine::Material> mDynaMaterial;
    engine::Ref<engine::Graphic> mGraphic;
};

// Moves its edges clear of a notch: the right and left edges in the landscape build, else the top and bottom.
class FullScreenAdapter : public engine::Component {
  public:
    float topOffset = -44, bottomOffset = 0;
    engine::Ref<engine::RectTransform> trans;

    void Start() override;
};

// An image whose touch area is its polygon.
class CustomerImage : public engine::Image {
  public:
    engine::Ref<engine::PolygonCollider2D> polyCollider;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Component* eventCamera) override;
};

}  // namespace screens

namespace morlen {

// Tints its image through a private copy of its material, every frame after the updates.
class ChangeUIColor : public engine::Component {
  public:
    engine::Color color{1, 1, 1, 1};
    engine::Ref<engine::Image> mImage;

    void Start() override;
    void LateUpdate() override;
    engine::Material* material() const { return copy_.get(); }

  private:
    std::shared_ptr<engine::Material> copy_;
};

}  // namespace morlen
