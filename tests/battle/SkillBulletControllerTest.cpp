// Skill bullets made from the bullet blueprints of content/: shields with their stages and refill, line and
// arc flights at the player, bursts, a bomb's splash and the hidden shots.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "battle/BattleHooks.h"
#include "battle/BattleRoomManager.h"
#include "battle/RoomMonsters.h"
#include "battle/SkillBulletController.h"
#include "battle/SkillBulletObj.h"
#include "battle/SkillController.h"
#include "battle/SkillObj.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"
#include "targets/TargetSources.h"

namespace {

using tarnix::data::SkillBulletData;
using Zt::Protobuf::ProTargetDataCfg;

// Writes bullet rows into the design tables, has a monster launch them through a skill, and checks
// the bullets that come out and the damage they do. Bullet and Skill fill the tables, a SkillObj
// turns them into controllers, and the target manager gives a bullet its body from the fixture's
// records. Frames are stepped where a bullet flies; its end is otherwise called directly. Hits on
// the player arrive as messages and sounds through a hook, and both are kept in lists. The room
// and target managers are shared by the whole program, so TearDown takes the fixture's parts out
// of them.
constexpr int kStoneTarget = 9001, kShieldTarget = 9002, kVictimTarget = 9003;

class Bullets : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // Tests move a target and expect a splash to find it with no frame in between, so physics
        // must follow transforms at once. The setting is global and TearDown turns it off again.
        engine::Physics::setAutoSyncTransforms(true);
        std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/design/stages.txtpb");
        std::stringstream s;
        s << in.rdbuf();
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(s.str(), &root));
        run.Reset();
        // The tables are built from root when asked for, so rows a test adds after SetUp count
        // too.
        run.design = [this] { return tarnix::DesignData::FromRoot(root); };
        BattleHooks::Get().playSound = [this](const std::string& n) { sounds.push_back(n); };
        // The victim shares the shield's body but has 20 life, so a splash leaves it alive and the
        // damage can be read from what remains.
        for (auto [id, res, life] : {std::tuple{kStoneTarget, "SkillBullet_Stone", 1},
                                     {kShieldTarget, "SkillBullet_Shield", 1},
                                     {kVictimTarget, "SkillBullet_Shield", 20}}) {
            ProTargetDataCfg r;
            r.ID = id;
            r.ResourceName = res;
            r.Life = life;
            r.Attrib = 2;
            records[id] = r;
        }
        TargetSources src;
        src.record = [this](int id) -> const ProTargetDataCfg* {
            // find is used so that an unknown id yields null; operator[] would add an empty record
            // and make every id valid. Map entries do not move, so the pointer stays good while
            // records are added.
            auto it = records.find(id);
            return it == records.end() ? nullptr : &it->second;
        };
        // targetRoot is still null here; the lambda reads the field when it is called, after the
        // object below has been made.
        src.targetRoot = [this] { return &targetRoot->transform(); };
        src.curRound = [] { return 1; };
        mgr = TargetManager(src);
        TargetManager::SetInstance(&mgr);
        targetRoot = engine::GameObject::Create("TargetGroup");
        monster.gameObject = engine::GameObject::Create("Monster");
        auto* hand = engine::GameObject::Create("Hand");
        hand->transform().SetParent(&monster.gameObject->transform(), false);
        hand->transform().setLocalPosition({0, 1, 0});
        monster.gameObject->transform().setPosition({0, 0, 30});
        monster.mTargetMgr = &mgr;
        monster.mRound = monster.mShootRound = 1;
        monster.BaseDamage = 7;
        // 101 makes shares fractional: 30 percent is 30.3, which shows the rounding in the shield
        // test.
        monster.MaxLife = 101;
        monster.setLife(101);
        hits = engine::Messenger::Listen("HIT_PLAYER", [this](int d, bool z) {
            playerHits.push_back({d, z});
        });
    }
    void TearDown() override {
        // The listener points at this fixture's list, so it is cut off before the rest is taken
        // down.
        hits = {};
        run.Reset();
        run.design = nullptr;
        // mgr is a member and dies with the fixture, so the shared pointer must not outlive it.
        TargetManager::SetInstance(nullptr);
        engine::Physics::setAutoSyncTransforms(false);
        engine::Application::Reset();
    }
    SkillBulletData& Bullet(int id, tarnix::data::BulletType type, int target) {
        // An existing row is reused: the fields below are set again and all others keep their
        // values.
        auto& b = (*root.mutable_skillbulletdatas())[id];
        b.set_id(id);
        b.set_bullettype(type);
        b.set_bullettargetid(target);
        b.set_bornattach("Hand");
        b.set_bulletspeed(10);
        return b;
    }
    // A skill of one bullet, as the monster launches it.
    std::shared_ptr<SkillObj> Skill(int bulletId, std::vector<float> defences = {}) {
        // Every call rewrites the same row 500, so the lists are cleared first or bullets would
        // pile up. A rate of 100 passes the base damage on unchanged.
        auto& k = (*root.mutable_skilldatas())[500];
        k.set_id(500);
        k.set_damagerate(100);
        k.clear_bullets();
        k.add_bullets(bulletId);
        k.clear_defencerate();
        for (float d : defences) k.add_defencerate(d);
        return std::make_shared<SkillObj>(monster, k, engine::Vector3{0, 0, 0});
    }
    SkillBulletController& Shot(int bulletId) {
        auto skill = Skill(bulletId);
        skill->CreateAttackBullet(monster);
        EXPECT_EQ(skill->bulletCtrlList.size(), 1u);
        // at throws when no bullet was made, so a failed launch does not read past the list.
        return *skill->bulletCtrlList.at(0);
    }

    BattleRoomManager& run = BattleRoomManager::Instance();
    tarnix::data::GamePredata root;
    std::map<int, ProTargetDataCfg> records;
    TargetManager mgr{TargetSources{}};
    engine::GameObject* targetRoot = nullptr;
    TargetObject monster;
    std::vector<std::string> sounds;
    std::vector<std::pair<int, bool>> playerHits;
    engine::Connection hits;
};

