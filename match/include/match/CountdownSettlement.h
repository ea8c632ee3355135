// The count-down settlement of a timed level (and of the result panels): what it pays and how the level's
// lottery buff multiplies it.
#pragma once

#include <functional>
#include <string>

#include "GamePredata.pb.h"
#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShootView;

// The currency-collection widget: counts the amounts up, then pays them plainly or four times by a rewarded
// ad. The amounts and the payment work without the widget's objects (tests drive them directly).
class CountdownSettlement : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static constexpr int adMultiple = 4;
    static inline const std::string Path = "UnPack/CountDowSettle";
    static inline const std::string TipPath = "UnPack/TipPurchase";
    // The entry clip's call of the count, and the length it passes.
    static constexpr float figureLength = 1.27f;

    CountdownSettlement();
    // The count panel that ends a timed level: made from its file under the view and handed the record; the
    // view starts its count (PalyEnterAni) once its box has flown in.
    static CountdownSettlement* Open(ShootView* view, const Zt::Data::PlayerShootParam& record);

    engine::Ref<engine::Text> dollarText, diamondText;
    engine::Ref<engine::Button> clickToReceive, doubleReward;
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::GameObject> Box, rewardLoading, doubleTips;
    // Where a timed level's currency box flies in: the holder it joins and the spot it lands on.
    engine::Ref<engine::Transform> parents, rectTrans;
    // The match view of a timed level: its completion ends the match.
    engine::Ref<ShootView> view;
    // The result panel whose currency texts are refreshed after a payment (a WinOrLosePanel).
    engine::Ref<engine::Component> winOrLose;
    // The level whose lottery buff may multiply a timed level's amounts.
    int challengeId = 0;
    bool noAdTipShown = false;
    // Runs once after the payment (also one made by an ad after the widget closed).
    std::function<void()> onPaid;

    void Start() override;
    void OnDestroy() override;
    // Enables the box, empties the texts and plays the entry clip; returns its length.
    float PalyEnterAni();
    // The count from 0 to the amounts over `length`, then the lottery multiplier step.
    void PlayfigureAni(float length);
    // The buttons: take plainly, or start the rewarded ad for four times.
    void OnClickReceive();
    void OnClickDouble();
    bool loading() const { return rewardLoading && rewardLoading->activeSelf(); }

    // The dollars and diamonds a timed level collected; other currencies are not counted here.
    void OnSettleCurrency(const Zt::Data::PlayerShootParam& param);
    // A result panel's three-star payout: the level's star coins and 10 diamonds (kept in the backpack
    // build).
    void ThreeStarCurrency(const tarnix::data::Level& level, bool backpack);
    // The entry clip for the amounts.
    std::string EnterClip(bool backpack) const;
    // The lottery buff's multiplier, applied once to the amounts; 1 for a win panel or without a buff.
    int OnDouble(int challengeId);
    // Pays `multiple` times the amounts: a result panel or an unlock reward to the player through one
    // payment, a timed level into the pending currency the main screen credits.
    void SetCurrency(int multiple);
    void ReceiveCurrency() { pay(1); }
    // After a watched ad: four times.
    void ReceiveDoubleCurrency(bool watched) {
        if (watched) pay(adMultiple);
    }
    bool paid() const { return paid_; }

    int dollars = 0, diamonds = 0;
    bool isWinPanel = false, isReward = false;

  private:
    void pay(int multiple);
    // The dollar and diamond texts count up over `seconds` (the dollars over `dollarSeconds` when given).
    void Count(int fromD, int toD, int fromM, int toM, float seconds, std::function<void()> done,
               float dollarSeconds = 0);
    void OnReceiveComplete();
    void Show(engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    }
    bool paid_ = false;
    engine::Connections listeners_;
    engine::Tween countD_, countM_;
    engine::RoutineHandle later_, badge_;
    // Runs `step` once the lottery badge's clip of `seconds` has played; at once without one.
    void AfterBadge(float seconds, std::function<void()> step);
};
