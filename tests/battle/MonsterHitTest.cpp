// Battle monsters and zombies shot through their targets: the hit and death decisions of a monster (the bomb
// in its hand, boxes, drops, head shots), a zombie's limbs, and the feedback each gives the match.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "battle/BaseBuff.h"
#include "battle/BattleComponentTypes.h"
#include "battle/BattleRoomManager.h"
#include "battle/BeAttackController.h"
#include "battle/BuffAttachManager.h"
#include "battle/BuffManager.h"
#include "battle/ColliderInfo.h"
#include "battle/DropGroupManager.h"
#include "battle/EnemyController.h"
#include "battle/HornetController.h"
#include "battle/IFightTexts.h"
#include "battle/IMonsterHpBar.h"
#include "battle/InvincibleBuff.h"
#include "battle/ItemTips.h"
#include "battle/MonsterHits.h"
#include "battle/PracticeShootView.h"
#include "battle/SkillController.h"
#include "battle/SkillObj.h"
#include "battle/ZombieBeAttackContrl.h"
#include "data/DesignData.h"
#include "data/PlayerProxy.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameHooks.h"
#include "match/ShootMediator.h"
#include "screens/AutoRotation.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"
#include "targets/TargetSources.h"

namespace {

// Counts the head shot calls in place of the view's own reaction, so a test can compare the number
// before and after a shot.
class BattleView : public PracticeShootView {
  public:
    int headShots = 0;
    void OnHeadShot() override { ++headShots; }
};

// Records each damage text asked for. Both lists grow in the same call, so equal indexes belong to
// the same text; a missing shot result is stored as -1.
struct FightTexts : engine::Component, IFightTexts {
    std::vector<int> damages;
    std::vector<TargetObject*> over;
    void CreatFloatText(ShootResult* r, ShootData*, TargetObject* t) override {
        damages.push_back(r ? r->hitDamage : -1);
        over.push_back(t);
    }
};

// Stands where a monster's HP bar would be and records the calls. OnAttacked receives the life
// that is left, not the damage: a shot of 10 on a life of 100 is recorded as 90.
struct HpBar : engine::Component, IMonsterHpBar {
    std::vector<int> lives;
    int deaths = 0;
    void OnAttacked(int life) override { lives.push_back(life); }
    void OnDie() override { ++deaths; }
};

// Runs shots through real monster bodies, the target manager and the match mediator, and records
// what comes out: texts, bar calls, head shots, buffs and match checks. The callbacks given to the
// run and the manager capture the fixture, so TearDown must take both singletons off it.
class MonsterHitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        for (const char* file : {"stages", "monsters", "items"}) {
            std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/design/" + file + ".txtpb");
            std::stringstream s;
            s << in.rdbuf();
            ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(s.str(), &root)) << file;
        }
        // Drops known in advance: each group gives one item.
        auto only = [this](int group, int item) {
            // Items and rates are separate lists that belong together by position, so both are
            // emptied before the single pair is added.
            auto& g = (*root.mutable_dropgroupdatas())[group];
            g.clear_dropitemids();
            g.clear_dropitemrates();
            g.add_dropitemids(item);
            g.add_dropitemrates(100);
            g.set_dropmaxnumber(100);
        };
        run.Reset();
        run.design = [this] { return tarnix::DesignData::FromRoot(root); };
        // This first start serves to find out which drop group the stage gives to plain enemies.
        // The group can be pinned only once its number is known, so the run is then reset and
        // started again on the edited rows.
        ASSERT_TRUE(run.RandomRoomInfos(1));
        byTypeGroup = run.GetDropIdByType(tarnix::data::Enemy);
        only(2, 3);            // 102: a gold pouch
        only(byTypeGroup, 2);  // 101 by its type: 20 % of the player's life
        only(5, 1);            // the box: a medkit
        (*root.mutable_monsterdatas())[201].set_interruptanim(1);
        run.Reset();  // the run keeps the design data it started with
        ASSERT_TRUE(run.RandomRoomInfos(1));
        DropGroupManager::Instance().ClearCurData();

        TargetSources src;
        // Answers with a record for the listed ids and null for any other. Every record gets a
        // life of 100, whatever its design row says, and the damage figures in the tests build on
        // that. The records sit in a std::map, whose elements keep their addresses when more are
        // added, so pointers handed out earlier stay valid.
        src.record = [this](int id) -> const TargetManager::Record* {
            static const std::map<int, const char*> bodies = {
                {101, "Monster_Grunt"}, {102, "Monster_Brute"}, {103, "Zombie_Walker"},
                {201, "Monster_Boss"},  {202, "Zombie_Boss"},   {401, "Monster_Grunt"},
                {501, "Monster_Grunt"}, {601, "Monster_Grunt"}, {605, "Crate_Stack"}};
            auto body = bodies.find(id);
            if (body == bodies.end()) return nullptr;
            auto& r = records[id];
            r.ID = id;
            r.ResourceName = body->second;
            r.Life = 100;
            r.Scale = 1;
            return &r;
        };
        src.monster = [this](int id) -> const tarnix::data::MonsterData* {
            auto it = root.monsterdatas().find(id);
            return it == root.monsterdatas().end() ? nullptr : &it->second;
        };
        src.curRound = [] { return 0; };
        mgr = TargetManager(src);
        TargetManager::SetInstance(&mgr);
        // No dodges, no critical hits: their percentage draws come out at 100.
        auto& random = GameHooks::Get().random;
        // The previous generator is copied into the lambda before it is replaced, so draws over
        // other ranges still reach it instead of calling this function again. A draw from 0 to 100
        // always gives 100.
        random.real = [engineDraw = random.real](float min, float max) {
            return min == 0 && max == 100 ? 100.0f : engineDraw(min, max);
        };

        auto* viewObject = engine::GameObject::Create("BattleView");
        view = viewObject->AddComponent<BattleView>();
        texts = viewObject->AddComponent<FightTexts>();
        auto* canvasObject = engine::GameObject::Create("Canvas", &viewObject->transform());
        canvasObject->AddComponent<engine::Canvas>();
        player->gameType = GameType::ActualCombat;
        player->MaxHp = 11;
        // The mediator is built last, from the view, player and proxy prepared before it. It takes
        // the player by shared pointer, so the tests read the kill count from the same PlayerInfo.
        mediator =
            std::make_unique<ShootMediator>(ShootMediator::NAME, viewObject, view, player,
                                            Zt::Protobuf::ProChallengeData{}, tarnix::data::Level{}, &proxy);
        listens += engine::Messenger::Listen("CHECK_MATCHEND", [this] { ++matchChecks; });
        listens += engine::Messenger::Listen("ADD_PLAYER_BUFF", [this](int id) { buffs.push_back(id); });
    }
    // The listeners go first, so nothing is counted during the clean-up, then the mediator, and
    // then the two singletons let go of the fixture before the engine itself is reset.
    void TearDown() override {
        listens = {};
        mediator.reset();
        TargetManager::SetInstance(nullptr);
        run.Reset();
        run.design = nullptr;
        engine::Application::Reset();
    }

    // Loads, places and activates a target, then initializes its skill and walk controllers if the
    // body has them. The recording bar is added before the frame in which the hit handlers start.
    // The returned reference stays usable after the local pointer is gone because the manager
    // keeps the target in its list.
    TargetObject& Monster(int id, engine::Vector3 at = {}) {
        auto t = mgr.LoadTree(nullptr, *mgr.sources.record(id), nullptr, 0, "");
        EXPECT_TRUE(t) << id;
        t->gameObject->transform().setPosition(at);
        t->Activate();
        if (auto* skills = t->gameObject->GetComponent<SkillController>()) skills->Init(t.get());
        if (auto* walk = t->gameObject->GetComponent<EnemyController>()) walk->Init(t.get(), 0);
        bars[t.get()] = t->gameObject->AddComponent<HpBar>();
        engine::Application::StepFrames(1);  // the hit handlers start
        return *t;
    }
    // One shot of `damage` on the named collider of the target, with the collider's score.
    void Shoot(TargetObject& t, const std::string& part, int damage) {
        // A failed ASSERT leaves this helper but not the calling test, so after a wrong part name
        // the test goes on without the shot.
        engine::Transform* node = t.gameObject->transform().Find(part);
        ASSERT_TRUE(node) << part;
        auto* collider = node->gameObject().GetComponent<engine::Collider>();
        ShootData data;
        data.round = 0;
        data.hitDamage = data.baseDamage = damage;
        data.hitAccuracy = 100;
        ShootResult result;
        result.hitCollider = collider;
        // The score is looked up in the target's own entities, so a shot at the head or the body
        // carries the score set up for that collider. It is struck at the node's position, not on
        // the collider's surface.
        for (const auto& e : t.targetCtrl()->entities)
            if (e.collider.get() == collider) result.hitScore = e.score;
        result.hitDamage = damage;
        result.hitRealPos = node->position();
        t.MultiOnCollider(data, result, 0);
    }

    BattleRoomManager& run = BattleRoomManager::Instance();
    // Tests may add or change rows here, but a run already started keeps the old data: it has to
    // be reset and started again to see them.
    tarnix::data::GamePredata root;
    int byTypeGroup = 0;
    std::map<int, TargetManager::Record> records;
    TargetManager mgr;
    BattleView* view = nullptr;
    FightTexts* texts = nullptr;
    std::map<TargetObject*, HpBar*> bars;
    Zt::Data::PlayerProxy proxy;
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    std::unique_ptr<ShootMediator> mediator;
    engine::Connections listens;
    int matchChecks = 0;
    std::vector<int> buffs;
};