TEST_F(Bullets, ShieldShowsTheStageOfItsRemainingLifeAndIsRefilledByABeginSkill) {
    Bullet(1, tarnix::data::DefenceBullet, kShieldTarget).set_flytype(tarnix::data::StopMove);
    auto skill = Skill(1, {30, 30});
    skill->CreateDefenceBullets(monster);
    ASSERT_EQ(skill->bulletCtrlList.size(), 1u);
    SkillBulletController& shield = *skill->bulletCtrlList[0];
    ASSERT_TRUE(shield.targetObj);
    // Each rate is rounded up by itself: 30.3 becomes 31 twice, 62 in all, where rounding the sum
    // 60.6 would give 61.
    EXPECT_EQ(shield.BulletObj->bulletDefanceList, (std::vector<int>{31, 31}));
    EXPECT_EQ(shield.BulletObj->GetMaxDefence(), 62);
    EXPECT_FALSE(shield.BulletObj->CanMove());
    EXPECT_EQ(shield.transform().parent(), monster.gameObject->transform().Find("Hand"));
    ASSERT_EQ(shield.bulletStats.size(), 2u);
    // Stages empty from the first on: with 31 each, 62 to 32 still touches the first, 31 to 1 only
    // the second, and 0 shows neither.
    for (auto [life, stage0, stage1] : {std::tuple{62, true, false},
                                        {32, true, false},
                                        {31, false, true},
                                        {1, false, true},
                                        {0, false, false}}) {
        EXPECT_EQ(shield.hit(nullptr, nullptr, life), 0);
        EXPECT_EQ(shield.bulletStats[0]->activeSelf(), stage0) << life;
        EXPECT_EQ(shield.bulletStats[1]->activeSelf(), stage1) << life;
    }
    // Without a skill list of its own the refill reaches every shield of the wave.
    shield.targetObj->setLife(5);
    SkillController::RefillDefenceBullets(1);
    EXPECT_EQ(shield.targetObj->Life(), 62);
    EXPECT_TRUE(shield.bulletStats[0]->activeSelf());
    EXPECT_FALSE(shield.bulletStats[1]->activeSelf());
    EXPECT_TRUE(Skill(1)->bulletCtrlList.empty()) << "only the skill's own making creates shields";
}

