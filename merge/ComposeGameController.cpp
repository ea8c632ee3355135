/*
 * Holds the shared state of the merge scene: it loads the design tables, brings the save lists up
 * to size, builds the main panel and runs the timed boosts. OnAwake prepares tables and save data
 * before Start reads them and resumes the countdowns. The functions in namespace merge do the
 * income arithmetic and day comparison without needing a controller. Progress lives in
 * SaveDataCom, and changes to speed and income are announced through ComEventCenter.
 */
#include "merge/ComposeGameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/DataService.h"
#include "data/Player.h"
#include "economy/Purchase.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "frame/ComEventCenter.h"
#include "frame/sound/ComAudio.h"
#include "frame/util/Clock.h"
#include "merge/BowsManager.h"
#include "merge/ComposeUIManager.h"
#include "merge/DesignTables.h"
#include "merge/GoldOutputController.h"
#include "merge/ObjectPool.h"
#include "merge/SpacesManager.h"
#include "screens/ErrorView.h"
#include "screens/OfflinePanel.h"
#include "screens/Panels.h"

namespace merge {

// Shifts UTC by the local offset, so day checks turn over at the player's own midnight: 22:30 UTC
// with an offset of two hours gives 00:30 on the next day.
ComDateTime LocalNow() {
    auto utc = frame::util::Clock::utcNow();
    auto local = std::chrono::floor<std::chrono::seconds>(utc) +
                 std::chrono::seconds(frame::util::Clock::localOffsetSeconds(utc));
    return ComDateTime(local.time_since_epoch());
}

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(frame::util::Clock::utcNow().time_since_epoch())
        .count();
}

// Level 1 means no card, so level 2 maps to index 0. With three cards, level 5 would be index 3
// and is held at the last one, 2. The pointer refers into the caller's vector and is valid only
// while that vector is unchanged.
const CompoundInterface::BuffCard* OwnedIncomeCard(const std::vector<CompoundInterface::BuffCard>& cards,
                                                   int card1Level) {
    if (card1Level <= 1 || cards.empty()) return nullptr;
    std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(card1Level - 2), cards.size() - 1);
    return &cards[i];
}

// Entries are indexes into allBows. The -1 of an empty place and indexes past the table add
// nothing, and a null pool gives 0.
double BoardSum(const CompoundInterface::BowsPool* pool, const std::vector<int32_t>& spaces) {
    double sum = 0;
    if (!pool) return 0;
    for (int32_t level : spaces)
        if (level >= 0 && level < static_cast<int>(pool->allBows.size()))
            sum += pool->allBows[level].profitPerSecond;
    return sum;
}

// The card's percentage is added to the factor, not multiplied with it. A board sum of 100 with a
// 20 percent card gives 120 at factor 1, and 220 at factor 2.
double Revenue(double boardSum, double incomeFactor, const CompoundInterface::BuffCard* card) {
    double factor = incomeFactor;
    if (card) factor += static_cast<double>(card->discount * 0.01f);
    return boardSum * factor;
}

// Translates a board level into the weapon id of its table row and grants that weapon. It loads
// the pool itself, so it works without a controller; a level outside the table grants nothing.
void OwnGunWeapon(int levelIndex) {
    auto* pool = engine::Resources::Load<CompoundInterface::BowsPool>("Data/BowsPool");
    if (!pool || levelIndex < 0 || levelIndex >= static_cast<int>(pool->allBows.size())) return;
    economy::Grant grant;
    grant.weapons = {pool->allBows[static_cast<std::size_t>(levelIndex)].weaponId};
    economy::Purchase::Give(grant, "Merge Gun");
}

}  // namespace merge

namespace {
void Sound(AudioType t) {
    if (ComAudio* a = ComAudio::Instance()) a->PlaySound(t);
}
// Missing game data, an unknown id or an exception derived from std::exception gives an empty
// name, so one bad entry does not stop OnAwake.
std::string WeaponName(int id) {
    try {
        auto pd = tarnix::DataService::instance()->gamePredata();
        if (!pd) return {};
        auto it = pd->weapons().find(id);
        return it == pd->weapons().end() ? std::string() : it->second.name();
    } catch (const std::exception&) {
        return {};
    }
}
// A resource of another type comes back as null, which is why users of the tables test the pointer
// first.
template <class T>
T* LoadTable(const char* path) {
    return dynamic_cast<T*>(engine::Resources::Load(path));
}
// Counts from zero: 1 January is 0 and 1 February is 31.
int DayOfYear(ComDateTime t) {
    auto days = std::chrono::floor<std::chrono::days>(t);
    std::chrono::year_month_day ymd{days};
    return (days - std::chrono::local_days{ymd.year() / 1 / 1}).count();
}
int YearOf(ComDateTime t) {
    return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(t)}.year());
}
}  // namespace