TEST_F(MonsterHitsTest, AShotOnTheCarriedBombKillsTheCarrierAndHurtsTheMonstersAround) {
    // The neighbours stand 2 and 6 units from the carrier, one inside and one outside the reach of
    // the blast.
    TargetObject& brute = Monster(102, {0, 0, 10});
    TargetObject& near = Monster(101, {2, 0, 10});
    TargetObject& far = Monster(101, {6, 0, 10});
    Shoot(brute, "bomb", 10);
    EXPECT_TRUE(brute.IsDead) << "killed outright by its own bomb";
    // ceil(50 % of a shot of 10, plus the bomb's 20)
    EXPECT_EQ(near.Life(), 100 - 25);
    EXPECT_EQ(far.Life(), 100);
    EXPECT_TRUE(bars[&brute]->lives.empty()) << "no HP-bar change for the bomb's hit";
    EXPECT_EQ(bars[&brute]->deaths, 1);
    EXPECT_EQ(view->headShots, 0);
    EXPECT_EQ(texts->over, std::vector<TargetObject*>{&near})
        << "the carrier shows no text, its neighbour does";
    EXPECT_EQ(player->kill, 1);
    EXPECT_EQ(matchChecks, 1);
    EXPECT_EQ(buffs, std::vector<int>{3}) << "it still drops its item";
    EXPECT_EQ(mgr.targets.size(), 3u) << "but leaves no bomb target";
}