TEST_F(Bullets, LineShotFliesAtThePlayerAndHurtsOnArrival) {
    // 0.5 s is 30 frames, so the bullet waits at frame 20 and flies at frame 40.
    Bullet(2, tarnix::data::NormalBullet, kStoneTarget).set_delaylaunchtime(0.5f);
    SkillBulletController& stone = Shot(2);
    EXPECT_FALSE(stone.targetObj->shown()) << "hidden until it flies";
    EXPECT_EQ(stone.transform().position(), (engine::Vector3{0, 1, 30}));
    stone.FlyBullet(11);
    engine::Application::StepFrames(20);
    EXPECT_FALSE(stone.mBulletUpdate) << "still waiting its launch delay";
    engine::Application::StepFrames(20);
    EXPECT_TRUE(stone.mBulletUpdate);
    EXPECT_TRUE(stone.targetObj->shown());
    EXPECT_LT(stone.transform().position().z, 30.0f);
    EXPECT_TRUE(playerHits.empty());
    // StepUntil gives up after 600 frames, so a bullet that never arrives fails the test and does
    // not hang it.
    ASSERT_TRUE(engine::Application::StepUntil([&] { return !playerHits.empty(); }, 600));
    // The damage is the 11 given to FlyBullet, not the monster's base of 7.
    EXPECT_EQ(playerHits, (std::vector<std::pair<int, bool>>{{11, false}}));
    EXPECT_TRUE(stone.mIsAutoDestroy);
    EXPECT_TRUE(stone.targetObj->IsDead);
    EXPECT_NEAR(stone.transform().position().z, 1.0f, 0.5f);
}

TEST_F(Bullets, StartBeyondThePlayerCountsAsArrivedAtOnce) {
    Bullet(3, tarnix::data::NormalBullet, kStoneTarget);
    SkillBulletController& stone = Shot(3);
    // The bullet starts at z 30, and a player at 40 lies on the far side of it, so the hit comes
    // within two frames and without a flight.
    stone.BulletObj->TargetPlayerPos = {0, 0, 40};
    stone.FlyBullet(4);
    engine::Application::StepFrames(2);
    EXPECT_EQ(playerHits, (std::vector<std::pair<int, bool>>{{4, false}}));
}

TEST_F(Bullets, ArcShotTakesDistanceOverSpeedAndPeaksNearItsOffset) {
    auto& b = Bullet(4, tarnix::data::NormalBullet, kStoneTarget);
    b.set_flytype(tarnix::data::Parabola);
    b.set_offsety(8);
    // With the hand at the monster's origin the flight is 20 long; at a speed of 10 it takes the 2
    // s checked below.
    monster.gameObject->transform().Find("Hand")->setLocalPosition({0, 0, 0});
    monster.gameObject->transform().setPosition({0, 0, 20});
    engine::Random::InitState(7);
    SkillBulletController& stone = Shot(4);
    stone.FlyBullet(3);
    engine::Application::StepFrames(1);
    EXPECT_FLOAT_EQ(stone.t, 2.0f);
    EXPECT_GE(stone.mMidPos.x, -5.0f);
    EXPECT_LE(stone.mMidPos.x, 4.0f);
    EXPECT_FLOAT_EQ(stone.mMidPos.z, 10.0f);
    const float launched = stone.start_time;
    float top = 0;
    ASSERT_TRUE(engine::Application::StepUntil(
        [&] {
            // The condition runs as the frames are stepped, which makes it the place to record the
            // highest point.
            top = std::max(top, stone.transform().position().y);
            return !playerHits.empty();
        },
        600));
    // It counts as arrived within 1 of the player, the last of its 20 units.
    EXPECT_GT(engine::Time::time() - launched, 1.85f);
    EXPECT_LE(engine::Time::time() - launched, 2.0f);
    EXPECT_NEAR(top, 4.0f, 0.1f) << "a quadratic arc reaches half its control point's height";
}