// Compares calendar days, not elapsed hours: 23:59 against 00:01 the next day is true, while two
// times on one day are not. The year is compared first, so 31 December comes before 1 January. A
// stored day in the future gives false.
bool merge::EarlierDay(ComDateTime stored, ComDateTime now) {
    return YearOf(stored) < YearOf(now) ||
           (YearOf(stored) == YearOf(now) && DayOfYear(stored) < DayOfYear(now));
}

// Brings the saved lists up to the lengths the other code indexes into. Lists are only extended,
// so existing entries keep their values and positions.
void ComposeGameController::PrepareSave(SaveDataCom& s, std::size_t achievementCount) {
    std::vector<int32_t> num = s.AchievementNumList().value_or(std::vector<int32_t>{});
    std::vector<int32_t> got = s.AchievementGetList().value_or(std::vector<int32_t>{});
    std::vector<int32_t> spaces = s.SpaceUseList().value_or(std::vector<int32_t>{});
    std::vector<double> bei = s.BeiList().value_or(std::vector<double>{});
    if (num.size() <= 45) num.resize(46, 0);
    if (num.size() < achievementCount) num.resize(achievementCount, 0);
    if (got.size() < achievementCount) got.resize(achievementCount, 0);
    // For an empty list the first place gets 0, the lowest gun, and the others get -1. That gives
    // a new player one gun to start with; a shorter saved list is filled up with empty places.
    while (spaces.size() < static_cast<std::size_t>(SaveDataCom::MaxSpaceNumber))
        spaces.push_back(spaces.empty() ? 0 : -1);
    if (bei.size() < 40) bei.resize(40, 1.0);
    s.SetAchievementNumList(num);
    s.SetAchievementGetList(got);
    s.SetSpaceUseList(spaces);
    s.SetBeiList(bei);
    s.Save();
}

