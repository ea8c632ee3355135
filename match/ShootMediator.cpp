/*
 * Keeps the rules of a match: it scores each finished shot, decides whether the same round goes
 * on, the next begins or the level ends, and hands out the result. The "sready" notification
 * starts the view's load, whose callback sets the round limit and seeds the random draws. From
 * then on the view's round-end callback drives everything through RoundFinish and NextRoundStart.
 * MatchEnd and HitObstcleGameOver are two separate endings; ended_ lets only the first of them
 * through, and both lead by OnGameOver to QuitRoutine, which loads the main scene.
 */
#include "match/ShootMediator.h"

#include <algorithm>
#include <charconv>

#include "battle/BattleRoomManager.h"
#include "battle/FightFloatingWordContrl.h"
#include "battle/PracticeShootView.h"
#include "battle/ResurrectionPanel.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/LevelRows.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardedAd.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "frame/Game.h"
#include "game/GameRandom.h"
#include "match/Crown.h"
#include "match/MedalThresholds.h"
#include "match/RedRecorder.h"
#include "match/ShootResultSound.h"
#include "match/WatchMatchImporter.h"
#include "screens/LevelStart.h"
#include "screens/PrventMultipleCall.h"
#include "services/AdManager.h"
#include "services/AdProvider.h"
#include "services/PlayReports.h"
#include "shooting/Shooter.h"
#include "shooting/WindManager.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

ShootMediator::ShootMediator(std::string name, engine::GameObject* viewObject, BaseShootView* view,
                             std::shared_ptr<PlayerInfo> player, Zt::Protobuf::ProChallengeData challenge,
                             tarnix::data::Level level, Zt::Data::PlayerProxy* proxy)
    : Mediator(std::move(name), viewObject),
      baseView_(view),
      player_(std::move(player)),
      challenge_(std::move(challenge)),
      level_(std::move(level)),
      proxy_(proxy) {
    // Both the player and the view may be null at construction, so each is tested before its first
    // use here.
    if (player_) player_->ConstraintType = challenge_.ConstraintType;
    if (baseView_) {
        // The view reports a finished shot through this callback. The game type then decides which
        // of the two typed pointers is filled: one of them stays null for the whole match, and so
        // does the other if the cast doesn't fit.
        baseView_->RegPlugin(this, [this] { RoundFinish(); });
        if (player_ && player_->gameType == GameType::ActualCombat)
            practiceView_ = dynamic_cast<PracticeShootView*>(baseView_);
        else
            view_ = dynamic_cast<ShootView*>(baseView_);
    }
}

void ShootMediator::log(const std::string& text) const {
    engine::Debug::Log(text);
}

void ShootMediator::later(float seconds, std::function<void()> fn) {
    // life_ dies with the mediator, so a call that comes due afterwards finds the weak pointer
    // expired and doesn't run fn, whose captured this would dangle by then.
    std::weak_ptr<int> alive = life_;
    tarnix::Game::DelayedCall(
        [alive, fn = std::move(fn)] {
            if (!alive.expired()) fn();
        },
        seconds);
}

bool ShootMediator::roundCleared() const {
    // With no target manager the round counts as cleared, so a match without targets can still
    // come to an end.
    auto* targets = TargetManager::Instance();
    return !targets || targets->checkRoundTarget(player_->curRound);
}

void ShootMediator::HandleNotification(const ZtCore::Notification& n) {
    if (n.Name() == "sready") {
        OnInit();
    } else if (n.Name() == "free") {
        // The clean-up's answer is dropped here, while QuitRoutine asks again until it is true.
        if (doQuitWork) (void)doQuitWork();
    }
}

void ShootMediator::OnInit() {
    // ShootView runs this callback in the middle of its own StartLoad, because the widgets it sets
    // up afterwards read MaxRound.
    if (baseView_) baseView_->StartLoad([this] { OnSceneLoadFinished(); });
}

