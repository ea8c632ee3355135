// Explosive battle objects built from the barrel blueprint of content/: nothing on a hit, the pieces thrown
// once, and the blast's ground rectangle and damage against the other living targets of the wave.
#include <gtest/gtest.h>

#include <map>

#include "battle/BattleComponentTypes.h"
#include "battle/BoomController.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameHooks.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"
#include "targets/TargetSources.h"

namespace {

using Zt::Protobuf::ProTargetDataCfg;
// The barrel's id is the key of both its target record and its MonsterData row. The grunt has a
// record only, so its row lookup gives null.
constexpr int kBarrel = 7001, kGrunt = 2001;

// Fixture for the explosives. The manager reads the two maps through the lookups below, so a test
// changes the data by editing `records` or `monsters`. Make places targets from these records,
// Shot makes the shot data, and Boom reaches the barrel's controller.
class Explosive : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // Lets a position set by Make count for the physics straight away, with no step in
        // between. The switch is global, so TearDown puts it back.
        engine::Physics::setAutoSyncTransforms(true);
        for (auto [id, res, life] : {std::tuple{kBarrel, "Boom_Barrel", 1}, {kGrunt, "Monster_Grunt", 60}}) {
            ProTargetDataCfg r;
            r.ID = id;
            r.ResourceName = res;
            r.Life = life;
            r.Attrib = 2;
            r.Scale = 1;
            records[id] = r;
        }
        tarnix::data::MonsterData row;
        row.set_id(kBarrel);
        // 150 percent with a base of 0: a shot of 5 gives 7.5, rounded up to 8, the damage that
        // the tests below expect.
        row.set_boomattackparam(150);
        row.set_basedamage(0);
        row.set_boomradius(2);
        monsters[kBarrel] = row;
        TargetSources s;
        // Returns a pointer into the map, or null for an unknown id. Entries of a std::map stay in
        // place when others are added, so the pointer holds until its own entry is erased.
        s.record = [this](int id) -> const ProTargetDataCfg* {
            auto it = records.find(id);
            return it == records.end() ? nullptr : &it->second;
        };
        s.monster = [this](int id) -> const tarnix::data::MonsterData* {
            auto it = monsters.find(id);
            return it == monsters.end() ? nullptr : &it->second;
        };
        // Reads `root` when called, so it may be installed before the object is created two lines
        // below.
        s.targetRoot = [this] { return &root->transform(); };
        s.curRound = [] { return 1; };
        root = engine::GameObject::Create("TargetGroup");
        mgr = TargetManager(s);
        TargetManager::SetInstance(&mgr);
        // The dodge and critical draws (percentages) come out at 50.
        auto& random = GameHooks::Get().random;
        // Keeps the generator that was installed and answers only the 0 to 100 draws itself; every
        // other range still goes to the old one.
        random.real = [engineDraw = random.real](float min, float max) {
            return min == 0 && max == 100 ? 50.0f : engineDraw(min, max);
        };
    }
    void TearDown() override {
        TargetManager::SetInstance(nullptr);
        engine::Physics::setAutoSyncTransforms(false);
        engine::Application::Reset();
    }

    std::shared_ptr<TargetObject> Make(int id, engine::Vector3 at, int round = 1) {
        // An id without a record throws from at() instead of building a target with empty data.
        auto t = mgr.LoadTree(nullptr, records.at(id), nullptr, round, "");
        // Placed before it is activated, so the target is never active at another spot.
        t->gameObject->transform().setPosition(at);
        t->Activate();
        return t;
    }
    static std::shared_ptr<ShootData> Shot(int baseDamage, int round = 1) {
        auto d = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, round);
        // Both damage values are the same, so a test's expected blast does not depend on which of
        // them is read.
        d->hitDamage = d->baseDamage = baseDamage;
        d->hitAccuracy = 100;
        return d;
    }
    // Null if the target is played by some other kind of controller; the hit test asserts on this
    // first.
    BoomController* Boom(TargetObject& t) { return dynamic_cast<BoomController*>(t.animPlayer()); }

    std::map<int, ProTargetDataCfg> records;
    std::map<int, tarnix::data::MonsterData> monsters;
    engine::GameObject* root = nullptr;
    TargetManager mgr;
};

TEST(ExplosiveArea, RadiusTwoSpansTwoEachWayAcrossAndFromBehindToAhead) {
    // With the centre at (10, 10) and radius 2 the rectangle runs from 8 to 12 in x, but from 7.9
    // to 13.9 in z: it reaches further ahead than behind.
    auto c = BoomController::BlastArea({10, 0, 10}, 2);
    // Start values beyond any corner, so the first one replaces all four.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (auto p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    }
    EXPECT_FLOAT_EQ(minX, 8);
    EXPECT_FLOAT_EQ(maxX, 12);
    EXPECT_NEAR(minZ, 10 - 2.1f, 1e-5f);
    EXPECT_NEAR(maxZ, 10 + 3.9f, 1e-5f);
}

