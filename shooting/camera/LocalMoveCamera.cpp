/*
 * Moves a camera along with a shot, from launch to stop, and plays the effects of the hit.
 * OnTrackEx sets the path and starts a tracking coroutine; OnCollision then switches curStatus to
 * Focus and starts a stop coroutine, which ends in Finish and so in the CameraTrackFinished
 * callback. A new shot is tracked only once curStatus is None again, which OnReset sees to.
 * Separately, Awake starts loading effect blueprints into mBlueprintDict, and the play methods
 * look them up there by material and skip the effect if the entry is not there.
 */
#include "shooting/camera/LocalMoveCamera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/DataService.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Ease.h"
#include "engine/Messenger.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "frame/ObjectPools.h"
#include "frame/scene/HostAnimUtility.h"
#include "frame/scene/HostUtils.h"
#include "frame/sound/SoundEnum.h"
#include "frame/util/Ease.h"
#include "frame/util/geometry/Bezier.h"
#include "game/GameRandom.h"
#include "services/ContrastTest.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/arrows/ArrowEffectManager.h"
#include "shooting/arrows/ArrowManager.h"
#include "targets/FieldManager.h"
#include "targets/TargetManager.h"

using engine::Vector3;
using Zt::Sound::SoundEnum;
using Method = LocalMoveCamera::TrackMethod;

namespace {

float Now() {
    return engine::Time::time();
}

// The names double as the last part of the asset paths under Blueprints/Effect/, so changing a
// string changes which blueprint is loaded. A value without a case gives an empty name.
const char* MaterialName(EnvMaterials m) {
    switch (m) {
        case EnvMaterials::grass:
            return "grass";
        case EnvMaterials::rock:
            return "rock";
        case EnvMaterials::wood:
            return "wood";
        case EnvMaterials::wood_big:
            return "wood_big";
        case EnvMaterials::metal:
            return "metal";
        case EnvMaterials::concrete:
            return "concrete";
        case EnvMaterials::sand:
            return "sand";
        case EnvMaterials::cloth:
            return "cloth";
        case EnvMaterials::brick:
            return "brick";
        case EnvMaterials::wood_big_Shot_gun:
            return "wood_big_Shot_gun";
        case EnvMaterials::wood_big_crossBow:
            return "wood_big_crossBow";
        case EnvMaterials::Zombie_Fire:
            return "Zombie_Fire";
        default:
            return "";
    }
}

}  // namespace

void LocalMoveCamera::Awake() {
    curStatus = status::None;
    m_trans = &transform();
    m_camera = gameObject().GetComponent<engine::Camera>();
    if (m_camera) {
        m_camera->setEnabled(false);
        m_camera->setNearClipPlane(1);
    }
    // OnReset returns the camera to this point, so it has to be read before any shot moves the
    // transform.
    original_world_Pos = transform().position();
    LoadEnvCollisionFXFromPool();
}

void LocalMoveCamera::OnDestroy() {
    mBlueprintDict.clear();
}

// Start and target at the same point leave m_direction at zero, which gives no heading to look
// along, so identity is used instead.
engine::Quaternion LocalMoveCamera::R() const {
    if (m_direction.sqrMagnitude() <= 0) return engine::Quaternion::identity();
    return engine::Quaternion::LookRotation(m_direction, Vector3::up());
}

bool LocalMoveCamera::fastOrShotgun(const ShootData& d) const {
    return tarnix::ContrastTest::fastShooting() || d.weaponType == tarnix::data::Shotgun;
}

// Lists the methods a shot may be filmed with, judged by m_targetPos, which must be set first. A
// hit at z = 60 that is not a fruit gives FollowHalf, Follow and Look, one at z = 40 gives
// FollowHalf and Look. Look is added in every case, so the list is never empty and the random
// index has something to pick.
std::vector<Method> LocalMoveCamera::Candidates(const ShootData& data) const {
    std::vector<Method> list;
    if (data.getHited()) {
        if (!data.isFriutHitted()) {
            if (m_targetPos.z > 35) list.push_back(Method::FollowHalf);
            if (m_targetPos.z > 55) list.push_back(Method::Follow);
        }
    } else if (data.targetMat != EnvMaterials::miss && m_targetPos.z > 35) {
        list.push_back(Method::FollowHalf);
        list.push_back(Method::Follow);
    }
    // Near shots and fruit hits reach this with an empty list and get FollowHalf beside Look;
    // weapons 30 and 39 are left with Look alone.
    if (list.empty() && data.weaponId != 30 && data.weaponId != 39) list.push_back(Method::FollowHalf);
    list.push_back(Method::Look);
    return list;
}

