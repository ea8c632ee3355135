// The mediator of one shooting match: scores each finished shot, decides the next round, failure and the end,
// writes the result into the player proxy and returns to the main scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/SoundItemRecords.h"
#include "data/PlayerProxy.h"
#include "frame/mvc/Mediator.h"
#include "match/BaseShootView.h"
#include "match/WatchMatch.h"
#include "shooting/PlayerInfo.h"

// The medal thresholds of a level's `Condition` ("copper#silver#gold"). A part that is missing or not a
// number reads 0, so bad design data gives a level that is passed at once rather than a throw.
struct MedalThresholds {
    int copper = 0, silver = 0, gold = 0;
    static MedalThresholds Parse(const Zt::Protobuf::NullableString& condition);
};

// What the mediator asks of the world around the match: the round's targets, the resurrection offer, the
// clock and the way back. The host fills them from the target manager and the screens; tests fill their own.
struct ShootWorld {
    struct HitTarget {
        bool found = false;
        bool real = false;  // a scoring target, not scenery
        bool dead = false;
        int tcType = 0;  // not 0: an obstacle figure
        int configId = 0;
    };
    std::function<bool(int round)> roundCleared;
    std::function<HitTarget(int round, const ShootResult&)> target;
    std::function<bool()> adReady;
    // Shows the resurrection offer; one of the two actions runs when the player chooses.
    std::function<void(std::function<void()> watched, std::function<void()> declined)> offerRevive;
    std::function<void(float seconds, std::function<void()>)> delayedCall;
    // Leaves the match for the main scene (the quit routine).
    std::function<void()> gameOver;
    std::function<void()> stopShooting;
    std::function<void()> clearBulletFlying;
    std::function<bool()> bulletFlying;
    // One stamina point for a failed level.
    std::function<void()> chargeStamina;
    std::function<void(const std::string&)> log;
    // The wind of the round about to be played, for the record.
    std::function<Zt::Protobuf::ProVec2()> wind;
    // The seed of the match's random draws: a replay gives the recorded one, a match a fresh one.
    std::function<int()> seed;
};

class ShootMediator : public ZtCore::Mediator {
  public:
    static constexpr const char* NAME = "ShootMediator";
    static constexpr int returnOfBullet = 3;

    ShootMediator(std::string name, engine::GameObject* viewObject, BaseShootView* view,
                  std::shared_ptr<PlayerInfo> player, Zt::Protobuf::ProChallengeData challenge,
                  tarnix::data::Level level, Zt::Data::PlayerProxy* proxy, ShootWorld world);

    std::vector<std::string> ListNotificationInterests() const override { return {"sready", "free"}; }
    void HandleNotification(const ZtCore::Notification& n) override;

    void OnInit();
    void OnSceneLoadFinished();
    void RoundFinish();
    void OnRoundFinished();
    void NextRoundStart(bool costBullet = true);
    void OnFail();
    void PhysiclVauleReduceOfFail();
    void OnPlayAD();
    void MatchEnd();
    void HitObstcleGameOver();
    void OnGameOver();
    void OnReceiveAward(int bullets) { CurPlayer()->initedArrowCnt = bullets; }
    void OnReceiveTime(int seconds) { CurPlayer()->initedSecord += seconds; }
    void OnElapsedTimeUpdate(float elapsed);
    void OnTargetAutoDestory();

    const std::shared_ptr<PlayerInfo>& CurPlayer() const { return player_; }
    const Zt::Protobuf::ProChallengeData& challenge() const { return challenge_; }
    // The recorder of the match, when it is recorded.
    Zt::Record::WatchMatchExporter* wmExporter = nullptr;
    int seed() const { return seed_; }
    int MaxRound = 0;
    bool isBelleDie = false;
    int currRoundFiredBullets = 0;
    std::vector<tarnix::data::Currency> acquireCurrency;
    std::function<bool()> doQuitWork;
    // Whether the match has ended as a loss (the failure paths), so the result says so.
    bool failed() const { return failed_; }
    // A replay of a record, not a match of the player's.
    bool watched() const { return player_ && player_->mode == GameMode::Watch; }

  private:
    bool isTimeLevel() const { return challenge_.ConstraintType == Enum_ConstraintType::Time; }
    bool isCountLevel() const { return challenge_.ConstraintType == Enum_ConstraintType::Count; }
    bool targetMode() const { return view_ != nullptr; }
    ShootWorld::HitTarget findTarget(const ShootResult& r) const;
    void showMiss(bool obstacleChosen);
    void log(const std::string& text) const;
    // The transcript line of the match end: result, score, stars and the currencies collected.
    std::string EndLine(bool failure) const;

    BaseShootView* baseView_ = nullptr;
    ShootView* view_ = nullptr;
    PracticeShootView* practiceView_ = nullptr;
    std::shared_ptr<PlayerInfo> player_;
    Zt::Protobuf::ProChallengeData challenge_;
    tarnix::data::Level level_;
    Zt::Data::PlayerProxy* proxy_ = nullptr;
    ShootWorld world_;
    bool failed_ = false;
    bool ended_ = false;
    bool timeUp_ = false;
    int seed_ = 0;
    void recordRound();
};
