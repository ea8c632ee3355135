// The range match's target HUD: how many real targets of the round are left of its total, with a marker and
// a sign for each target.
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
#include "match/TargetItemUI.h"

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
