// The crown result the match view shows when the crown was won: its coins counted into the pending coins, a
// lottery buff's multiplier, an interstitial.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/ProChallengeData.h"
#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShootView;

class CrownSettlementPanel : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static inline const std::string Path = "UnPack/SettlePanelOfCrown";

    CrownSettlementPanel();
    // The view's crown result: made from its file, given the view and started with the record.
    static CrownSettlementPanel* Open(ShootView* view, const Zt::Data::PlayerShootParam& param,
                                      const Zt::Protobuf::ProChallengeData& challenge,
                                      std::function<void()> callBack);

    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::GameObject> go_heart, go_energy, go_energy_Bg, go_heart_Bg, doubleTips, fx;
    engine::Ref<ShootView> view;
    engine::Ref<engine::Text> score, coins, textScore;
    engine::Ref<engine::Image> lightCircul;
    engine::Ref<engine::Button> mButton;
    Zt::Data::PlayerShootParam param;
    int dollar = 0, factor = 1;

    // The crown coins of the played level by medal: copper the first star's, silver two, gold and crown all.
    static int SettleCoin(const Zt::Data::PlayerShootParam& p);
    static int SettleCoin(const tarnix::data::Level& level, Zt::Data::ShootPhase phase);

    void OnCrownEnter(const Zt::Data::PlayerShootParam& p, const Zt::Protobuf::ProChallengeData& challenge,
                      std::function<void()> callBack);
    // The lottery buff's multiplier; returns the seconds its badge plays.
    float OnDouble();
    // Animation events.
    void PlayLightCirculAni();
    void PlayFX();
    void PlaySound(int sound);
    void OnSettle();
    void OnDestroy() override;

  private:
    void Finish(std::function<void()> callBack);
    int challengeId_ = 0;
    engine::RoutineHandle buttonBack_;
    engine::Connections listeners_;
    std::vector<engine::Tween> tweens_;
};