void ComposeGameController::OnAwake() {
    CompoundInterface::EnsureTables();
    bowsPool = LoadTable<CompoundInterface::BowsPool>("Data/BowsPool");
    SignInPool = engine::Resources::Load("Data/SignInPool");
    AirDropPool = LoadTable<CompoundInterface::AirDropPool>("Data/AirDropPool");
    FreeGiftPool = LoadTable<CompoundInterface::FreeGiftPool>("Data/FreeGiftPool");
    BuffCardPool = LoadTable<CompoundInterface::BuffCardPool>("Data/BuffCardPool");
    QuickBuyPool = LoadTable<CompoundInterface::QuickBuyPool>("Data/QuickBuyPool");
    TimeItemPool = engine::Resources::Load("Data/TimeItemPool");
    LuckyWheelPool = engine::Resources::Load("Data/LuckyWheelPool");
    AchievementPool = engine::Resources::Load("Data/AchievementPool");
    FreeLevelUpPool = LoadTable<CompoundInterface::FreeLevelUpPool>("Data/FreeLevelUpPool");
    PlayerLevelData = engine::Resources::Load("Data/PlayerLevelData");
    DailyMissionPool = engine::Resources::Load("Data/DailyMissionPool");
    OfflineIncomePool = LoadTable<CompoundInterface::OfflineIncomePool>("Data/OfflineIncomePool");

    ParticlePool = engine::GameObject::Create("ParticlePool", &transform());
    ParticlePool->transform().setLocalPosition({280, 820, 0});
    WaitToDesPool = engine::GameObject::Create("WaitToDes", &transform());
    WaitToDesPool->transform().setLocalPosition({22000, 20000, 0});
    engine::Ref<ComposeGameController> self(this);
    addWeaponListener_ = ComEventCenter::Listen<bool>(ComEventTypeEnum::OnClickToAddWeapon,
                                                      EventCallBack<bool>([self](bool hold) {
                                                          if (self) self->OnClickToAddWeapon(hold);
                                                      }));

    // Only cards with card1 equal to 1 go in, in table order, because OwnedIncomeCard picks by
    // position.
    card1List.clear();
    if (BuffCardPool)
        for (const auto& c : BuffCardPool->allCards)
            if (c.card1 == 1) card1List.push_back(c);
    // One name is pushed per gun, even an empty one, so the indexes match allBows.
    Sprite_Gun.clear();
    if (bowsPool)
        for (const auto& b : bowsPool->allBows) Sprite_Gun.push_back(WeaponName(b.weaponId));

    // Without an achievement table the count is 0, and PrepareSave applies just its fixed minimum
    // lengths.
    auto* achievements = dynamic_cast<CompoundInterface::AchievementPool*>(AchievementPool);
    PrepareSave(SaveDataCom::Instance(), achievements ? achievements->achievementDatas.size() : 0);

    // The offline panel reaches the controller through these two events: it asks for the amount
    // and its text, then reports what was collected. The coins are added before the offline time
    // is settled.
    offlineListeners_ += screens::OfflinePanel::AskIncome.Add([self](screens::OfflinePanel::Income& income) {
        if (!self) return;
        income.money = self->offlineMoney;
        income.text = GetString(income.money);
    });
    offlineListeners_ += screens::OfflinePanel::Collect.Add([self](double v) {
        if (!self) return;
        self->AddCoins(v);
        self->SettleOfflineTime();
        screens::Trace(fmt::format("merge: offline income collected {} coins, balance {}", v,
                                   SaveDataCom::Instance().CoinsNum()));
    });
    // The object outlives scene changes, so a later controller finds the existing one and does not
    // add a second source of gold. The search includes inactive objects.
    if (!engine::FindObjectOfType<GoldOutputController>(true)) {
        engine::GameObject* g = engine::GameObject::Create("GoldOutputController");
        g->AddComponent<GoldOutputController>();
        if (engine::Application::isPlaying()) engine::DontDestroyOnLoad(g);
    }
    LoadUI();
}

// Without the blueprint, composeUIManager and the two icon transforms are not set here, so their
// users have to cope with that.
void ComposeGameController::LoadUI() {
    auto* bp = engine::Resources::Load<engine::Blueprint>("UIBlueprintMerge/CompoundMainPanel");
    if (!bp) {
        engine::Debug::LogError("ComposeGameController LoadUI: no UIBlueprintMerge/CompoundMainPanel");
        return;
    }
    engine::GameObject* g = engine::Instantiate(bp, &transform());
    composeUIManager = g->GetComponentInChildren<CompoundInterface::ComposeUIManager>(true);
    if (composeUIManager) {
        if (composeUIManager->coinText) coinsImage = &composeUIManager->coinText->transform();
        if (composeUIManager->diamondText) diamondImage = &composeUIManager->diamondText->transform();
    }
}

void ComposeGameController::Start() {
    GetFreshDiscount();
    ResetMission();
    StartSpeedTime();
    StartIncomeTime();
    // Air-drop guns still due when the game last stopped come on the board now.
    Add4Guns();
}

void ComposeGameController::Update() {
    HandleWeaponGiveOut();
    float dt = engine::Time::deltaTime();
    // NeedToDouble is the flag that doubles the upgrade odds in BowsManager::AddBow; it is cleared
    // once NeedDoubleTime reaches 120 seconds.
    if (NeedToDouble) {
        NeedDoubleTime += dt;
        if (NeedDoubleTime >= 120) NeedToDouble = false;
    }
    // The sign-in day is checked about every 30 seconds, until ComputeTime sets isOpenRed and this
    // stops.
    if (!isOpenRed) {
        redPointTime += dt;
        if (redPointTime >= 30) {
            ComputeTime();
            redPointTime = 0;
        }
    }
}

void ComposeGameController::OnDestroy() {
    addWeaponListener_.disconnect();
    // The pooled effects of the board go with it.
    if (auto* pool = engine::FindObjectOfType<MergeWeapon::ObjectPool>(true)) pool->ClearAll();
    // The panel's events are static and outlast this controller, so its handlers have to be taken
    // off.
    offlineListeners_.DisconnectAll();
}