void LocalMoveCamera::OnTrackEx(std::shared_ptr<ShootData> data, engine::Transform* arrowHeadTrans,
                                TargetManager* /*targetMgr*/, TargetObject* /*target*/, bool followActive) {
    // Stored ahead of the guard, so the flag changes even when the shot itself is not tracked.
    _followActive = followActive;
    if (curStatus != status::None || !data) return;
    m_maxTrackerZ = TargetManager::Max_Tractor_Z;
    curStatus = status::Track;
    BeginPath("");
    m_arrowHeadTrans = arrowHeadTrans;
    m_startPos = data->firePos;
    m_windPos = data->fireDestPos;
    // With containPenetrative set and containUnPenetrative clear, the path ends at the first
    // listed hit and lasts for that hit's time. The bend point is then the plain midpoint, so z =
    // 0 and z = 40 give 20, because controlPos goes with the full flight to fireDestPos.
    if (data->containPenetrative && !data->containUnPenetrative && data->getHited()) {
        const auto& first = *data->listResults.front();
        m_targetPos = first.hitRealPos;
        m_midPos = (m_startPos + m_targetPos) * 0.5f;
        m_moveTime = first.hitTime;
    } else {
        m_targetPos = data->fireDestPos;
        m_midPos = data->controlPos;
        m_moveTime = data->hitTime;
    }
    m_direction = (m_targetPos - m_startPos).normalized();
    // No coroutine starts and pathRoutine stays empty, which is how Finish knows to log nothing.
    // The positions above are still set, as the stop coroutines read them.
    if (data->weaponType == tarnix::data::Machinegun) {
        m_trackMethod = Method::Invalid;
        return;
    }
    std::vector<Method> list = Candidates(*data);
    // Quick shots skip the draw and use the fixed camera; the others pick evenly from the list.
    Method pick =
        fastOrShotgun(*data)
            ? Method::Look
            : list[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(list.size())))];
    switch (pick) {
        case Method::FollowHalf:
            CorTrack = StartCoroutine(coMoveUpdateFollowHalf());
            break;
        case Method::Follow:
            CorTrack = StartCoroutine(coMoveUpdateFollow());
            break;
        default:
            CorTrack = StartCoroutine(coMoveUpdateLook());
            break;
    }
}

// Tracks a flight given as plain numbers instead of ShootData, gliding in a straight line beside
// it and keeping above max_height.
void LocalMoveCamera::OnTrackEx(float fVelocity, float max_height, engine::Transform* arrowHeadTrans,
                                Vector3 startPos, Vector3 destPos, Vector3 destPosWind, float MaxDis) {
    if (curStatus != status::None) return;
    curStatus = status::Track;
    BeginPath("ground line");
    MoveTo(startPos);
    m_arrowHeadTrans = arrowHeadTrans;
    float d = (destPos - startPos).magnitude();
    m_windPos = destPosWind;
    m_direction = (destPos - startPos).normalized();
    // The draw runs between two negated ranges, so m_startSideRange = 3 and m_startSide_MinRange =
    // 1 place the camera 1 to 3 units toward negative x, never right on the line of flight.
    m_startPos = startPos + Vector3(GameRandom::Get().Range(-m_startSideRange, -m_startSide_MinRange),
                                    m_startAddHeight, 0);
    m_targetPos = destPos + Vector3(GameRandom::Get().Range(-m_destSideRange, 0.0f), m_destAddHeight, 0);
    // The time covers 30 units more than the real distance: 70 units at a velocity of 50 take 2
    // seconds. A velocity of 0 gives 0, and coMoveUpdate then goes straight to t = 1 without
    // dividing by it.
    m_moveTime = fVelocity != 0 ? (d + 30) / fVelocity : 0;
    m_fGroundMaxHeight = max_height + 2;
    CorTrack = StartCoroutine(coMoveUpdate(MaxDis));
}

// Must run before the first MoveTo of a shot, or the points of the shot before would stay in the
// summary.
void LocalMoveCamera::BeginPath(const char* routine) {
    pathTaken.clear();
    pathRoutine = routine;
}

// Tracking moves go through here so that the path is recorded; OnReset sets the position directly
// and leaves no point.
void LocalMoveCamera::MoveTo(Vector3 p) {
    transform().setPosition(p);
    pathTaken.push_back(p);
}

