// The mediator of one shooting match: scores each finished shot, decides the next round, failure and the end,
// writes the result into the player proxy and returns to the main scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/ProChallengeData.h"
#include "data/PlayerProxy.h"
#include "frame/mvc/Mediator.h"
#include "match/BaseShootView.h"
#include "match/ShootView.h"
#include "match/WatchMatchExporter.h"
#include "shooting/PlayerInfo.h"

class TargetObject;
class PracticeShootView;

class ShootMediator : public ZtCore::Mediator {
  public:
    static constexpr const char* NAME = "ShootMediator";
    static constexpr int returnOfBullet = 3;
    // The least time a fallen obstacle is seen before the loss, when the ring widget shows nothing.
    static constexpr float ObstacleCueSeconds = 1.0f;

    ShootMediator(std::string name, engine::GameObject* viewObject, BaseShootView* view,
                  std::shared_ptr<PlayerInfo> player, Zt::Protobuf::ProChallengeData challenge,
                  tarnix::data::Level level, Zt::Data::PlayerProxy* proxy);

    std::vector<std::string> ListNotificationInterests() const override { return {"sready", "free"}; }
    void HandleNotification(const ZtCore::Notification& n) override;

    void OnInit();
    void OnSceneLoadFinished();
    // A battle room begins: its waves from the first.
    void ResetMaxRound();
    void RoundFinish();
    void OnRoundFinished();
    // What a finished shot's hits pay and show: a timed level's currencies, a shotgun's combo words.
    void OnHitTheTarget(const std::vector<std::shared_ptr<ShootResult>>& results);
    // A battle shot's camera is done: the next bullet may fly.
    void OnRoundFinishedWithMachinegun();
    void NextRoundStart(bool costBullet = true);
    // After `uiDelay` seconds: the next shot, or with a fallen target that must not be hit, the loss (once
    // the target's own fall has played). Nothing without a delay.
    void NextRoundStartCallBack(float uiDelay, TargetObject* target);
    // Whether a fallen obstacle loses the level: the figures the player must not hit.
    static bool EndsTheLevel(const TargetObject& obstacle);
    // The ring widget's miss or score, with the obstacles' reactions; the seconds it shows (0 without a
    // range view).
    float ShowMiss(TargetObject* obstacle);
    float ShowRingNum(int score, int targets, bool achievement);
    void OnFail();
    void PhysiclVauleReduceOfFail();
    void OnPlayAD();
    void MatchEnd();
    void HitObstcleGameOver();
    void OnGameOver();
    // The way back to the main scene once the view's clean-up is done: the main screen then opens the
    // result panel from the result record. `dojob` runs when the scene has loaded.
    void QuitRoutine(std::function<void()> dojob = {});
    // Leaves the match the same way and then runs `dojob` (the replay of the level).
    void OnReplay(std::function<void()> dojob) { QuitRoutine(std::move(dojob)); }
    // The return has begun.
    bool leaving() const { return leaving_; }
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
    // The running target manager's target hit by a result in the current round; null for scenery.
    TargetObject* findTarget(const ShootResult& r) const;
    bool roundCleared() const;
    void stopShooting();
    void later(float seconds, std::function<void()> fn);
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
    bool leaving_ = false;
    // Delayed steps run only while the mediator is there.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool failed_ = false;
    bool ended_ = false;
    bool timeUp_ = false;
    int seed_ = 0;
    void recordRound();
};
