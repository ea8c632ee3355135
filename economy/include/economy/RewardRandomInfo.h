// The level lottery: the two static tables, the stored lottery number, the stored prize of each level, and
// the draw that picks a prize and a second item shown beside it on the reel. Prize ids share one space: 1..99
// a weapon, 100 the x2 coin multiplier, 200 the x3 one, 0 none.
#pragma once

#include <cstdint>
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
