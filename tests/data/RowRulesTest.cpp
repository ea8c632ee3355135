// Item application, star coins, rounds, battle clips, upgrade chains and the monster, skill and buff amounts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/ItemReceiver.h"
#include "data/ItemRows.h"
#include "data/LevelRows.h"
#include "data/MonsterRows.h"
#include "data/WeaponRows.h"
#include "engine/Debug.h"

namespace {

using namespace tarnix;

// Builds an item with one parameter. It is set to show in the top list, so a test about hiding has
// to switch that off itself.
data::ItemData Item(data::ItemParamType param, float value, data::ItemParamUseType use = data::AddValue) {
    data::ItemData item;
    item.set_paramtype(param);
    item.set_paramvalue(value);
    item.set_paramusetype(use);
    item.set_displayintop(true);
    return item;
}

// Writes down each value step an item asks for; the percentage heal gives back a fixed 12 points.
struct Steps final : ItemReceiver {
    std::vector<std::string> taken;
    // Turns a step into text, with an equals sign for a replaced value and a plus for an added
    // one: crit, 7 and true give "crit = 7". The stream prints six digits at most, so 1.2f reads
    // as 1.2.
    void Take(const std::string& what, float amount, bool replace) {
        std::ostringstream line;
        line << what << (replace ? " = " : " + ") << amount;
        taken.push_back(line.str());
    }
    void AttackValue(int amount, bool replace) override {
        Take("attack", static_cast<float>(amount), replace);
    }
    void AttackPercent(float percent, bool replace) override { Take("attack %", percent, replace); }
    void Crit(float percent, bool replace) override { Take("crit", percent, replace); }
    void Accuracy(float amount, bool replace) override { Take("accuracy", amount, replace); }
    void ReloadSpeed(float amount, bool replace) override { Take("reload", amount, replace); }
    void AddHp(int amount) override { Take("hp", static_cast<float>(amount), false); }
    // The return value is the number of points really gained. It is fixed at 12 so that the test
    // can tell it from the 20 percent passed in.
    int AddHpPercent(float percent) override {
        Take("hp %", percent, false);
        return 12;
    }
    void AddCoins(int amount) override { Take("coins", static_cast<float>(amount), false); }
    void GrowClip(float percent) override { Take("clip %", percent, false); }
    // This step has no amount, so it is noted as a bare word.
    void FillEndless() override { taken.emplace_back("endless"); }
};

TEST(ItemRows, ParametersChangeTheirValue) {
    struct Case {
        data::ItemParamType param;
        float value;
        data::ItemParamUseType use;
        std::vector<std::string> steps;
        bool heals;
        // The amounts reported back to the caller, apart from the steps the receiver saw.
        int hpGained, goldGained;
    };
    // Whole-number amounts are cut and not rounded: 2.9 attack becomes 2, 4.5 becomes 4 and 50.7
    // gold becomes 50. A heal of 0.9 is cut to 0, so the receiver is not called, yet the item
    // still counts as a heal.
    const Case cases[] = {
        {data::AttackValue, 2.9f, data::AddValue, {"attack + 2"}, false, 0, 0},
        {data::AttackValue, 4.5f, data::ReplaceValue, {"attack = 4"}, false, 0, 0},
        {data::AttackPercent, 15, data::AddValue, {"attack % + 15"}, false, 0, 0},
        {data::Crit, 7, data::ReplaceValue, {"crit = 7"}, false, 0, 0},
        {data::Accuracy, 10, data::AddValue, {"accuracy + 10"}, false, 0, 0},
        {data::ReloadSpeed, 1.2f, data::ReplaceValue, {"reload = 1.2"}, false, 0, 0},
        // The heals and gains do not read the use type.
        {data::AddHpValue, 20, data::ReplaceValue, {"hp + 20"}, true, 20, 0},
        {data::AddHpValue, 0.9f, data::AddValue, {}, true, 0, 0},
        {data::AddHpPercent, 20, data::AddValue, {"hp % + 20"}, true, 12, 0},
        {data::AddGold, 50.7f, data::AddValue, {"coins + 50"}, false, 0, 50},
        {data::AddBullet, 50, data::ReplaceValue, {"clip % + 50"}, false, 0, 0},
        {data::ShootDelay, 5, data::AddValue, {}, false, 0, 0},
        {data::NoParam, 5, data::ReplaceValue, {}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(data::ItemParamType_Name(c.param) + " " + std::to_string(c.value));
        Steps to;
        const data::ItemData item = Item(c.param, c.value, c.use);
        // Both steps go to the same receiver. These items keep the default type, so the type step
        // adds nothing and the list shows the parameter alone.
        ItemRows::ApplyType(item, to);
        ItemApplication a = ItemRows::ApplyParam(item, to);
        EXPECT_EQ(to.taken, c.steps);
        // For a percentage heal, hpGained has to be the receiver's 12 and not the item's 20.
        EXPECT_EQ(a.heals, c.heals);
        EXPECT_EQ(a.hpGained, c.hpGained);
        EXPECT_EQ(a.goldGained, c.goldGained);
    }
}

TEST(ItemRows, EndlessAmmunitionFillsTheClipBeforeItsParameter) {
    data::ItemData item = Item(data::AddBullet, 10);
    item.set_itemtype(data::NoWeaponFill);
    Steps to;
    // The type is applied before the parameter. The list of steps keeps the order, so swapping the
    // two calls would fail here.
    ItemRows::ApplyType(item, to);
    ItemRows::ApplyParam(item, to);
    EXPECT_EQ(to.taken, (std::vector<std::string>{"endless", "clip % + 10"}));
    // These types ask nothing of the receiver in the type step.
    for (auto type : {data::PartOfGun, data::GunMagzine, data::DualGun, data::Glove}) {
        item.set_itemtype(type);
        Steps models;
        ItemRows::ApplyType(item, models);
        EXPECT_TRUE(models.taken.empty()) << data::ItemType_Name(type);
    }
}

TEST(ItemRows, TopListAndTipsDependOnTheParameterAndTheRoom) {
    // Gold is neither offered to the top list nor given a tip, even though the item asks to be
    // shown.
    auto gold = ItemRows::Shows(Item(data::AddGold, 1), false);
    EXPECT_FALSE(gold.offerToTopList);
    EXPECT_FALSE(gold.showBuffTip);
    auto heal = ItemRows::Shows(Item(data::AddHpValue, 1), false);
    EXPECT_TRUE(heal.offerToTopList);
    EXPECT_FALSE(heal.showBuffTip);
    auto attack = ItemRows::Shows(Item(data::AttackValue, 1), false);
    EXPECT_TRUE(attack.showBuffTip);
    // The same attack item loses its tip when the second argument, the room flag, is true.
    EXPECT_FALSE(ItemRows::Shows(Item(data::AttackValue, 1), true).showBuffTip);
    data::ItemData hidden = Item(data::AttackValue, 1);
    hidden.set_displayintop(false);
    EXPECT_FALSE(ItemRows::Shows(hidden, false).offerToTopList);
    // The percentage heal is rounded up: 20 percent of 11 is 2.2 and shows as 3. Gold is cut
    // instead, so 9.9 shows as 9.
    EXPECT_EQ(ItemRows::TipAmount(Item(data::AddHpPercent, 20), 11), 3);
    EXPECT_EQ(ItemRows::TipAmount(Item(data::AddGold, 9.9f), 11), 9);
    // A parameter that is neither a heal nor gold has no amount to show.
    EXPECT_EQ(ItemRows::TipAmount(Item(data::Crit, 9), 11), 0);
}

TEST(LevelRows, StarCoinsByPhase) {
    data::Level level;
    level.set_coinsstar1(10);
    level.set_coinsstar2(20);
    level.set_coinsstar3(30);
    EXPECT_EQ(LevelRows::StarCoins(level, MedalPhase::Copper), 10);
    // The stars add up: silver earns 10 + 20 = 30 and gold 10 + 20 + 30 = 60, the same as all
    // stars together.
    EXPECT_EQ(LevelRows::StarCoins(level, MedalPhase::Silver), 30);
    EXPECT_EQ(LevelRows::StarCoins(level, MedalPhase::Gold), 60);
    EXPECT_EQ(LevelRows::StarCoins(level, MedalPhase::None), 0);
    // A phase number outside the three medals earns nothing.
    EXPECT_EQ(LevelRows::StarCoins(level, static_cast<MedalPhase>(1)), 0);
    EXPECT_EQ(LevelRows::AllStarCoins(level), 60);
}

TEST(LevelRows, RoundsAreTheLargestRoundTargetValue) {
    data::Level level;
    // A level without round targets has 0 rounds.
    EXPECT_EQ(LevelRows::RoundCount(level), 0);
    (*level.mutable_roundtargetids())[1] = 1;
    (*level.mutable_roundtargetids())[2] = 3;
    (*level.mutable_roundtargetids())[3] = 2;
    // The largest value, 3, sits under key 2. The value under the last key is 2, so taking the
    // last entry would be wrong.
    EXPECT_EQ(LevelRows::RoundCount(level), 3);
}

TEST(WeaponRows, BattleClipFallsBackTo10) {
    data::GamePredata root;
    (*root.mutable_weapons())[40].set_clip(30);
    EXPECT_EQ(WeaponRows::BattleClip(root, 40), 30);
    engine::LogCapture log;
    // Weapon 41 has no row. The clip falls back to 10 and the error goes to the log, so the battle
    // can still start with a usable number.
    EXPECT_EQ(WeaponRows::BattleClip(root, 41), 10);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "can not found this weapon data"));
}