TEST_F(Bullets, EndsByKindAndHow) {
    using namespace tarnix::data;
    struct Case {
        DestroyEventType event;
        bool reachedPlayer;
        float seconds;
        bool bursts;
        bool sounds;
    };
    // HitBrokenAttackHide takes either of the other two ends: with the player reached it vanishes
    // after 0.1 s with the sound, otherwise it bursts and takes 2 s in silence.
    for (const Case k : {Case{Disappear, true, 0.1f, false, true}, Case{Broken, true, 2, true, false},
                         Case{HitBrokenAttackHide, true, 0.1f, false, true},
                         Case{HitBrokenAttackHide, false, 2, true, false}}) {
        auto& b = Bullet(5, NormalBullet, kStoneTarget);
        b.set_destroyevent(k.event);
        b.set_hitsound("crack");
        sounds.clear();
        SkillBulletController& stone = Shot(5);
        stone.mIsAutoDestroy = k.reachedPlayer;
        ASSERT_TRUE(stone.targetObj && stone.targetObj->targetCtrl());
        auto& parts = stone.targetObj->targetCtrl()->entities;
        ASSERT_FALSE(parts.empty());
        // Switched on first, so the later check shows that Dead turned them off.
        for (auto& e : parts) e.collider->setEnabled(true);
        EXPECT_FLOAT_EQ(stone.Dead(1, 0, 0), k.seconds) << k.event << k.reachedPlayer;
        for (auto& e : parts) EXPECT_FALSE(e.collider->enabled()) << "a spent bullet stops no shot";
        EXPECT_EQ(stone.mHasExploded, k.bursts) << k.event << k.reachedPlayer;
        EXPECT_EQ(!sounds.empty(), k.sounds) << k.event << k.reachedPlayer;
    }
    SkillBulletController bare;
    EXPECT_EQ(bare.Dead(1, 0, 0), 0) << "no bullet data";
}

