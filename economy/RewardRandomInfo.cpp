/*
 * Holds the prize lists and odds of the reward lottery and keeps the draw number and each level's
 * prize in PlayerPrefs. SetRewardID writes a prize id as text under a key made from the level,
 * GetRewardItemID reads it back, and GetRewardType sorts it by range into weapon, multiplier or
 * nothing. An id of 0 means no prize throughout.
 */
#include "economy/RewardRandomInfo.h"

#include <charconv>

#include "data/Player.h"
#include "engine/PlayerPrefs.h"

namespace economy {

namespace {
using RT = RewardType;
// Row n - 1 of the shares serves draw n, so maxCount may not exceed the five rows. Each row adds
// up to 1, and the first gives everything to the high weapon. LowWeapon has an empty list and
// therefore needs its share of 0.
std::map<int, RewardInfo> BuildTable(const std::vector<int>& high1, const std::vector<int>& highRest,
                                     const std::vector<int>& middle) {
    // One probability schedule for both tables, by lottery number.
    static const float shares[5][5] = {{1.0f, 0, 0, 0, 0},
                                       {0.20f, 0.63f, 0, 0.02f, 0.15f},
                                       {0.43f, 0.40f, 0, 0.02f, 0.15f},
                                       {0.38f, 0.40f, 0, 0.02f, 0.20f},
                                       {0.37f, 0.36f, 0, 0.02f, 0.25f}};
    std::map<int, RewardInfo> table;
    for (int n = 1; n <= RewardRandomInfo::maxCount; ++n) {
        const float* s = shares[n - 1];
        RewardInfo& info = table[n];
        info.rewardInfoDic[RT::HighWeapon] = {n == 1 ? high1 : highRest, s[0]};
        info.rewardInfoDic[RT::MiddleWeapon] = {middle, s[1]};
        info.rewardInfoDic[RT::LowWeapon] = {{}, s[2]};
        info.rewardInfoDic[RT::HighCurrency] = {{200}, s[3]};
        info.rewardInfoDic[RT::LowCurrency] = {{100}, s[4]};
    }
    return table;
}
std::string PrizeKey(int level) {
    return std::to_string(level) + RewardRandomInfo::reward;
}
}  // namespace

const std::vector<RewardType>& RewardRandomInfo::drawTheOrder() {
    static const std::vector<RewardType> order{RT::HighWeapon, RT::MiddleWeapon, RT::LowWeapon,
                                               RT::HighCurrency, RT::LowCurrency};
    return order;
}

const std::map<int, RewardInfo>& RewardRandomInfo::RandomInfoRifle() {
    static const std::map<int, RewardInfo> table = BuildTable({30}, {30, 32, 34}, {33});
    return table;
}

const std::map<int, RewardInfo>& RewardRandomInfo::RandomInfoShotGun() {
    static const std::map<int, RewardInfo> table = BuildTable({26}, {26}, {29, 37});
    return table;
}

int RewardRandomInfo::RandomCount() {
    if (!engine::PlayerPrefs::HasKey(lotteryNumber)) engine::PlayerPrefs::SetInt(lotteryNumber, 1);
    int n = engine::PlayerPrefs::GetInt(lotteryNumber);
    // A stored 4 stays 4, while 5 or more gives maxCount, so later draws keep using the last row.
    return n > 4 ? maxCount : n;
}

void RewardRandomInfo::SetRandomCount(int value) {
    engine::PlayerPrefs::SetInt(lotteryNumber, value);
}

int RewardRandomInfo::GetRewardItemID(int level) {
    const std::string key = PrizeKey(level);
    if (!engine::PlayerPrefs::HasKey(key)) return 0;
    const std::string text = engine::PlayerPrefs::GetString(key);
    int id = 0;
    // A damaged value reads as no prize rather than stopping the card.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character that is not a digit, so "30x" would pass as 30
    // without the test on end.
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    return id;
}

// For example 30 is a weapon, 100 and 200 are multipliers, and 0 or a negative id is nothing.
LotteryResults RewardRandomInfo::GetRewardType(int id) {
    if (id >= 100) return LotteryResults::RewardBuff;
    if (id >= 1 && id <= 99) return LotteryResults::RewardWeapon;
    return LotteryResults::RewardNone;
}

// The kind is not stored, since GetRewardType derives it from the id.
void RewardRandomInfo::SetRewardID(LotteryResults, int level, int rewardId) {
    engine::PlayerPrefs::SetString(PrizeKey(level), std::to_string(rewardId));
}

void RewardRandomInfo::Reset(int level) {
    if (GetRewardItemID(level) != 0) engine::PlayerPrefs::DeleteKey(PrizeKey(level));
}

LotteryResults RewardRandomInfo::CheckReward(int level) {
    return GetRewardType(GetRewardItemID(level));
}

bool RewardRandomInfo::IsTrailWeapon(int weaponId) {
    return !tarnix::Player::instance().IsWeaponOwn(weaponId);
}

}  // namespace economy