TEST(WeaponRows, UpgradeChainsEndAtANegativeNext) {
    data::GamePredata root;
    // Adds one link of a chain. The second number is the id of the next grade.
    auto entry = [&](int id, int next) {
        auto& p = (*root.mutable_weaponpropertiesdatas())[id];
        p.set_id(id);
        p.set_nextproid(next);
    };
    entry(1, 2);
    entry(2, 3);
    entry(3, -1);
    // A next id of 0 is a case of its own: it is not negative, so the chain is not complete, and
    // it leads to no upgrade either.
    entry(7, 0);
    // Entries 8 and 9 point at each other, so following them without a limit would not end.
    entry(8, 9);
    entry(9, 8);
    // Entry 10 points to 55, which is not in the table.
    entry(10, 55);
    ASSERT_NE(WeaponRows::LastLevel(root, 1), nullptr);
    // The chain runs 1, 2, 3 and stops at 3, whose next id is -1.
    EXPECT_EQ(WeaponRows::LastLevel(root, 1)->id(), 3);
    EXPECT_TRUE(WeaponRows::IsComplete(root.weaponpropertiesdatas().at(3)));
    EXPECT_TRUE(WeaponRows::CanUpgrade(root.weaponpropertiesdatas().at(2)));
    const auto& stuck = root.weaponpropertiesdatas().at(7);
    EXPECT_FALSE(WeaponRows::CanUpgrade(stuck));
    EXPECT_FALSE(WeaponRows::IsComplete(stuck));
    engine::LogCapture log;
    EXPECT_EQ(WeaponRows::LastLevel(root, 8), nullptr);   // a circle
    EXPECT_EQ(WeaponRows::LastLevel(root, 10), nullptr);  // a missing entry
    // The circle and the broken link log one error each, and both give null, so callers must check
    // the result.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(WeaponRows, CardUnlockTexts) {
    struct Case {
        int32_t id, unlockLevel;
        const char* text;
        const char* chinese;
    };
    // Weapon 16 has its own text whatever its unlock level. For the others, 300 is the last level
    // named and 301 turns into the text for later.
    const Case cases[] = {
        {1, 3, "LV 3", "3关解锁"},
        {2, 300, "LV 300", "300关解锁"},  // the last reachable level still names itself
        {3, 301, "SOON", "敬请期待"},
        {16, 40, "LV 25", "25关解锁"},
        {16, 999, "LV 25", "25关解锁"},  // weapon 16 names level 25 even past the reachable levels
    };
    for (const Case& c : cases) {
        data::Weapon w;
        w.set_id(c.id);
        w.set_unlocklevel(c.unlockLevel);
        EXPECT_EQ(WeaponRows::CardUnlockText(w), c.text) << c.id << " " << c.unlockLevel;
        // The second argument switches to the Chinese text; the choice of case stays the same.
        EXPECT_EQ(WeaponRows::CardUnlockText(w, true), c.chinese) << c.id << " " << c.unlockLevel;
    }
}

