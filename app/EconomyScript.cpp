#include "EconomyScript.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PlayScript.h"
#include "config/DataCore.h"
#include "data/Player.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "economy/CurrencyAniCtrl.h"
#include "economy/PhysicalContrl.h"
#include "economy/Purchase.h"
#include "economy/RandomDrawManager.h"
#include "economy/RandomRewardExhibition.h"
#include "economy/RewardRandomInfo.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "screens/UIManager.h"

namespace host {

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}

}  // namespace

std::string Balances() {
    tarnix::Player& p = P();
    int fragments = 0;
    for (const auto& [id, n] : p.info().weaponfragments()) fragments += n;
    return fmt::format("balances dollars={} diamonds={} coins={} keys={} fragments={}", p.dollars(),
                       p.diamonds(), std::round(p.coins() * 100) / 100, p.Keys(), fragments);
}

std::vector<std::string> ClosingAccount() {
    // Before the tables are read the stores would open against no design data and write a record
    // that owns nothing over the player's files.
    if (!Zt::Data::DataCore::Instance().DataReady())
        return {"no account: the start did not read the tables, so the player's files were not opened"};
    tarnix::Player& p = P();
    std::vector<std::string> owned;
    for (const auto& [id, state] : p.info().weapons())
        if (state == tarnix::data::Own) owned.push_back(std::to_string(id));
    std::sort(owned.begin(), owned.end(),
              [](const auto& a, const auto& b) { return std::stoi(a) < std::stoi(b); });
    SaveDataCom& board = SaveDataCom::Instance();
    const std::vector<int32_t> spaces = board.SpaceUseList().value_or(std::vector<int32_t>{});
    return {
        Balances(),
        fmt::format("merge board coins={:.0f} diamonds={} highest gun level={}", board.CoinsNum(),
                    board.DiamondNum(), board.MaxGunLevel()),
        fmt::format("weapons owned: {}", owned.empty() ? "none" : fmt::format("{}", fmt::join(owned, " "))),
        // What spans files besides the balances: a won level's payout still to come, the guns by space.
        fmt::format("pending payout dollars={} diamonds={}", screens::UIManager::TempCoins(),
                    screens::UIManager::TempDiamonds()),
        fmt::format("merge spaces: {}", spaces.empty() ? "none" : fmt::format("{}", fmt::join(spaces, " ")))};
}

namespace {

// "name=value": dollars, diamonds, coins, keys, stamina, lottery (the lottery number), fragments:<weapon id>,
// and the pending payout of a won level: won-dollars, won-diamonds; unlock (a weapon the level put in stock)
// and upgrading (the order number of the weapon whose attributes the upgrades raise), level (the highest
// level won), battle-line (the order number of the battle menu's weapon in line, bought) and battle-weapon
// (the battle weapon in use).
std::string SetPlayer(const std::vector<std::string>& args) {
    static const std::set<std::string> kNames = {
        "dollars", "diamonds",  "coins",       "keys",          "stamina",     "lottery",     "level",
        "unlock",  "upgrading", "battle-line", "battle-weapon", "won-dollars", "won-diamonds"};
    // Amounts a player holds or is owed: none of them goes below none.
    static const std::set<std::string> kAmounts = {"dollars", "diamonds",    "coins",       "keys",
                                                   "stamina", "won-dollars", "won-diamonds"};
    // Every pair is checked before any is set, so a bad one leaves the player as it was.
    struct Pair {
        std::string text, name;
        int value = 0, weapon = 0;
    };
    std::vector<Pair> pairs;
    for (const std::string& a : args) {
        const auto eq = a.find('=');
        if (eq == std::string::npos) return "dev-player: '" + a + "' is not name=value";
        Pair pair{a, a.substr(0, eq)};
        if (pair.name.rfind("fragments:", 0) == 0) {
            if (!WholeNumber(pair.name.substr(10), pair.weapon)) return BadWhole("dev-player", a);
        } else if (!kNames.count(pair.name)) {
            return "dev-player: unknown name '" + pair.name + "'";
        }
        if (!WholeNumber(a.substr(eq + 1), pair.value)) return BadWhole("dev-player", a);
        if (pair.value < 0 && (kAmounts.count(pair.name) || pair.name.rfind("fragments:", 0) == 0))
            return "dev-player: " + pair.name + " " + std::to_string(pair.value) + " is below none";
        pairs.push_back(std::move(pair));
    }
    tarnix::Player& p = P();
    std::string done = "dev-player";
    for (const auto& [text, name, value, weapon] : pairs) {
        if (name == "dollars") {
            p.SetDollars(value);
        } else if (name == "diamonds") {
            p.SetDiamonds(value);
        } else if (name == "coins") {
            p.SetCoins(value);
        } else if (name == "keys") {
            p.SetKeys(value);
        } else if (name == "stamina") {
            // The record and the counter both: the counter reads the record only when a main screen starts.
            p.SetHp(value);
            PhysicalContrl::physicalVaule = value;
        } else if (name == "lottery") {
            economy::RewardRandomInfo::SetRandomCount(value);
        } else if (name == "level") {
            morlen::SaveManager::Instance()->playerConfig.maxLevel = value;
            morlen::SaveManager::Instance()->SavePlayerCfg();
        } else if (name == "unlock") {
            p.SetWeaponInStock(value);
        } else if (name == "upgrading") {
            p.InitWeaponProperData(value);
            morlen::SaveManager::Instance()->SavePlayerCfg();
        } else if (name == "battle-line") {
            // The battle menu's weapon in line by its order number, bought, with its first attribute steps.
            auto& cfg = morlen::SaveManager::Instance()->playerConfig;
            p.InitWeaponProperData(value);
            cfg.updateOrderId = value;
            cfg.weaponState = morlen::WeaponStateKP::Own;
            morlen::SaveManager::Instance()->SavePlayerCfg();
        } else if (name == "battle-weapon") {
            p.SetWeaponInUse(value);
        } else if (name == "won-dollars") {
            screens::UIManager::setTempCoins(value);
        } else if (name == "won-diamonds") {
            screens::UIManager::setTempDiamonds(value);
        } else {
            p.SetFragmentCounts(weapon, value);
        }
        done += " " + text;
    }
    return done;
}
const char* StateName(tarnix::data::WeaponState s) {
    switch (s) {
        case tarnix::data::Own:
            return "owned";
        case tarnix::data::InStock:
            return "in stock";
        default:
            return "locked";
    }
}

std::string WeaponLine(int32_t id) {
    tarnix::Player& p = P();
    auto it = p.info().weapons().find(id);
    const auto state = it == p.info().weapons().end() ? tarnix::data::Inactive : it->second;
    return fmt::format("weapon {}: {}, {} (weapon in use {})", id, StateName(state),
                       p.IsWeaponInUse(id) ? "in use" : "not in use",
                       morlen::SaveManager::Instance()->playerConfig.weaponInUse);
}
}  // namespace

