// The level lottery: the two static tables, the stored lottery number, the stored prize of each level, and
// the draw that picks a prize and a second item shown beside it on the reel. Prize ids share one space: 1..99
// a weapon, 100 the x2 coin multiplier, 200 the x3 one, 0 none.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace economy {

enum class RewardType {
    none = 0,
    HighWeapon = 1,
    MiddleWeapon = 2,
    LowWeapon = 3,
    HighCurrency = 4,
    LowCurrency = 5
};
enum class LotteryResults { RewardNone = 0, RewardWeapon = 1, RewardBuff = 2 };

struct RewardItem {
    std::vector<int> rewardList;
    float probability = 0;
};

struct RewardInfo {
    std::map<RewardType, RewardItem> rewardInfoDic;
};

class RewardRandomInfo {
  public:
    static inline const std::string reward = "REWARD";
    static inline const std::string lotteryNumber = "LotteryNumber";
    static constexpr int maxCount = 5;

    static const std::vector<RewardType>& drawTheOrder();
    static const std::map<int, RewardInfo>& RandomInfoRifle();
    static const std::map<int, RewardInfo>& RandomInfoShotGun();

    // Read creates the stored number as 1; reads above 4 give 5. Writing stores the value as it is.
    static int RandomCount();
    static void SetRandomCount(int value);

    static int GetRewardItemID(int level);
    static LotteryResults GetRewardType(int id);
    static void SetRewardID(LotteryResults type, int level, int rewardId);
    static void Reset(int level);
    static LotteryResults CheckReward(int level);
    static bool IsTrailWeapon(int weaponId);
};

}  // namespace economy
