/*
 * Holds the state that screens share: saved counters, temporary currency, ad timers and the tips
 * panel. Small values live in PlayerPrefs and are read back on each call, while flags and timers
 * are statics that ResetStatics returns to their first values. Start arms the timers, builds the
 * tips panel and listens for the message that leads to EnterBattle; Update then runs the timers
 * down. The ad offers depend on the player's highest level and on the weapons already owned.
 */
#include "screens/UIManager.h"

#include "battle/BattleRoomManager.h"
#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/LevelRows.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "economy/StorePacks.h"
#include "economy/WeaponRules.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "frame/Game.h"
#include "screens/ErrorView.h"
#include "screens/LevelStart.h"
#include "screens/OfflinePanel.h"
#include "screens/Panels.h"
#include "screens/PrventMultipleCall.h"
#include "screens/ScreenHooks.h"
#include "screens/UITips.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace screens {

namespace {
const char* kTempCoins = "TEMP_COINS";
const char* kTempDiamonds = "TEMP_DIAMONDS";
const char* kArmedWeapon = "ARMED_WEAPON";
const char* kDate = "CURRDATATIME";

// Missing int keys are created with 0 on their first read.
int ReadCreated(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    return engine::PlayerPrefs::GetInt(key);
}

int MaxLevel() {
    auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
    // Without a proxy the level counts as 1, which keeps the level-gated ad features below closed.
    return proxy ? proxy->maxlevel() : 1;
}

std::string TodayText() {
    std::time_t t = UIManager::Now();
    std::tm day{};
    localtime_r(&t, &day);
    char text[32];
    // The clock part is fixed at midnight, so every call within one local day gives the same text
    // and it can serve as a key. With a four-digit year it takes 19 characters, well within the
    // buffer.
    std::strftime(text, sizeof text, "%m/%d/%Y 00:00:00", &day);
    return text;
}
}  // namespace

std::string UIManager::DungeonPath(const std::string& name) {
    return (isHorizontalVersion ? "UnPack/DungeonPorTrait/" : "UnPack/Dungeon/") + name;
}

std::string UIManager::WeaponModelPath(const std::string& name) {
    return (isHorizontalVersion ? "WeaponHorizontal/" : "Weapon/") + name;
}

std::time_t UIManager::Now() {
    return ScreenHooks::Get().now();
}

void UIManager::CreatTipPanel() {
    auto* bp = engine::Resources::Load<engine::Blueprint>(TipsPath);
    if (!bp) {
        // With no blueprint the tips reference is left as it was, so users of it must test it
        // first.
        Trace(TipsPath + ": missing");
        return;
    }
    engine::GameObject* g = engine::Instantiate(bp);
    // The panel is kept across scene loads because the static reference below is used from any
    // screen.
    engine::DontDestroyOnLoad(g);
    uiTips = g->GetComponent<UITips>();
}

int UIManager::CurrUseWeapon() {
    return ReadCreated(kArmedWeapon);
}
void UIManager::setCurrUseWeapon(int weaponId) {
    engine::PlayerPrefs::SetInt(kArmedWeapon, weaponId);
}

std::string UIManager::CurrDateTime() {
    std::string today = TodayText();
    // The stored day is written only when it differs from today.
    if (engine::PlayerPrefs::GetString(kDate, "") != today) engine::PlayerPrefs::SetString(kDate, today);
    return engine::PlayerPrefs::GetString(kDate);
}

int UIManager::RewardExhibitionCount() {
    // The day's text is itself the key, so the count falls back to 0 on a new day without a reset.
    // Earlier days keep their own entries.
    return engine::PlayerPrefs::GetInt(CurrDateTime(), 0);
}
void UIManager::setRewardExhibitionCount(int count) {
    engine::PlayerPrefs::SetInt(CurrDateTime(), count);
}

void UIManager::CancelCurrRoutine() {
    if (!cor) return;
    tarnix::Game::CancelCall(cor);
    // Clearing the handle makes a second cancel do nothing.
    cor = {};
}

int UIManager::TempCoins() {
    return ReadCreated(kTempCoins);
}
void UIManager::setTempCoins(int v) {
    engine::PlayerPrefs::SetInt(kTempCoins, v);
}
int UIManager::TempDiamonds() {
    return ReadCreated(kTempDiamonds);
}
void UIManager::setTempDiamonds(int v) {
    engine::PlayerPrefs::SetInt(kTempDiamonds, v);
}

void UIManager::HandleTempCurrency() {
    if (!HasTempCurrency()) return;
    tarnix::Player& p = tarnix::Player::instance();
    // The sum is made in 64 bits before it is limited. With 2,000,000,000 held and 500,000,000
    // added, a 32-bit sum would overflow before Saturated could see it.
    p.SetDollars(tarnix::Player::Saturated(int64_t{p.dollars()} + TempCoins()));
    p.SetDiamonds(tarnix::Player::Saturated(int64_t{p.diamonds()} + TempDiamonds()));
    // The temporary amounts are cleared once they are credited, so a repeated call does not pay
    // them again.
    OnClearCurrency();
}

void UIManager::OnClearCurrency() {
    setTempDiamonds(0);
    setTempCoins(0);
}