TEST(ExplosiveArea, DamageIsAPercentOfTheShotPlusTheRowsBaseRoundedUp) {
    struct Case {
        float param;
        int base;
        int shot;
        int expected;
    } cases[] = {{150, 0, 5, 8}, {100, 3, 5, 8}, {50, 0, 3, 2}, {0, 4, 9, 4}};
    // Worked through: 150% of 5 is 7.5, so 8; 100% of 5 plus 3 is 8; 50% of 3 is 1.5, so 2; 0% of
    // 9 plus 4 is 4. Rounding to nearest would give the same results here, so keep in mind that
    // the rule is to round up.
    for (auto c : cases) {
        tarnix::data::MonsterData row;
        row.set_boomattackparam(c.param);
        row.set_basedamage(c.base);
        EXPECT_EQ(BoomController::BlastDamage(row, static_cast<float>(c.shot)), c.expected)
            << c.param << "% of " << c.shot << " + " << c.base;
    }
}

TEST_F(Explosive, AHitThatDoesNotKillChangesNothing) {
    // Changed before Make, which builds the target from this record.
    records[kBarrel].Life = 3;
    auto barrel = Make(kBarrel, {0, 0, 10});
    BoomController* boom = Boom(*barrel);
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->hit(nullptr, Shot(1).get(), 2), 0);
    EXPECT_FALSE(boom->mHasExploded);
    // The two roots show the state of the barrel: outer is the whole model, inner the pieces. They
    // are swapped only by a death.
    EXPECT_TRUE(boom->partsOuterRoot->activeSelf());
    EXPECT_FALSE(boom->partsInnerRoot->activeSelf());
}

TEST_F(Explosive, DeathDamagesTheWaveInsideTheRectangleOnly) {
    auto barrel = Make(kBarrel, {10, 0, 10});
    barrel->BoomRadius = 2;
    // One target per row. The barrel stands at (10, 0, 10), so x from 8 to 12 and z from 7.9 to
    // 13.9 is the area hit.
    struct Victim {
        engine::Vector3 at;
        int round;
        bool hurt;
    } victims[] = {
        {{11.9f, 0, 13.3f}, 1, true},  // near the far corner (centre is 0.5 above the model)
        {{8.2f, 0, 8.1f}, 1, true},    // near the back corner
        {{12.3f, 0, 10}, 1, false},    // past x + 2
        {{10, 0, 14.5f}, 1, false},    // past 3.9 ahead
        {{10, 0, 7.2f}, 1, false},     // past 2.1 behind
        {{10, 0, 11}, 2, false},       // inside, but another wave
    };
    std::vector<std::shared_ptr<TargetObject>> made;
    // Made in the order of `victims`, so the same index finds a target and its expectation.
    for (auto& v : victims) made.push_back(Make(kGrunt, v.at, v.round));
    auto d = Shot(5);
    auto r = ShootResult::GetData(barrel->ID(), {}, {}, 0, 0, 10, nullptr, 5, false);
    d->listResults.push_back(r);
    // The barrel has one point of life, so this shot kills it, and the blast runs inside the call.
    // No frame is needed before the victims are checked.
    barrel->MultiOnCollider(*d, *r, 0);
    ASSERT_TRUE(barrel->IsDead);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->Life(), victims[i].hurt ? 60 - 8 : 60) << "victim " << i;
}

TEST_F(Explosive, PiecesFlyOnceWhileEveryDeathBlastsAgain) {
    auto barrel = Make(kBarrel, {0, 0, 0});
    barrel->BoomRadius = 2;
    auto grunt = Make(kGrunt, {0, 0, 1});
    BoomController* boom = Boom(*barrel);
    // Makes sure that the loops over the pieces below have something to check.
    ASSERT_EQ(boom->mOrigPositions.size(), 2u);
    int tipped = 0;
    boom->blastTipExplode = [&] { ++tipped; };

    // Even without shot data the barrel breaks open and the pieces fly; only the damage to others
    // is left out.
    EXPECT_EQ(boom->death(nullptr, nullptr), 2) << "the model hides two seconds later";
    EXPECT_EQ(grunt->Life(), 60) << "no shot data, no area damage";
    EXPECT_TRUE(boom->mHasExploded);
    EXPECT_FALSE(boom->partsOuterRoot->activeSelf());
    EXPECT_TRUE(boom->partsInnerRoot->activeSelf());
    for (auto& [piece, pos] : boom->mOrigPositions) {
        auto* body = piece->gameObject().GetComponent<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(piece->gameObject().GetComponent<engine::Collider>()->enabled());
        // Set back by hand so that a second throw would show: it would make the body non-kinematic
        // again.
        body->setIsKinematic(true);
    }
    // 150% of 5 rounded up takes 8 from the grunt, 60 - 8 = 52, although mHasExploded is already
    // set.
    boom->death(nullptr, Shot(5).get());
    EXPECT_EQ(grunt->Life(), 52) << "the second death blasts again";
    for (auto& [piece, pos] : boom->mOrigPositions)
        EXPECT_TRUE(piece->gameObject().GetComponent<engine::Rigidbody>()->isKinematic())
            << "the pieces were thrown once";
    // One call for each death so far, the one without shot data included.
    EXPECT_EQ(tipped, 2);

    // The lookup now gives null for the barrel, so the damage has no row to be computed from and
    // the grunt stays at 52.
    monsters.clear();
    boom->death(nullptr, Shot(5).get());
    EXPECT_EQ(grunt->Life(), 52) << "a missing row deals no area damage";
}

}  // namespace
