#include "economy/RewardInfoContrl.h"

#include "data/DataService.h"
#include "data/Player.h"
#include "economy/RandomDrawManager.h"
#include "economy/RewardRandomInfo.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"
#include "targets/StaticObjectManager.h"

namespace economy {

namespace pd = tarnix::data;

Enum_RewardItemType RewardInfoContrl::BonusKind(pd::WeaponType fitted, bool timeConstraint, int maxRound) {
    if (fitted == pd::Riflt) return Enum_RewardItemType::Bullet;
    if (fitted == pd::Shotgun) {
        if (timeConstraint) return Enum_RewardItemType::Time;
        return maxRound != 0 ? Enum_RewardItemType::AttackRange : Enum_RewardItemType::Bullet;
    }
    engine::Debug::LogError("weapon type error");
    return Enum_RewardItemType::none;
}

void RewardInfoContrl::Init(int level, bool timeConstraint, int maxRound) {
    currLevel = level;
    btnADShown = false;
    timedLevel = timeConstraint;
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(level);
    const pd::WeaponType fitted = it == levels.end() ? pd::Sniper : it->second.fittedweapon();
    selectionType = fitted;
    Type = BonusKind(fitted, timeConstraint, maxRound);
}

void RewardInfoContrl::Update() {
    t += engine::Time::deltaTime();
    const bool timed = timedLevel && view;
    if (t >= flag) {
        t = 0;
        auto* ads = tarnix::AdManager::Instance();
        if (isLoadedReward && currLevel >= rewardLevel && ads && ads->HasLoadedFakeRwdAd()) {
            const bool stopped = timed && !view->timerEnable;
            if (!stopped) {
                isLoadedReward = false;
                btnADShown = true;
            }
        }
    }
    if (Pause && timed) view->timerEnable = false;
}

void RewardInfoContrl::OnSettle() {
    isLoadedReward = false;
    btnADShown = false;
}

void RewardInfoContrl::OnClickAD() {
    AdRequest r;
    r.times = {AdLook::TwoObject, 3, 3, false};
    r.fake = true;
    r.onResult = [this](bool success) {
        tarnix::PmzExt::LogRewardedAd(tarnix::Pmz::instance(), "BATTLE");
        if (!success) {
            engine::Debug::LogError("can not get ad");
            return;
        }
        btnADShown = false;
        bonusWindowOpen = true;
        if (pauseCtrl) pauseCtrl->PauseOrStart(true);
    };
    RewardedAd::Start(*this, std::move(r));
}

void RewardInfoContrl::OnReceive() {
    if (!bonusWindowOpen) return;
    bonusWindowOpen = false;
    switch (Type) {
        case Enum_RewardItemType::Time:
            if (view) view->OnRewardTime(15);
            break;
        case Enum_RewardItemType::Bullet:
            if (view) view->OnRewardBulltes(2);
            break;
        case Enum_RewardItemType::AttackRange:
            tarnix::Player::instance().SetShotgunRangeRatio(3);
            break;
        default:
            return;
    }
    if (pauseCtrl) pauseCtrl->PauseOrStart(false);
}

void RewardInfoContrl::OnObtainsTheReward() {
    rewardID = RewardRandomInfo::GetRewardItemID(currLevel);
    switch (RewardRandomInfo::GetRewardType(rewardID)) {
        case LotteryResults::RewardBuff:
            // The settlement spends a multiplier; it stays stored here.
            buffShown = rewardID == 100 ? "buff_1" : "buff_2";
            if (screens::UIManager::isOpenBackPack) buffShown += "_new";
            break;
        case LotteryResults::RewardWeapon: {
            tarnix::Player& p = tarnix::Player::instance();
            const int32_t kept = p.GetWeaponInUse(selectionType);
            p.SetWeaponInUse(rewardID);
            engine::Ref<RewardInfoContrl> me(this);
            StartCoroutine(StaticObjectManager::SwapWeapon(rewardID, [me, kept](bool ok) {
                if (me) me->OnWeaponSwapped(ok, kept);
            }));
            break;
        }
        default:
            break;
    }
}

void RewardInfoContrl::OnWeaponSwapped(bool ok, int32_t keptWeapon) {
    if (!ok) return;
    screens::UIManager::setCurrUseWeapon(keptWeapon);
    RewardRandomInfo::Reset(currLevel);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RewardInfoContrl) {
    engine::ComponentTypes::Define<economy::RewardInfoContrl>("RewardInfoContrl").Base<engine::Component>();
}