TEST_F(MonsterHitsTest, AKillingShotOnTheBombSetsItOffWithoutDropsOrHeadShot) {
    TargetObject& brute = Monster(102, {0, 0, 10});
    TargetObject& near = Monster(101, {1, 0, 10});
    // With 5 life left, the shot of 10 kills by its own damage, unlike the test above, where the
    // carrier had life to spare and the bomb finished it. The blast is the same, 25 off the
    // neighbour, but here no item is given.
    brute.setLife(5);
    Shoot(brute, "bomb", 10);
    EXPECT_TRUE(brute.IsDead);
    EXPECT_EQ(near.Life(), 75);
    EXPECT_TRUE(buffs.empty());
    EXPECT_EQ(mgr.targets.size(), 2u);
    EXPECT_EQ(view->headShots, 0);
    EXPECT_EQ(texts->over, std::vector<TargetObject*>{&near});
    EXPECT_EQ(player->kill, 1);
    EXPECT_EQ(matchChecks, 1);
}

TEST_F(MonsterHitsTest, KillingShotsGiveFeedbackDropsAndTheBombTargetByWhereTheyHit) {
    struct Case {
        int monster;
        const char* part;
        int headShots;
        int item;
        std::size_t bombTargets;
    };
    // A killing head shot does 150 %: 67 × 1.5 rounds up to 101.
    const Case cases[] = {{101, "head", 1, 2, 0}, {101, "body", 0, 2, 0}, {102, "body", 0, 3, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.part) + " of " + std::to_string(k.monster));
        const int before = view->headShots;
        buffs.clear();
        texts->damages.clear();
        TargetObject& m = Monster(k.monster);
        // Counted after the monster is loaded, so the difference taken below is what the shot
        // alone added.
        const std::size_t made = mgr.targets.size();
        // 67 is less than the 100 life, so the head case dies through the 150 % rule alone; the
        // body cases get the full 100.
        Shoot(m, k.part, k.part == std::string("head") ? 67 : 100);
        ASSERT_TRUE(m.IsDead);
        EXPECT_EQ(view->headShots - before, k.headShots);
        EXPECT_EQ(texts->damages.size(), 1u);
        EXPECT_EQ(buffs, std::vector<int>{k.item}) << "the own group, or the stage's for the type with -1";
        EXPECT_EQ(mgr.targets.size() - made, k.bombTargets);
    }
    EXPECT_EQ(player->kill, 3);
    EXPECT_EQ(matchChecks, 3);
}