void ShootMediator::OnSceneLoadFinished() {
    // MaxRound is the index of the last round and not a count: with MaxRound 2 the rounds are 0, 1
    // and 2. A single-round level has 0, which is what the tests for MaxRound >= 1 rely on.
    player_->curRound = 0;
    MaxRound = 0;
    if (targetMode())
        MaxRound = tarnix::LevelRows::RoundCount(level_);
    else
        MaxRound = BattleRoomManager::Instance().GetMaxRound();
    player_->maxRoundIndex = MaxRound;
    // Every draw of the match comes from here on from the seed, which the record keeps for its replay.
    // A replay draws from the seed of the record it plays.
    const auto* recorded = Zt::Record::WatchMatchImporter::getInstance().matchBegin();
    // A replay whose record has no match header falls back to a fresh seed, like a played match.
    seed_ = watched() && recorded ? recorded->seed : GameRandom::Get().Range(1, 1 << 30);
    GameRandom::Get().Seed(seed_);
    log("match: level " + std::to_string(level_.id()) + " started: rounds 0 to " + std::to_string(MaxRound) +
        ", seed " + std::to_string(seed_));
    if (!watched())
        tarnix::PlayReports::LevelStarted(targetMode() ? "range" : "battle", level_.id(),
                                          "level " + std::to_string(level_.id()));
    if (wmExporter) {
        // The header carries the seed, so it can be written only after the seeding above, and it
        // must precede the first round's entry.
        wmExporter->MatchBegin({player_->arm_id, player_->bow_id, player_->crosshair_id, player_->arrow_id,
                                player_->choosenFieldID, seed_});
        recordRound();
    }
}

void ShootMediator::ResetMaxRound() {
    player_->curRound = 0;
    // The mediator's limit and the player's copy are set together, since the view reads both.
    MaxRound = player_->maxRoundIndex = BattleRoomManager::Instance().GetMaxRound();
}

void ShootMediator::recordRound() {
    if (!wmExporter) return;
    // Only the wind's x and y go into the record. It is written once for each round, right after
    // curRound has changed.
    const auto wind = WindManager::Instance().realWind();
    Zt::Protobuf::ProVec2 w;
    w.x = wind.x;
    w.y = wind.y;
    wmExporter->RoundBegin(player_->curRound, w);
}

void ShootMediator::RoundFinish() {
    // Target mode scores the shot and decides what follows; the other modes only release the
    // shooter for its next shot.
    if (targetMode())
        OnRoundFinished();
    else
        OnRoundFinishedWithMachinegun();
}

void ShootMediator::OnRoundFinishedWithMachinegun() {
    if (auto* shooter = Shooter::Bound()) shooter->bulletFlying = false;
}

TargetObject* ShootMediator::findTarget(const ShootResult& r) const {
    auto* targets = TargetManager::Instance();
    // The lookup covers the current round alone, so it has to run before curRound moves on. A
    // result without a collider has no target.
    return targets && r.hitCollider ? targets->foundTarget(player_->curRound, r.hitCollider.get()) : nullptr;
}

float ShootMediator::ShowMiss(TargetObject* obstacle) {
    if (!view_) return 0;
    // The returned time is how long the ring widget stays up, which the caller uses as a delay;
    // without a view it is 0.
    const float shown = view_->ShowMiss();
    // A clean miss: the round's obstacles react to it.
    if (!obstacle)
        if (auto* targets = TargetManager::Instance())
            for (auto* o : targets->FoundObstacleTarget(player_->curRound))
                if (auto* anim = o->animPlayer()) anim->MissAction();
    return shown;
}

float ShootMediator::ShowRingNum(int score, int targets, bool achievement) {
    if (!view_) return 0;
    const float shown = view_->ShowRingNum(score, targets, achievement);
    // For a shot with several results the score is their sum, so two fives make 10 and set off the
    // obstacles' reaction just as a single ten does.
    if (score > 9)
        if (auto* mgr = TargetManager::Instance())
            for (auto* o : mgr->FoundObstacleTarget(player_->curRound))
                if (auto* anim = o->animPlayer()) anim->CongratulateAction();
    return shown;
}