bool UIManager::IsOpenAdRewardFun() {
    std::size_t owned = 0;
    for (const auto& [id, views] : RewardWeaponDic)
        if (tarnix::Player::instance().IsWeaponOwn(id)) ++owned;
    // Open from level 4, and only while at least one listed weapon is not yet owned.
    return owned < RewardWeaponDic.size() && MaxLevel() > 3;
}

bool UIManager::IsOpenAdBlock() {
    // The first level that passes is 8.
    return MaxLevel() > 7;
}

std::vector<int> UIManager::GetAdRewardWeaponList() {
    std::vector<int> out;
    for (const auto& [id, views] : RewardWeaponDic)
        if (!tarnix::Player::instance().IsWeaponOwn(id)) out.push_back(id);
    return out;
}

int UIManager::GetAdRewardUnlockCount(int weaponId) {
    for (const auto& [id, views] : RewardWeaponDic)
        if (id == weaponId) return views;
    // A weapon that is not in the list needs 0 views, so 0 does not tell an unlisted weapon from a
    // listed one with no views.
    return 0;
}

bool UIManager::IsAdRewardWeapon(int weaponId) {
    // Once every listed weapon is owned this is false for all of them, whatever their price.
    return IsOpenAdRewardFun() && HasAdRewardPrice(weaponId);
}

void UIManager::EnterBattle() {
    // A start already loading keeps its rooms and its report: nothing at all happens.
    if (PrventMultipleCall::running()) return;
    // The stage is read once, so the rooms, the start and the reports all use the same number even
    // if starting changes what comes next.
    int level = NextBattleStage();
    BattleRoomManager::Instance().RandomRoomInfos(level);
    StartBattleStage(level);
    tarnix::Pmz* pmz = tarnix::Pmz::instance();
    tarnix::PmzExt::LogWeaponOnEnter(pmz, level, SaveDataCom::Instance().SelectGun());
    tarnix::PmzExt::LogKPLevelEnter(pmz, level);
    tarnix::PmzExt::LogLevelStart(pmz, level);
}

void UIManager::Start() {
    coolingTime = mFT;
    AdRewardTime = AdRewardCountDown;
    CreatTipPanel();
    engine::Messenger::MarkAsPermanent("ENTER_BATTLE_SCENE");
    // The listener keeps a Ref and tests it on each message, so a message that comes after the
    // component is gone does nothing.
    engine::Ref<UIManager> self(this);
    listener_ = engine::Messenger::AddListener("ENTER_BATTLE_SCENE", [self] {
        if (self) self->EnterBattle();
    });
}

void UIManager::Update() {
    float dt = engine::Time::deltaTime();
    if (IsAdCountDown) {
        coolingTime -= dt;
        // Listeners hear the new value before the timer is refilled, so their last call carries a
        // value of zero or less. With 0.01 left and a frame of 0.02 they receive -0.01, and then
        // the timer stops and is full again for its next use.
        onCoolingToComplete.Invoke(coolingTime);
        if (coolingTime <= 0) {
            IsAdCountDown = false;
            coolingTime = mFT;
        }
    }
    if (IsAdRewardCd) {
        AdRewardTime -= dt;
        onAdRewardToComplete.Invoke(AdRewardTime);
        if (AdRewardTime <= 0) {
            IsAdRewardCd = false;
            AdRewardTime = AdRewardCountDown;
        }
    }
}

void UIManager::OnDestroy() {
    if (listener_) engine::Messenger::RemoveListener("ENTER_BATTLE_SCENE", listener_);
    // A zero handle means no listener, so a second call removes nothing.
    listener_ = 0;
}

void UIManager::ResetStatics() {
    // Statics outlive the component, so each one has to be put back by hand; a new static needs
    // its line here too. The timers stay at 0 until Start fills them.
    isNewEvaluate = isNewVersion = isOpenPractical = isOpenBackPack = isHorizontalVersion = true;
    IsAdCountDown = IsAdRewardCd = false;
    coolingTime = AdRewardTime = 0;
    onCoolingToComplete.Clear();
    onAdRewardToComplete.Clear();
    uiTips = nullptr;
    upgradeAdEnable = OpenAttackedFX = OpenZombieFx = IsOpenFloatText = true;
    IsOpenInterstitial = InitEnterMainPanel = isEnterShop = false;
    shownWeapons.clear();
    cor = {};
}

namespace {
// A fresh run starts from the process's first values, whatever the last test group set.
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Game, &UIManager::ResetStatics);
    return true;
}();
}  // namespace

std::vector<const tarnix::data::Weapon*> UIManager::GetLuckyDrawList() {
    return economy::LuckyDrawList();
}

float UIManager::GetLuckyDrawDollars() {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(MaxLevel());
    // A highest level with no row in the design table pays 0.
    if (it == levels.end()) return 0;
    return static_cast<float>(tarnix::LevelRows::AllStarCoins(it->second));
}

void UIManager::CheckGoldPack(const std::vector<std::string>& productIds) {
    // The store's one receiver: it records the packs, ends the forced ads and grants any pack on sale.
    economy::StorePacks::Receive(productIds);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(UIManager) {
    engine::ComponentTypes::Define<screens::UIManager>("UIManager").Base<engine::Component>();
}