TEST_F(MonsterHitsTest, ADeadMonsterTakesNoMoreShotsWhileItsBodyStaysForItsDeath) {
    // The state expected of a dead monster: its object is still active, but all its colliders are
    // off, so no shot can find it.
    auto shut = [&](TargetObject& m) {
        ASSERT_TRUE(m.IsDead);
        EXPECT_TRUE(m.gameObject->activeSelf()) << "the death plays on";
        for (auto& e : m.targetCtrl()->entities) EXPECT_FALSE(e.collider->enabled()) << e.collider->name();
    };
    const std::pair<int, const char*> kills[] = {{101, "head"}, {101, "body"}, {102, "bomb"}};
    for (const auto& [id, part] : kills) {
        SCOPED_TRACE(std::string(part) + " of " + std::to_string(id));
        TargetObject& m = Monster(id, {0, 0, 10});
        TargetObject& near = Monster(101, {1, 0, 10});
        // The life is written straight to the field, so the neighbour has 1 point left. In the
        // first two cases nothing touches it and it must stay alive; in the bomb case it has to
        // die along with the carrier.
        near.m_life = 1;  // the carrier's bomb finishes it
        Shoot(m, part, 1000);
        shut(m);
        if (std::string(part) == "bomb") shut(near);
        // Aiming the next shot lets the round's targets take hits again, not the dead.
        mgr.roundCollision(0, true);
        shut(m);
        // Holds for both outcomes: a living neighbour must have its colliders on after the round
        // is opened again, a dead one must keep them off.
        for (auto& e : near.targetCtrl()->entities) EXPECT_EQ(e.collider->enabled(), !near.IsDead);
    }
}

TEST_F(MonsterHitsTest, ADroppedHpPercentShowsItsShareOfThePlayersLifeRoundedUp) {
    TargetObject& m = Monster(101);
    // Monster 101 draws from the group for its type, which SetUp pinned to item 2. Of the player's
    // 11 life, 20 % is 2.2, shown as 3.
    Shoot(m, "body", 200);
    auto* tip = engine::FindObjectOfType<ItemTips>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->type, ItemTips::TipsType::Heart);
    EXPECT_EQ(tip->currencyVaule->text(), "3") << "20 % of 11";
}

