// The flight of the award brought to a level and what it feeds.
#include <gtest/gtest.h>

#include "match/AwardInfo.h"
#include "match/ResultsFixture.h"
#include "shooting/weapons/CrosshairObject.h"

using resulttest::MakeMediator;
using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Flies one award per row to its goal and checks which of the three values it changed: the
// seconds, the shots or the crosshair. The other two must keep their starting values.
TEST_F(Results, TheAwardFeedsWhatItFliesTo) {
    struct Row {
        const char* what;
        Zt::Protobuf::Enum_ConstraintType constraint;
        tarnix::data::WeaponType weapon;
        int seconds, shots;
        bool crosshair;
    };
    using CT = Zt::Protobuf::Enum_ConstraintType;
    // Every row starts from 60 seconds and 10 shots. The timed row gets an award of 10, giving 60
    // + 10 = 70 seconds; the rifle gets 2, giving 10 + 2 = 12 shots; the shotgun's 2 is added to
    // neither. The first row pairs a shotgun with a time limit to show that the constraint is
    // decided before the weapon.
    const Row rows[] = {
        {"a timed level: seconds, whatever the weapon", CT::Time, tarnix::data::Shotgun, 70, 10, false},
        {"a rifle: bullets", CT::Count, tarnix::data::Riflt, 60, 12, false},
        {"a shotgun: the wider crosshair", CT::Count, tarnix::data::Shotgun, 60, 10, true},
    };
    engine::Sprite time("time", {10, 10}), bullet("bullet", {10, 10}), range("range", {10, 10}),
        circle("circle", {10, 10}), point("point", {10, 10});
    // Runs parallel to the rows: the logo at index i belongs to row i, so a new row needs an entry
    // here too. Sprites are compared by address.
    const engine::Sprite* logos[] = {&time, &bullet, &range};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.what);
        // The match's crosshair: a ring and a point drawn by sprite renderers.
        auto* crosshair = engine::GameObject::Create("Crosshair");
        crosshair->AddComponent<CrosshairObject>();
        auto* ring = engine::GameObject::Create("WideRing", &crosshair->transform())
                         ->AddComponent<engine::SpriteRenderer>();
        auto* dot = engine::GameObject::Create("Dot", &crosshair->transform())
                        ->AddComponent<engine::SpriteRenderer>();
        auto* root = engine::GameObject::Create("ShootRoot");
        auto* view = root->AddComponent<ShootView>();
        auto player = std::make_shared<PlayerInfo>();
        player->initedArrowCnt = 10;
        player->initedSecord = 60;
        Zt::Protobuf::ProChallengeData c;
        // The key under which the award is looked up in Global::awardDic below.
        c.ID = 4;
        c.ConstraintType = r.constraint;
        // Sets up the match around the same player record that the award is expected to change.
        auto m = MakeMediator(std::string(ShootMediator::NAME), nullptr, view, player, c,
                              tarnix::data::Level{}, proxy.get());
        auto* award = root->AddComponent<AwardInfo>();
        award->goBall = engine::GameObject::Create("Ball", &root->transform());
        award->awardLogo =
            engine::GameObject::Create("Logo", &root->transform())->AddComponent<engine::Image>();
        award->awardTime = &time;
        award->awardBullet = &bullet;
        award->awardRanage = &range;
        award->crosshairCircle = &circle;
        award->crosshairPoint = &point;
        award->shootView = view;
        Global::awardDic = {{4, r.constraint == CT::Time ? 10 : 2}};
        // Accepting the award sets its logo at once; the seconds, shots and crosshair are checked
        // after the flight.
        ASSERT_TRUE(award->CheckCurrAward(c, r.weapon));
        EXPECT_EQ(award->awardLogo->sprite(), logos[i]);
        Seconds(3);
        EXPECT_TRUE(award->arrived);
        EXPECT_EQ(player->initedSecord, r.seconds);
        EXPECT_EQ(player->initedArrowCnt, r.shots);
        EXPECT_EQ(award->crossHairReplaced, r.crosshair);
        // The renderers were created without a sprite, so null means the award left the crosshair
        // alone.
        EXPECT_EQ(ring->sprite(), r.crosshair ? &circle : nullptr);
        EXPECT_EQ(dot->sprite(), r.crosshair ? &point : nullptr);
        EXPECT_TRUE(Global::awardDic.empty()) << "an award is used once";
        // Refused because the dictionary is now empty. The refill below tells the two reasons for
        // a refusal apart: there an award is present, but this component has already brought one,
        // and the entry is used up all the same.
        EXPECT_FALSE(award->CheckCurrAward(c, r.weapon));
        Global::awardDic = {{4, 5}};
        EXPECT_FALSE(award->CheckCurrAward(c, r.weapon)) << "one award a match";
        EXPECT_TRUE(Global::awardDic.empty());
        // The next row creates its objects under the same names, so this row's are destroyed at
        // once.
        engine::DestroyImmediate(root);
        engine::DestroyImmediate(crosshair);
    }
}

}  // namespace
