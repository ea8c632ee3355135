// The gift panel's currency collection that counts the amounts up and pays them.
#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/AnimationEvent.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace economy {
class GivingWeaponsPanel;
}

class UISettle : public engine::Component, public engine::AnimationEventReceiver {
  public:
    UISettle();
    engine::Text *dollarText = nullptr, *diamondText = nullptr;
    engine::Button* clickToReceive = nullptr;
    int dollars = 0, diamonds = 0;
    engine::Animation* ani = nullptr;
    engine::GameObject* parents = nullptr;
    engine::Image* Box = nullptr;
    economy::GivingWeaponsPanel* givingWeapon = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnSettleRewardCurrency(int dollarAmount, int diamondAmount);
    // Seconds of the entry clip played.
    float PalyEnterAni();
    void PlayfigureAni(float length);
    void ReceiveCurrency();

  private:
    engine::Connections listeners_;
};