// A drop with a pick-up model spins where the monster fell and gives its buff only when it has flown to the
// player: after its time, or at once when the match collects the drops (the walk out of a room).
TEST_F(MonsterHitsTest, ADropWithAModelFliesToThePlayerBeforeItGivesItsBuff) {
    for (bool collected : {false, true}) {
        SCOPED_TRACE(collected ? "collected" : "by time");
        buffs.clear();
        TargetObject& m = Monster(101, {0, 0, 10});
        // The drop is asked for directly, so neither a death nor a drop group decides the item: 6
        // is the one with a model.
        m.gameObject->GetComponent<BeAttackController>()->DisplayDropItem(6);
        auto* flyer = engine::FindObjectOfType<screens::AutoRotation>();
        ASSERT_TRUE(flyer) << "the red dot's pick-up model";
        EXPECT_EQ(flyer->transform().position(), (engine::Vector3{0, 0, 10}));
        EXPECT_EQ(mgr.dropItems.size(), 1u);
        engine::Application::StepFrames(60);
        EXPECT_TRUE(buffs.empty()) << "still spinning";
        if (collected) mgr.PickUpItem();
        // Once collected, the drop arrives within 61 frames. Left alone it gets 300 more frames,
        // 360 in all, to finish its spin and its flight.
        engine::Application::StepFrames(collected ? 61 : 300);
        EXPECT_EQ(buffs, std::vector<int>{6});
        // After the buff both the model and its entry in the drop list must be gone; the second
        // pass also counts on starting with an empty list.
        EXPECT_FALSE(engine::FindObjectOfType<screens::AutoRotation>());
        EXPECT_TRUE(mgr.dropItems.empty());
    }
}

TEST_F(MonsterHitsTest, ABoxBreaksIntoItsDropWithoutAKill) {
    TargetObject& box = Monster(501);
    Shoot(box, "body", 200);
    EXPECT_TRUE(box.IsDead);
    // Item 1 comes from the box's own group 5. A broken box gives its drop but neither raises the
    // kill count nor asks for a check of the match end.
    EXPECT_EQ(buffs, std::vector<int>{1});
    EXPECT_EQ(player->kill, 0);
    EXPECT_EQ(matchChecks, 0);
}

TEST_F(MonsterHitsTest, AHornetMonsterLetsOutItsSwarmWithTheKillingShot) {
    TargetObject& hive = Monster(601, {0, 0, 12});
    Shoot(hive, "body", 150);
    ASSERT_TRUE(hive.IsDead);
    auto* swarm = engine::FindObjectOfType<HornetController>();
    ASSERT_TRUE(swarm);
    // The swarm is tied to the monster that let it out and takes over the damage of the killing
    // shot, the buff id of the monster's row and the place where it died.
    EXPECT_EQ(swarm->mEmitter, &hive);
    EXPECT_EQ(swarm->mPlayerAttack, 150);
    EXPECT_EQ(swarm->mBuffID, root.monsterdatas().at(601).trigerbuffid());
    EXPECT_EQ(swarm->transform().position(), (engine::Vector3{0, 0, 12}));
    EXPECT_EQ(player->kill, 0) << "not a kill of the room";
}

// A damage-over-time tick is a sure hit in the match's current wave, through the carrier's own hit rules: a
// monster it kills has died in that wave, whichever wave it came with.
TEST_F(MonsterHitsTest, ADamageOverTimeKillFallsInTheMatchsCurrentWave) {
    auto& poison = (*root.mutable_skillbuffdatas())[70];
    poison.set_id(70);
    poison.set_bufftype(tarnix::data::Poison);
    poison.set_firstdamage(1000);
    poison.set_damagecount(1);
    poison.set_damageinterval(1);
    // The running room began before buff 70 was added, so it is started again to take the row in.
    run.Reset();
    ASSERT_TRUE(run.RandomRoomInfos(1));
    // SetUp's source answers 0. With 2 the recorded wave can be told apart from that default.
    mgr.sources.curRound = [] { return 2; };
    TargetObject& m = Monster(101);
    auto* carried = m.gameObject->GetComponentInChildren<BuffManager>();
    ASSERT_TRUE(carried);
    carried->Init(&m);  // as the room's cast does
    // No frame is stepped between adding the buff and the checks: the first tick of 1000 lands
    // inside AddBuff and is more than the 100 life.
    ASSERT_TRUE(carried->AddBuff(70, 0));
    EXPECT_TRUE(m.IsDead);
    EXPECT_EQ(m.mShootRound, 2);
}