TEST(MonsterRows, SkillAmounts) {
    data::MonsterSkillData skill;
    skill.set_damagerate(10);
    // Damage is at least 1: 10 percent of 3 is 0.3 and still hurts for 1.
    EXPECT_EQ(MonsterRows::SkillDamage(skill, 3), 1);
    skill.set_damagerate(150);
    // A fraction is not cut here: 150 percent of 7 is 10.5 and becomes 11.
    EXPECT_EQ(MonsterRows::SkillDamage(skill, 7), 11);
    skill.set_damagerate(0);
    // Even a rate of 0 does 1 point.
    EXPECT_EQ(MonsterRows::SkillDamage(skill, 50), 1);
    skill.set_treatmentrate(50);
    // Treatment is cut, unlike damage: 50 percent of 31 is 15.5 and heals 15.
    EXPECT_EQ(MonsterRows::SkillTreatment(skill, 31), 15);
    skill.add_defencerate(50);
    skill.add_defencerate(33);
    // Each rate gives its own amount, in the order of the row. Defence rounds up, so 33 percent of
    // 62, or 20.46, becomes 21.
    EXPECT_EQ(MonsterRows::SkillDefences(skill, 62), (std::vector<int>{31, 21}));
}

TEST(MonsterRows, ExplosionsLocksAndDodges) {
    data::MonsterData blast;
    blast.set_boomattackparam(50);
    blast.set_basedamage(20);
    // The base damage comes on top of the share: 20 + 50 percent of 7 is 23.5, which becomes 24.
    EXPECT_EQ(MonsterRows::ExplosionDamage(blast, 7), 24);
    // 40 percent of 12 is 4.8 and becomes 5.
    EXPECT_EQ(MonsterRows::LockDamage(40, 12), 5);
    // The second number is taken off the first. 30 - 40 is below 0, so even the lowest roll does
    // not dodge.
    EXPECT_FALSE(MonsterRows::Dodges(30, 40, 0));
    EXPECT_TRUE(MonsterRows::Dodges(100, 0, 99.99f));
    // The chance is 30 - 10 = 20, and the roll has to be below it: 19.9 dodges and 20 does not.
    EXPECT_TRUE(MonsterRows::Dodges(30, 10, 19.9f));
    EXPECT_FALSE(MonsterRows::Dodges(30, 10, 20));
}

