/*
 * Picks two items for a level's lottery: one to display and one to give. SetExhibitionInfo chooses
 * the table by the level's fitted weapon, then the displayed item is searched for first and the
 * reward is rolled after it. That order matters, because the reward step reads the rewardType and
 * displayItemId which the first search leaves behind. OnClickRewardAd finally records the reward.
 */
#include "economy/LotteryDraw.h"

#include <cstdint>
#include <vector>

#include "data/DataService.h"
#include "data/Player.h"
#include "game/GameRandom.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
using RT = RewardType;
// A missing class yields a shared empty item, static so that the returned reference stays valid.
const RewardItem& Class(const RewardInfo& info, RewardType type) {
    static const RewardItem empty;
    auto it = info.rewardInfoDic.find(type);
    return it == info.rewardInfoDic.end() ? empty : it->second;
}
int FirstOf(const RewardInfo& info, RewardType type) {
    const RewardItem& item = Class(info, type);
    return item.rewardList.empty() ? 0 : item.rewardList.front();
}
}  // namespace

void LotteryDraw::SetExhibitionInfo(int levelId) {
    level = levelId;
    const int count = RewardRandomInfo::RandomCount();
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(levelId);
    if (it != levels.end()) {
        if (it->second.fittedweapon() == pd::Riflt) RandomInfo = RewardRandomInfo::RandomInfoRifle();
        if (it->second.fittedweapon() == pd::Shotgun) RandomInfo = RewardRandomInfo::RandomInfoShotGun();
    }
    GetExhibitionItem(count);
}

void LotteryDraw::GetExhibitionItem(int randomCount) {
    auto it = RandomInfo.find(randomCount);
    // With no row for this count, both item ids keep their earlier values.
    if (it == RandomInfo.end()) return;
    const RewardInfo& info = it->second;
    displayItemId = RandomExhibition(info, 0);
    GetRewardItem(info);
}

// Searches the classes in draw order from currIndex for a weapon that is neither owned nor equal
// to tempID. One candidate is returned without a roll, several are rolled evenly, and none moves
// the search to the next class. rewardType is left at the class where the search ended.
int LotteryDraw::RandomExhibition(const RewardInfo& info, int currIndex) {
    const auto& order = RewardRandomInfo::drawTheOrder();
    rewardType = order[static_cast<std::size_t>(currIndex)];
    const tarnix::Player& p = tarnix::Player::instance();
    std::vector<int> candidates;
    for (int id : Class(info, rewardType).rewardList)
        if (!p.IsWeaponOwn(id) && id != tempID) candidates.push_back(id);
    if (candidates.size() == 1) return candidates.front();
    if (candidates.size() > 1)
        return candidates[static_cast<std::size_t>(
            GameRandom::Get().Range(0, static_cast<int>(candidates.size())))];
    const std::size_t next = static_cast<std::size_t>(currIndex) + 1;
    if (next < order.size() && order[next] != RT::HighCurrency) return RandomExhibition(info, currIndex + 1);
    // Reached when the next class is HighCurrency or the order has ended. rewardType says
    // HighCurrency even when the coin toss returns the LowCurrency item.
    rewardType = RT::HighCurrency;
    return GameRandom::Get().Range(0, 2) == 0 ? FirstOf(info, RT::HighCurrency)
                                              : FirstOf(info, RT::LowCurrency);
}

float LotteryDraw::GetProbability(const RewardInfo& info, RewardType type) {
    return Class(info, type).probability * 100;
}

// Adds up the class chances until they cover the draw. With chances of 10, 20, 30 and 30 the
// bounds are 10, 30, 60 and 90, so a draw of 25 gives place 1 and 95 gives place 4.
int LotteryDraw::ClassFor(const RewardInfo& info, int draw) {
    const float r = static_cast<float>(draw);
    float bound = 0;
    for (int place = 0; place < 4; ++place) {
        bound += GetProbability(info, RewardRandomInfo::drawTheOrder()[static_cast<std::size_t>(place)]);
        if (r <= bound) return place;
    }
    return 4;
}

void LotteryDraw::GetRewardItem(const RewardInfo& info) {
    const int place = ClassFor(info, GameRandom::Get().Range(0, 101));
    if (place < 3)
        GetRewardWeapon(info, place);
    else
        rewardItemId = FirstOf(info, place == 3 ? RT::HighCurrency : RT::LowCurrency);
}

void LotteryDraw::GetRewardWeapon(const RewardInfo& info, int index) {
    // The display search already ended in currency, so the reward is the other currency id: 100
    // shown gives 200, anything else gives 100.
    if (rewardType == RT::HighCurrency) {
        rewardItemId = displayItemId == 100 ? 200 : 100;
        return;
    }
    rewardItemId = RandomExhibition(info, index);
    if (rewardItemId == displayItemId) {
        // Both searches hit the same weapon. The reward keeps it, and tempID bars it while another
        // item is searched for to display.
        tempID = rewardItemId;
        displayItemId = RandomExhibition(info, index);
    }
}

void LotteryDraw::OnClickRewardAd() {
    const LotteryResults kind = RewardRandomInfo::GetRewardType(rewardItemId) == LotteryResults::RewardWeapon
                                    ? LotteryResults::RewardWeapon
                                    : LotteryResults::RewardBuff;
    RewardRandomInfo::SetRewardID(kind, level, rewardItemId);
}

}  // namespace economy
