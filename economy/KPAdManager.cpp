/*
 * Limits two kinds of rewarded ad, daily gold and level up, to a number per calendar day. Each
 * kind has a count and a day stamp in the saved global config: the CanPlay methods read them
 * before an ad, and the Count methods update and save them after one. It also works out the gold
 * an ad pays.
 */
#include "economy/KPAdManager.h"

#include <cmath>
#include <ctime>

#include "data/DataService.h"
#include "data/SaveManager.h"
#include "engine/Messenger.h"
#include "screens/UIManager.h"

namespace morlen {

namespace {
GlobalConfig& Global() {
    return SaveManager::Instance()->globalConfig;
}
void Write() {
    SaveManager::Instance()->SaveGloableCfg();
}
// An empty stamp, as before the first counted ad, passes for today, so the count beside it is used
// unchanged.
bool SameDay(const std::string& day) {
    return day.empty() || day == KPAdManager::TodayText();
}
}  // namespace

std::string KPAdManager::TodayText() {
    std::time_t t = screens::UIManager::Now();
    std::tm day{};
    localtime_r(&t, &day);
    char text[32];
    // The clock part is fixed text, so stamps from one local day are equal strings and can be
    // compared directly.
    std::strftime(text, sizeof text, "%m/%d/%Y 00:00:00", &day);
    return text;
}

int32_t KPAdManager::MaxLevel() {
    return SaveManager::Instance()->playerConfig.maxLevel;
}

bool KPAdManager::IsToday() const {
    return SameDay(Global().todayTime);
}

bool KPAdManager::CanPlayTodayGoldAD() {
    if (!CanPlayDailyGoldAD()) return false;
    // With a limit of 3, counts 0 to 2 pass and 3 is refused.
    if (IsToday()) return Global().todayCount <= dayGetGoldADCount - 1;
    // The stamp stays old here and moves only in CountDailyGoldAd, so until then each ask comes
    // through this reset again.
    Global().todayCount = 0;
    Write();
    return true;
}

bool KPAdManager::CanPlayUpgradeAD() {
    if (!CanPlayLevelUpAD()) return false;
    if (SameDay(Global().todayUpgradeTime)) return Global().todayUpgardeAdCount <= dayGetLevelUpADCount - 1;
    Global().todayUpgardeAdCount = 0;
    Write();
    return true;
}

void KPAdManager::CountDailyGoldAd() {
    // A day that has turned since the gate was asked starts at 0 here too.
    if (!IsToday()) Global().todayCount = 0;
    Global().todayTime = TodayText();
    ++Global().todayCount;
    Write();
}

void KPAdManager::CountUpgradeAd() {
    // The day must be compared before the next line stamps today, or an old count would carry
    // over.
    if (!SameDay(Global().todayUpgradeTime)) Global().todayUpgardeAdCount = 0;
    Global().todayUpgradeTime = TodayText();
    ++Global().todayUpgardeAdCount;
    Write();
}

int32_t KPAdManager::GetDailyGold(int32_t number) const {
    if (number < 0 || number >= static_cast<int32_t>(dayGetGoldADRates.size())) return 0;
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& stages = design->stagedatas();
    auto it = stages.find(MaxLevel());
    if (it == stages.end()) return 0;
    float gold = dayGetGoldADRates[static_cast<std::size_t>(number)] * it->second.rewardresiduehp();
    // Fractions round up: a rate of 0.5 on 25 gives 12.5 and pays 13.
    return static_cast<int32_t>(std::ceil(gold));
}

bool KPAdManager::IsIapOver() const {
    const GlobalConfig& g = Global();
    return g.iapItem1 && g.iapItem2 && g.iapItem3;
}

}  // namespace morlen
