#include "economy/RewardRandomInfo.h"

#include <charconv>

#include "data/DataService.h"
#include "data/Player.h"
#include "engine/PlayerPrefs.h"
#include "game/GameRandom.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
using RT = RewardType;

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
    if (ec != std::errc{} || end != text.data() + text.size()) return 0;
    return id;
}

LotteryResults RewardRandomInfo::GetRewardType(int id) {
    if (id >= 100) return LotteryResults::RewardBuff;
    if (id >= 1 && id <= 99) return LotteryResults::RewardWeapon;
    return LotteryResults::RewardNone;
}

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
    if (it == RandomInfo.end()) return;
    const RewardInfo& info = it->second;
    displayItemId = RandomExhibition(info, 0);
    GetRewardItem(info);
}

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
    rewardType = RT::HighCurrency;
    return GameRandom::Get().Range(0, 2) == 0 ? FirstOf(info, RT::HighCurrency)
                                              : FirstOf(info, RT::LowCurrency);
}

float LotteryDraw::GetProbability(const RewardInfo& info, RewardType type) {
    return Class(info, type).probability * 100;
}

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
    if (rewardType == RT::HighCurrency) {
        rewardItemId = displayItemId == 100 ? 200 : 100;
        return;
    }
    rewardItemId = RandomExhibition(info, index);
    if (rewardItemId == displayItemId) {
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