bool ShootMediator::EndsTheLevel(const TargetObject& obstacle) {
    // Hitting one of these two kinds down loses the level. Other obstacles that fall only set
    // isBelleDie, and a target without a controller doesn't count. The view asks the same question
    // when it picks a target to aim at.
    auto* ctrl = obstacle.targetCtrl();
    return ctrl && (ctrl->TcType == ObstacleType::Woman || ctrl->TcType == ObstacleType::KPObstacle);
}

void ShootMediator::OnRoundFinished() {
    // results is a reference, so the empty vector it falls back on must live as long as the
    // function does.
    auto shot = player_->curShoot();
    const std::vector<std::shared_ptr<ShootResult>> none;
    const auto& results = shot ? shot->listResults : none;
    size_t count = results.size();
    // Results are counted here, not points: a shot with two results raises the combo even if one
    // of them scored nothing. The combo later helps to decide the crown.
    if (count > 1) player_->combo += 1;

    OnHitTheTarget(results);

    TargetObject* obstacle = nullptr;
    for (const auto& r : results) {
        if (!r) continue;
        auto* t = findTarget(*r);
        if (!t) continue;
        auto* ctrl = t->targetCtrl();
        // The first fallen target with a real obstacle type is kept for the rest of the method.
        // isBelleDie isn't cleared by later shots, so one such fall in any round still counts when
        // the level is settled.
        if (!obstacle && t->IsDead && ctrl && ctrl->TcType != ObstacleType::None) {
            obstacle = t;
            isBelleDie = true;
        }
        if (t->isRealTarget && view_) view_->OnTargetDie(t);
    }

    float uiDelay = 0;
    // A time level adds no points here and leaves uiDelay at 0; its hits were paid in currencies
    // by OnHitTheTarget.
    if (!isTimeLevel()) {
        if (count == 0) {
            uiDelay = ShowMiss(obstacle);
        } else if (count == 1) {
            // A null result is treated like -1, a miss. A score of exactly 0 is neither: it adds
            // no points and shows no ring, and uiDelay stays 0.
            int s = results[0] ? results[0]->hitScore : -1;
            if (s == -1) {
                uiDelay = ShowMiss(obstacle);
            } else if (s > 0) {
                player_->curScore += s;
                uiDelay = ShowRingNum(s, 0, false);
            }
            ShootResultSound::PlayScoreSounds(player_->roundRecorder.get(), 0, s);
        } else {
            // Only positive scores count. Results of 8, -1 and 5 give sum 13 and hits 2, so the
            // ring shows 13 on 2 targets as an achievement; if nothing scored, the whole shot is
            // shown as one miss.
            int sum = 0, hits = 0;
            for (const auto& r : results)
                if (r && r->hitScore > 0) sum += r->hitScore, ++hits;
            player_->curScore += sum;
            uiDelay = sum != 0 ? ShowRingNum(sum, hits, hits > 1) : ShowMiss(obstacle);
            ShootResultSound::PlayScoreSounds(player_->roundRecorder.get(), hits, sum);
        }
    }
    // This must come before NextRoundStart charges the bullet, because the view adds the current
    // shot to the count by itself.
    if (view_) view_->showCurrent(*player_, isBelleDie);
    // The figure that must not be hit has fallen: the level is lost once her fall has been seen.
    if (obstacle && targetMode() && EndsTheLevel(*obstacle)) {
        log("match: " + (obstacle->gameObject ? obstacle->gameObject->name() : std::string("an obstacle")) +
            " fell: the level is lost");
        stopShooting();
        // The return below skips NextRoundStart, so nothing rearms the shooter while the cue
        // plays; the delayed HitObstcleGameOver ends the match.
        NextRoundStartCallBack(std::max(uiDelay, ObstacleCueSeconds), obstacle);
        return;
    }
    NextRoundStart(true);
}

