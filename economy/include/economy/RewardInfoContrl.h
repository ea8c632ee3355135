// The match view's lottery hand-over and bonus offer: at the start of a level the stored lottery prize is
// announced (a multiplier stays stored for the settlement) or swapped in as a trial weapon; from level 27 on
// one bonus per match (15 s, 2 bullets or a wider shotgun spread) is offered for a rewarded ad.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/BaseShootView.h"
#include "match/QuitDialog.h"
#include "match/ShootView.h"
#include "match/TargetPause.h"
#include "shooting/Shooter.h"
#include "shooting/weapons/CrosshairObject.h"
#include "shooting/weapons/CrosshairsMonitor.h"

namespace economy {

enum class Enum_RewardItemType { none = 0, Time = 1, Bullet = 2, AttackRange = 3 };

class RewardInfoContrl : public engine::Component {
  public:
    static constexpr int rewardLevel = 27;
    static constexpr float flag = 0.5f;
    static inline const std::string Screen = "match: reward info";

    // The prize display: the multiplier and the trial weapon flying to their places.
    engine::Ref<engine::Image> buff, weapon;
    engine::Ref<engine::Animation> rewardAni;
    engine::Ref<engine::Transform> posBuff, posWeapon;
    // The bonus offer: its button, the bonus pictures, the token that flies to what the bonus feeds, the
    // bonus window and its take button.
    engine::Ref<engine::Button> btnAD;
    // The offer button's picture for each bonus kind.
    engine::Ref<engine::Sprite> sprite_time, sprite_bullet, sprite_attackRange;
    engine::Ref<engine::GameObject> go_time, go_bullet, go_attackRange, go_ball;
    engine::Ref<engine::Transform> pos_time, pos_bullet, pos_speedCut;
    engine::Ref<engine::Animation> getReward;
    engine::Ref<engine::Button> btn_receive;
    engine::Ref<engine::Transform> lightCircul;
    engine::Ref<engine::GameObject> rewardBG;
    // The wider spread's look: the shooter's cross hair takes the circle on its ring and the point elsewhere.
    engine::Ref<CrosshairObject> crosshairObj;
    engine::Ref<engine::Sprite> crosshairCircle, crosshairPoint;

    // The match view it sits on and the match's pause control (both set by the match).
    engine::Ref<ShootView> view;
    TargetPause* pauseCtrl = nullptr;
    // The match's shooter, and the camera that turns its cross hair into a point of the view's canvas.
    engine::Ref<Shooter> shooter;
    engine::Ref<engine::Camera> uiCamera;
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

    void Awake() override;
    void Update() override;
    void OnObtainsTheReward();
    void OnSettle();
    void OnClickAD();
    void OnReceive();
    // The end of the trial weapon's model swap: on success the player's own weapon is kept for after the
    // match and the prize is spent; a failed swap keeps the prize for another try.
    void OnWeaponSwapped(bool ok, int32_t keptWeapon);

  private:
    // Runs fn after the seconds on the real clock (the bonus window holds the match), at once for none.
    void After(float seconds, std::function<void()> fn);
    // Moves a display piece to its place, then runs fn; at once without the piece.
    void Fly(const engine::Ref<engine::GameObject>& piece, const engine::Ref<engine::Transform>& to,
             float seconds, std::function<void()> fn);
    void ShowOffer(bool on);
    void Bonus(std::function<void()> apply);
    void SwapIn();
    // The wider spread: the token lands on the cross hair, which then takes its wider look.
    void WiderSpread();
    engine::Connections listeners_;
};

}  // namespace economy
