// The lottery widget of a level card: fills the reel of seven pictures from the draw, runs the spin and ends
// it by storing the prize and raising the lottery number. A card closed during the spin stores nothing.
#pragma once

#include <string>
#include <vector>

#include "economy/RewardRandomInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace economy {

class RandomRewardExhibition : public engine::Component {
  public:
    // The big picture of the shown prize, and the badge beside a multiplier ("" for a weapon).
    std::string shownPicture;
    std::string badge;
    int shownLevel = 0;
    engine::Ref<engine::GameObject> card;
    void OnExhibitionReward(int level);
    // Closing destroys the card.
    void OnClickClose();
};

class RandomDrawManager : public engine::Component {
  public:
    static inline const std::string path = "Weapon/RandomDrawWeaponIcon/";
    static inline const std::string diagram = "Weapon/WeaponDiagram/";
    // Seconds of the reel's stop animation ("RandomAnimation").
    static inline float stopClipLength = 1.0f;

    LotteryDraw draw;
    // The reel's pictures by resource name, in reel order.
    std::vector<std::string> mSprits;
    std::string prizePicture;  // the big picture of the prize (weapon or multiplier image)
    bool prizeIsBuff = false;
    bool spinning = false;
    bool rewardDisplayShown = false;
    bool selfShown = true;
    engine::Ref<RandomRewardExhibition> randomExhibition;

    static std::string ReelName(int id);
    // The seven reel ids for a display item and a prize; the prize sits at index 3.
    static std::vector<int> ReelOrder(int display, int prize);

    void SetExhibitionInfo(int levelId);
    void SetItemSortOrder();
    void PlayRandomAni();
    void OnHaveBeenRewarded(LotteryResults result, int rewardID);
    void OnDestroy() override;

  private:
    engine::RoutineHandle step_;
};

}  // namespace economy
