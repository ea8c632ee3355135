/*
 * Drives a zombie from its spawn point along a route to its attack, with clips and sounds chosen
 * at random. The first idle call picks a route and starts the walk and the movement after short
 * delays; moveToPlayer then goes from node to node until the route ends and attack takes over,
 * repeating itself. Delays, moves and loops are tweens tied to this object, so a single kill by
 * target ends them together. That kill is how stopping, pausing and the change to attacking work.
 */
#include "battle/Zombie.h"

#include <fmt/format.h>

#include "battle/MonsterHits.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "targets/BaseField.h"
#include "targets/FactoryPlugin.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetObject.h"

namespace {

// Draws one entry at random. The array must not be empty, since the result is used as an index
// straight away.
template <std::size_t N>
const char* Pick(const std::array<const char*, N>& names) {
    return names[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(N)))];
}

}  // namespace

// Walk, hit and death clips are drawn once and kept for this zombie, whereas attack clips and
// sounds are drawn anew each time.
void Zombie::Awake() {
    WalkAniName = Pick(WalkAniNames);
    HitAniName = Pick(HitAniNames);
    DeathAniName = Pick(DeathAniNames);
}

// Gives 0 without an animation or a clip of that name, so callers can use the result as a delay
// without a test.
float Zombie::ClipLength(const std::string& name) const {
    const engine::AnimationClip* clip = ctrlAni ? ctrlAni->GetClip(name) : nullptr;
    return clip ? clip->length() : 0;
}

void Zombie::Sound(const std::string& name, float volume) {
    played.emplace_back(name, volume);
    Zt::Sound::SoundManager::Instance()->Play(name, Zt::Sound::SoundManager::AUDIO_FX_MUSK, false, volume);
}

bool Zombie::StopAnimation() {
    // The callbacks hold a bare this, so pending ones are removed before the player stops.
    engine::Tweens::Kill(this);
    return AnimationPlayer::StopAnimation();
}

bool Zombie::PauseAnimation() {
    engine::Tweens::Kill(this);
    HostAnimUtility::SafePause(ctrlAni.get());
    return AnimationPlayer::PauseAnimation();
}

// Also serves as resume after a pause: routeNodeIdx is kept, so later calls walk on from the
// present position to the same node. The return value is the length of the walk clip.
float Zombie::idle() {
    float result = 0;
    if (ctrlAni) {
        HostAnimUtility::SafeResume(ctrlAni.get());
        result = ClipLength(WalkAniName);
    }
    if (isFirstMove) {
        ChooseRoute();
        const float s = targetObj ? targetObj->m_targetData.Scale : 1;
        transform().setLocalScale({s, s, s});
        // A random start within one walk cycle keeps zombies that spawn together from stepping in
        // time.
        engine::Tweens::DelayedCall(GameRandom::Get().Range(0.0f, result), [this] {
            walk();
        }).SetTarget(this);
        const float start = targetObj ? targetObj->m_targetData.CtrlAniStartDelay : 0;
        engine::Tweens::DelayedCall(start, [this] { moveToPlayer(); }).SetTarget(this);
    } else {
        walk();
        moveToPlayer();
    }
    isFirstMove = false;
    return result;
}

void Zombie::ChooseRoute() {
    if (hasRoute) return;
    if (!mField && StaticObjectManager::goField)
        mField = StaticObjectManager::goField->GetComponent<FactoryPlugin>();
    if (!mField || mField->EnemyRoutes.empty()) return;
    const auto& routes = mField->EnemyRoutes;
    route = routes[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(routes.size())))];
    hasRoute = true;
    // Node 0 is the spawn point and node 1 the first goal, so the zombie is placed on the one and
    // turned to the other.
    if (!route.empty() && route[0]) transform().setPosition(route[0]->transform().position());
    if (route.size() >= 2 && route[1]) transform().LookAt(route[1]->transform().position());
    routeNodeIdx = 1;
}

