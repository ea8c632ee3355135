#pragma once

#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BattleResultPanelMerge : public engine::Component {
  public:
    std::vector<int> battleRewards;
    int diamonds = 0;
    double golds = 0;
    int stageType = 0;  // StageDisplayType
    bool shown = false;
    bool paid = false;
    engine::Ref<engine::Button> btnReceive, btnAdDouble, btnFailNext;
    engine::Ref<engine::Text> diamondText, goldText, curLevel;
    engine::Ref<engine::GameObject> winPoint, failPoint, goDiamond, goldParent, parentContent;
    // The reward cell template, the fly-in's ends and the celebration template with its two copies.
    engine::Ref<engine::GameObject> goRewardItem, startPos, endPos, goFx, go_fx_left, go_fx_right;
    // The reward box: its opening clip ends with the event that flies the reward in.
    engine::Ref<engine::Animation> boxAnimation;
    static inline const std::string BoxOpenClip = "RewardBoxOpen";
    // Without a box to play, seconds from the win to the reward's fly-in.
    float openBoxDelay = 0.5f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void showWinOrLose(const Zt::Data::PlayerShootParam& result);
    // The won section flies from the start to the end point and grows to full size.
    void AnimationEvent();
    void CreatRewardItem();
    void PlaySettleFx();
    void RefreshFree12Gun();
    void GetSettleGolds(const Zt::Data::PlayerShootParam& result);
    void GetRewardData();
    void OnClickReceive();
    void OnClickAd();
    void OnAdPlayComplete();
    void OnClickNext();
    void EnterMainPanel();
    void AddItem(int multiple);
    // The id whose running weight sum first reaches the roll (0..100); -1 when none or the lists differ.
    static int RandomWeaponByWeight(const std::vector<int>& ids, const std::vector<int>& weights, int roll);
    static int RandomWeaponByWeight(const std::vector<int>& ids, const std::vector<int>& weights);

    // Pays the reward once, `multiple` times over.
    void Pay(int multiple);

  private:
    engine::Connections listeners_;
};
