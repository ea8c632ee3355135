#pragma once

#include <map>

#include "economy/RewardRandomInfo.h"

namespace economy {

// The draw half of the lottery widget: one per level card. Draws from the engine's random source.
class LotteryDraw {
  public:
    int level = 0;
    std::map<int, RewardInfo> RandomInfo;
    RewardType rewardType = RewardType::none;
    int displayItemId = 0;
    int rewardItemId = 0;
    int tempID = 0;

    // Chooses the table by the level's fitted weapon and draws; an unknown level or weapon type draws
    // nothing.
    void SetExhibitionInfo(int levelId);
    void GetExhibitionItem(int randomCount);
    int RandomExhibition(const RewardInfo& info, int currIndex);
    void GetRewardItem(const RewardInfo& info);
    // The class place (0..4 in the draw order) a class draw r of 0..100 lands on; a bound goes to the
    // earlier.
    static int ClassFor(const RewardInfo& info, int r);
    static float GetProbability(const RewardInfo& info, RewardType type);
    void GetRewardWeapon(const RewardInfo& info, int index);
    // Stores the drawn prize for the level.
    void OnClickRewardAd();
};

}  // namespace economy
