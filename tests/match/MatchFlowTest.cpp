// The match mediator's decisions: the round table after each shot, the result written at the end, the revive,
// the failure paths and design data whose medal thresholds are broken.
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleComponentTypes.h"
#include "battle/ReliveAdController.h"
#include "battle/ResurrectionPanel.h"
#include "config/records/ProMatchBegin.h"
#include "data/PlayerProxy.h"
#include "data/SaveManager.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "frame/FrameComponentTypes.h"
#include "game/GameRandom.h"
#include "match/CrownSettlementPanel.h"
#include "match/MatchComponentTypes.h"
#include "match/MedalThresholds.h"
#include "match/ShootMediator.h"
#include "match/WatchMatchImporter.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

using Zt::Protobuf::NullableString;

namespace {

// Stands in for the real view by counting the mediator's calls. The two Show methods also return a
// duration of one second, which the mediator gets as the time its widget stays up.
class FakeView : public ShootView {
  public:
    int newRounds = 0, levelEnds = 0, misses = 0, hideCancel = 0;
    std::vector<int> roundChanges, rings;
    void NewRoundStart() override { ++newRounds; }
    void OnRoundChanged(int r) override { roundChanges.push_back(r); }
    void OnLevelEnd(int) override { ++levelEnds; }
    // The comma expression records the call first and then yields the duration.
    float ShowMiss() override { return ++misses, 1.0f; }
    float ShowRingNum(int s, int, bool) override { return rings.push_back(s), 1.0f; }
    void HideCancel() override { ++hideCancel; }
};

// A match of rounds 0..maxRound, each with one standing target in the running target manager; a round is
// cleared by felling its target. The ad calls are a stand-in that is ready when `adReady` says so and always
// shows its ad to the end.
struct Match {
    FakeView view;
    Zt::Data::PlayerProxy proxy;
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    TargetManager targets;
    bool adReady = false;
    // Declared last so that it is destroyed first: the mediator holds raw pointers to the view and
    // the proxy above it.
    std::unique_ptr<ShootMediator> m;