void ShootMediator::OnHitTheTarget(const std::vector<std::shared_ptr<ShootResult>>& results) {
    FightFloatingWordContrl* words = view_ ? view_->floatingWordContrl : nullptr;
    // Currencies of a time level for every real target the shot hit.
    if (isTimeLevel() && !(view_ && view_->isTest)) {
        // Each result pays on its own, so one shot through three priced targets adds three entries
        // to acquireCurrency.
        for (const auto& r : results) {
            if (!r) continue;
            auto* t = findTarget(*r);
            if (!t || !t->isRealTarget) continue;
            // Prices are keyed by the target's row, not by its scene object.
            auto it = level_.timetargetprice().find(t->m_targetData.ID);
            // A target without a price, or with a price of zero, leaves no entry, so the result's
            // list holds only real winnings.
            if (it == level_.timetargetprice().end() || it->second.value() == 0) continue;
            if (words) words->FloatingWords(it->second, t);
            acquireCurrency.push_back(it->second);
        }
    }
    // A shotgun shot through several real targets: the combo tip at their middle, then the energy icon.
    if (level_.fittedweapon() != tarnix::data::Shotgun || isTimeLevel() || !view_) return;
    int count = 0;
    engine::Vector3 sum{};
    for (const auto& r : results) {
        if (!r || !r->hitCollider) continue;
        auto* t = findTarget(*r);
        if (!t || !t->isRealTarget) continue;
        ++count;
        sum = sum + r->hitCollider->transform().position();
    }
    if (count < 2) return;
    // The middle is the mean of the collider positions: hits at x 0 and x 2 put the tip at x 1.
    // The count is at least 2 here, so the division is defined.
    const engine::Vector3 centre = sum / static_cast<float>(count);
    if (!words) return;
    words->FloatingWordsWithCombo(centre);
    // The icon follows a second later, when the view or its widget may be gone, so both are held
    // by reference handles and tested.
    engine::Ref<FightFloatingWordContrl> w(words);
    engine::Ref<ShootView> v(view_);
    engine::Tweens::DelayedCall(1.0f, [w, v, centre] {
        if (w && v) w->FloatingEnergon(v.get(), centre);
    });
}

void ShootMediator::NextRoundStartCallBack(float uiDelay, TargetObject* target) {
    // A delay of 0 or less schedules nothing, and then nothing continues the match from here;
    // callers must pass a positive time.
    if (uiDelay <= 0) return;
    if (!target) {
        later(uiDelay, [this] { NextRoundStart(true); });
        return;
    }
    auto* ctrl = target->targetCtrl();
    // The longer of the two waits wins: a ring shown for 2 s and a DelayedMatchedTime of 3.5 s end
    // the match after 3.5 s.
    later(std::max(uiDelay, ctrl ? ctrl->DelayMatchedTime : 0.0f), [this] { HitObstcleGameOver(); });
}

