/*
 * Reports game events to two outlets, general analytics through plain() and the social SDK through
 * social(). An event with an id keeps one fixed name for social() and carries the id as a
 * parameter, so the totals can be split by it there. The unnamed Pmz* arguments are not read, so
 * nothing here depends on that object. No state is kept between calls.
 */
#include "services/PmzExt.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/services/PlatformServices.h"

namespace tarnix {

namespace {
using engine::AnalyticsParams;
const std::string LevelStartEvent = "level_start";
const std::string LevelEndEvent = "level_end";
const std::string LevelParam = "level";
const std::string SuccessParam = "success";

// True in the editor, where the methods that ask it return before either outlet is touched, so
// test runs don't mix with player data.
bool silent() {
    return engine::Application::isEditor();
}
void plain(const std::string& name, const AnalyticsParams& p = {}) {
    engine::PlatformServices::analytics().LogEvent(name, p);
}
// An empty value means the event has no number to add up; the ad events pass 1.0f so that each
// call counts as one.
void social(const std::string& name, std::optional<float> value, const AnalyticsParams& p = {}) {
    engine::PlatformServices::social().LogAppEvent(name, value, p);
}
// Widens an int without loss, so whole numbers enter AnalyticsParams as one type, long long.
long long ll(int v) {
    return v;
}
// Both outlets with the same name and no parameters.
void both(const std::string& name) {
    // Checked here for both outlets, so the one-line callers below need no check of their own.
    if (silent()) return;
    plain(name);
    social(name, std::nullopt);
}
}  // namespace

void PmzExt::LogInterstitialAd(Pmz*, const std::string& tag) {
    if (silent()) return;
    // Two plain events per ad: a total and one by tag. Tag "shop" gives EVT_INT_AD and
    // EVT_INT_shop.
    plain("EVT_INT_AD");
    plain(fmt::format("EVT_INT_{0}", tag));
    social("EVT_INT_AD", 1.0f, {{"INT_TAG", tag}});
}

void PmzExt::LogRewardedAd(Pmz*, const std::string& tag) {
    if (silent()) return;
    plain("EVT_REWARDEDAD_SUCCESS");
    plain(fmt::format("EVT_REWARDEDAD_{0}", tag));
    social("EVT_REWARDEDAD_SUCCESS", 1.0f, {{"REWARDEDAD_TAG", tag}});
}

// Level 7 gives the plain event EVT_LEVEL_ENTER_7, the social event level_start with level=7, and
// LevelStart("level7").
void PmzExt::LogLevelStart(Pmz*, int levelId) {
    if (silent()) return;
    plain("EVT_LEVEL_ENTER_" + std::to_string(levelId));
    social(LevelStartEvent, std::nullopt, {{LevelParam, ll(levelId)}});
    engine::PlatformServices::analytics().LevelStart("level" + std::to_string(levelId));
}

void PmzExt::LogLevelEnd(Pmz*, int levelId, bool success) {
    if (silent()) return;
    plain(success ? std::string("EVT_KP_LEVEL_WIN_") : "EVT_KP_LEVEL_FAIL_" + std::to_string(levelId));
    social(LevelEndEvent, std::nullopt, {{LevelParam, ll(levelId)}, {SuccessParam, ll(success ? 1 : 0)}});
    // Builds the name just as LogLevelStart does, "level7" for 7; change both together or start
    // and finish no longer name the same level.
    engine::PlatformServices::analytics().LevelFinish("level" + std::to_string(levelId));
}

void PmzExt::LogWeaponUse(Pmz*, int weaponId) {
    if (silent()) return;
    plain("EVT_WEAPON_USE_" + std::to_string(weaponId));
    social("EVT_WEAPON_USE", std::nullopt, {{"WEAPON_ID", ll(weaponId)}});
}

void PmzExt::LogWeaponPurchase(Pmz*, int weaponId) {
    if (silent()) return;
    plain("EVT_WEAPON_PURCHASE_" + std::to_string(weaponId));
    social("EVT_WEAPON_PURCHASE", std::nullopt, {{"WEAPON_ID", ll(weaponId)}});
}

void PmzExt::LogReview(Pmz*, int level, bool goahead) {
    // The answer goes out as text, "True" or "False", under GO_AHEAD for plain() and GO_AHEADID
    // for social().
    const std::string text = goahead ? "True" : "False";
    plain("EVT_REVIEW_GAME_" + std::to_string(level), {{"GO_AHEAD", text}});
    social("EVT_REVIEW_GAME", std::nullopt, {{"LEVEL", ll(level)}, {"GO_AHEADID", text}});
}

void PmzExt::LogSlotMachineOpen(Pmz*) {
    both("EVT_SLOTMACHINE_OPEN");
}
void PmzExt::LogSlotMachineAdRequest(Pmz*) {
    both("LogSlotMachineAdRequest");
}
void PmzExt::LogRewardBoxOpen(Pmz*) {
    both("EVT_REWARDBOX_OPEN");
}
void PmzExt::LogRewardBoxAdRequest(Pmz*) {
    both("EVT_REWARDBOX_REQUEST");
}

void PmzExt::LogAd2Weapon(Pmz*, int weaponId, int currAdIdx, int adTotal) {
    if (silent()) return;
    // Weapon 4 with index 2 and total 3 gives EVT_AD_2_WEAPON_4_2_3.
    plain(fmt::format("EVT_AD_2_WEAPON_{0}_{1}_{2}", weaponId, currAdIdx, adTotal));
    social("EVT_AD_2_WEAPON", std::nullopt,
           {{"WEAPONID", ll(weaponId)}, {"CURR", ll(currAdIdx)}, {"TOTAL", ll(adTotal)}});
}

void PmzExt::LogUnlockKP(Pmz*) {
    both("EVT_UNLOCK_KP");
}

void PmzExt::LogKPLevelEnter(Pmz*, int level) {
    if (silent()) return;
    plain("EVT_KP_LEVEL_ENTER_" + std::to_string(level));
    social("EVT_KP_LEVEL_ENTER_", std::nullopt, {{"level", ll(level)}});
}

void PmzExt::LogKPLevelWin(Pmz*, int level) {
    if (silent()) return;
    plain("EVT_KP_LEVEL_WIN_" + std::to_string(level));
    social("EVT_KP_LEVEL_WIN_", std::nullopt, {{"level", ll(level)}});
}

void PmzExt::LogKPLevelFail(Pmz*, int level) {
    if (silent()) return;
    plain("EVT_KP_LEVEL_FAIL_" + std::to_string(level));
    social("EVT_KP_LEVEL_FAIL_", std::nullopt, {{"level", ll(level)}});
}

void PmzExt::LogBannerShow(Pmz*) {
    both("EVT_SHOW_BANNER");
}

void PmzExt::LogWeaponOnEnter(Pmz*, int level, int weaponIndex) {
    if (silent()) return;
    // Goes to the social outlet alone; plain() gets nothing for this event.
    social("EVT_WEAPON_USE_ENTER", std::nullopt, {{"level", ll(level)}, {"weaponIndex", ll(weaponIndex)}});
}

}  // namespace tarnix
