/*
 * Keeps the player's state in memory and on disk. The morlen config behind cfg() has the coins and
 * the weapon line being upgraded, and the _info record has the rest, such as currencies, weapon
 * states and level rewards. instance() loads the record once through LoadInfo; setters change
 * memory and call SaveInfo, which saves the config and marks the player's file for writing at the
 * end of the frame. Design data from DataService tells which weapons exist, and currency changes
 * and weapon gains are also reported to Analytics.
 */
#include "data/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "data/Analytics.h"
#include "data/DataHooks.h"
#include "data/DataService.h"
#include "data/PersistRoot.h"
#include "data/PlayerAnalytics.h"
#include "data/PlayerInfoExtension.h"
#include "data/SaveManager.h"
#include "data/SaveSchedule.h"
#include "data/SaveStores.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SaveCommit.h"
#include "frame/Singleton.h"

namespace tarnix {

namespace {
// Returns a reference into the SaveManager, so an assignment changes the shared config at once; it
// reaches the file through SaveInfo.
morlen::PlayerConfig& cfg() {
    return morlen::SaveManager::Instance()->playerConfig;
}
}  // namespace

// file_ is built from _persistFile, so _persistFile has to be declared before it in the class.
Player::Player()
    : _persistFile((std::filesystem::path(PersistRoot::Path()) / FileName).string()), file_(_persistFile) {}

Player& Player::instance() {
    Player* p = Singleton<Player>::Instance();
    if (!p->loaded_) {
        // Set before loading: LoadInfo runs setters and saves, and a call back into instance()
        // must get this object and not load again.
        p->loaded_ = true;
        p->LoadInfo();
    }
    return *p;
}

void Player::ResetForTest() {
    Singleton<Player>::Drop();
}

std::shared_ptr<DesignData> Player::design() const {
    return DataService::instance()->designData();
}

// Player configuration.

morlen::WeaponStateKP Player::GetWeaponState() const {
    return cfg().weaponState;
}
void Player::SetWeaponState(morlen::WeaponStateKP state) {
    cfg().weaponState = state;
    SaveInfo();
}
int32_t Player::GetWeaponInUseKP() const {
    return cfg().weaponInUse;
}
void Player::SetWeaponInUse(int32_t weaponId) {
    cfg().weaponInUse = weaponId;
    SaveInfo();
}
// Reads the per-type record in _info, while GetWeaponInUseKP and IsWeaponInUse read the single
// weapon id in the config. A type without an entry gives -1.
int32_t Player::GetWeaponInUse(data::WeaponType type) const {
    auto it = _info.weaponsinuse().find(static_cast<int32_t>(type));
    return it == _info.weaponsinuse().end() ? -1 : it->second;
}
int32_t Player::GetMaxOrderId() const {
    return cfg().updateOrderId;
}
bool Player::IsWeaponInUse(int32_t weaponId) const {
    return weaponId == cfg().weaponInUse;
}
bool Player::IsWeaponOwn(int32_t weaponId) const {
    auto it = _info.weapons().find(weaponId);
    return it != _info.weapons().end() && it->second == data::Own;
}
bool Player::IsWeaponInactive(int32_t weaponId) const {
    auto it = _info.weapons().find(weaponId);
    return it == _info.weapons().end() || it->second == data::Inactive;
}
void Player::SetWeaponInStock(int32_t weaponId) {
    auto& states = *_info.mutable_weapons();
    auto it = states.find(weaponId);
    // Moves a weapon up from inactive or unlisted; one already in stock or owned is not set back.
    if (it != states.end() && it->second != data::Inactive) return;
    if (!predata().weapons().contains(weaponId)) return;
    states[weaponId] = data::InStock;
    SaveInfo();
}

int32_t Player::GetWeaponProperty(data::PropertyOrder order) const {
    switch (order) {
        case data::First:
            return cfg().firstProperty;
        case data::Second:
            return cfg().secondProperty;
        case data::Third:
            return cfg().thirdProperty;
        case data::Fourth:
            return cfg().fourthProperty;
        default:
            return -1;
    }
}

// An unknown order changes no field but still saves; the getter answers it with -1.
void Player::SetWeaponProperty(data::PropertyOrder order, int32_t value) {
    switch (order) {
        case data::First:
            cfg().firstProperty = value;
            break;
        case data::Second:
            cfg().secondProperty = value;
            break;
        case data::Third:
            cfg().thirdProperty = value;
            break;
        case data::Fourth:
            cfg().fourthProperty = value;
            break;
        default:
            break;
    }
    SaveInfo();
}

int32_t Player::UpgradeingWeapon() const {
    return GetWeaponByOrderId(cfg().updateOrderId);
}
bool Player::IsUpgradeWeapon(int32_t weaponId) const {
    return weaponId == UpgradeingWeapon();
}

void Player::SetCurUpgradeWeapon(int32_t orderId) {
    // Weapons are compared, not orders, so choosing the current weapon again keeps its upgraded
    // properties.
    if (GetWeaponByOrderId(orderId) == UpgradeingWeapon()) return;
    // The order id is passed in, since the config still holds the old one here and moves on in the
    // next step.
    InitWeaponProperData(orderId);
    cfg().updateOrderId = orderId;
    SetWeaponState(morlen::WeaponStateKP::Inactive);
    SaveInfo();
}

void Player::InitWeaponProperData(int32_t orderId) {
    std::vector<int32_t> weaponList = GetWeaponList();
    if (weaponList.empty()) {
        engine::Debug::LogError("InitWeaponProperData:data exist error");
        return;
    }
    if (orderId > static_cast<int32_t>(weaponList.size())) return;
    int32_t id = GetWeaponByOrderId(orderId);
    const auto& weapons = predata().weapons();
    auto it = weapons.find(id);
    if (it == weapons.end()) return;  // an order below 1 names no weapon
    const auto& props = it->second.properties();
    // The config has exactly four property fields, so another count is logged and nothing is
    // copied.
    if (props.size() == 4) {
        cfg().firstProperty = props[0];
        cfg().secondProperty = props[1];
        cfg().thirdProperty = props[2];
        cfg().fourthProperty = props[3];
    } else {
        engine::Debug::LogError("InitWeaponProperData:data exist error+count\xEF\xBC\x9A" +
                                std::to_string(props.size()));
    }
}

double Player::coins() const {
    return cfg().coins;
}
void Player::SetCoins(double value) {
    cfg().coins = value;
    SaveInfo();
}

// The PlayerInfo record.

void Player::SetCurrency(int32_t oldValue, int32_t newValue, const std::string& type,
                         const std::string& reason) {
    SaveInfo();
    // Widened before subtracting, since the difference of two int32 values may not fit: from
    // -2000000000 to 2000000000 is 4000000000. An unchanged value is saved but not logged.
    if (newValue > oldValue)
        Analytics::Get().LogCoinGet(type, reason, static_cast<long long>(newValue) - oldValue, newValue);
    else if (newValue < oldValue)
        Analytics::Get().LogCoinCost(type, "Buy Weapon", static_cast<long long>(oldValue) - newValue,
                                     newValue);
}

void Player::SetHp(int32_t value) {
    _info.set_hp(value);
    SaveInfo();
}
// Clamps a 64-bit balance to the int32 range instead of letting it wrap: 3000000000 becomes
// 2147483647.
int32_t Player::Saturated(int64_t balance) {
    return static_cast<int32_t>(std::clamp<int64_t>(balance, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
void Player::SetDollars(int32_t value) {
    // Read before the overwrite, because SetCurrency tells gain from cost by comparing both
    // values.
    int32_t old = _info.dollars();
    _info.set_dollars(value);
    SetCurrency(old, value, data::CurrencyType_Name(data::Dollar), "Challenge Level");
}
void Player::SetDiamonds(int32_t value) {
    int32_t old = _info.diamonds();
    _info.set_diamonds(value);
    SetCurrency(old, value, data::CurrencyType_Name(data::Diamond), "Challenge Level");
}
void Player::SetRewardAdViews(int32_t value) {
    int32_t old = _info.rewardadviews();
    _info.set_rewardadviews(value);
    SetCurrency(old, value, data::CurrencyType_Name(data::RewardAdView), "View RewardedAd");
}
void Player::SetKeys(int32_t value) {
    _info.set_keys(value);
    SaveInfo();
}
void Player::SetBpAdCount(int32_t value) {
    _info.set_watchedadcount(value);
    SaveInfo();
}
void Player::SetShotgunRangeRatio(float ratio) {
    _info.set_shotgunrangeratio(ratio);
    SaveInfo();
}

namespace {
// Uses find, so asking for a missing key does not add it to the map.
template <class M, class K>
int32_t Lookup(const M& map, const K& key, int32_t absent) {
    auto it = map.find(key);
    return it == map.end() ? absent : it->second;
}
}  // namespace

int32_t Player::GetLevelRewardGainCount(int32_t levelId) const {
    return Lookup(_info.levelrewards(), levelId, 0);
}
void Player::SetLevelRewardGainCount(int32_t levelId, int32_t count) {
    (*_info.mutable_levelrewards())[levelId] = count;
    SaveInfo();
}
int32_t Player::GetFragmentCounts(int32_t weaponId) const {
    return Lookup(_info.weaponfragments(), weaponId, 0);
}
void Player::SetFragmentCounts(int32_t weaponId, int32_t count) {
    (*_info.mutable_weaponfragments())[weaponId] = count;
    SaveInfo();
}
bool Player::IsGetKey(int32_t level) const {
    // Tests the entry itself: a stored target of 0 still counts here, though GetLevelKey gives 0
    // both for that and for no entry.
    return _info.levelkeys().contains(level);
}
int32_t Player::GetLevelKey(int32_t level) const {
    return Lookup(_info.levelkeys(), level, 0);
}
void Player::SetLevelKey(int32_t level, int32_t targetId) {
    (*_info.mutable_levelkeys())[level] = targetId;
    SaveInfo();
}
int32_t Player::GetDayAdsWeapon(const std::string& dateText) const {
    return Lookup(_info.dayads(), dateText, -1);
}
bool Player::IsRandomComplete(const std::string& dateText) const {
    return GetDayAdsWeapon(dateText) != -1;
}
void Player::SetDayAdWeapon(const std::string& dateText, int32_t weaponId) {
    auto& days = *_info.mutable_dayads();
    // The first entry for a new date throws out the older ones, so the map does not grow day by
    // day; the same date is overwritten.
    if (!days.contains(dateText)) days.clear();
    days[dateText] = weaponId;
    SaveInfo();
}
void Player::ClearInfo() {
    // Empties the record alone; coins and the weapon line stay in the config. An empty message
    // encodes to no bytes, which LoadInfo can take for a cleared record.
    _info = data::PlayerInfo{};
    SaveInfo();
    // Cleared on purpose: the old record must not come back as the last good copy.
    file_.DropCopy();
}

// Design data.

const data::GamePredata& Player::predata() const {
    // held_ shares ownership of the design data, so the returned reference stays good after this
    // call; the next predata() puts the then current data in held_.
    held_ = design();
    return held_->root();
}

// Lists the ids of common machineguns by ordernum; the position in this list, counted from 1, is
// the order id used by the upgrade methods.
std::vector<int32_t> Player::GetWeaponList() const {
    auto dd = design();
    const auto& weapons = dd->root().weapons();
    std::vector<const data::Weapon*> common;
    // Walks Keys because a protobuf map promises no iteration order; stable_sort keeps that
    // sequence for equal ordernum values.
    for (int32_t id : dd->Keys(Table::weapons)) {
        auto it = weapons.find(id);
        if (it == weapons.end()) continue;
        if (it->second.iscommon() && it->second.weapontype() == data::Machinegun)
            common.push_back(&it->second);
    }
    std::stable_sort(common.begin(), common.end(), [](const data::Weapon* a, const data::Weapon* b) {
        return a->ordernum() < b->ordernum();
    });
    std::vector<int32_t> ids;
    for (auto* w : common) ids.push_back(w->id());
    return ids;
}

int32_t Player::GetWeaponByOrderId(int32_t orderId) const {
    std::vector<int32_t> ids = GetWeaponList();
    // With ids 7, 4, 9 order 1 gives 7 and order 3 gives 9, while 0 and 4 give -1.
    if (ids.empty() || orderId < 1 || orderId > static_cast<int32_t>(ids.size())) return -1;
    return ids[static_cast<std::size_t>(orderId - 1)];
}

std::vector<int32_t> Player::GetMaxPropertyIDs(int32_t weaponId) const {
    std::vector<int32_t> out;
    const auto& weapons = predata().weapons();
    auto it = weapons.find(weaponId);
    if (it == weapons.end()) {
        engine::Debug::LogError("can not found this weapon");
        return out;
    }
    // The weapon being upgraded answers with its present properties from the config; others answer
    // with the last grade of each property.
    if (weaponId == UpgradeingWeapon()) {
        for (auto order : list) out.push_back(GetWeaponProperty(order));
    } else {
        for (int32_t id : it->second.properties()) out.push_back(FindMaxGrade(id));
    }
    return out;
}

// Follows nextproid from grade to grade until it is 0 or less: 11 to 12 to 13 gives 13. The table
// size bounds the steps, so a loop of records ends.
int32_t Player::FindMaxGrade(int32_t baseProperId) const {
    const auto& props = predata().weaponpropertiesdatas();
    int32_t id = baseProperId;
    // A chain that loops or names a missing record ends at the last record reached.
    for (std::size_t steps = 0; steps <= static_cast<std::size_t>(props.size()); ++steps) {
        auto it = props.find(id);
        if (it == props.end()) return id;
        if (it->second.nextproid() <= 0) return it->second.id();
        id = it->second.nextproid();
    }
    return id;
}

// Takes the first match in Keys order, or null. The pointer leads into the design data and does
// not keep it alive.
const data::Weapon* Player::GetCommonWeaponByOriginalId(int32_t originalId) const {
    auto dd = design();
    const auto& weapons = dd->root().weapons();
    for (int32_t id : dd->Keys(Table::weapons)) {
        auto it = weapons.find(id);
        if (it != weapons.end() && it->second.originalid() == originalId && it->second.iscommon())
            return &it->second;
    }
    return nullptr;
}

// Gives the player the first weapon of the type in Keys order, owned and in use, or returns -1
// when there is none. The message is logged as an error in either case.
int32_t Player::SetDefaultWeaponDirectly(data::WeaponType weaponType) {
    auto dd = design();
    const auto& weapons = dd->root().weapons();
    int32_t found = -1;
    for (int32_t id : dd->Keys(Table::weapons)) {
        auto it = weapons.find(id);
        if (it != weapons.end() && it->second.weapontype() == weaponType) {
            found = id;
            SetWeaponOwn(id);
            SetWeaponInUse(id);
            break;
        }
    }
    // The name is empty for a number outside the enum, and the number is logged then.
    const std::string& typeName = data::WeaponType_Name(weaponType);
    engine::Debug::LogError(
        fmt::format("Hey, there is no such type weapon in use: {0}, so give you a default weapon: {1}",
                    typeName.empty() ? std::to_string(weaponType) : typeName, found));
    return found;
}

bool Player::MarkWeaponOwn(int32_t weaponId) {
    if (!predata().weapons().contains(weaponId)) return false;
    (*_info.mutable_weapons())[weaponId] = data::Own;
    return true;
}

void Player::SetWeaponOwn(int32_t weaponId) {
    if (!MarkWeaponOwn(weaponId)) {
        engine::Debug::LogError("SetWeaponOwn: no weapon " + std::to_string(weaponId) +
                                " in the design data");
        return;
    }
    SaveInfo();
    const data::Weapon& w = predata().weapons().at(weaponId);
    // These are logged as gained by passing a level; other weapons are logged as bought, with a
    // shop trade at their price.
    if (weaponId == 2 || w.price() == 0) {
        Analytics::Get().LogItemGet("weapon", w.name(), "Pass Level", 1);
    } else {
        Analytics::Get().LogItemGet("weapon", w.name(), "Buy", 1);
        Analytics::Get().LogShopTrade("Weapon Store", "weapon", w.name(), 1,
                                      data::CurrencyType_Name(w.currentcytype()), w.price());
    }
}

// Start-up and files.

void Player::InItData() {
    auto* manager = morlen::SaveManager::Instance();
    // The flag is stored in the global config, so the account level is reported once and not at
    // each start.
    if (manager->globalConfig.isLogined) return;
    manager->globalConfig.isLogined = true;
    manager->SaveGloableCfg();
    Analytics::Get().SetAccountLevel(1);
}

void Player::SaveInfo() {
    engine::SaveCommit both;  // the coins' file and the player's file land together
    morlen::SaveManager::Instance()->SavePlayerCfg();
    SavePersist();
}

void Player::SavePersist() {
    // Encoded when written, at the end of the frame: the state as the frame left it.
    SaveSchedule::Mark(_persistFile, [] {
        // Fetched through instance() when the write runs, so no pointer to a Player dropped in the
        // meantime is held.
        Player& p = Player::instance();
        PlayerInfoExtension::Save(p._info, p.file_);
    });
}

// Fills _info from the file, from its last good copy or, failing both, with a starter record.
// Weapons in the design data that the record lacks are then added as inactive, so older saves pick
// up new weapons.
void Player::LoadInfo() {
    SaveStores::Opening(_persistFile, !SaveStores::FileOrCopyExists(_persistFile));
    data::PlayerInfo loaded;
    bool empty = false;
    auto result = file_.Load([&](const std::string& bytes) {
        // An empty file is the cleared record, unless a last good copy says it was damage.
        if (bytes.empty()) {
            empty = true;
            throw engine::Exception("empty");
        }
        // Parsed into a local message first, so loaded stays at its default if the bytes are
        // rejected.
        data::PlayerInfo m;
        if (!m.ParseFromString(bytes)) throw engine::Exception("not a PlayerInfo");
        loaded = std::move(m);
    });
    using Source = frame::util::BackedFile::Source;
    // No copy took over and an empty file was the reason, so loaded, still at its default, becomes
    // the record and the starter weapons below are skipped.
    if (result.source == Source::None && empty && result.error == "empty") {
        result.source = Source::Primary;
        result.error.clear();
        file_.Forget();
    }
    if (!result.error.empty())
        engine::Debug::LogError(
            fmt::format("Player: {0} can't be loaded ({1}); {2}", _persistFile, result.error,
                        result.source == Source::Backup ? "using its last good copy"
                                                        : "starting from the default record"));
    bool changed = false;
    if (result.source != Source::None) {
        _info = std::move(loaded);
    } else {
        _info = data::PlayerInfo{};
        auto& inUse = *_info.mutable_weaponsinuse();
        inUse[0] = 1;
        inUse[2] = 23;
        inUse[3] = 40;
        _info.set_hp(5);
        _info.set_coins(0);
        _info.set_shotgunrangeratio(1.0f);
        // The battle line starts at its first gun, which the config already owns; the gun's four attribute
        // steps come with it unless the config has a line of its own.
        SetCurUpgradeWeapon(1);
        // When the config already points at order 1, the call above returned without copying
        // properties, so they are filled in here.
        const morlen::PlayerConfig& line = cfg();
        if (line.firstProperty == 0 && line.secondProperty == 0 && line.thirdProperty == 0 &&
            line.fourthProperty == 0)
            InitWeaponProperData(line.updateOrderId);
        // Sorted by type because protobuf map order is not fixed; the weapons are then marked and
        // reported in the order 1, 23, 40.
        std::map<int32_t, int32_t> ordered(inUse.begin(), inUse.end());
        for (auto& [type, id] : ordered) SetWeaponOwn(id);
        changed = true;
    }
    auto dd = design();
    auto& states = *_info.mutable_weapons();
    bool added = false;
    for (int32_t id : dd->Keys(Table::weapons)) {
        if (!states.contains(id)) {
            states[id] = data::Inactive;
            added = true;
        }
    }
    // A loaded record that already lists the design weapons is not written again.
    if (added || changed) SaveInfo();
}

}  // namespace tarnix
