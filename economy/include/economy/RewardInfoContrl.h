// The match view's lottery hand-over and bonus offer: at the start of a level the stored lottery prize is
// announced (a multiplier stays stored for the settlement) or swapped in as a trial weapon; from level 27 on
// one bonus per match (15 s, 2 bullets or a wider shotgun spread) is offered for a rewarded ad.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "match/BaseShootView.h"
#include "match/QuitDialog.h"

namespace economy {

enum class Enum_RewardItemType { none = 0, Time = 1, Bullet = 2, AttackRange = 3 };

class RewardInfoContrl : public engine::Component {
  public:
    static constexpr int rewardLevel = 27;
    static constexpr float flag = 0.5f;

    // The match view it sits on and the match's pause control (both set by the match).
    engine::Ref<ShootView> view;
    TargetPause* pauseCtrl = nullptr;
    // The level has a time constraint (from Init).
    bool timedLevel = false;
    Enum_RewardItemType Type = Enum_RewardItemType::none;
    bool isLoadedReward = true;
    bool Pause = false;
    int currLevel = 0;
    float t = 0;
    bool btnADShown = false;
    bool bonusWindowOpen = false;
    int rewardID = 0;
    // The announced multiplier picture ("buff_1", "buff_2", or their "_new" variants), "" for none.
    std::string buffShown;
    tarnix::data::WeaponType selectionType = tarnix::data::Riflt;

    static Enum_RewardItemType BonusKind(tarnix::data::WeaponType fitted, bool timeConstraint, int maxRound);
    void Init(int level, bool timeConstraint, int maxRound);

    void Update() override;
    void OnObtainsTheReward();
    void OnSettle();
    void OnClickAD();
    void OnReceive();
    // The end of the trial weapon's model swap: on success the player's own weapon is kept for after the
    // match and the prize is spent; a failed swap keeps the prize for another try.
    void OnWeaponSwapped(bool ok, int32_t keptWeapon);
};

}  // namespace economy
