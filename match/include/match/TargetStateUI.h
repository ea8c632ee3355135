// The range match's target HUD: how many real targets of the round are left of its total, an edge marker for
// each target not yet in view, and a sign per target sliding along a track while the target's motion runs
// (when it reaches the end the target counts as gone).
#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TargetManager;
class TargetObject;
class TargetStateContrlUI;

class TargetItemUI : public engine::Component {
  public:
    static constexpr const char* Path = "Unpack/EnterArrow";
    engine::Ref<TargetStateContrlUI> targetUI;
    TargetObject* targetObj = nullptr;
    engine::Transform* targetTrans = nullptr;
    bool isEnable = false, isPlaying = false;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::GameObject> signSlider;
    engine::Ref<engine::Text> sequenceTxt;
    engine::Camera* uiCamera = nullptr;
    float width = 1080, hight = 1920;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Tracking and the number come on `delay` seconds from now.
    void OnTargetActive(float delay, TargetObject* obj);
    // The sign slides to `endX` over the target's motion, starting `delay` seconds from now.
    void OnPlayAni(float delay, float endX, TargetObject* obj);
    void SetSignSliderSpeed(float endX, float seconds);
    // The target is gone: its sign leaves and the count goes down, once.
    void OnTargetDestroy();
    void OnPause(bool isPause);
    // The match is over: the marker hides and its sign stops.
    void Stop();
    // The edge the marker shows on: -1 left, 1 right, 0 none (in view, or not tracking).
    int edge() const { return edge_; }

    // The seconds of the target's motion at its speed; 0 when it has none.
    float MotionSeconds() const;

  private:
    engine::Tween ltdDelay, ltdContrl, activate_;
    bool gone_ = false;
    int edge_ = 0;
};

class TargetStateContrlUI : public engine::Component {
  public:
    static constexpr const char* SignPath = "Unpack/targetSign";
    engine::Ref<engine::RectTransform> slider, startPos, endPos;
    engine::Ref<engine::Text> targetCount;
    engine::Ref<engine::GameObject> tapTips;
    engine::Ref<engine::Animation> goAni, tapAni;
    engine::Camera* uiCamera = nullptr;
    int currRoundTargetCount = 0, residueTargetCount = 0;
    std::map<TargetObject*, engine::Ref<TargetItemUI>> dicTargetSign;

    void Awake() override;
    void OnDestroy() override;
    void SetTargetCount(TargetManager& targets, int round);
    // Builds the round's markers and signs and starts them.
    void OnWaveInit(TargetManager& targets, int round);
    void OnReady();
    void ShowOrHideTapTips(bool isShow);
    void OnTargetDie(TargetObject* target);
    void OnPauseOrStart(bool isPause);
    // The targets' speed changed: each running sign covers the rest of its track at the new speed.
    void OnChangeTargetSpeed();
    void OnGameOver();
    void Init(int count);
    void OnReset(int count);
    // The count's text changed: "left/total".
    void ShowCount();
    std::string text() const;

  private:
    engine::Tween tapLoop_;
};