TEST_F(MonsterHitsTest, HitsPauseEnemiesOnlyAndRefreshTheBarUnlessTheMonsterCannotBeHurt) {
    TargetObject& enemy = Monster(102, {0, 0, 10});
    TargetObject& boss = Monster(201, {0, 0, 30});
    Shoot(enemy, "body", 10);
    Shoot(boss, "body", 10);
    EXPECT_TRUE(enemy.gameObject->GetComponent<EnemyController>()->mIsPause);
    // SetUp sets interruptanim on the row of monster 201, so the boss is spared the pause although
    // its row carries the flag.
    EXPECT_FALSE(boss.gameObject->GetComponent<EnemyController>()->mIsPause) << "a boss is not interrupted";
    EXPECT_EQ(bars[&enemy]->lives, std::vector<int>{90});
    EXPECT_EQ(bars[&boss]->lives, std::vector<int>{90});
    EXPECT_EQ(texts->damages, (std::vector<int>{10, 10}));

    // Without skills there is nothing to say the monster can be hurt: no bar, no text.
    engine::Destroy(enemy.gameObject->GetComponent<SkillController>());
    Shoot(enemy, "body", 10);
    // The counts are still those from before this shot: one bar change for the enemy, and two
    // texts, one for each monster.
    EXPECT_EQ(bars[&enemy]->lives.size(), 1u);
    EXPECT_EQ(texts->damages.size(), 2u);
}

TEST_F(MonsterHitsTest, AShotKnocksTheLooseCrateOffTheStackAndItBreaksOnWhatItStrikes) {
    TargetObject& stack = Monster(605, {0, 0, 10});
    // The reference turns false once the object is destroyed, which is how the break is detected
    // below; a plain pointer would be left dangling.
    engine::Ref<engine::GameObject> top(&stack.gameObject->transform().Find("crate_top")->gameObject());
    engine::Application::StepFrames(30);
    ASSERT_TRUE(top) << "left alone, the top crate stays on the stack";

    // A shot from the player's side hits the front face of the top crate.
    ShootData data;
    data.hitDamage = data.baseDamage = 10;
    data.hitAccuracy = 100;
    ShootResult result;
    result.hitCollider = top->GetComponent<engine::Collider>();
    result.hitScore = 10;
    // The shot is put together by hand because the helper strikes the node's centre. Here the
    // point lies 0.5 towards the player, on the front face, so the push goes away from the player.
    result.hitRealPos = top->transform().position() - engine::Vector3{0, 0, 0.5f};
    stack.MultiOnCollider(data, result, 0);
    EXPECT_EQ(stack.Life(), 100) << "the stack takes no damage";
    EXPECT_FALSE(stack.IsDead);
    auto* body = top->GetComponent<engine::Rigidbody>();
    // The crate is held as a kinematic body until it is hit. The shot hands it over to the physics
    // at once, before any frame is stepped.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    engine::Application::StepFrames(10);
    EXPECT_FALSE(top) << "pushed off fast, the crate broke on the crate below";
    engine::GameObject* planks = engine::GameObject::Find("broken(Clone)");
    ASSERT_NE(planks, nullptr) << "its planks are left in view";
    EXPECT_EQ(planks->transform().childCount(), 2);
}

TEST_F(MonsterHitsTest, AZombieLosesALimbAtItsLimitAndNeverItsHeadOrChest) {
    struct Case {
        int monster;
        const char* part;
        int hitsToKnockOff;  // 0: never
    };
    const Case cases[] = {{103, "armL", 1}, {103, "legR", 1},  {202, "armR", 4}, {202, "legL", 4},
                          {103, "head", 0}, {103, "chest", 0}, {202, "head", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.part) + " of " + std::to_string(k.monster));
        TargetObject& z = Monster(k.monster);
        // MaxLife is raised first, as part of the argument, and the life then set to the same
        // value. With 10000 life the shots of 1 cannot kill, so a limb comes off by its hit count
        // alone.
        z.setLife(z.MaxLife = 10000);
        auto* body = z.gameObject->transform().Find(k.part)->gameObject().GetComponent<engine::Rigidbody>();
        // Parts that never come off still get six hits, more than the highest limit in the table,
        // which is 4.
        const int hits = k.hitsToKnockOff ? k.hitsToKnockOff : 6;
        for (int i = 1; i <= hits; ++i) {
            Shoot(z, k.part, 1);
            // A limb stays kinematic up to the hit before its limit: for a limit of 4, hits 1 to 3
            // leave it attached and hit 4 frees it.
            EXPECT_EQ(body->isKinematic(), k.hitsToKnockOff == 0 || i < k.hitsToKnockOff) << "hit " << i;
        }
        engine::Application::StepFrames(65);
        EXPECT_EQ(body->gameObject().activeSelf(), k.hitsToKnockOff == 0) << "hidden a second after";
        EXPECT_FALSE(z.IsDead);
    }
}

