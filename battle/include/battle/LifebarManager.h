// The match view's factory of monster bars and damage texts.
#pragma once

#include <functional>
#include <string>

#include "battle/IFightTexts.h"
#include "engine/Component.h"

namespace engine {
class Blueprint;
class Transform;
}  // namespace engine
class TargetObject;
class ShootResult;
class ShootData;
class BlastingPromptCtrl;
namespace tarnix::UI {
class HpManager;
}  // namespace tarnix::UI

// The hit handlers find it under the match view as its IFightTexts.
class LifebarManager : public engine::Component, public IFightTexts {
  public:
    engine::Transform* mTrans = nullptr;
    const engine::Blueprint* textBlueprint = nullptr;
    float minlimitDistance = 30;
    float maxlimitDistance = 70;
    // Tells the bars made, their fills and their end; may stay empty.
    std::function<void(const std::string&)> line;

    void Start() override;
    // A hidden bar over the monster, shown at its first hit; null without the bar blueprint.
    tarnix::UI::HpManager* CreatLifebar(TargetObject* target);
    // The sign over a monster that blows up, hidden until its blast is near; null without its blueprint.
    BlastingPromptCtrl* CreatBlastTip(TargetObject* target);
    // What a monster of the room gets at its set-up by its kind: a bar for those that fight, a sign for those
    // that blow up, nothing for the others; a monster that has one keeps it.
    void SetUpTarget(TargetObject& target);
    void CreatFloatText(ShootResult& sr, ShootData& data, TargetObject* target);
    void CreatFloatText(ShootResult* sr, ShootData* data, TargetObject* target) override {
        if (sr && data) CreatFloatText(*sr, *data, target);
    }
    // The damage text's scale at distance d from the shooter's aim point.
    float FloatTextScale(float d) const;

  private:
    engine::Transform* Holder();
};
