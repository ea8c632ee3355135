// Crown levels: the in-match crown indicator (a heart on rifle levels, lost when the protected target dies;
// an energy bar on shotgun levels, filled by collected energy) and the crown result the match view shows when
// the crown was won (its coins counted into the pending coins, a lottery buff's multiplier, an interstitial).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/SoundItemRecords.h"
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
class PlayerInfo;

namespace crown {
// The medal a won target level ends with: the crown on a crown level that is not timed, won with the crown
// play (a shotgun's combo at the level's crown power, a rifle's protected target standing); else gold.
Zt::Data::ShootPhase WonPhase(const Zt::Protobuf::ProChallengeData& challenge,
                              tarnix::data::WeaponType weapon, int combo, int crownPower, bool obstacleDied);
}  // namespace crown

class CrownAccessInfo : public engine::Component {
  public:
    int energyCount = 0, crownPower = 0;
    engine::Ref<engine::GameObject> go_heart, go_heart_red, go_heart_gray, go_energy, energyParent;
    engine::Ref<engine::Animation> ani;
    bool isDie = false;
    tarnix::data::WeaponType weapon = tarnix::data::Riflt;

    // Sets the indicator up for the level; returns the level's fitted weapon.
    tarnix::data::WeaponType Init(const tarnix::data::Level& level);
    // The indicator under the match view: shown and set up on a crown level, hidden on any other. Null when
    // the view has none or the level no crown.
    static CrownAccessInfo* ShowFor(engine::Component& view, const Zt::Protobuf::ProChallengeData& challenge);
    // After a shot: the match's indicator, when one shows, hears of it.
    static void ShotFinished(const PlayerInfo& player, bool isBelleDie);
    // After every shot: a rifle level's heart breaks once when the protected target died.
    void OnShootFinished(const PlayerInfo* player, tarnix::data::WeaponType type, bool isBelleDie);
    // A floating energy word reached the bar: the icon flies onto the next cell, which fills.
    void PlayFlyAnimation(ShootView* view, const PlayerInfo* player, engine::GameObject* icon);
    void OnDestroy() override;

  private:
    void FillCell(int index);
    std::vector<engine::Tween> tweens_;
};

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