void ShootMediator::NextRoundStart(bool costBullet) {
    // Decides what follows a shot, or follows a target that left by itself; in the second case
    // costBullet is false and no arrow is charged.
    if (ended_) return;
    auto medals = MedalThresholds::Parse(challenge_.Condition);
    // Reaching gold ends a level without a clock at once, unless the round logic below overrules
    // it.
    bool end = player_->curScore >= medals.gold && !isTimeLevel();
    if (costBullet) {
        player_->CostBullet();
        currRoundFiredBullets += 1;
        if (practiceView_) practiceView_->ShowCurrentBullets(player_->bulletsInClip);
    }
    // The test needs the count after CostBullet, so that the last arrow ends the level on its own
    // shot.
    if (isCountLevel() && player_->curArrow >= player_->initedArrowCnt && targetMode()) end = true;
    bool cleared = roundCleared();
    if (cleared && targetMode()) {
        if (!isTimeLevel()) end = true;
        if (MaxRound >= 1) {
            // In a level of several rounds a cleared round replaces the earlier verdict. With
            // MaxRound 2, clearing round 0 gives 0 >= 2, so the match goes on to round 1 even if
            // gold is already reached.
            end = player_->curRound >= MaxRound;
            if (!end) {
                // The old round is closed in the record before curRound changes, and recordRound
                // opens the new one after it.
                if (wmExporter) wmExporter->RoundEnd(player_->curScore);
                player_->curRound += 1;
                recordRound();
                view_->OnRoundChanged(player_->curRound);
                // The counter starts again with each round, because OnLevelEnd has the arm refill
                // only what was fired in the last one.
                currRoundFiredBullets = 0;
            }
        }
    }
    if (costBullet)
        if (auto* shooter = Shooter::Bound()) shooter->bulletFlying = false;
    if (!end) {
        if (baseView_) baseView_->NewRoundStart();
        return;
    }
    if (!targetMode()) return;
    // The level is lost only if targets remain and the score is under copper; either a cleared
    // round or a copper score is enough to win.
    if (!cleared && player_->curScore < medals.copper) {
        // Only the flag is set here. The charge waits in OnFail, so a player who accepts the
        // revive has paid nothing when OnPlayAD clears the flag.
        failed_ = true;
        auto ads = economy::RewardedAd::Active();
        if (ads.isInitialized && ads.isInitialized() && player_->weaponType() != tarnix::data::Shotgun) {
            view_->HideCancel();
            // The panel's buttons may be pressed after the mediator is gone, hence the same guard
            // as in later().
            std::weak_ptr<int> alive = life_;
            auto watchedAd = [this, alive] {
                if (!alive.expired()) OnPlayAD();
            };
            auto quit = [this, alive] {
                if (!alive.expired()) PhysiclVauleReduceOfFail();
            };
            // Without its panel the player cannot watch: the offer counts as declined.
            if (ResurrectionPanel::Offer(watchedAd, quit)) return;
            log("match: the revive offer has no panel; it counts as declined");
            PhysiclVauleReduceOfFail();
            return;
        }
        OnFail();
    }
    stopShooting();
    MatchEnd();
    view_->OnLevelEnd(currRoundFiredBullets);
}

void ShootMediator::stopShooting() {
    if (auto* shooter = Shooter::Bound()) shooter->isStopShoot = true;
}

void ShootMediator::OnFail() {
    failed_ = true;
    // A watched replay costs the player nothing.
    if (!watched()) PhysicalContrl::Spend();
}

// The declined revive: the loss is charged first, so that MatchEnd finds failed_ set and reports a
// loss.
void ShootMediator::PhysiclVauleReduceOfFail() {
    OnFail();
    stopShooting();
    MatchEnd();
    if (view_) view_->OnLevelEnd(currRoundFiredBullets);
}

void ShootMediator::OnPlayAD() {
    // Three more shots, also when fewer were granted than a revive gives.
    player_->initedArrowCnt = std::max(player_->initedArrowCnt, returnOfBullet);
    player_->curArrow = player_->initedArrowCnt - returnOfBullet;
    failed_ = false;
    if (baseView_) baseView_->NewRoundStart();
}