void AddEconomyVerbs() {
    PlayScript::AddVerb("dev-player", 1, 16, SetPlayer);
    PlayScript::AddVerb("balances", 0, 0, [](const std::vector<std::string>&) { return Balances(); });
    PlayScript::AddVerb("open", 1, 1, [](const std::vector<std::string>& a) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(a[0]);
        if (!bp) return "open " + a[0] + " (no such blueprint)";
        engine::Instantiate(bp);
        return "open " + a[0];
    });
    // A level card's lottery: the draw, then the spin, which stores the prize when it ends.
    PlayScript::AddVerb("lottery", 1, 1, [](const std::vector<std::string>& a) {
        int level = 0;
        if (!WholeNumber(a[0], level)) return BadWhole("lottery", a[0]);
        auto* card = engine::GameObject::Create("LotteryCard");
        auto* w = card->AddComponent<economy::RandomDrawManager>();
        w->randomExhibition = card->AddComponent<economy::RandomRewardExhibition>();
        w->SetExhibitionInfo(level);
        w->PlayRandomAni();
        return fmt::format("lottery level {} number {}: prize {} beside {}", level,
                           economy::RewardRandomInfo::RandomCount(), w->draw.rewardItemId,
                           w->draw.displayItemId);
    });
    // The level payout of the main screen: pays the pending currency of the won level.
    PlayScript::AddVerb("payout", 1, 1, [](const std::vector<std::string>& a) {
        int level = 0;
        if (!WholeNumber(a[0], level)) return BadWhole("payout", a[0]);
        const int dollars = screens::UIManager::TempCoins(), diamonds = screens::UIManager::TempDiamonds();
        auto* holder = engine::GameObject::Create("CurrencyAni");
        holder->AddComponent<economy::CurrencyAniCtrl>()->PlayCurrencyAni(level, true);
        return fmt::format("payout level {}: dollars {} diamonds {} (pending now {} {})", level, dollars,
                           diamonds, screens::UIManager::TempCoins(), screens::UIManager::TempDiamonds());
    });
    PlayScript::AddVerb("attributes", 0, 0, [](const std::vector<std::string>&) {
        std::string line = "attributes";
        for (auto order :
             {tarnix::data::First, tarnix::data::Second, tarnix::data::Third, tarnix::data::Fourth})
            line += " " + std::to_string(P().GetWeaponProperty(order));
        return line;
    });
    PlayScript::AddVerb("weapon", 1, 1, [](const std::vector<std::string>& a) {
        int id = 0;
        if (!WholeNumber(a[0], id)) return BadWhole("weapon", a[0]);
        return WeaponLine(id);
    });
    // A purchase straight through the one transaction, as every shop button gives it.
    PlayScript::AddVerb("buy", 1, 1, [](const std::vector<std::string>& a) {
        int32_t id = 0;
        if (!WholeNumber(a[0], id)) return BadWhole("buy", a[0]);
        const economy::Outcome o = economy::Purchase::BuyWeapon(id, economy::Purchase::ForWeapon);
        return fmt::format("buy weapon {}: {}", id, economy::OutcomeName(o));
    });
    PlayScript::AddVerb("prize", 1, 1, [](const std::vector<std::string>& a) {
        int level = 0;
        if (!WholeNumber(a[0], level)) return BadWhole("prize", a[0]);
        return fmt::format("prize level {}: {} (lottery number now {})", level,
                           economy::RewardRandomInfo::GetRewardItemID(level),
                           economy::RewardRandomInfo::RandomCount());
    });
}

}  // namespace host
