// The groupings kept beside the keyed tables.
#include <gtest/gtest.h>

#include "config/ConfigFixture.h"
#include "config/ItemEffectProxy.h"
#include "config/RoundFactorProxy.h"
#include "config/TargetGroupProxy.h"
#include "config/TargetScoreProxy.h"
#include "engine/Debug.h"

using namespace Zt::Data;
using namespace Zt::Protobuf;
using configtest::writeFamily;

namespace {
// Writes small tables to configuration files, loads them through the proxies and checks the
// lookups by group or effect type. Each test goes the same way, from built records to a file, then
// loadFromConfig, then lookup. Entries keep the order of the table's rows, and a group with no
// rows reads as null, or as zero where a count is asked for.
template <class R>
std::shared_ptr<R> rec(int id, int group, int value) {
    auto r = std::make_shared<R>();
    r->ID = id;
    r->GroupID = group;
    // The branch is chosen at compile time, so each record type compiles although it has just one
    // of Score, TargetID and Round.
    if constexpr (std::is_same_v<R, ProTargetScore>) r->Score = value;
    if constexpr (std::is_same_v<R, ProTargetGroupCfg>) r->TargetID = value;
    if constexpr (std::is_same_v<R, ProRoundFactorGCfg>) r->Round = value;
    return r;
}
std::shared_ptr<ProItemEffect> effect(const char* id, Enum_EffectType type) {
    auto e = std::make_shared<ProItemEffect>();
    e->ID = id;
    e->EffectType = type;
    return e;
}
}  // namespace

TEST(Groupings, ScoresTargetsAndRoundsGroupInTableOrderWithoutDoublingOnReload) {
    writeFamily<ProTargetScoreFamily>("TargetScore.cfg", rec<ProTargetScore>(1, 10, 100),
                                      rec<ProTargetScore>(2, 20, 5), rec<ProTargetScore>(3, 10, 50));
    TargetScoreProxy scores;
    // The table is loaded twice because a reload has to replace the groups. If rows were appended
    // again, group 10 would read 100, 50, 100, 50.
    scores.loadFromConfig();
    scores.loadFromConfig();
    EXPECT_EQ(*scores.getByGroup(10), (std::vector<int>{100, 50}));
    EXPECT_EQ(scores.getByGroupCnt(20), 1);
    EXPECT_EQ(scores.getByGroupCnt(99), 0);
    // An unknown group has a count of 0 but a null list, so a caller must test the pointer before
    // dereferencing it.
    EXPECT_EQ(scores.getByGroup(99), nullptr);

    writeFamily<ProTarGroupFamily>("TargetGroup.cfg", rec<ProTargetGroupCfg>(1, 7, 1001),
                                   rec<ProTargetGroupCfg>(2, 7, 1002), rec<ProTargetGroupCfg>(3, 8, 1003));
    TargetGroupProxy groups;
    groups.loadFromConfig();
    groups.loadFromConfig();
    ASSERT_EQ(groups.getByGroup(7)->size(), 2u);
    EXPECT_EQ((*groups.getByGroup(7))[1]->TargetID, 1002);
    EXPECT_EQ(groups.getByGroup(9), nullptr);

    writeFamily<ProRoundFactorGFamliy>("RoundFactorGroup.cfg", rec<ProRoundFactorGCfg>(1, 1, 1),
                                       rec<ProRoundFactorGCfg>(2, 1, 2));
    RoundFactorProxy rounds;
    rounds.loadFromConfig();
    rounds.loadFromConfig();
    ASSERT_EQ(rounds.getGroup(1)->size(), 2u);
    EXPECT_EQ((*rounds.getGroup(1))[1]->Round, 2);
    EXPECT_EQ(rounds.getGroup(2), nullptr);
}

TEST(Groupings, ItemEffectsByTypeInFileOrder) {
    writeFamily<ProItemEffFamilly>("ItemEffect.cfg", effect("a", Enum_EffectType::Zoom),
                                   effect("b", Enum_EffectType::ReduceWind),
                                   effect("c", Enum_EffectType::Zoom), effect("d", Enum_EffectType::none));
    ItemEffectProxy items;
    engine::LogCapture log;
    EXPECT_TRUE(items.loadFromConfig());
    EXPECT_TRUE(log.Has(engine::LogType::Log, "loadFromConfig: True & Zt.Protobuf.ProItemEffect[]"));
    EXPECT_EQ(*items.first(Enum_EffectType::Zoom)->ID, "a");
    // The groups are indexed by the enum's integer value; rows a and c are the two Zoom entries.
    EXPECT_EQ(items.group[static_cast<int>(Enum_EffectType::Zoom)].size(), 2u);
    EXPECT_EQ(*items.first(Enum_EffectType::none)->ID, "d");
    EXPECT_EQ(items.first(Enum_EffectType::Power), nullptr);
    EXPECT_EQ(items.first(Enum_EffectType::Max), nullptr);
    EXPECT_EQ(items.recordCount(), 4u);
}
