// The launch of a fired shot: the arm's shot, the arrow's flight and the follow camera.
#include <charconv>
#include <string>

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "game/GameRandom.h"
#include "match/BaseShootView.h"
#include "services/ContrastTest.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/arrows/ArrowEffectManager.h"
#include "shooting/arrows/ArrowManager.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "targets/TargetManager.h"

using engine::Vector3;

namespace {

// The integer after the last '#' of a challenge condition, when there is one.
bool ConditionScore(const std::string& condition, int& out) {
    auto p = condition.find_last_of('#');
    if (p == std::string::npos) return false;
    const char* b = condition.data() + p + 1;
    const char* e = condition.data() + condition.size();
    auto [end, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && end == e && b != e;
}

}  // namespace

ArrowObject* Shooter::curArrowObj() const {
    return Go_Arrow ? Go_Arrow->GetComponent<ArrowObject>() : nullptr;
}

void Shooter::PostFire(std::shared_ptr<ShootData> shot) {
    StartCoroutine(BowShootAnim(std::move(shot)));
    if (!tarnix::ContrastTest::fastShooting() && weaponType() == tarnix::data::Riflt)
        if (auto* mgr = targetMgr()) mgr->PauseRoundAnim(Round());
}

engine::Routine Shooter::BowShootAnim(std::shared_ptr<ShootData> shot) {
    if (ArrowObject* arrow = curArrowObj()) arrow->keepTrans();
    if (armCtrl) armCtrl->OnShootGo(shot, aimCtrl.get());
    // A range match counts its shot when the mediator scores it (the next round's start); counting it here
    // too would spend two shots of the level's few.
    if (mCurPlayer && mCurPlayer->gameType == GameType::ActualCombat) mCurPlayer->CostBullet();
    if (baseView && mCurPlayer) baseView->ShowCurrentBullets(mCurPlayer->bulletsInClip);
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    co_yield nullptr;
    // The hit test has finished by now and stored the shot as the player's current one.
    std::shared_ptr<ShootData> done = mCurPlayer && mCurPlayer->curShoot() ? mCurPlayer->curShoot() : shot;
    bool buttons = tarnix::ContrastTest::touchBtnShoot() || tarnix::ContrastTest::hengTouchBtnShoot();
    if (done->getHited() && weaponType() == tarnix::data::Shotgun)
        PlayBowAnimation(Bow_Anim::hit);
    else if (!buttons || shotBuilder.mHitMonster)
        PlayBowAnimation(Bow_Anim::shoot);
    else
        PlayBowAnimation(Bow_Anim::fastShoot);
    if (ArrowObject* arrow = curArrowObj()) arrow->restoreTrans();
    lookAtTarget(done);
}

void Shooter::lookAtTarget(const std::shared_ptr<ShootData>& shot) {
    if (!shot) return;
    TargetManager* mgr = targetMgr();
    const bool fast = tarnix::ContrastTest::fastShooting();
    const WeaponType type = weaponType();
    bool wish = (mCurPlayer && mCurPlayer->curArrow + 1 == mCurPlayer->initedArrowCnt) || !fast;
    ArrowObject* arrow = curArrowObj();
    // A kept arrow went with what it stuck in: the pool hands the shot another (at once when it has one).
    if (!arrow && ArrowManager::instance()) {
        getNewArrow();
        arrow = curArrowObj();
    }
    TargetObject* finalTarget = nullptr;
    if (auto last = shot->getFinalHitTarget()) {
        finalTarget = mgr ? mgr->FindObject(shot->round, last->id) : nullptr;
        if (arrow) {
            arrow->final_to = finalTarget;
            arrow->targetPos = last->hitRealPos;
        }
        int need = 0;
        const auto& challengeCondition = ShootingHooks::Get().challengeCondition;
        std::string condition =
            challengeCondition && mCurPlayer ? challengeCondition(mCurPlayer->choosenFieldID) : "";
        if (ConditionScore(condition, need) && mCurPlayer && last->hitScore + mCurPlayer->curScore >= need)
            wish = true;
    } else if (arrow) {
        arrow->final_to = nullptr;
    }
    bool follow = (type == tarnix::data::Shotgun || type == tarnix::data::Machinegun) ? false : wish;
    if (finalTarget)
        if (auto* ctrl = finalTarget->targetCtrl(); ctrl && ctrl->TcType != ObstacleType::None)
            follow = follow && ctrl->CameraFollow;
    if (type == tarnix::data::Riflt) follow = CheckDropTarget(*shot);
    lastFollow = follow;
    if (follow) {
        if (eyeCamera) eyeCamera->setEnabled(false);
        if (followCam && followCam->curCamera()) {
            followCam->curCamera()->setEnabled(true);
            followCam->curCamera()->setFieldOfView(original_Fov);
        }
        if (mgr) mgr->PauseRoundAnim(Round());
    }
    engine::Transform* head = nullptr;
    if (arrow) {
        arrow->arrowFx = arrowFx.get();
        arrow->view = baseView;
        arrow->playArrowFlight();
        arrow->Shoot(shot, mgr, mCurPlayer ? mCurPlayer->ArrowSpeed() : 0.0f, followCam.get());
        // The trail goes with the arrow once the shot has made it active.
        if (arrowFx)
            arrowFx->playArrowFx(ArrowState::fly, &arrow->transform(), arrow->getHeadDiffPosFromCenter());
        head = arrow->m_transHeader ? arrow->m_transHeader.get() : &arrow->transform();
    }
    if (!arrow) {
        // Nothing to fly the shot: its hits cannot be delivered, but the match must not wait for them.
        engine::Debug::LogError("Shooter: no arrow to fly the shot");
        if (baseView) baseView->OnShotLanded(shot);
    }
    if (followCam)
        followCam->OnTrackEx(shot, head, mgr, finalTarget,
                             (!fast && type != tarnix::data::Shotgun) || follow);
}

bool Shooter::CheckDropTarget(const ShootData& shot) {
    TargetManager* mgr = targetMgr();
    if (!mgr) return true;
    for (const auto& r : shot.listResults) {
        TargetObject* t = mgr->foundTarget(shot.round, r->hitCollider.get());
        if (!t || !t->isRealTarget) continue;
        if (auto* c = t->targetCtrl(); c && c->promptType == TargetPromptType::CanAttack) return false;
    }
    return true;
}

Vector3 Shooter::GetPlayerCenter() const {
    return aimCtrl ? aimCtrl->GetPlayerCenter() : transform().position();
}

Vector3 Shooter::GetPlayerTargetPos() {
    return GetPlayerCenter() + Vector3(GameRandom::Get().Range(offsetScopeX.x, offsetScopeX.y),
                                       -GameRandom::Get().Range(offsetScopeY.x, offsetScopeY.y), 0);
}
