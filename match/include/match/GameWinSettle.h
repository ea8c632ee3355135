// The in-match win settlement of a target-range level: its stars, score and the level's coins counted into
// the pending coins, a lottery buff's multiplier, an interstitial.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/SettleAniCtrl.h"

class ShootView;

class GameWinSettle : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static inline const std::string Path = "UnPack/SettlePanelOfWinNew";

    GameWinSettle();
    // The view's win settlement: made from its file, given the view and started with the record.
    static GameWinSettle* Open(ShootView* view, const Zt::Data::PlayerShootParam& record,
                               std::function<void()> callback);

    engine::Ref<engine::GameObject> star_1, star_2, star_3, doubleTips;
    // The small star decorations are its children, lit in order.
    engine::Ref<engine::GameObject> list;
    engine::Ref<engine::Text> currScore, acquireDollars, score;
    engine::Ref<engine::Animation> animation;
    engine::Ref<engine::Button> mButton;
    engine::Ref<ShootView> view;
    // The star burst, the celebration effect made at the start, and the medal flights.
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::GameObject> fx;
    engine::Ref<SettleAniCtrl> flights;
    bool isPlay1 = false, isPlay2 = false, isPlay3 = false;
    // Star bursts played, for the transcript and tests.
    int bursts = 0;
    Zt::Data::PlayerShootParam param_;
    // The coins counted into the pending coins, and the factor of a lottery buff.
    int counted = 0, factor = 1;

    // The level's coins by medal; the level is the one the player proxy names.
    static int SettleCoin(const Zt::Data::PlayerShootParam& p);
    static int SettleCoin(const tarnix::data::Level& level, Zt::Data::ShootPhase phase);

    void Awake() override;
    void OnDestroy() override;
    void SettleAniPlay(const Zt::Data::PlayerShootParam& record, std::function<void()> callback);
    void SetActiveStar(int count);
    // The lottery buff's multiplier; returns the seconds its badge plays.
    float OnDouble();
    void OnSettle(std::function<void()> callback);
    // The animation event that counts the level's coins.
    void PlayFigureAni();
    // The star events: the first sets which bursts may play by the medal, each plays its star's burst.
    void SettleAniEventCopper();
    void SettleAniEventSilver();
    void SettleAniEventGlod();
    void PlayAni(bool flag, engine::GameObject* star);
    void OnSettleStart();
    void OnScoreShow();
    void PlaySound(int sound);

  private:
    void CountTo(int from, int to, float seconds);
    int ChallengeId() const;
    engine::Connections listeners_;
    std::vector<engine::Tween> tweens_;
    engine::RoutineHandle buttonBack_;
    bool coinsCounted_ = false;
};
