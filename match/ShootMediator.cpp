#include "match/ShootMediator.h"

#include <algorithm>
#include <charconv>

#include "battle/PracticeShootView.h"
#include "engine/Debug.h"
#include "match/ScoreFeedback.h"

namespace {
int PartOrZero(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}
}  // namespace

MedalThresholds MedalThresholds::Parse(const Zt::Protobuf::NullableString& condition) {
    std::vector<std::string> parts;
    if (condition) {
        std::string cur;
        for (char c : *condition) {
            if (c == '#') {
                parts.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        parts.push_back(cur);
    }
    MedalThresholds t;
    if (!parts.empty()) {
        t.copper = PartOrZero(parts.front());
        t.gold = PartOrZero(parts.back());
    }
    if (parts.size() >= 2) t.silver = PartOrZero(parts[1]);
    return t;
}

ShootMediator::ShootMediator(std::string name, engine::GameObject* viewObject, BaseShootView* view,
                             std::shared_ptr<PlayerInfo> player, Zt::Protobuf::ProChallengeData challenge,
                             tarnix::data::Level level, Zt::Data::PlayerProxy* proxy, ShootWorld world)
    : Mediator(std::move(name), viewObject),
      baseView_(view),
      player_(std::move(player)),
      challenge_(std::move(challenge)),
      level_(std::move(level)),
      proxy_(proxy),
      world_(std::move(world)) {
    if (player_) player_->ConstraintType = challenge_.ConstraintType;
    if (baseView_) {
        baseView_->RegPlugin(this, [this] { RoundFinish(); });
        if (player_ && player_->gameType == GameType::ActualCombat)
            practiceView_ = dynamic_cast<PracticeShootView*>(baseView_);
        else
            view_ = dynamic_cast<ShootView*>(baseView_);
    }
}

void ShootMediator::log(const std::string& text) const {
    if (world_.log)
        world_.log(text);
    else
        engine::Debug::Log(text);
}

void ShootMediator::HandleNotification(const ZtCore::Notification& n) {
    if (n.Name() == "sready") {
        OnInit();
    } else if (n.Name() == "free") {
        if (doQuitWork) (void)doQuitWork();
    }
}

void ShootMediator::OnInit() {
    if (baseView_) baseView_->StartLoad([this] { OnSceneLoadFinished(); });
}

void ShootMediator::OnSceneLoadFinished() {
    player_->curRound = 0;
    MaxRound = 0;
    if (targetMode())
        for (const auto& [id, round] : level_.roundtargetids()) MaxRound = std::max(MaxRound, round);
    player_->maxRoundIndex = MaxRound;
    // Every draw of the match comes from here on from the seed, which the record keeps for its replay.
    seed_ = world_.seed ? world_.seed() : MatchRandom::Range(1, 1 << 30);
    MatchRandom::Seed(seed_);
    log("match: level " + std::to_string(level_.id()) + " started: rounds 0 to " + std::to_string(MaxRound) +
        ", seed " + std::to_string(seed_));
    if (wmExporter) {
        wmExporter->MatchBegin({player_->arm_id, player_->bow_id, player_->crosshair_id, player_->arrow_id,
                                player_->choosenFieldID, seed_});
        recordRound();
    }
}

void ShootMediator::recordRound() {
    if (wmExporter)
        wmExporter->RoundBegin(player_->curRound, world_.wind ? world_.wind() : Zt::Protobuf::ProVec2{});
}

void ShootMediator::RoundFinish() {
    if (!targetMode()) return;
    OnRoundFinished();
}

ShootWorld::HitTarget ShootMediator::findTarget(const ShootResult& r) const {
    return world_.target ? world_.target(player_->curRound, r) : ShootWorld::HitTarget{};
}

void ShootMediator::showMiss(bool obstacleChosen) {
    (void)obstacleChosen;
    if (view_) view_->ShowMiss();
}

void ShootMediator::OnRoundFinished() {
    auto shot = player_->curShoot();
    const std::vector<std::shared_ptr<ShootResult>> none;
    const auto& results = shot ? shot->listResults : none;
    size_t count = results.size();
    if (count > 1) player_->combo += 1;

    // Currencies of a time level for every real target the shot hit.
    if (isTimeLevel() && !(view_ && view_->isTest)) {
        for (const auto& r : results) {
            if (!r) continue;
            auto t = findTarget(*r);
            if (!t.found || !t.real) continue;
            auto it = level_.timetargetprice().find(t.configId);
            if (it != level_.timetargetprice().end() && it->second.value() != 0)
                acquireCurrency.push_back(it->second);
        }
    }

    bool obstacle = false;
    for (const auto& r : results) {
        if (!r) continue;
        auto t = findTarget(*r);
        if (!t.found) continue;
        if (!obstacle && t.dead && t.tcType != 0) {
            obstacle = true;
            isBelleDie = true;
        }
    }

    if (!isTimeLevel()) {
        if (count == 0) {
            showMiss(obstacle);
        } else if (count == 1) {
            int s = results[0] ? results[0]->hitScore : -1;
            if (s == -1) {
                showMiss(obstacle);
            } else if (s > 0) {
                player_->curScore += s;
                if (view_) view_->ShowRingNum(s, 0, false);
            }
        } else {
            int sum = 0, hits = 0;
            for (const auto& r : results)
                if (r && r->hitScore > 0) sum += r->hitScore, ++hits;
            player_->curScore += sum;
            if (sum != 0) {
                if (view_) view_->ShowRingNum(sum, hits, hits > 1);
            } else {
                showMiss(obstacle);
            }
        }
    }
    if (view_) view_->showCurrent(*player_, isBelleDie);
    NextRoundStart(true);
}

void ShootMediator::NextRoundStart(bool costBullet) {
    if (ended_) return;
    auto medals = MedalThresholds::Parse(challenge_.Condition);
    bool end = player_->curScore >= medals.gold && !isTimeLevel();
    if (costBullet) {
        player_->CostBullet();
        currRoundFiredBullets += 1;
        if (practiceView_) practiceView_->ShowCurrentBullets(player_->bulletsInClip);
    }
    if (isCountLevel() && player_->curArrow >= player_->initedArrowCnt && targetMode()) end = true;
    bool cleared = world_.roundCleared && world_.roundCleared(player_->curRound);
    if (cleared && targetMode()) {
        if (!isTimeLevel()) end = true;
        if (MaxRound >= 1) {
            end = player_->curRound >= MaxRound;
            if (!end) {
                if (wmExporter) wmExporter->RoundEnd(player_->curScore);
                player_->curRound += 1;
                recordRound();
                view_->OnRoundChanged(player_->curRound);
                currRoundFiredBullets = 0;
            }
        }
    }
    if (costBullet && world_.clearBulletFlying) world_.clearBulletFlying();
    if (!end) {
        if (baseView_) baseView_->NewRoundStart();
        return;
    }
    if (!targetMode()) return;
    if (!cleared && player_->curScore < medals.copper) {
        failed_ = true;
        if (world_.adReady && world_.adReady() && world_.offerRevive &&
            player_->weaponType() != tarnix::data::Shotgun) {
            view_->HideCancel();
            world_.offerRevive([this] { OnPlayAD(); }, [this] { PhysiclVauleReduceOfFail(); });
            return;
        }
        OnFail();
    }
    if (world_.stopShooting) world_.stopShooting();
    MatchEnd();
    view_->OnLevelEnd(currRoundFiredBullets);
}

void ShootMediator::OnFail() {
    failed_ = true;
    if (world_.chargeStamina) world_.chargeStamina();
}

void ShootMediator::PhysiclVauleReduceOfFail() {
    OnFail();
    if (world_.stopShooting) world_.stopShooting();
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
    if (ended_) return;
    ended_ = true;
    // A target-range match never loses HP: its loss is the failure path taken before this.
    bool failure = targetMode() ? failed_ : player_->isDie();
    Zt::Data::PlayerShootParam p;
    p.winLose = failure ? Zt::Data::WinOrLose::Lose : Zt::Data::WinOrLose::Win;
    p.phase = failure ? Zt::Data::ShootPhase::Fail : Zt::Data::ShootPhase::Gold;
    p.killEnemeys = player_->kill;
    p.headShot = player_->headShot;
    p.residueHp = player_->curHp;
    p.currlevel = challenge_.ID;
    if (targetMode()) {
        // The result panel shows the level's score, medals and winnings.
        auto medals = MedalThresholds::Parse(challenge_.Condition);
        p.score = player_->curScore;
        p.arrowed = player_->curArrow;
        p.GoldScore = medals.gold;
        p.SilverScore = medals.silver;
        p.CopperScore = medals.copper;
        p.combo = player_->combo;
        p.getCurrencies = acquireCurrency;
        p.residueBullets = std::max(0, player_->initedArrowCnt - player_->curArrow);
    }
    if (proxy_) {
        proxy_->setShootParam(p);
        proxy_->forBGPhase = p.phase;
    }
    if (wmExporter) {
        wmExporter->RoundEnd(player_->curScore);
        wmExporter->MatchEnd();
    }
    log(std::string("match: end ") + (failure ? "lose" : "win") + " score " +
        std::to_string(player_->curScore));
    if (world_.delayedCall) world_.delayedCall(failure ? 2.5f : 3.0f, [this] { OnGameOver(); });
}

void ShootMediator::HitObstcleGameOver() {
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
    if (proxy_) {
        proxy_->setShootParam(p);
        proxy_->forBGPhase = Zt::Data::ShootPhase::Fail;
    }
    OnGameOver();
}

void ShootMediator::OnGameOver() {
    if (world_.gameOver) world_.gameOver();
}

void ShootMediator::OnElapsedTimeUpdate(float elapsed) {
    if (!isTimeLevel() || timeUp_ || elapsed <= static_cast<float>(player_->initedSecord)) return;
    timeUp_ = true;
    if (view_) view_->StopTimer();
    if (world_.delayedCall) world_.delayedCall(1.0f, [this] { MatchEnd(); });
    if (view_) view_->OnLevelEnd(currRoundFiredBullets);
}

void ShootMediator::OnTargetAutoDestory() {
    if (ended_ || (proxy_ && proxy_->shootParam().phase != Zt::Data::ShootPhase::None)) {
        log("OnTargetAutoDestory: shoot has completed.");
        return;
    }
    bool flying = world_.bulletFlying && world_.bulletFlying();
    if (!flying && world_.roundCleared && world_.roundCleared(player_->curRound)) NextRoundStart(false);
}
