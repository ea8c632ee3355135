/*
 * Places an effect, plays its particle systems and stops them after a delay, handing the object
 * back to the pool if usePool is set. Both play methods end in ScheduleStop, which keeps at most
 * one stop pending. StopEff does the clean-up whether it is called directly or by the timer.
 */
#include "frame/DelayDisable.h"

#include "engine/ComponentTypes.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "frame/ObjectPools.h"
#include "frame/ShootDataHooks.h"

void DelayDisable::PlayEff(float x, float y, float zPos, const ShootData* shot, bool local) {
    if (!isZombieFire) {
        if (local)
            transform().setLocalPosition({x, y, EnableZ ? z : zPos});
        else
            transform().setPosition({x, y, zPos});
        engine::Vector3 hitNormal;
        if (ShootDataHooks::FinalHitNormal(shot, hitNormal)) {
            float roll = static_cast<float>(engine::Random::Range(0, 180));
            // The right-hand rotation applies first: the roll spins the effect about its own
            // forward axis, then forward is turned onto the hit normal.
            transform().setRotation(
                engine::Quaternion::FromToRotation(engine::Vector3::forward(), hitNormal) *
                engine::Quaternion::AngleAxis(roll, engine::Vector3::forward()));
        }
    }
    // Without particle systems the object is only placed, and no stop is scheduled.
    if (mPs.empty()) return;
    isPlaying = true;
    for (auto& ps : mPs)
        if (ps) ps->Play();
    ScheduleStop();
}

void DelayDisable::PlayEffOnly() {
    for (auto& ps : mPs)
        if (ps) ps->Play();
    ScheduleStop();
}

void DelayDisable::ScheduleStop() {
    // A replay gets the full delay again: with a delay of 2, playing at 0 and at 1.5 stops at 3.5,
    // not at 2.
    StopCoroutine(pendingStop_);
    // Deactivating the object (as the pool does on return) ends this routine too.
    pendingStop_ = Invoke([this] { StopEff(); }, delay);
}

void DelayDisable::StopEff() {
    if (mPs.empty()) return;
    // A direct stop withdraws the scheduled one.
    StopCoroutine(pendingStop_);
    pendingStop_ = {};
    for (auto& ps : mPs)
        if (ps) ps->Stop();
    isPlaying = false;
    if (isZombieFire) transform().SetParent(nullptr);
    if (usePool) tarnix::ObjectPools::Destroy(&gameObject());
}

ENGINE_COMPONENT_TYPES(DelayDisable) {
    engine::ComponentTypes::Define<DelayDisable>("DelayDisable")
        .Base<engine::Component>()
        .Field("delay", &DelayDisable::delay)
        .Field("z", &DelayDisable::z)
        .Field("EnableZ", &DelayDisable::EnableZ)
        .Field("shotMark", &DelayDisable::shotMark)
        .Field("isZombieFire", &DelayDisable::isZombieFire)
        .Field("usePool", &DelayDisable::usePool);
}