TEST(MonsterRows, BuffAmounts) {
    data::SkillBuffData buff;
    // A buff with no numbers set still does 1 point per tick.
    EXPECT_EQ(MonsterRows::BuffDamageTick(buff, 7), 1);
    buff.set_damagevalue(0.2f);
    // The flat part counts as 1 when it is smaller, so 0.2 does not add up to less than a point.
    EXPECT_EQ(MonsterRows::BuffDamageTick(buff, 7), 1);
    buff.set_damagevalue(0);
    buff.set_damagepercent(50);
    // The flat part counts as 1 even at 0, and the share comes on top: 1 + 50 percent of 7 is 4.5,
    // which becomes 5.
    EXPECT_EQ(MonsterRows::BuffDamageTick(buff, 7), 5);
    // A heal with no flat value uses the percentage: half of 15 is 7.5 and becomes 8.
    EXPECT_EQ(MonsterRows::BuffHealTick(buff, 15), 8);
    EXPECT_FLOAT_EQ(MonsterRows::BuffAttributeAmount(buff, 4), 2);
    buff.set_damagevalue(3);
    // With a flat value of 3 the sum is 3 + 3.5 = 6.5, which becomes 7.
    EXPECT_EQ(MonsterRows::BuffDamageTick(buff, 7), 7);
    // Heals and attributes do not add the two parts as damage does. A flat value is used alone, so
    // the 50 percent still set has no effect here.
    EXPECT_EQ(MonsterRows::BuffHealTick(buff, 15), 3);
    EXPECT_FLOAT_EQ(MonsterRows::BuffAttributeAmount(buff, 4), 3);
    data::SkillBuffData none;
    EXPECT_EQ(MonsterRows::BuffAttributeAmount(none, 4), 0);
    // With neither part set, a heal gives 0. The minimum of 1 applies to damage ticks.
    EXPECT_EQ(MonsterRows::BuffHealTick(none, 15), 0);
}

}  // namespace
