/*
 * Animates the medals and then the bullets after a match, moving icons along cubic curves built
 * from the anchors in pos. PlayStarAni brings the medals together at anchor 9, sends the copper
 * one on to anchor 12, and BulletAni then launches the bullets one after another before calling
 * done. The tweens are kept in tweens_ so that OnDestroy can kill them, and the delayed steps hold
 * a Ref to this component and stop if it has gone.
 */
#include "match/SettleAniCtrl.h"

#include <cmath>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "match/LevelStrip.h"
#include "match/Settlement.h"
#include "match/ShootMediator.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "shooting/weapons/CrosshairsMonitor.h"

// --- the medal flights

engine::Vector3 SettlePath::At(float u) const {
    const float v = 1 - u;
    return start * (v * v * v) + startControl * (3 * v * v * u) + endControl * (3 * v * u * u) +
           end * (u * u * u);
}

void SettleAniCtrl::Start() {
    MakePaths();
}

void SettleAniCtrl::OnDestroy() {
    for (auto& t : tweens_) t.Kill();
}

// Returns false and leaves pathsReady alone if an anchor is absent, so PlayStarAni can try again
// later. Copper and silver share end point 9, which is where the star path starts, so the copper
// medal goes on without a jump.
bool SettleAniCtrl::MakePaths() {
    if (static_cast<int>(pos.size()) < anchorCount) return false;
    for (const auto& p : pos)
        if (!p) return false;
    auto at = [this](int i) { return pos[static_cast<std::size_t>(i)]->position(); };
    auto path = [&](int a, int b, int c, int d) { return SettlePath{at(a), at(b), at(c), at(d)}; };
    ltPathCopper = path(2, 3, 4, 9);
    ltPathSliver = path(5, 6, 7, 9);
    mainPathStar = path(9, 10, 11, 12);
    mainPathBullet = path(0, 1, 7, 12);
    pathsReady = true;
    return true;
}

void SettleAniCtrl::Fly(engine::GameObject* icon, const SettlePath& path, float seconds, bool turn,
                        std::function<void()> arrived) {
    // With no icon the arrival is reported at once, so a chain of flights goes on instead of
    // stalling.
    if (!icon) {
        if (arrived) arrived();
        return;
    }
    engine::Ref<engine::GameObject> g(icon);
    auto step = [g, path, turn](float u) {
        if (!g) return;
        auto& t = g->transform();
        const engine::Vector3 here = path.At(u);
        if (turn) {
            // The heading comes from a point slightly further along the curve. At u = 1 both
            // points coincide, so the length test keeps the last rotation.
            const engine::Vector3 ahead = path.At(std::min(1.0f, u + 0.01f)) - here;
            if (ahead.sqrMagnitude() > 0) t.setRotation(engine::Quaternion::LookRotation(ahead));
        }
        t.setPosition(here);
    };
    // Puts the icon on the start of its path right away, before the tween's first update.
    step(0);
    tweens_.push_back(engine::Tweens::Float(0, 1, seconds, step).OnComplete([arrived] {
        if (arrived) arrived();
    }));
}

void SettleAniCtrl::PlayStarAni(const Zt::Data::PlayerShootParam& record, int count, std::function<void()>,
                                std::function<void()> done) {
    // Without usable anchors the animation is skipped, but done still runs so the caller can
    // continue.
    if (!pathsReady && !MakePaths()) {
        if (done) done();
        return;
    }
    using Zt::Data::ShootPhase;
    const bool silver = record.phase == ShootPhase::Silver || record.phase == ShootPhase::Gold;
    const bool gold = record.phase == ShootPhase::Gold;
    if (go_Copper) go_Copper->SetActive(true);
    if (go_Sliver) go_Sliver->SetActive(silver);
    if (go_Gold) go_Gold->SetActive(gold);
    for (auto* g : {go_Copper.get(), go_Sliver.get(), go_Gold.get()})
        if (g) tweens_.push_back(engine::Tweens::Scale(g->transform(), 1.0f, aniTime));
    Fly(go_Copper.get(), ltPathCopper, aniTime, true, nullptr);
    Fly(go_Sliver.get(), ltPathSliver, aniTime, true, nullptr);
    engine::Ref<SettleAniCtrl> me(this);
    // Runs when the medals have met after aniTime. Gold and silver are hidden and copper alone
    // flies on; its arrival starts the bullets.
    auto goldArrived = [me, count, done] {
        if (!me) return;
        if (me->go_Gold) me->go_Gold->SetActive(false);
        if (me->go_Sliver) me->go_Sliver->SetActive(false);
        settlement::Sound("SE_SCORE_SHOW");
        me->Fly(me->go_Copper.get(), me->mainPathStar, me->aniTime, true, [me, count, done] {
            if (me) me->BulletAni(count, done);
        });
    };
    // Gold travels in a straight line, not on a curve. If it can't move, a delay of the same
    // length keeps the sequence on time.
    if (go_Gold && pos[9])
        tweens_.push_back(
            engine::Tweens::Move(go_Gold->transform(), pos[9]->position(), aniTime).OnComplete(goldArrived));
    else
        tweens_.push_back(engine::Tweens::DelayedCall(aniTime, goldArrived));
    screens::Trace("settle: the medals fly");
}

// Launches one bullet and calls itself again 0.15 seconds later with count - 1. For a count of 3
// the launches come at 0, 0.15 and 0.30 seconds and the callback at 0.45; a count of 0 calls back
// immediately.
void SettleAniCtrl::BulletAni(int count, std::function<void()> callback) {
    if (count <= 0) {
        if (callback) callback();
        return;
    }
    if (bullet) {
        bullet->SetActive(true);
        bullet->transform().setLocalScale({1, 1, 1});
    }
    Fly(bullet.get(), mainPathBullet, 0.3f, false, nullptr);
    settlement::Sound("SE_SCORE_SHOW");
    ++bulletsFlown;
    engine::Ref<SettleAniCtrl> me(this);
    tweens_.push_back(engine::Tweens::DelayedCall(0.15f, [me, count, callback] {
        if (me) me->BulletAni(count - 1, callback);
    }));
}

ENGINE_COMPONENT_TYPES(SettleAniCtrl) {
    using engine::ComponentTypes;
    ComponentTypes::Define<SettleAniCtrl>("SettleAniCtrl")
        .Base<engine::Component>()
        .Field("pos", &SettleAniCtrl::pos)
        .Field("go_Copper", &SettleAniCtrl::go_Copper)
        .Field("go_Sliver", &SettleAniCtrl::go_Sliver)
        .Field("go_Gold", &SettleAniCtrl::go_Gold)
        .Field("bullet", &SettleAniCtrl::bullet)
        .Field("aniTime", &SettleAniCtrl::aniTime);
}