void ComposeGameController::OnApplicationQuit() {
    StampQuitTime();
}
// A mobile system may end a paused app without a quit callback, so the time is stamped on pause as
// well.
void ComposeGameController::OnApplicationPause(bool paused) {
    if (paused) StampQuitTime();
}

// A negative amount becomes a purchase with a positive cost: -50 buys for 50 coins, while 0 and
// above is given. The outcome is returned for the caller to check.
economy::Outcome ComposeGameController::AddCoins(double amount) {
    return amount < 0 ? merge::MergeWallet::Buy({.coins = -amount}, {}, "merge coins")
                      : merge::MergeWallet::Give({.coins = amount}, "merge coins");
}

economy::Outcome ComposeGameController::AddDiamond(int count) {
    return count < 0 ? merge::MergeWallet::Buy({.diamonds = -count}, {}, "merge diamonds")
                     : merge::MergeWallet::Give({.diamonds = count}, "merge diamonds");
}

// The value is stored before the broadcast, so listeners that read the save see the new speed.
void ComposeGameController::ChangeSpeed(float value) {
    SaveDataCom::Instance().Setspeed(value);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeed);
}

// Uses a fixed factor of 1.0, so the saved income() value is not part of the result; only the
// board and the owned income card count.
double ComposeGameController::FreshRevenue() const {
    SaveDataCom& s = SaveDataCom::Instance();
    return merge::Revenue(merge::BoardSum(bowsPool, s.SpaceUseList().value_or(std::vector<int32_t>{})), 1.0,
                          merge::OwnedIncomeCard(card1List, s.Card1Level()));
}

// The card is found by the digit in its name: level 3 looks for "2", and levels from 8 up look for
// "7". The first match wins, and a discount of 15 gives a price factor of 0.85. At level 1, or
// with no match, Discount keeps its value.
void ComposeGameController::GetFreshDiscount() {
    int level = SaveDataCom::Instance().Card2Level();
    if (level == 1 || !BuffCardPool) return;
    const std::string key = std::to_string(std::min(level - 1, 7));
    for (const auto& c : BuffCardPool->allCards)
        if (c.card1 == 2 && c.name.find(key) != std::string::npos) {
            Discount = 1 - c.discount * 0.01f;
            return;
        }
}

// Counts the speed boost down once a second. The remaining time goes into SaveDataCom at each
// step, so Start can resume it, and speed is held at 5 while time remains.
engine::Routine ComposeGameController::ShowTime() {
    IsReduce = true;
    SaveDataCom& s = SaveDataCom::Instance();
    while (true) {
        s.SetLastSpeedTime(s.LastSpeedTime() - 1);
        if (s.speed() != 5) ChangeSpeed(5);
        // Starting with 0 seconds left takes the count to -1, so it is put back to 0 here.
        if (s.LastSpeedTime() <= 0) {
            ChangeSpeed(1);
            s.SetLastSpeedTime(0);
            IsReduce = false;
            co_return;
        }
        co_yield engine::WaitForSeconds(1);
    }
}

// The old countdown is stopped first; two running together would take two seconds off per second.
void ComposeGameController::StartSpeedTime() {
    StopSpeedTime();
    speedRoutine_ = StartCoroutine(ShowTime());
}
void ComposeGameController::StopSpeedTime() {
    if (speedRoutine_) StopCoroutine(speedRoutine_);
    speedRoutine_ = {};
}

// Counts the income boost down in the same way. Start also runs it when no time is left, so the
// end steps must suit a player without a boost.
engine::Routine ComposeGameController::IncomeUpdate() {
    SaveDataCom& s = SaveDataCom::Instance();
    while (true) {
        s.SetLastIncomeTime(s.LastIncomeTime() - 1);
        if (s.LastIncomeTime() <= 0) {
            // An income of 5 goes back to 1, and a value below 5 is left alone. The new value is
            // stored before the broadcasts that tell listeners to refresh.
            if (s.income() >= 5) s.Setincome(s.income() - 4);
            ChangeSpeed(1);
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
            ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
            PlayDropJinbi(false);
            // The routine drops its own handle, so StopIncomeTime does not try to stop one that
            // has ended.
            incomeRoutine_ = {};
            co_return;
        }
        co_yield engine::WaitForSeconds(1);
    }
}