void Zombie::moveToPlayer() {
    // With no route, a null node or the last node passed, the zombie attacks where it stands. On a
    // route of three nodes it walks to 1 and 2, and index 3 ends the walk.
    if (!hasRoute || routeNodeIdx >= static_cast<int>(route.size()) || !route[routeNodeIdx]) {
        attack();
        return;
    }
    const engine::Vector3 to = route[routeNodeIdx]->transform().position();
    const engine::Vector3 here = transform().position();
    engine::Debug::Log(fmt::format("{} walks to route node {} at ({:g}, {:g}, {:g})", gameObject().name(),
                                   routeNodeIdx, to.x, to.y, to.z));
    const engine::Vector3 dir = to - here;
    // Almost no distance means no usable direction to look in, so the turn is left out.
    if (dir.magnitude() > 1e-4f)
        engine::Tweens::Rotate(transform(), engine::Quaternion::LookRotation(dir).eulerAngles(), kTurnSeconds)
            .SetTarget(this);
    // Time grows with distance, which gives the same speed on short and long stretches.
    engine::Tweens::Move(transform(), to, dir.magnitude() * kMoveSecondsPerUnit)
        .SetTarget(this)
        .OnComplete([this] {
            ++routeNodeIdx;
            moveToPlayer();
        });
}

void Zombie::attack() {
    // Ends the walk sound loop and any remaining movement, and on repeats the old attack tweens,
    // before the next strike is planned.
    engine::Tweens::Kill(this);
    if (!attacking_) engine::Debug::Log(gameObject().name() + " attacks at the end of its route");
    attacking_ = true;
    const std::string clip = Pick(AttackAniNames);
    if (ctrlAni) ctrlAni->CrossFade(clip);
    Sound(Pick(AttackSounds), 1);
    // The next strike follows when this clip ends, and so on until the tweens are killed.
    engine::Tweens::DelayedCall(ClipLength(clip), [this] { attack(); }).SetTarget(this);
}

void Zombie::walk() {
    if (!ctrlAni) return;
    // The first walk sound comes within 5 seconds; after that WalkSoundLoop plans its own next one
    // 3 to 7 seconds later.
    engine::Tweens::DelayedCall(GameRandom::Get().Range(0.0f, 5.0f), [this] {
        WalkSoundLoop();
    }).SetTarget(this);
    ctrlAni->CrossFade(WalkAniName);
}

void Zombie::WalkSoundLoop() {
    Sound(Pick(WalkSounds), kWalkVolume);
    engine::Tweens::DelayedCall(GameRandom::Get().Range(3.0f, 7.0f), [this] {
        WalkSoundLoop();
    }).SetTarget(this);
}

float Zombie::hit(ShootResult*, ShootData*, int) {
    if (!ctrlAni) return 0;
    Sound(Pick(HitSounds), 1);
    // A second sound is played under the name of the game object itself.
    Sound(gameObject().name(), 1);
    // The animation may have been paused, and then the new clip would not run.
    HostAnimUtility::SafeResume(ctrlAni.get());
    ctrlAni->CrossFade(HitAniName);
    const float length = ClipLength(HitAniName);
    // Goes back to the idle clip once the hit clip is over. The route tweens are not touched here,
    // so the zombie keeps moving.
    engine::Tweens::DelayedCall(length, [this] {
        if (ctrlAni) ctrlAni->CrossFade(IdleAniName);
    }).SetTarget(this);
    return length;
}

// Starts the death clip and returns its length, or 0 without an animation, so the caller knows how
// long it runs.
float Zombie::death(ShootResult*, ShootData*) {
    if (!ctrlAni) return 0;
    Sound(Pick(DeathSounds), 1);
    HostAnimUtility::SafeResume(ctrlAni.get());
    ctrlAni->CrossFade(DeathAniName);
    return ClipLength(DeathAniName);
}

ENGINE_COMPONENT_TYPES(Zombie) {
    engine::ComponentTypes::Define<Zombie>("Zombie").Base<AnimationPlayer>().Field("ctrlAni",
                                                                                   &Zombie::ctrlAni);
}