// Takes a step of 0.1 units toward the wanted point however far away it is. The callers use it
// past their z limit, so the camera slows to a drift instead of freezing. The step counts per
// call, not per second, so the drift speed follows the frame rate.
void LocalMoveCamera::Creep(Vector3 wanted) {
    Vector3 p = transform().position();
    MoveTo(p + (wanted - p).normalized() * 0.1f);
}

std::string LocalMoveCamera::PathSummary() const {
    auto point = [](Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    std::string routine = pathRoutine.empty() ? "no path" : pathRoutine;
    // Has to come before front() and back(), which are undefined on an empty vector.
    if (pathTaken.empty()) return routine + ", not moved";
    return fmt::format("{} from {} to {} in {} moves", routine, point(pathTaken.front()),
                       point(pathTaken.back()), pathTaken.size());
}

// Both stop coroutines call this as their last act, so the callback comes after their final camera
// move.
void LocalMoveCamera::Finish() {
    // A machine gun's bullets start no path and move nothing: one line a bullet would only repeat that.
    if (!pathRoutine.empty() || !pathTaken.empty()) engine::Debug::Log("camera: " + PathSummary());
    if (CameraTrackFinished) CameraTrackFinished();
}

// Keeps the last watched point as well as turning to it, because coUpdateMiss later swings the
// view away from there. Without a head, both the view and that point stay as they were.
void LocalMoveCamera::LookAtHead() {
    if (!m_arrowHeadTrans) return;
    m_lastLookAtPos = m_arrowHeadTrans->position();
    transform().LookAt(m_lastLookAtPos);
}

// Slides in a straight line from beside the start to beside the target while watching the arrow
// head. Progress is elapsed time over m_moveTime, so 0.5 of 2 seconds gives t = 0.25.
engine::Routine LocalMoveCamera::coMoveUpdateFollowHalf() {
    m_trackMethod = Method::FollowHalf;
    pathRoutine = "follow half";
    Vector3 a = Offset(m_startPos, {GameRandom::Get().Range(-m_startSideRange, -m_startSide_MinRange),
                                    m_startAddHeight, -10});
    Vector3 b = Offset(m_targetPos, {GameRandom::Get().Range(-m_destSideRange, 0.0f), m_destAddHeight, -30});
    // Capping the end point is enough to hold back the far end of the slide, so this loop needs no
    // Creep.
    b.z = std::min(b.z, m_maxTrackerZ);
    const float s = Now();
    while (true) {
        float e = Now() - s;
        float t = m_moveTime > 0 ? std::min(1.0f, e / m_moveTime) : 1.0f;
        MoveTo(Vector3::Lerp(a, b, t));
        LookAtHead();
        // Tested after the move, so the frame that runs out of time still lands on t = 1. A status
        // other than Track, such as the Focus set by OnCollision, also ends the slide.
        if (curStatus != status::Track || e >= m_moveTime) co_return;
        co_yield nullptr;
    }
}

// Follows a curve bent through an offset of m_midPos, so the camera swings with the arc of the
// shot rather than cutting across it.
engine::Routine LocalMoveCamera::coMoveUpdateFollow() {
    m_trackMethod = Method::Follow;
    pathRoutine = "follow";
    Zt::Util::Bezier curve(Offset(m_startPos, {3, 1, -20}), Offset(m_midPos, {-2, 2, -10}),
                           Offset(m_targetPos, {-1, 1, -8}));
    const float s = Now();
    while (true) {
        float e = Now() - s;
        float t = m_moveTime > 0 ? std::min(1.0f, e / m_moveTime) : 1.0f;
        Vector3 p = curve.GetPointAtTime(t);
        if (p.z <= m_maxTrackerZ) {
            MoveTo(p);
            LookAtHead();
        } else {
            // Past the limit the view is no longer turned to the head; the camera keeps its last
            // angle while it drifts.
            Creep(p);
        }
        // Only time ends this loop from within; curStatus is not tested, so a hit ends it early by
        // stopping CorTrack.
        if (e >= m_moveTime) co_return;
        co_yield nullptr;
    }
}

// Places the camera once behind the start, facing the target, and then just waits out the flight.
// CloseUpShot acts only while m_trackMethod is Look, so this is the method that gets a cut to the
// target.
engine::Routine LocalMoveCamera::coMoveUpdateLook() {
    m_trackMethod = Method::Look;
    pathRoutine = "look";
    MoveTo(Offset(m_startPos, {-1, 1, -6}));
    transform().LookAt(m_targetPos);
    const float s = Now();
    while (Now() - s < m_moveTime) co_yield nullptr;
}

engine::Routine LocalMoveCamera::coMoveUpdate(float max_target_offset) {
    const float s = Now();
    while (true) {
        float e = Now() - s;
        float t = m_moveTime > 0 ? std::min(1.0f, e / m_moveTime) : 1.0f;
        Vector3 p = Vector3::Lerp(m_startPos, m_targetPos, t);
        // Lifts the camera to the clearance height worked out from the ground, whatever the
        // straight line between the two ends would give.
        p.y = std::max(p.y, m_fGroundMaxHeight);
        if (p.z <= max_target_offset)
            MoveTo(p);
        else
            Creep(p);
        LookAtHead();
        if (curStatus != status::Track || e >= m_moveTime) co_return;
        co_yield nullptr;
    }
}

// Cuts to a view near the target. Setting the method to Invalid makes a second call return at the
// guard, so a shot gets one cut at most, and it also keeps the FollowHalf branches of the stop
// coroutines from moving the camera again.
void LocalMoveCamera::CloseUpShot(Vector3 offset, const ShootData& sd) {
    if (m_trackMethod != Method::Look || sd.isFriutHitted() || sd.targetMat == EnvMaterials::miss) return;
    if (CorTrack) StopCoroutine(CorTrack);
    CorTrack = {};
    m_trackMethod = Method::Invalid;
    MoveTo(Offset(m_targetPos, offset));
    transform().LookAt(m_targetPos);
}

void LocalMoveCamera::OnReset() {
    curStatus = status::None;
    transform().setPosition(original_world_Pos);
    if (m_camera) m_camera->setEnabled(false);
}

// The stop of a shot.

void LocalMoveCamera::OnCollision(TargetObject* target, ArrowObject* arrow, std::shared_ptr<ShootData> data,
                                  TargetManager* targetMgr) {
    if (!data) return;
    bool machinegun = data->weaponType == tarnix::data::Machinegun;
    // Without a target the shot is a miss: coUpdateMiss takes over the camera and the arrow, and
    // nothing below this block runs.
    if (!target) {
        float d = TargetManager::Max_Tractor_Z;
        curStatus = status::Focus;
        if (OpenAttackedFX)
            StartCoroutine(
                coUpdateMiss(data, engine::Ref<ArrowObject>(arrow), data->targetMat, data->targetType, d));
        if (!machinegun) engine::Messenger::Broadcast("SHOOT_MISS", d);
        return;
    }
    // d limits how far along z the camera may go after the hit. A target that stops the arrow sets
    // it 10 units short of the final hit, so a hit at z = 60 gives 50; with no final hit recorded,
    // the tracking maximum is used.
    float d = TargetManager::Min_Target_Z;
    bool stops = target->IsStopArrowMoving();
    if (stops) {
        auto last = data->getFinalHitTarget();
        d = last ? last->hitRealPos.z - 10 : TargetManager::Max_Tractor_Z;
    }
    curStatus = status::Focus;
    // Set before the stop coroutine starts, because that coroutine takes its own reference to the
    // head and reads the length for its goal. An arrow without a head transform is represented by
    // its own.
    if (arrow) {
        m_arrowHeadTrans =
            arrow->m_transHeader ? arrow->m_transHeader : engine::Ref<engine::Transform>(&arrow->transform());
        m_targetLength = arrow->CurrArrowLength();
    }
    // The tracking coroutine has to end here, or it and the stop coroutine would both place the
    // camera on the same frames.
    if (CorTrack) StopCoroutine(CorTrack);
    CorTrack = {};
    StartCoroutine(coUpdateCollisionMoveTarget(data, d));
    if (stops && !Shooter::curWeapon().ispenetrate() && arrow) {
        arrow->PlayHitAnimation(data.get(), targetMgr);
        auto last = data->getFinalHitTarget();
        if (!data->listResults.empty() || last) {
            // A hit counts as unscored when there are no results or the last one has a negative
            // score index. If a final hit and a target control exist, such a hit sparks at the
            // collider's "Spark" child, or not at all if there is none; otherwise the target
            // sparkles at the arrow.
            bool unscored = data->listResults.empty() || data->listResults.back()->hitScoreIndex < 0;
            if (unscored && last && target->targetCtrl()) {
                engine::Transform* sparkAt =
                    last->hitCollider ? HostUtils::FindChild(&last->hitCollider->transform(), "Spark")
                                      : nullptr;
                if (sparkAt) target->spark(sparkAt);
            } else {
                target->sparkleOnCollision(arrow);
            }
        }
    }
    if (arrow) arrow->stopArrowEffect(ArrowState::fly);
    // Machine gun bullets stop here, so they neither broadcast SHOOT_DONE nor raise HitCount.
    if (machinegun) return;
    engine::Messenger::Broadcast("SHOOT_DONE", d, stops);
    // Each animator of the target counts the hit once, wherever it is found.
    std::vector<engine::Animator*> counted;
    auto count = [&](engine::Animator* a) {
        if (!a || std::find(counted.begin(), counted.end(), a) != counted.end()) return;
        counted.push_back(a);
        a->SetInteger("HitCount", a->GetInteger("HitCount") + 1);
    };
    engine::Animator* own = target->animator();
    // The target's own animator is counted without the controller test that the others must pass.
    count(own);
    if (target->transCenter) {
        auto eligible = [own](engine::Animator* a) { return a && a != own && a->hasController(); };
        for (engine::Transform* t = target->transCenter.get(); t; t = t->parent())
            for (auto* a : t->gameObject().GetComponents<engine::Animator>())
                if (eligible(a)) count(a);
        // This search covers transCenter again after the walk up the parents, so the same animator
        // can turn up twice; the counted list keeps its HitCount from rising by 2.
        for (auto* a : target->transCenter->gameObject().GetComponentsInChildren<engine::Animator>(true))
            if (eligible(a)) count(a);
    }
}

engine::Routine LocalMoveCamera::coUpdateCollisionMoveTarget(std::shared_ptr<ShootData> data,
                                                             float max_distance_target) {
    // The clock and the starting position are read after this wait, so they reflect where the
    // camera stands once the frame of the hit is over.
    co_yield engine::WaitForEndOfFrame{};
    const float t0 = Now();
    bool quick = fastOrShotgun(*data);
    bool machinegun = data->weaponType == tarnix::data::Machinegun;
    float m = quick ? 0.5f : 1.5f;
    float r = 0;
    Vector3 lastPos = transform().position();
    engine::Ref<engine::Transform> head = m_arrowHeadTrans;
    bool noTrack = data->getHited() && data->containPenetrative;
    // Later lines override earlier ones: a normal stop is held for 1 second, a noTrack or quick
    // one for 0.5, and a machine gun's for 0.01 even if it is quick as well.
    float E = noTrack ? 0.5f : 1.0f;
    if (quick) E = 0.5f;
    if (machinegun) E = 0.01f;
    if (_followActive && m_trackMethod == Method::Look && data->targetMat != EnvMaterials::miss)
        CloseUpShot(Vector3(-1, 0, -12), *data);
    co_yield nullptr;
    while (true) {
        float e = Now() - t0;
        if (!noTrack) {
            // An arrow that is gone or switched off leaves nothing to watch, so the stop ends
            // early, but still through Finish so that the callback comes.
            if (!head || !head->gameObject().activeInHierarchy()) {
                Finish();
                co_return;
            }
            if (m_trackMethod == Method::FollowHalf) {
                // The time given to the ease is e * r, and r adds up frame times itself, so it
                // grows roughly with the square of the elapsed time: about 0.25 after half a
                // second and about 1 after one. The camera therefore sets off gently from lastPos.
                float k = morlen::Ease::CubicOut(1, e * r, m, 0);
                r += engine::Time::deltaTime();
                // With the target at z = 60, a direction along +z and an arrow length of 2, the
                // goal lies at z = 48: back by the arrow's length, then 10 more.
                Vector3 goal = m_targetPos - m_direction * m_targetLength + Vector3(0, 0, -10);
                Vector3 p = Vector3::Lerp(lastPos, goal, k);
                p.y = std::max(p.y, m_fGroundMaxHeight);
                if (quick || machinegun || p.z <= max_distance_target)
                    MoveTo(p);
                else
                    Creep(p);
            }
        }
        if (e >= E) {
            Finish();
            co_return;
        }
        co_yield nullptr;
    }
}

engine::Routine LocalMoveCamera::coUpdateMiss(std::shared_ptr<ShootData> data,
                                              engine::Ref<ArrowObject> arrowObj, EnvMaterials hitted,
                                              HitObjectType objType, float max_dis_target_offset) {
    const float t0 = Now();
    // The arrow may fly the next shot before this one's stop is over; that shot's arrow is not put away.
    const int flight = arrowObj ? arrowObj->flights() : 0;
    Vector3 lastPos = transform().position();
    Vector3 A = m_windPos;
    // Ground shots whose m_windPos lies no farther than z = 250 are framed on m_targetPos instead;
    // the rest keep m_windPos.
    if (objType == HitObjectType::Ground && m_windPos.z <= 250) A = m_targetPos;
    // The camera heads for a point 10 units short of A on the line of flight, so A at z = 100 and
    // a direction along +z give z = 90.
    Vector3 G = A - m_direction * 10;
    if (Shooter::curWeapon().id() == 1000) playMaterialSE(*data, arrowObj.get(), hitted);
    if (!tarnix::ContrastTest::fastShooting() && data->weaponType == tarnix::data::Riflt &&
        m_trackMethod == Method::Look && data->targetMat != EnvMaterials::miss)
        CloseUpShot(Vector3(-1, 0, -22), *data);
    co_yield nullptr;
    while (true) {
        float e = Now() - t0;
        if (m_trackMethod == Method::FollowHalf) {
            float k = morlen::Ease::CubicOut(1, e, 0.7f, 0);
            // Uses the same k as the move below, so the view turns from the last watched point to
            // A in step with the camera instead of snapping over.
            transform().LookAt(Vector3::Lerp(m_lastLookAtPos, A, k));
            Vector3 p = Vector3::Lerp(lastPos, G, k);
            p.y = std::max(p.y, m_fGroundMaxHeight);
            if (p.z <= max_dis_target_offset)
                MoveTo(p);
            else
                Creep(p);
        }
        if (e >= 0.6f) {
            if (arrowObj && arrowObj->flights() == flight) {
                switch (objType) {
                    case HitObjectType::Ground:
                    case HitObjectType::Wall:
                        attachToField(arrowObj.get());
                        break;
                    case HitObjectType::Target:
                        // Of the target materials, just these four take the arrow along as a child
                        // of the collider; on metal or rock, for example, its parent is left
                        // alone.
                        if ((hitted == EnvMaterials::wood || hitted == EnvMaterials::sand ||
                             hitted == EnvMaterials::cloth || hitted == EnvMaterials::brick) &&
                            arrowObj->getbRef() && data->collider)
                            arrowObj->transform().SetParent(&data->collider->transform(), true);
                        break;
                    default:
                        arrowObj->restoreTrans();
                        arrowObj->ResetParent();
                        break;
                }
                arrowObj->stopArrowEffect(ArrowState::fly);
            }
            // Comes after the arrow has been given its parent, so the callback finds it already
            // settled.
            Finish();
            co_return;
        }
        co_yield nullptr;
    }
}

// Hangs the arrow on the field's "ground" child so that it moves with the field. The root comes
// from a hook that may be unset, and without a root or that child the arrow keeps its parent.
void LocalMoveCamera::attachToField(ArrowObject* ao) {
    const auto& fieldRoot = ShootingHooks::Get().fieldRoot;
    engine::GameObject* root = fieldRoot ? fieldRoot() : nullptr;
    if (!root || !ao || !ao->getbRef()) return;
    if (engine::Transform* ground = root->transform().Find("ground")) ao->transform().SetParent(ground, true);
}

// Hit effects.

int LocalMoveCamera::FxCap(EnvMaterials mat) {
    switch (mat) {
        case EnvMaterials::rock:
        case EnvMaterials::wood_big:
        case EnvMaterials::wood_big_crossBow:
            return 6;
        case EnvMaterials::metal:
        case EnvMaterials::wood_big_Shot_gun:
            return 30;
        case EnvMaterials::Zombie_Fire:
            return 15;
        default:
            return 1;
    }
}

// Returns -1 for a material without a sound, which PlayFX tests for. wood_big and its two variants
// fall into that group, so they show an effect in silence.
int LocalMoveCamera::MaterialSound(EnvMaterials mat) {
    switch (mat) {
        case EnvMaterials::grass:
            return static_cast<int>(SoundEnum::SE_MISSGRASS);
        case EnvMaterials::rock:
        case EnvMaterials::brick:
            return static_cast<int>(SoundEnum::SE_MISS_ROCKS);
        case EnvMaterials::wood:
            return static_cast<int>(SoundEnum::SE_MISS_WOOD);
        case EnvMaterials::metal:
            return static_cast<int>(SoundEnum::SE_MISS_METAL);
        case EnvMaterials::concrete:
        case EnvMaterials::sand:
            return static_cast<int>(SoundEnum::SE_MISS_WALL);
        case EnvMaterials::cloth:
            return static_cast<int>(SoundEnum::SE_MISS_CLOTH);
        default:
            return -1;
    }
}

// Gives 0 when no shooter is bound or it has no player yet, the same fallback
// LoadEnvCollisionFXFromPool uses for a field.
int LocalMoveCamera::BoundFieldId() {
    Shooter* s = Shooter::Bound();
    return s && s->mCurPlayer ? s->mCurPlayer->choosenFieldID : 0;
}

engine::GameObject* LocalMoveCamera::BoundFieldRoot() {
    Shooter* s = Shooter::Bound();
    return s && s->mFm ? &s->mFm->gameObject() : nullptr;
}

void LocalMoveCamera::LoadEnvCollisionFXFromPool() {
    auto d = tarnix::DataService::instance()->gamePredata();
    if (!d) return;
    const auto& chosenFieldId = ShootingHooks::Get().chosenFieldId;
    int field = chosenFieldId ? chosenFieldId() : 0;
    auto stage = d->stagedatas().find(field);
    // With no stage data for the field nothing is loaded, and the play methods then find no
    // blueprint and show no effect.
    if (stage == d->stagedatas().end()) return;
    tarnix::data::Weapon w = Shooter::curWeapon();
    // On this stage type the effects are chosen for weapon 1000 rather than the current one,
    // provided its data exists.
    if (stage->second.stagetype() == tarnix::data::UnlimitedFirepower) {
        auto it = d->weapons().find(1000);
        if (it != d->weapons().end()) w = it->second;
    }
    if (w.ismultiplebullets())
        StartCoroutine(AsyncRes("Blueprints/Effect/wood_big_Shot_gun", EnvMaterials::wood_big_Shot_gun));
    if (w.isbulletvisible())
        StartCoroutine(AsyncRes("Blueprints/Effect/wood_big_crossBow", EnvMaterials::wood_big_crossBow));
    // Each material loads in a coroutine of its own, so a slow or failed one does not hold up the
    // rest.
    for (EnvMaterials m :
         {EnvMaterials::Zombie_Fire, EnvMaterials::brick, EnvMaterials::cloth, EnvMaterials::sand,
          EnvMaterials::concrete, EnvMaterials::metal, EnvMaterials::wood_big, EnvMaterials::wood,
          EnvMaterials::rock, EnvMaterials::grass})
        StartCoroutine(AsyncRes(std::string("Blueprints/Effect/") + MaterialName(m), m));
}

// The file name is taken by value because the coroutine outlives the caller's temporary string.
// The dictionary entry is written only after a successful load, so until then, or after a failure,
// the material has no effect to play.
engine::Routine LocalMoveCamera::AsyncRes(std::string fileName, EnvMaterials evnMat) {
    if (fileName.empty()) co_return;
    auto req = engine::Resources::LoadAsync(fileName);
    while (!req->isDone()) co_yield nullptr;
    auto* bp = dynamic_cast<engine::Blueprint*>(req->asset());
    if (!bp) {
        engine::Debug::LogError("res(" + fileName + "," + std::to_string(static_cast<int>(evnMat)) +
                                ") load result is null");
        co_return;
    }
    mBlueprintDict[evnMat] = bp;
}

// Loads at once and fills Fx_Dic with ready, stopped copies, whereas LoadEnvCollisionFXFromPool
// loads over several frames and stores only blueprints. The loop turns 1 to 12 into materials by
// cast, so it depends on the numbering of EnvMaterials.
void LocalMoveCamera::loadEnvCollisionFx() {
    for (int i = 1; i <= 12; ++i) {
        auto mat = static_cast<EnvMaterials>(i);
        auto* bp =
            engine::Resources::Load<engine::Blueprint>(std::string("Blueprints/Effect/") + MaterialName(mat));
        if (!bp) continue;
        auto& set = Fx_Dic[mat];
        for (int k = 0; k < FxCap(mat); ++k) {
            engine::GameObject* g = engine::Instantiate(bp);
            if (auto* fx = g->GetComponent<DelayDisable>()) {
                fx->EnableZ = false;
                fx->StopEff();
                set.push_back(fx);
            }
        }
    }
}

void LocalMoveCamera::PlayPooled(EnvMaterials mat, Vector3 pos, const ShootData& shot, float delay) {
    auto it = mBlueprintDict.find(mat);
    if (it == mBlueprintDict.end() || !it->second) return;
    engine::GameObject* g = tarnix::ObjectPools::GetObject(it->second.get());
    auto* fx = g ? g->GetComponent<DelayDisable>() : nullptr;
    if (!fx) return;
    fx->usePool = true;
    // PlayFX gets its own copy of the shot, since the caller's reference may be gone by the time a
    // delayed effect plays.
    StartCoroutine(PlayFX(fx, pos, mat, std::make_shared<ShootData>(shot), delay));
}

void LocalMoveCamera::playMaterialSE(const ShootData& shootData, ArrowObject* arrowObj,
                                     EnvMaterials TargetMat, Vector3 /*pos*/) {
    if (arrowObj && arrowObj->m_aniShape) {
        // The spin is stopped first so that it does not go on under the Hit animation.
        arrowObj->m_aniShape->Stop("Arrow_Rotate");
        HostAnimUtility::SafePlay(arrowObj->m_aniShape.get(), "Hit");
    }
    PlayPooled(TargetMat, shootData.fireDestPos, shootData, 0);
}

void LocalMoveCamera::PlayHitMaterialSE(const ShootData& data, const ShootResult& sr, ArrowObject* arrowObj) {
    if (arrowObj && arrowObj->m_aniShape) {
        arrowObj->m_aniShape->Stop("Arrow_Rotate");
        HostAnimUtility::SafePlay(arrowObj->m_aniShape.get(), "Hit");
    }
    auto mat = static_cast<EnvMaterials>(
        Zt::Data::CommonDefines::getMaterial(sr.hitCollider ? sr.hitCollider->tag() : std::string()));
    if (mat == EnvMaterials::wood_big) {
        // Several bullets are tested before penetration, so a weapon with both traits gets the
        // shotgun variant. A weapon with neither keeps plain wood_big.
        if (Shooter::curWeapon().ismultiplebullets())
            mat = EnvMaterials::wood_big_Shot_gun;
        else if (Shooter::curWeapon().ispenetrate())
            mat = EnvMaterials::wood_big_crossBow;
    }
    PlayPooled(mat, sr.hitRealPos, data, 0);
}

void LocalMoveCamera::PlayCatchFireFx(const ShootData& shootData, const ShootResult* /*mShootResult*/,
                                      TargetManager* targetMgr) {
    if (!tarnix::ContrastTest::IsAddZombie()) return;
    auto enemy = shootData.IsHitEnemy(targetMgr);
    if (!enemy || !enemy->hitCollider) return;
    auto it = mBlueprintDict.find(EnvMaterials::Zombie_Fire);
    if (it == mBlueprintDict.end() || !it->second) return;
    engine::GameObject* g = tarnix::ObjectPools::GetObject(it->second.get());
    auto* fx = g ? g->GetComponent<DelayDisable>() : nullptr;
    if (!fx) return;
    fx->usePool = true;
    // As a child of the hit collider the fire travels with the enemy. It sits 0.1 nearer in z than
    // the collider, so z = 50 gives 49.9.
    g->transform().SetParent(&enemy->hitCollider->transform(), true);
    g->transform().setPosition(Vector3(enemy->hitRealPos.x, enemy->hitRealPos.y,
                                       enemy->hitCollider->transform().position().z - 0.1f));
    // The position handed to PlayFX is a different one: fireDestPos shifted by up to 1 unit in x
    // and y, with z unchanged.
    Vector3 at = shootData.fireDestPos +
                 Vector3(GameRandom::Get().Range(-1.0f, 1.0f), GameRandom::Get().Range(-1.0f, 1.0f), 0);
    StartCoroutine(PlayFX(fx, at, EnvMaterials::Zombie_Fire, std::make_shared<ShootData>(shootData), 0.2f));
}

engine::Routine LocalMoveCamera::PlayFX(engine::Ref<DelayDisable> fx, Vector3 pos, EnvMaterials mat,
                                        std::shared_ptr<ShootData> shootData, float delay) {
    if (delay > 0) co_yield engine::WaitForSeconds{delay};
    // Tested after the wait, because the effect object may have been destroyed in the meantime.
    if (!fx) co_return;
    fx->PlayEff(pos.x, pos.y, pos.z, shootData.get(), false);
    int sound = MaterialSound(mat);
    if (sound < 0) co_return;
    if (const auto& hitSound = ShootingHooks::Get().hitSound) hitSound(sound);
}

ENGINE_COMPONENT_TYPES(LocalMoveCamera) {
    // The registered strings are separate from the member names, so a member can be renamed here
    // without changing the name the engine knows it by.
    engine::ComponentTypes::Define<LocalMoveCamera>("LocalMoveCamera")
        .Base<engine::Component>()
        .Field("startAddHeight", &LocalMoveCamera::m_startAddHeight)
        .Field("startSideMinRange", &LocalMoveCamera::m_startSide_MinRange)
        .Field("startSideRange", &LocalMoveCamera::m_startSideRange)
        .Field("destAddHeight", &LocalMoveCamera::m_destAddHeight)
        .Field("destSideRange", &LocalMoveCamera::m_destSideRange);
}