void ShootMediator::MatchEnd() {
    // The flag is raised before any work, since a delayed call and a shot can both ask for the
    // end.
    if (ended_) return;
    ended_ = true;
    // A target-range match never loses HP: its loss is the failure path taken before this. An unlimited
    // firepower stage is won also when the player falls.
    bool failure =
        targetMode() ? failed_ : player_->isDie() && !BattleRoomManager::Instance().UnlimitedFirepower();
    Zt::Data::PlayerShootParam p;
    p.winLose = failure ? Zt::Data::WinOrLose::Lose : Zt::Data::WinOrLose::Win;
    // Gold is only the default for a win; in target mode crown::WonPhase replaces it below.
    p.phase = failure ? Zt::Data::ShootPhase::Fail : Zt::Data::ShootPhase::Gold;
    p.killEnemeys = player_->kill;
    p.headShot = player_->headShot;
    p.residueHp = player_->curHp;
    p.currlevel = challenge_.ID;
    // The battle's coin result pays by the stage's rates.
    if (!targetMode()) p.stageId = player_->choosenFieldID;
    if (targetMode()) {
        // The result panel shows the level's score, medals and winnings.
        auto medals = MedalThresholds::Parse(challenge_.Condition);
        p.score = player_->curScore;
        p.arrowed = player_->curArrow;
        p.GoldScore = medals.gold;
        p.SilverScore = medals.silver;
        p.CopperScore = medals.copper;
        if (!failure)
            p.phase = crown::WonPhase(challenge_, level_.fittedweapon(), player_->combo, level_.crownpower(),
                                      isBelleDie);
        p.combo = player_->combo;
        p.getCurrencies = acquireCurrency;
        p.residueBullets = std::max(0, player_->initedArrowCnt - player_->curArrow);
        // A key shot down in the match goes with the result, for the main view to keep with the level.
        p.dropKey = player_->dropKey;
        p.targetId = player_->dropKey ? player_->keyTargetId : 0;
    }
    // A replay leaves no result behind: the main screen comes back as it was.
    if (proxy_ && !watched()) {
        proxy_->setShootParam(p);
        proxy_->forBGPhase = p.phase;
    }
    if (wmExporter) {
        // Closes the last round's entry, which NextRoundStart leaves open, and then the record
        // itself.
        wmExporter->RoundEnd(player_->curScore);
        wmExporter->MatchEnd();
        // The native recorder hears of the recorded level; no screen recording goes with it.
        auto medals = MedalThresholds::Parse(challenge_.Condition);
        const int score = player_->curScore;
        // The best medal reached counts: with limits of 10, 20 and 30, a score of 25 gives 2
        // stars. A loss gives none, whatever the score.
        const int stars = failure                  ? 0
                          : score >= medals.gold   ? 3
                          : score >= medals.silver ? 2
                          : score >= medals.copper ? 1
                                                   : 0;
        Zt::Record::RedRecorder::LevelInfoEvent(challenge_.ID, static_cast<int>(p.winLose), player_->curArrow,
                                                score, stars, StaticObjectManager::RecordFrameRate, "");
    }
    log(EndLine(failure));
    if (!watched())
        tarnix::PlayReports::LevelEnded(targetMode() ? "range" : "battle", level_.id(),
                                        "level " + std::to_string(level_.id()), !failure, player_->curScore,
                                        player_->kill);
    // A won level settles in its view first (the win's stars and coins, the crown, a timed level's count);
    // the settlement's end leads back.
    if (targetMode() && !failure && !watched()) {
        std::weak_ptr<int> alive = life_;
        // The view may play its settlement for a long time, so the callback is guarded against a
        // mediator that has gone meanwhile.
        view_->QuitBattleAni(p, isBelleDie, [this, alive] {
            if (!alive.expired()) OnGameOver();
        });
        return;
    }
    // Losses, battles and replays skip the settlement and go back after a fixed wait.
    later(failure ? 2.5f : 3.0f, [this] { OnGameOver(); });
}

std::string ShootMediator::EndLine(bool failure) const {
    auto m = MedalThresholds::Parse(challenge_.Condition);
    const int score = player_->curScore;
    const int stars = score >= m.gold ? 3 : score >= m.silver ? 2 : score >= m.copper ? 1 : 0;
    std::string won;
    for (const auto& c : acquireCurrency)
        won += (won.empty() ? "" : ", ") + std::to_string(c.value()) + " " +
               tarnix::data::CurrencyType_Name(c.type());
    // With medal limits of 10, 20 and 30, a win on 25 points without currencies reads "match: end
    // win score 25, stars 2, currencies won none". A loss prints 0 stars.
    return std::string("match: end ") + (failure ? "lose" : "win") + " score " + std::to_string(score) +
           ", stars " + std::to_string(failure ? 0 : stars) + ", currencies won " +
           (won.empty() ? "none" : won);
}

