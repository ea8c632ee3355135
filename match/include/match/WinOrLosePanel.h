// The result panel of a target-range level: win or loss, the parachute reward, the level's unlock reward,
// the way on. It pays nothing of the match itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/CountdownSettlement.h"

namespace economy {
class SuggestToBuyInfo;
}
class UnlockPanel3D;
class UnlockProgressInfo;

// The result panel of a target-range level.
class WinOrLosePanel : public engine::Component {
  public:
    static inline const std::string Path = "Unpack/WinOrFai_lPanel";

    engine::Ref<engine::Animation> animation, winAni;
    engine::Ref<engine::Text> txtScoreFail, diamondTxt, CoinTxt;
    engine::Ref<engine::Button> replay_Win, CurrentLevelBtn, NextLevelBtn, nextLevelBtnCountDown, fail_Home,
        btnBack, btnReward;
    engine::Ref<engine::GameObject> winState, failState;
    engine::Ref<CountdownSettlement> settle;
    engine::Ref<economy::SuggestToBuyInfo> suggestToBuy;
    engine::Ref<UnlockPanel3D> unlockPanel3D;
    // The progress bars of levels up to 20 and above.
    engine::Ref<UnlockProgressInfo> sliderOne, sliderSecond;
    // The level map behind the panel, hidden while it shows.
    engine::Ref<engine::GameObject> levelMap;

    Zt::Data::PlayerShootParam param;
    std::function<void()> doJob;
    int MaxLevel = 0, currLevel = 0;
    bool isUnlock = false, isUnlockWeapon = false;
    tarnix::data::RewardedItemType itemType = tarnix::data::WeaponItem;
    int dollarsReward = 0, diamondReward = 0;
    // The progress bar: the frame it lands on at once and the frame the win follow-up advances it to.
    int endVaule = 0, advancedTo = -1;
    bool parachuteShown = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void showWinOrLose(const Zt::Data::PlayerShootParam& result, std::function<void()> tryMore);
    void SetCurrency();
    void ShowPurchaseTips();
    void SetScrollViewActive(bool on);
    bool getWeaponState(int32_t weaponId) const;
    void BackBtnOnClick();
    void enterLevelOnClick();
    void Replay();
    void OnClickReward();

    // The progress bar's end frame for a level: seven frames per level of its block of 10 (20 above 20).
    static int SliderStep(int level) { return level > 20 ? 20 : 10; }
    static int SliderEnd(int level);

  private:
    void Init();
    void PlayParachuteAni(int level);
    void SetWeaponUnLock();
    void ShowUnlockPanel(int level);
    void NavigationShown(bool on);
    void InitSliderVaule(int level);
    UnlockProgressInfo* SliderOf(int level) const;
    void Later(float seconds, std::function<void()> fn);
    engine::Connections listeners_;
    std::vector<engine::Tween> later_;
    bool inited_ = false;
};