    Match(const char* condition, Enum_ConstraintType type, int maxRound, int shots) {
        Zt::Framework::LinkComponentTypes();
        match::LinkComponentTypes();
        battle::LinkComponentTypes();
        // The blueprints outlive a single Match, so a lookup of the revive panel tells whether the
        // folder has to be loaded at all.
        if (!engine::Resources::Load<engine::Blueprint>(ResurrectionPanel::Path))
            engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // Stamina is static and carries over from the match before. It is put back to 3 here
        // because staminaCharged() measures from 3.
        PhysicalContrl::physicalVaule = 3;
        TargetManager::SetInstance(&targets);
        economy::AdCalls ads;
        // Reads the member when the mediator asks, not when the match is built, so a test may
        // still set adReady after construction.
        ads.isInitialized = [this] { return adReady; };
        ads.isShowing = [] { return false; };
        ads.loadAndShowRewardedAd = [](economy::AdCalls::RewardCallback done, float) { done(true, "", 0); };
        economy::RewardedAd::SetCalls(ads);
        Zt::Protobuf::ProChallengeData c;
        c.ID = 7;
        // A null condition stands for design data without the field, which is not the same as an
        // empty string.
        c.Condition = condition ? NullableString(condition) : std::nullopt;
        c.ConstraintType = type;
        tarnix::data::Level level;
        for (int r = 0; r <= maxRound; ++r) {
            (*level.mutable_roundtargetids())[100 + r] = r;
            auto t = std::make_shared<TargetObject>(nullptr, 0);
            t->isRealTarget = true;
            targets.Add(r, t);
        }
        player->initedArrowCnt = shots;
        m = std::make_unique<ShootMediator>(ShootMediator::NAME, nullptr, &view, player, c, level, &proxy);
        // Called here so that each test starts with the match already under way. A test that
        // changes the mode or the recorder afterwards has to call it again.
        m->OnSceneLoadFinished();
    }
    ~Match() {
        // The manager and the ad calls are global but point into this object, so they are
        // withdrawn before its members go.
        TargetManager::SetInstance(nullptr);
        economy::RewardedAd::SetCalls({});
    }
    void clear(int round) {
        // Marks the targets dead without a shot. It has to come before shoot(), because the round
        // is judged inside RoundFinish().
        for (auto& t : targets.GetRoundTargets(round)) t->IsDead = true;
    }
    // One finished shot that scores `score` (-1 a miss, 0 nothing hit).
    void shoot(int score) {
        auto shot = std::make_shared<ShootData>();
        // A score of 0 leaves the result list empty, whereas -1 adds a result that carries the
        // miss.
        if (score != 0) {
            auto r = std::make_shared<ShootResult>();
            r->hitScore = score;
            shot->listResults.push_back(r);
        }
        // RoundFinish() judges the player's current shot, so the shot must be in place first.
        player->setCurShoot(shot);
        m->RoundFinish();
    }
    // The phase stays None until the mediator writes a result, so this turns true at the write and
    // not when the view is told of the level's end.
    bool ended() const { return proxy.shootParam().phase != Zt::Data::ShootPhase::None; }
    int staminaCharged() const { return 3 - PhysicalContrl::physicalVaule; }
    // The revive offer on screen, if any.
    ResurrectionPanel* offer() const { return engine::FindObjectOfType<ResurrectionPanel>(); }
    // Game time passes.
    static void Wait(float seconds) {
        // Steps whole frames of 0.02 s, 50 to the second, and drops a part of a frame: 0.5 s is 25
        // frames. The checks on timing therefore keep at least a tenth of a second away from the
        // expected moment.
        engine::Application::StepFrames(static_cast<int>(seconds * 50), 0.02f);
    }
};

constexpr auto Count = Enum_ConstraintType::Count;
constexpr auto Time = Enum_ConstraintType::Time;
constexpr auto Free = static_cast<Enum_ConstraintType>(0);

TEST(NextRoundStart, DecidesTheRoundAfterEachShot) {
    struct Row {
        const char* what;
        Enum_ConstraintType type;
        int maxRound, shots, scoreBefore, usedBefore, round;
        bool cleared;
        int shotScore;
        bool ended;
        int roundAfter;
    };
    // The thresholds are 30, 60 and 90, and the shot is added before the decision. With 85 before
    // and a 10, the score is 95 and past gold. With 2 of 3 shots used, this one makes 3 and the
    // shots are gone. A cleared round that has a successor outranks both: round 1 of 0 to 3 goes
    // on to round 2 even on the last shot.
    const Row rows[] = {
        {"gold reached, round not cleared, no rounds", Free, 0, 10, 85, 0, 0, false, 10, true, 0},
        {"below gold, shots left", Count, 0, 10, 0, 0, 0, false, 5, false, 0},
        {"cleared round of a level without rounds", Count, 0, 10, 0, 0, 0, true, 5, true, 0},
        {"count shots exhausted", Count, 0, 3, 40, 2, 0, false, 5, true, 0},
        {"gold in round 0 cleared moves on", Count, 3, 10, 85, 0, 0, true, 10, false, 1},
        {"gold past a round not cleared ends", Count, 3, 10, 85, 0, 1, false, 10, true, 1},
        {"last round cleared ends", Count, 3, 10, 0, 0, 3, true, 5, true, 3},
        {"last shot of a cleared middle round moves on", Count, 3, 3, 0, 2, 1, true, 5, false, 2},
        {"time level ignores gold", Time, 0, 10, 200, 0, 0, false, 10, false, 0},
        {"time level with rounds moves on", Time, 2, 10, 0, 0, 0, true, 5, false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Match t("30#60#90", row.type, row.maxRound, row.shots);
        // Score, shots and round are set directly so that a row can start in the middle of a match
        // without playing up to it.
        t.player->curScore = row.scoreBefore;
        t.player->curArrow = row.usedBefore;
        t.player->curRound = row.round;
        if (row.cleared) t.clear(row.round);
        t.shoot(row.shotScore);
        EXPECT_EQ(t.ended(), row.ended);
        EXPECT_EQ(t.player->curRound, row.roundAfter);
        // The shot is charged on both paths, also when it ends the level.
        EXPECT_EQ(t.player->curArrow, row.usedBefore + 1);
        // Either the level ends or a new round starts, never both and never neither.
        EXPECT_EQ(t.view.levelEnds, row.ended ? 1 : 0);
        EXPECT_EQ(t.view.newRounds, row.ended ? 0 : 1);
    }
}

TEST(MatchEnd, WritesTheResultOfAWin) {
    Match t("30#60#90", Count, 0, 10);
    // A score of 10 is below gold and nine shots are left, so the match goes on. The score is then
    // lifted to 95, and the next shot ends the level although it misses, because the total is what
    // counts against gold 90.
    t.shoot(10);
    t.player->curScore = 95;
    t.shoot(-1);
    auto p = t.proxy.shootParam();
    EXPECT_EQ(p.winLose, Zt::Data::WinOrLose::Win);
    // Level 7 is a rifle crown level, won with nothing protected falling: the crown.
    EXPECT_EQ(p.phase, Zt::Data::ShootPhase::Crown);
    EXPECT_EQ(t.proxy.forBGPhase, Zt::Data::ShootPhase::Crown);
    EXPECT_EQ(p.currlevel, 7);
    EXPECT_EQ(p.score, 95);
    EXPECT_EQ(p.GoldScore, 90);
    EXPECT_EQ(p.CopperScore, 30);
    EXPECT_EQ(t.staminaCharged(), 0);
    EXPECT_EQ(t.view.misses, 1);
    // The miss goes to ShowMiss() alone, so the ring list holds just the first shot.
    EXPECT_EQ(t.view.rings, std::vector<int>{10});
    // The view's crown settlement comes in after 1.5 s, plays its 1.5 s clip and ends a second later; then
    // the match leaves for the main scene.
    ASSERT_TRUE(t.view.settlement());
    EXPECT_TRUE(t.view.settlement()->GetComponentInChildren<CrownSettlementPanel>());
    // The three parts add up to 1.5 + 1.5 + 1 = 4 s, so the match must still be there at 3.9 s and
    // be leaving by 4.2 s.
    Match::Wait(3.9f);
    EXPECT_FALSE(t.m->leaving());
    Match::Wait(0.3f);
    EXPECT_TRUE(t.m->leaving());
}

TEST(MatchEnd, AFailedLevelIsALossChargedOnceAndNotPassed) {
    for (bool offer : {false, true}) {
        SCOPED_TRACE(offer ? "the revive offer declined" : "no revive offer");
        // The save is one object for the whole process. It is reset on each pass so that the check
        // at the end starts from a known 3.
        morlen::SaveManager::Instance()->playerConfig.maxLevel = 3;
        Match t("30#60#90", Count, 0, 2);
        t.proxy.create(1, 1, 1, 1, 7, Zt::Data::Hand::RightHand, Zt::Data::GameMode::Play,
                       Zt::Data::GameType::TargetPractice);
        t.adReady = offer;
        // A miss and a 5 use up both shots with a score far below copper 30, which is what makes
        // this a loss.
        t.shoot(-1);
        t.shoot(5);
        if (offer) {
            // While the offer is open no result exists yet. Declining it writes the loss at once,
            // without any game time passing.
            EXPECT_FALSE(t.ended());
            EXPECT_EQ(t.view.hideCancel, 1);
            ASSERT_TRUE(t.offer());
            t.offer()->OnClose();
        } else {
            EXPECT_FALSE(t.offer());
        }
        auto p = t.proxy.shootParam();
        EXPECT_EQ(p.winLose, Zt::Data::WinOrLose::Lose);
        EXPECT_EQ(p.phase, Zt::Data::ShootPhase::Fail);
        // One stamina on both paths: showing the offer and then declining it does not add a second
        // charge.
        EXPECT_EQ(t.staminaCharged(), 1);
        // A loss leaves two and a half seconds later.
        Match::Wait(2.4f);
        EXPECT_FALSE(t.m->leaving());
        Match::Wait(0.2f);
        EXPECT_TRUE(t.m->leaving());
        // Settles the finished result into the save. The match was for level 7, yet maxLevel stays
        // at 3 because it was lost.
        t.proxy.changeParam();
        EXPECT_EQ(morlen::SaveManager::Instance()->playerConfig.maxLevel, 3);
    }
}

TEST(OnPlayAD, ARevivedPlayerHasThreeMoreShotsAndNeverANegativeCount) {
    struct Row {
        int granted, usedAfter, grantedAfter;
    };
    // The revive takes three off the shots used. With 10 granted, 9 used plus this shot is 10, and
    // 10 - 3 leaves 7. With 2 granted, 2 - 3 would be -1, so the used count stops at 0 and the
    // grant is raised to 3 instead. Either way exactly three shots remain.
    for (const Row& row : {Row{10, 7, 10}, Row{3, 0, 3}, Row{2, 0, 3}, Row{0, 0, 3}}) {
        SCOPED_TRACE(row.granted);
        Match t("30#60#90", Count, 0, row.granted);
        t.adReady = true;
        // One short of the grant, so that the next shot is the last. With 0 granted it stays at 0
        // instead of -1.
        t.player->curArrow = std::max(row.granted - 1, 0);
        t.shoot(-1);
        ASSERT_TRUE(t.offer());
        t.offer()->PlayMotivationalAds();
        Match::Wait(0.1f);
        EXPECT_EQ(t.player->curArrow, row.usedAfter);
        EXPECT_EQ(t.player->initedArrowCnt, row.grantedAfter);
        EXPECT_EQ(t.player->initedArrowCnt - t.player->curArrow, 3);
        EXPECT_FALSE(t.ended());
        EXPECT_EQ(t.staminaCharged(), 0);
        // The new round is the one the revive starts. The shot that led to the offer started none.
        EXPECT_EQ(t.view.newRounds, 1);
    }
}

TEST(HitObstcleGameOver, ChargesOnceAndReadsBadThresholdsAsZero) {
    Match t("12#x", Count, 0, 10);
    t.view.totalBullet = 10;
    t.player->curArrow = 4;
    t.m->HitObstcleGameOver();
    // The second call finds the match already ended and must change nothing: the stamina check
    // below would otherwise read 2.
    t.m->HitObstcleGameOver();
    auto p = t.proxy.shootParam();
    EXPECT_EQ(p.phase, Zt::Data::ShootPhase::Fail);
    EXPECT_EQ(p.winLose, Zt::Data::WinOrLose::Lose);
    EXPECT_EQ(p.CopperScore, 12);
    // The part "x" is no number and reads 0. Gold is the last part, so it reads 0 as well, while
    // copper keeps its 12.
    EXPECT_EQ(p.SilverScore, 0);
    EXPECT_EQ(p.GoldScore, 0);
    // Bullets left are the view's total less the shots used: 10 - 4 = 6.
    EXPECT_EQ(p.residueBullets, 6);
    EXPECT_EQ(t.staminaCharged(), 1);
    // This end leaves without a delay, unlike a loss by running out of shots, which waits two and
    // a half seconds.
    EXPECT_TRUE(t.m->leaving());
}

TEST(MedalThresholds, MissingOrBadPartsReadZero) {
    struct Row {
        const char* condition;
        int copper, silver, gold;
    };
    // Copper is the first part and gold the last one present, so "30#60" has gold 60 and a lone
    // "45" is both copper and gold with silver 0. A part must be a number as a whole: "9x" reads
    // 0, not 9, and so does the empty middle of "30##9x".
    const Row rows[] = {{"30#60#90", 30, 60, 90}, {"30#60", 30, 60, 60}, {"45", 45, 0, 45},   {"", 0, 0, 0},
                        {nullptr, 0, 0, 0},       {"a#b#c", 0, 0, 0},    {"30##9x", 30, 0, 0}};
    for (const auto& row : rows) {
        // A null condition cannot be streamed as text, so the trace gets a placeholder.
        SCOPED_TRACE(row.condition ? row.condition : "(none)");
        auto t = MedalThresholds::Parse(row.condition ? NullableString(row.condition) : std::nullopt);
        EXPECT_EQ(t.copper, row.copper);
        EXPECT_EQ(t.silver, row.silver);
        EXPECT_EQ(t.gold, row.gold);
    }
    // A level whose condition is no number plays on without a throw: the first shot reaches gold 0.
    Match t("none", Count, 0, 10);
    EXPECT_NO_THROW(t.shoot(5));
    EXPECT_TRUE(t.ended());
}

TEST(TimeLevel, EndsOneSecondAfterTheGrantedSeconds) {
    Match t("30#60#90", Time, 0, 10);
    t.player->initedSecord = 30;
    // Exactly 30 s is still within the grant. The wait of 1.2 s is longer than the delay of the
    // end, so it also shows that none was set going.
    t.m->OnElapsedTimeUpdate(30.0f);
    Match::Wait(1.2f);
    EXPECT_EQ(t.view.levelEnds, 0);
    EXPECT_FALSE(t.ended());
    t.m->OnElapsedTimeUpdate(30.1f);
    // The clock keeps reporting after time has run out. The second report must neither announce
    // the end again nor start another delay.
    t.m->OnElapsedTimeUpdate(30.2f);
    EXPECT_EQ(t.view.levelEnds, 1);
    // The result is written a second later.
    Match::Wait(0.9f);
    EXPECT_FALSE(t.ended());
    Match::Wait(0.2f);
    EXPECT_TRUE(t.ended());
    t.m->OnTargetAutoDestory();  // after the end: only the log line
    // The target that vanished after the end is not charged as a shot.
    EXPECT_EQ(t.player->curArrow, 0);
}

TEST(TimeLevel, AClockRunOutUnderTheCopperScoreIsALossChargedAndPassingNothing) {
    struct Row {
        const char* what;
        int score;
        bool lost;
    };
    // Copper is 30 and reaching it is enough: 29 loses, 30 wins.
    const Row rows[] = {
        {"nothing scored", 0, true},
        {"just under copper", 29, true},
        {"copper reached", 30, false},
        {"past gold", 120, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        morlen::SaveManager::Instance()->playerConfig.maxLevel = 3;
        Match t("30#60#90", Time, 0, 10);
        t.proxy.create(1, 1, 1, 1, 7, Zt::Data::Hand::RightHand, Zt::Data::GameMode::Play,
                       Zt::Data::GameType::TargetPractice);
        t.player->initedSecord = 30;
        t.player->curScore = row.score;
        t.m->OnElapsedTimeUpdate(30.5f);
        // Waits past the one second between the clock running out and the result being written.
        Match::Wait(1.1f);
        ASSERT_TRUE(t.ended());
        const auto p = t.proxy.shootParam();
        EXPECT_EQ(p.winLose, row.lost ? Zt::Data::WinOrLose::Lose : Zt::Data::WinOrLose::Win);
        // A won time level ends in the Gold phase at 30 as well as at 120. Compare the count level
        // above, whose win ends in Crown.
        EXPECT_EQ(p.phase, row.lost ? Zt::Data::ShootPhase::Fail : Zt::Data::ShootPhase::Gold);
        EXPECT_EQ(t.staminaCharged(), row.lost ? 1 : 0);
        if (row.lost) {
            t.proxy.changeParam();
            EXPECT_EQ(morlen::SaveManager::Instance()->playerConfig.maxLevel, 3) << "a loss opens nothing";
        }
    }
}

// A shot that fells an obstacle of the round: the figures that must not be hit lose the level once their
// fall has been seen; an oil drum or a bee that falls is part of the play.
TEST(ObstacleHit, AFallenFigureThatMustNotBeHitLosesTheLevelAfterItsFall) {
    struct Row {
        const char* what;
        ObstacleType type;
        bool lost;
    };
    const Row rows[] = {
        {"the woman", ObstacleType::Woman, true},
        {"the range's woman obstacle", ObstacleType::KPObstacle, true},
        {"an oil drum", ObstacleType::OilDrum, false},
        {"a bee", ObstacleType::Bee, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Match t("30#60#90", Count, 0, 10);
        auto* go = engine::GameObject::Create("Obstacle");
        auto* collider = go->AddComponent<engine::BoxCollider>();
        auto* ctrl = go->AddComponent<tarnix::TargetController>();
        ctrl->TcType = row.type;
        ctrl->DelayMatchedTime = 2;
        // Registers the collider with the controller. The shot below carries only the collider, so
        // this link connects the hit with the obstacle's type and fall time.
        ctrl->AddEntity(collider, 0);
        auto obstacle = std::make_shared<TargetObject>(go, 0);
        obstacle->IsDead = true;
        // The obstacle joins the standing target of round 0, which stays alive, so the round is
        // not cleared and no row ends for that reason.
        t.targets.Add(0, obstacle);
        auto shot = std::make_shared<ShootData>();
        auto hit = std::make_shared<ShootResult>();
        hit->hitScore = -1;
        hit->hitCollider = collider;
        shot->listResults.push_back(hit);
        t.player->setCurShoot(shot);
        t.m->RoundFinish();
        // The flag is set for the drum and the bee too. It says that an obstacle fell, and the
        // loss depends on the type.
        EXPECT_TRUE(t.m->isBelleDie);
        if (!row.lost) {
            EXPECT_EQ(t.view.newRounds, 1) << "the next shot at once";
            EXPECT_FALSE(t.ended());
            continue;
        }
        EXPECT_EQ(t.view.newRounds, 0) << "no next shot";
        // The ring shows a second; the fall takes the obstacle's own two.
        Match::Wait(1.9f);
        EXPECT_FALSE(t.ended());
        Match::Wait(0.2f);
        ASSERT_TRUE(t.ended());
        EXPECT_EQ(t.proxy.shootParam().winLose, Zt::Data::WinOrLose::Lose);
        EXPECT_EQ(t.proxy.shootParam().phase, Zt::Data::ShootPhase::Fail);
        EXPECT_EQ(t.staminaCharged(), 1);
        EXPECT_EQ(t.view.levelEnds, 1);
        // The fall has already taken up the waiting time, so the match leaves as soon as the
        // result is written.
        EXPECT_TRUE(t.m->leaving());
    }
}

TEST(NextRoundStartCallBack, WaitsForTheWidgetAndWithoutADelayDoesNothing) {
    Match t("30#60#90", Count, 0, 10);
    // A delay of 0 schedules nothing at all, rather than preparing the next shot at once, so even
    // a full second later no shot is charged.
    t.m->NextRoundStartCallBack(0, nullptr);
    Match::Wait(1.0f);
    EXPECT_EQ(t.player->curArrow, 0);
    t.m->NextRoundStartCallBack(0.5f, nullptr);
    Match::Wait(0.4f);
    EXPECT_EQ(t.player->curArrow, 0);
    Match::Wait(0.2f);
    EXPECT_EQ(t.player->curArrow, 1) << "the shot is charged when the next one is prepared";
    EXPECT_EQ(t.view.newRounds, 1);
}

}  // namespace

namespace {

TEST(MatchRecording, TheMatchRecordsItsSeedRoundsAndScores) {
    auto& rec = Zt::Record::WatchMatchExporter::getInstance();
    rec.ResetSources();
    std::vector<std::function<void()>> jobs;
    // Keeps the job instead of running it, so nothing is written to disk. Returning true tells the
    // recorder that the worker took it.
    rec.runAsync = [&](std::function<void()> job) {
        jobs.push_back(std::move(job));
        return true;
    };
    Match t("30#60#90", Count, 1, 10);
    // The constructor has already begun the match without this recorder. OnSceneLoadFinished() is
    // therefore called again below, so that the recorder gets the beginning with its seed.
    t.m->wmExporter = &rec;
    std::vector<int> seeds;
    auto& random = GameRandom::Get();
    // The capture copies the present seed function before the assignment replaces it, so the
    // wrapper notes the seed and then calls the earlier function, not itself.
    random.seed = [&seeds, engineSeed = random.seed](int s) {
        seeds.push_back(s);
        engineSeed(s);
    };
    t.m->OnSceneLoadFinished();
    EXPECT_EQ(seeds, std::vector<int>{t.m->seed()}) << "the match seeds the game's random source";
    // Drawn right after the seeding, so the same seed must give this number again further down.
    int firstDraw = GameRandom::Get().Range(0, 1000000);
    // Both rounds are cleared beforehand: the first shot moves on to round 1 and the second ends
    // the level.
    t.clear(0);
    t.clear(1);
    t.shoot(10);
    t.shoot(8);
    ASSERT_TRUE(t.ended());
    ASSERT_EQ(jobs.size(), 1u);
    // The record is read from memory, as the captured job is never run.
    auto& seq = *rec.OneMatch->rec;
    // One entry for the beginning and one for each of the two rounds.
    ASSERT_EQ(seq.size(), 3u);
    auto begin = std::dynamic_pointer_cast<Zt::Protobuf::ProMatchBegin>(seq[0]);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->seed, t.m->seed());
    auto r0 = std::dynamic_pointer_cast<Zt::Protobuf::ProRoundBegin>(seq[1]);
    auto r1 = std::dynamic_pointer_cast<Zt::Protobuf::ProRoundBegin>(seq[2]);
    ASSERT_TRUE(r0 && r1);
    EXPECT_EQ(r0->r, 0);
    EXPECT_EQ(r0->s, 10);
    EXPECT_EQ(r1->r, 1);
    // The score is the running total at the end of the round, 10 + 8, not the round's own points.
    EXPECT_EQ(r1->s, 18);
    // The replay seeds from the record and draws the same.
    GameRandom::Get().Seed(begin->seed);
    EXPECT_EQ(GameRandom::Get().Range(0, 1000000), firstDraw);
    rec.ResetSources();

    // A watched match of that record takes its seed, and its failure costs nothing and leaves no result.
    auto& importer = Zt::Record::WatchMatchImporter::getInstance();
    // The record has to be in place before the scene is loaded, since that is when a watched match
    // takes its seed.
    importer.match = rec.OneMatch;
    // One shot is granted, so a single miss fails the match.
    Match w("30#60#90", Count, 0, 1);
    // The mode is set after construction, so the scene start is repeated below for the match to
    // begin as a replay.
    w.player->mode = GameMode::Watch;
    w.m->OnSceneLoadFinished();
    EXPECT_EQ(w.m->seed(), begin->seed);
    w.shoot(-1);
    EXPECT_EQ(w.staminaCharged(), 0);
    EXPECT_FALSE(w.ended());
    Match::Wait(2.6f);
    EXPECT_TRUE(w.m->leaving()) << "the replay still goes back to the main scene";
    // The importer is shared by the whole process, and a record left in it would reach later
    // tests.
    importer.match.reset();
}

}  // namespace