void ComposeGameController::StartIncomeTime() {
    StopIncomeTime();
    incomeRoutine_ = StartCoroutine(IncomeUpdate());
    if (SaveDataCom::Instance().LastIncomeTime() > 0) {
        Sound(AudioType::Drop);
        PlayDropJinbi(true);
    }
}
void ComposeGameController::StopIncomeTime() {
    PlayDropJinbi(false);
    if (incomeRoutine_) StopCoroutine(incomeRoutine_);
    incomeRoutine_ = {};
}

// Keeps at most one coin effect, held in dropCoins. Turning it on twice does nothing new, and
// turning it off hands the object back to the pool. dropCoinsShown records the request even when
// there is no particle to show.
void ComposeGameController::PlayDropJinbi(bool on) {
    dropCoinsShown = on;
    MergeWeapon::ObjectPool* pool = MergeWeapon::ObjectPool::Instance();
    if (!on) {
        if (dropCoins) pool->CollectObject(dropCoins.get());
        dropCoins = {};
        return;
    }
    if (dropCoins || !DropCoinsParticle) return;
    const engine::Vector3 at = ParticlePool ? ParticlePool->transform().position() : transform().position();
    dropCoins = pool->CreateObject(DropCoinsKey, DropCoinsParticle.get(), at, engine::Quaternion::identity());
    if (dropCoins)
        for (auto* ps : dropCoins->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
}

// Borrows an effect from the pool and passes on its life time. The world position is set after the
// parent, so it ends up where the caller asked. Returns null without a template or a pooled
// object.
engine::GameObject* ComposeGameController::CloneParToPlay(const std::string& name, engine::Blueprint* templ,
                                                          float life, engine::Vector3 position) {
    if (!templ) return nullptr;
    engine::GameObject* g = MergeWeapon::ObjectPool::Instance()->CreateObject(name, templ, life);
    if (!g) return nullptr;
    if (ParticlePool) g->transform().SetParent(&ParticlePool->transform(), true);
    g->transform().setPosition(position);
    g->SetActive(true);
    return g;
}

void ComposeGameController::ComputeTime() {
    if (merge::EarlierDay(SaveDataCom::Instance().LastSignInDay(), merge::LocalNow())) {
        isOpenRed = true;
        ComEventCenter::Broadcast(ComEventTypeEnum::setRedPoint, true);
    }
}

// Runs its resets only on a later day than the last merge reward. The merge count is cleared only
// if that reward was taken, so 3 merges without a reward carry over to the next day.
void ComposeGameController::ResetMission() {
    SaveDataCom& s = SaveDataCom::Instance();
    if (!merge::EarlierDay(s.LastGetMergeRewardDay(), merge::LocalNow())) return;
    if (s.HaveGetMergeReward()) {
        s.SetHaveGetMergeReward(false);
        s.SetMergeTimes(0);
    }
    if (s.HaveGetWatchAdReward()) {
        s.SetHaveGetWatchAdReward(false);
        s.SetWatchAdTimes(0);
    }
}

// A hold blocks further rewards and also cancels the one in progress; releasing it only allows
// them again and restarts nothing.
void ComposeGameController::OnClickToAddWeapon(bool hold) {
    canAddReward = !hold;
    if (hold && rewardRoutine_) {
        StopCoroutine(rewardRoutine_);
        rewardRoutine_ = {};
    }
}

// Without a SpacesManager the board counts as full.
int ComposeGameController::FreeSpaceCount() const {
    return spacesManager ? static_cast<int>(spacesManager->GetUnoccupied().size()) : 0;
}

ENGINE_COMPONENT_TYPES(ComposeGameController) {
    engine::ComponentTypes::Define<ComposeGameController>("ComposeGameController")
        .Base<engine::Component>()
        .Field("PanelList", &ComposeGameController::PanelList)
        .Field("ComposeParticle", &ComposeGameController::ComposeParticle)
        .Field("OpenBoxParticle", &ComposeGameController::OpenBoxParticle)
        .Field("RecoverParticle", &ComposeGameController::RecoverParticle)
        .Field("DropCoinsParticle", &ComposeGameController::DropCoinsParticle)
        .Field("NowStep", &ComposeGameController::NowStep);
}