TEST_F(MonsterHitsTest, AZombiesKillShowsTheHeadShotOnlyForTheHeadAndDropsNothing) {
    for (const char* part : {"head", "chest"}) {
        SCOPED_TRACE(part);
        const int before = view->headShots;
        texts->damages.clear();
        TargetObject& z = Monster(103);
        const std::size_t made = mgr.targets.size();
        Shoot(z, part, 1000);
        ASSERT_TRUE(z.IsDead);
        EXPECT_EQ(view->headShots - before, part == std::string("head") ? 1 : 0);
        EXPECT_EQ(texts->damages.size(), 1u);
        EXPECT_EQ(mgr.targets.size(), made) << "no bomb target";
        for (auto& e : z.targetCtrl()->entities) EXPECT_FALSE(e.collider->enabled());
    }
    EXPECT_TRUE(buffs.empty());
    EXPECT_EQ(player->kill, 2);
    EXPECT_EQ(matchChecks, 2);

    // The model goes 0.8 s after every death, also one without its row.
    TargetObject& z = Monster(103);
    // Calls death directly, with nulls in place of both arguments. The delay still comes back as
    // 0.8, and the kill count stays at the 2 from the loop above.
    auto* hits = z.gameObject->GetComponent<ZombieBeAttackContrl>();
    z.m_targetData.ID = 9999;
    EXPECT_FLOAT_EQ(hits->death(nullptr, nullptr), 0.8f);
    EXPECT_EQ(player->kill, 2);
}

TEST_F(MonsterHitsTest, AnInvincibleZombieTakesNoDamageAndShowsNoHit) {
    TargetObject& z = Monster(103);
    tarnix::data::MonsterSkillData skill;
    skill.set_herotype(tarnix::data::Invincible);
    auto* skills = z.gameObject->GetComponent<SkillController>();
    // The skill is made current by hand, so the protection is in force without the skill having
    // been launched.
    skills->mCurSkill = std::make_shared<SkillObj>(z, skill, engine::Vector3{});
    Shoot(z, "chest", 30);
    EXPECT_EQ(z.Life(), 100);
    EXPECT_TRUE(bars[&z]->lives.empty());
    EXPECT_TRUE(texts->damages.empty());
    // The same shot again without the skill, as a control: 100 - 30 = 70 reaches the bar, so it
    // was the skill that kept the first shot out.
    skills->mCurSkill.reset();
    Shoot(z, "chest", 30);
    EXPECT_EQ(bars[&z]->lives, std::vector<int>{70});
}

TEST_F(MonsterHitsTest, AZombieHitWithoutABodyPartTagStillPausesAndRefreshesButCountsNothing) {
    TargetObject& z = Monster(103, {0, 0, 10});
    auto* hits = z.gameObject->GetComponent<ZombieBeAttackContrl>();
    // One hit normally takes the left arm off monster 103. Without the part's tag the hit cannot
    // be counted for a limb, so the arm stays kinematic, while the life still falls from 100 to 95
    // and the text appears.
    engine::Destroy(z.gameObject->transform().Find("armL")->gameObject().GetComponent<ColliderInfo>());
    Shoot(z, "armL", 5);
    EXPECT_TRUE(z.gameObject->transform()
                    .Find("armL")
                    ->gameObject()
                    .GetComponent<engine::Rigidbody>()
                    ->isKinematic());
    for (const auto& [tag, n] : hits->beAttackedCount) EXPECT_EQ(n, 0);
    EXPECT_EQ(bars[&z]->lives, std::vector<int>{95});
    EXPECT_EQ(texts->damages.size(), 1u);
}

}  // namespace