void ShootMediator::HitObstcleGameOver() {
    // This ending builds its own result and doesn't pass through MatchEnd. Raising ended_ here
    // makes a later MatchEnd or NextRoundStart return at once.
    if (ended_) return;
    ended_ = true;
    OnFail();
    auto medals = MedalThresholds::Parse(challenge_.Condition);
    Zt::Data::PlayerShootParam p;
    p.score = player_->curScore;
    p.arrowed = player_->curArrow;
    p.winLose = Zt::Data::WinOrLose::Lose;
    p.phase = Zt::Data::ShootPhase::Fail;
    p.GoldScore = medals.gold;
    p.SilverScore = medals.silver;
    p.CopperScore = medals.copper;
    p.residueBullets = (view_ ? view_->totalBullet : 0) - player_->curArrow;
    p.combo = player_->combo;
    p.getCurrencies = acquireCurrency;
    if (proxy_ && !watched()) {
        proxy_->setShootParam(p);
        proxy_->forBGPhase = Zt::Data::ShootPhase::Fail;
    }
    if (wmExporter) {
        wmExporter->RoundEnd(player_->curScore);
        wmExporter->MatchEnd();
    }
    log(EndLine(true));
    if (!watched())
        tarnix::PlayReports::LevelEnded(targetMode() ? "range" : "battle", level_.id(),
                                        "level " + std::to_string(level_.id()), false, player_->curScore,
                                        player_->kill);
    if (view_) view_->OnLevelEnd(currRoundFiredBullets);
    if (!watched() && tarnix::AdManager::IsInitialized()) {
        auto* ads = tarnix::AdManager::Instance();
        // An ad is shown only if one is already loaded; the way back doesn't wait for a load.
        if (ads->interstitialAdState() == tarnix::AdState::Loaded) ads->ShowInterstitialAd();
    }
    OnGameOver();
}

void ShootMediator::OnGameOver() {
    QuitRoutine();
}

void ShootMediator::QuitRoutine(std::function<void()> dojob) {
    // leaving_ is raised only once the clean-up is done, so the retries get past this test. Of
    // several calls, the first to get through loads the scene and the rest stop here.
    if (leaving_) return;
    // The view's clean-up first, asked again each second until it is done.
    if (doQuitWork && !doQuitWork()) {
        // The lambda is mutable because it moves dojob on into the next try.
        later(1.0f, [this, dojob = std::move(dojob)]() mutable { QuitRoutine(std::move(dojob)); });
        return;
    }
    leaving_ = true;
    StaticObjectManager::safeReuse();
    if (StaticObjectManager::goField) StaticObjectManager::goField->SetActive(false);
    auto* loader = Zt::Loader::ResLoaderMgr::Instance();
    if (!loader) {
        log("match: no resource loader to go back to the main scene");
        return;
    }
    // The callback holds no pointer to the mediator, which may not outlive the scene change.
    loader->LoadSceneAsync("Game", 4, {}, [dojob = std::move(dojob)](const std::string& name) {
        screens::PrventMultipleCall::reset();
        // What comes after the way back needs the main scene there.
        if (!engine::SceneManager::GetSceneByName(name).isLoaded()) {
            engine::Debug::LogError("match: the main scene " + name + " did not load");
            return;
        }
        if (dojob) dojob();
    });
}

void ShootMediator::OnElapsedTimeUpdate(float elapsed) {
    // The limit itself is still in time: with 60 s granted, the first elapsed value above 60 ends
    // the level, and timeUp_ makes that happen once.
    if (!isTimeLevel() || timeUp_ || elapsed <= static_cast<float>(player_->initedSecord)) return;
    timeUp_ = true;
    // The clock ran out under the copper score: the level is lost, and charged as a loss.
    if (player_->curScore < MedalThresholds::Parse(challenge_.Condition).copper) OnFail();
    if (view_) view_->StopTimer();
    // The end follows a second later, while OnLevelEnd stops the shooting now. OnFail has already
    // set failed_, so MatchEnd sees the loss.
    later(1.0f, [this] { MatchEnd(); });
    if (view_) view_->OnLevelEnd(currRoundFiredBullets);
}

void ShootMediator::OnTargetAutoDestory() {
    // A phase other than None means that a result has already been handed over, even if this
    // mediator hasn't ended.
    if (ended_ || (proxy_ && proxy_->shootParam().phase != Zt::Data::ShootPhase::None)) {
        log("OnTargetAutoDestory: shoot has completed.");
        return;
    }
    auto* shooter = Shooter::Bound();
    bool flying = shooter && shooter->bulletFlying;
    // While a bullet flies nothing is decided here, because that shot's own end runs the same
    // check through RoundFinish.
    if (!flying && roundCleared()) NextRoundStart(false);
}
