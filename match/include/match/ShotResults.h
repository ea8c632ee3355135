// Two small result widgets: the per-shot score of a target match (ring score, a hit combo, a miss) and the
// gift panel's currency collection that counts the amounts up and pays them.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/AnimationEvent.h"
#include "match/FigureEvents.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace economy {
class GivingWeaponsPanel;
}

class UIShootResult : public engine::Component {
  public:
    engine::Animation* animCtrl = nullptr;
    engine::Text* txt_Result_Common = nullptr;
    engine::Sprite *great = nullptr, *Wonderful = nullptr, *perfect = nullptr;
    engine::Image *achievement = nullptr, *achievementNew = nullptr;
    engine::GameObject *common = nullptr, *combo = nullptr;
    engine::Text *comboCount = nullptr, *comboScore = nullptr, *txt_Miss_Result = nullptr;

    // Seconds of the clip played; 0 and nothing shown for a negative score.
    float ShowRingNum(int num, int countOfHit, bool isMakeAchievement, int weaponType);
    float showMiss();

  private:
    float Play(const std::string& clip);
};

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

// The count clips' events on the gift panel's currency widget.
class FigureAniEventNew : public FigureEvents<UISettle> {};