TEST_F(Bullets, BurstFreesThePiecesOnce) {
    Bullet(6, tarnix::data::NormalBullet, kStoneTarget).set_destroyevent(tarnix::data::Broken);
    SkillBulletController& stone = Shot(6);
    ASSERT_EQ(stone.mOrigPositions.size(), 2u);
    stone.Explode({0, 0, 300});
    // The repeated call has to be ignored, or bursts would be 2.
    stone.Explode({0, 0, 300});
    EXPECT_EQ(stone.bursts, 1);
    EXPECT_FALSE(stone.partsOuterRoot->activeSelf());
    EXPECT_TRUE(stone.partsInnerRoot->activeSelf());
    // Freed pieces are no longer kinematic, so physics can carry them off.
    for (auto& [piece, orig] : stone.mOrigPositions)
        EXPECT_FALSE(piece->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(Bullets, BombShotDownSplashesItsShareOfTheBaseDamageAround) {
    auto& b = Bullet(7, tarnix::data::BoomBullet, kStoneTarget);
    b.set_spreaddamagerate(50);
    b.set_bulletparam(5);
    SkillBulletController& bomb = Shot(7);
    std::vector<std::shared_ptr<TargetObject>> around;
    for (float x : {3.0f, 6.0f}) {
        auto t = mgr.LoadTree(nullptr, records[kVictimTarget], nullptr, 1, "");
        t->Activate();
        t->gameObject->transform().setPosition(bomb.transform().position() + engine::Vector3{x, 0, 0});
        around.push_back(t);
    }
    // The 9 given here is the base, not the monster's 7: half of it is 4.5, whereas half of 7
    // would leave the near target at 16.
    bomb.Dead(1, 0, 9);
    EXPECT_EQ(around[0]->Life(), 15) << "4.5 rounds up to 5";
    EXPECT_EQ(around[1]->Life(), 20) << "outside the radius";
}

TEST_F(Bullets, HiddenShotsHurtAtOnceAndMakeNoObject) {
    auto& hidden = Bullet(8, tarnix::data::HideBullet, 0);
    hidden.set_bornattach("");
    auto skill = Skill(8);
    skill->CreateDefenceBullets(monster);
    EXPECT_TRUE(playerHits.empty()) << "a hidden hit comes only with the shot";
    skill->CreateAttackBullet(monster);
    EXPECT_TRUE(skill->bulletCtrlList.empty());
    EXPECT_EQ(playerHits, (std::vector<std::pair<int, bool>>{{7, false}}));
    // No row has the id 99, so the skill makes no bullet and no hit, and the count of hits stays
    // at 1.
    auto noRecord = Skill(99);
    noRecord->CreateAttackBullet(monster);
    EXPECT_TRUE(noRecord->bulletCtrlList.empty());
    EXPECT_EQ(playerHits.size(), 1u);
}

TEST_F(Bullets, SelfBlastHurtsTheTargetsAroundAndThePlayer) {
    auto& blast = Bullet(9, tarnix::data::HideBoomBullet, 0);
    blast.set_bornattach("");
    blast.set_hitsound("boss_blast");
    auto& row = (*root.mutable_monsterdatas())[77];
    row.set_boomattackparam(50);
    row.set_basedamage(3);
    row.set_boomradius(5);
    // This id leads to row 77, whose 50 percent, extra 3 and radius 5 shape the blast; the targets
    // at 4 and 8 lie either side of that radius.
    monster.DropTargetID = 77;
    std::vector<std::shared_ptr<TargetObject>> around;
    for (float x : {4.0f, 8.0f}) {
        auto t = mgr.LoadTree(nullptr, records[kVictimTarget], nullptr, 1, "");
        t->Activate();
        t->gameObject->transform().setPosition(monster.gameObject->transform().position() +
                                               engine::Vector3{x, 0, 0});
        around.push_back(t);
    }
    Skill(9)->CreateAttackBullet(monster);
    // 50 % of the shot's 7 and the record's 3 make 6.5, rounded up.
    EXPECT_EQ(around[0]->Life(), 13);
    EXPECT_EQ(around[1]->Life(), 20);
    EXPECT_EQ(playerHits, (std::vector<std::pair<int, bool>>{{7, false}}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"boss_blast"}));
}

TEST_F(Bullets, StandInBodiesOnlyForTheTargetIdsTheBulletTableNames) {
    Bullet(1, tarnix::data::NormalBullet, 801);
    Bullet(2, tarnix::data::DefenceBullet, 803);
    Bullet(3, tarnix::data::HideBullet, 0);
    // src is made once, yet each lookup below sees the design set for its case, so the tables are
    // asked for at lookup time.
    const TargetSources src = RoomMonsters::WithSkillBullets(mgr.sources);
    auto withRows = run.design;
    enum Design { Rows, Empty, None };
    // The array is indexed by the Design values, so both must keep the same order.
    const std::function<std::shared_ptr<tarnix::DesignData>()> designs[] = {
        withRows, [] { return tarnix::DesignData::Default(); }, [] { return nullptr; }};
    const struct {
        const char* name;
        int id;
        Design design;
        const char* body;  // null: no record
    } cases[] = {
        {"a listed shot", 801, Rows, "SkillBullet_Stone"},
        {"the listed shield", 803, Rows, "SkillBullet_Shield"},
        {"an unlisted id", 802, Rows, nullptr},
        {"a carrier's bomb, unlisted", 401, Rows, nullptr},
        {"the hidden bullets' 0", 0, Rows, nullptr},
        {"a row of the target table", kVictimTarget, Rows, "SkillBullet_Shield"},
        {"listed, but the tables are empty", 801, Empty, nullptr},
        {"listed, but no design data", 801, None, nullptr},
        {"a table row without design data", kVictimTarget, None, "SkillBullet_Shield"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run.design = designs[c.design];
        ASSERT_EQ(run.Design() == nullptr, c.design == None);
        const ProTargetDataCfg* r = src.record(c.id);
        if (!c.body) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->ID, c.id);
        EXPECT_EQ(r->ResourceName.value_or(""), c.body);
        // The row from the target table keeps its own life of 20; records derived from a bullet
        // row have 1.
        if (c.id != kVictimTarget) {
            EXPECT_EQ(r->Life, 1);
        }
    }
    // Through the manager: the listed shot is made, an unlisted id is not.
    run.design = withRows;
    // Assigning in place keeps the address, so the shared instance and the monster's pointer use
    // the new sources.
    mgr = TargetManager(src);
    SkillBulletController& shot = Shot(1);
    ASSERT_TRUE(shot.targetObj);
    EXPECT_EQ(shot.targetObj->m_targetData.ID, 801);
    EXPECT_FALSE(monster.CreateAttackBullet(802, monster.gameObject->transform().Find("Hand")));
}

}  // namespace
