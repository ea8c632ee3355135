/*
 * Turns the player's drags into rotation of an aim transform and its parent, and reports how near
 * the aim is to a target. BeginTouch opens a drag, and until EndTouch each LateUpdate runs
 * DragStep, which picks a turning form by weapon. Both forms get the movement from Detect, add it
 * to lastRotation, let RotationRangeCheck hand the excess to the parent, and then write
 * lastRotation to the aim transform. Init supplies the limits this relies on.
 */
#include "shooting/AimController.h"

#include "data/DataService.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "engine/Tweens.h"
#include "engine/physics/Physics.h"
#include "frame/util/geometry/Math3d.h"
#include "game/GameRandom.h"
#include "services/ContrastTest.h"
#include "shooting/PlayerInfo.h"
#include "shooting/ShootingHooks.h"
#include "targets/TargetManager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Brings an angle read as 0 to 360 into the signed form the limits use: 350 becomes -10, while 90
// stays 90. It takes off one turn at most.
float Fold(float a) {
    return a > 180.0f ? a - 360.0f : a;
}

// May be null, so callers test the result before reading from it.
std::shared_ptr<tarnix::data::GamePredata> designData() {
    return tarnix::DataService::instance()->gamePredata();
}

}  // namespace

void AimController::Start() {
    m_state = State::END_TOUCH;
    if (auto d = designData()) {
        xRotValue = d->humanrotratio().x();
        yRotValue = d->humanrotratio().y();
    }
    axisRevVelocity = Vector3(0.5f, 0, 1);
    m_touchTimeMul = 0.15f;
}

void AimController::Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot,
                         std::shared_ptr<PlayerInfo> player) {
    curPlayer = std::move(player);
    m_min_x_rot_value = min_x_rot;
    m_max_x_rot_value = max_x_rot;
    m_min_y_rot_value = min_y_rot;
    m_max_y_rot_value = max_y_rot;
    // Actual combat uses fixed limits for the parent's rotation. Other modes read them from the
    // design data, and without that data the former limits stay.
    if (curPlayer && curPlayer->gameType == GameType::ActualCombat) {
        m_ClampAngleX = Vector2(-20, 20);
        m_ClampAngleY = Vector2(-40, 40);
    } else if (auto d = designData()) {
        m_ClampAngleX = Vector2(d->humanverticalfreearea().min(), d->humanverticalfreearea().max());
        m_ClampAngleY = Vector2(d->humanhorizontalfreearea().min(), d->humanhorizontalfreearea().max());
        // A shotgun gets a fifth more sideways room: limits of -30 and 30 become -36 and 36.
        if (curPlayer && curPlayer->weaponType() == tarnix::data::Shotgun)
            m_ClampAngleY = m_ClampAngleY * 1.2f;
    }
    // A missing player also sends the message; only a machine gun holds it back.
    if (!curPlayer || curPlayer->weaponType() != tarnix::data::Machinegun)
        engine::Messenger::Broadcast("BATTLE_ENTER", this);
}

void AimController::BeginTouch() {
    const auto& position = ShootingHooks::Get().touch.position;
    Vector3 p = position ? position() : Vector3::zero();
    touchStartPoz = Vector2(p.x, p.y);
    m_state = State::BEGIN_TOUCH;
    // Takes the rotation from the transform, so the drag goes on from where the aim now stands,
    // even if something else turned it meanwhile.
    if (m_aimTrans) lastRotation = m_aimTrans->localEulerAngles();
}

void AimController::EndTouch() {
    m_state = State::END_TOUCH;
    touchStartPoz = Vector2::zero();
    // Without this the next drag would start with the speed left over from this one.
    velocity = Vector3::zero();
    mRecoilVelocity = Vector3::zero();
    mIsRecoilUpdate = false;
}

void AimController::ShootWithRecoil() {
    mRecoilVelocity = Vector3::zero();
    // The timer starts at +mRecoilOffsetTime and RecoilUpdate runs it down to the negative of
    // that, so a kick lasts twice this time. A new shot during a kick starts it again.
    mRecoilOffsetDeltaTime = mRecoilOffsetTime;
    mIsRecoilUpdate = true;
}

void AimController::OnReset() {
    velocity = Vector3::zero();
    if (m_aimTrans) m_aimTrans->setLocalEulerAngles(Vector3::zero());
    if (m_parentTrans) m_parentTrans->setLocalEulerAngles(Vector3::zero());
}

float AimController::Random(float lo, float hi) {
    return GameRandom::Get().Range(lo, hi);
}

// Picks a random point in a flat box around the player's centre. The range gives half sizes: (1,
// 2) moves x by up to 1 and y by up to 2, and z is kept.
Vector3 AimController::GetPlayerTargetPos(Vector2 range) const {
    return GetPlayerCenter() + Vector3(Random(-range.x, range.x), -Random(-range.y, range.y), 0);
}

void AimController::OnFingerCover(Vector2 angle, float duration) {
    if (!m_aimTrans) return;
    engine::Tweens::LocalRotateAxis(*m_aimTrans, engine::Axis::X, angle.x, duration);
    // Set at once, while the tween is still turning the transform.
    lastRotation = Vector3(angle.x, angle.y, lastRotation.z);
}

// Gives the pitch and yaw that would bring the eye-scope line onto the target's centre. Zero also
// comes back when a needed part is missing.
Vector3 AimController::autoAiming(const TargetPlan_Projection& projection) const {
    if (!projection.nearTarObj || !eye || !scope || !projection.nearTarObj->transCenter)
        return Vector3::zero();
    Vector3 aim = eye->position() - scope->position();
    Vector3 toEye = eye->position() - projection.nearTarObj->transCenter->position();
    Vector3 e = engine::Quaternion::FromToRotation(aim, toEye).eulerAngles();
    // Folding keeps a small turn small: 355 becomes -5. Roll is dropped.
    return Vector3(Fold(e.x), Fold(e.y), 0);
}

// Returns a reference to the stored result, so what a caller holds changes with the next
// calculation. When calculate is false or a needed part is missing, the stored result comes back
// untouched.
const TargetPlan_Projection& AimController::findMiniProjection(bool calculate) {
    if (!calculate || !targetMgr || !eye || !scope || !curPlayer) return _projRound;
    Vector3 eyePos = eye->position();
    Vector3 aimDir = (eyePos - scope->position()).normalized();
    bool first = true;
    for (TargetObject* t : targetMgr->foundRealTarget(curPlayer->curRound)) {
        if (!t->transCenter) continue;
        Vector3 c = t->transCenter->position();
        engine::RaycastHit hit;
        Vector3 back = c - eyePos;
        if (engine::Physics::Raycast(c, back, hit, back.magnitude()) && hit.collider &&
            hit.collider->CompareTag("Target"))
            continue;
        Vector3 point;
        // Measures in the plane through the target's centre that faces along the z axis. If the
        // aim line meets it at (1, 2) and the centre is at (1, 5), the distance is 3. An aim line
        // parallel to the plane gives no point and the target is skipped.
        if (!Math3d::LinePlaneIntersection(point, eyePos, aimDir, Vector3::forward(), c)) continue;
        float d = (point - c).magnitude();
        // The first usable target replaces the stored distance unconditionally; otherwise a
        // smaller distance from an earlier call would win.
        if (first || d < _projRound.min_distance) {
            _projRound.min_distance = d;
            _projRound.nearTarObj = t;
            first = false;
        }
    }
    return _projRound;
}

Hand AimController::hand() const {
    return curHandLike ? curHandLike() : Hand::RightHand;
}

bool AimController::Detect(Vector2& delta) {
    const auto& touch = ShootingHooks::Get().touch;
    if (!touch.hasTouch || !touch.hasTouch()) return false;
    delta = touch.delta ? touch.delta() : Vector2::zero();
    const TargetPlan_Projection& p = findMiniProjection(true);
    // Below 1 the aim falls within the target's radius: distance 0.5 over radius 2 gives 0.25.
    // With no target the largest float stands for infinitely far.
    float ratio = p.nearTarObj ? p.min_distance / p.nearTarObj->radius : std::numeric_limits<float>::max();
    Vector3 pos = touch.position ? touch.position() : Vector3::zero();
    if (OnDetect) OnDetect(ratio, pos);
    return true;
}

// Turns with inertia: part of the earlier speed fades each step and the new movement is added, so
// a drag builds up speed. Without a touch it changes nothing.
void AimController::ResistanceForm(float dt) {
    Vector2 d;
    if (!Detect(d)) return;
    if (std::fabs(velocity.x) >= Approximate) velocity.x *= 1.0f - dt / Resistance_Time;
    if (std::fabs(velocity.y) >= Approximate) velocity.y *= 1.0f - dt / Resistance_Time;
    const auto& deltaRev = ShootingHooks::Get().touch.deltaRev;
    float rev = deltaRev ? deltaRev() : 1.0f;
    // With the factors from Start, a ratio of 1 and a rev of 1, a sideways movement of 10 adds 10
    // * 0.5 * 0.15 * 2 = 1.5 to the yaw speed.
    Vector2 v = Vector2(-d.y * xRotValue * axisRevVelocity.y, d.x * yRotValue * axisRevVelocity.x) *
                (rev * m_touchTimeMul) * 2.0f;
    velocity.x += v.x;
    velocity.y += v.y;
    if (hand() == Hand::RightHand) {
        lastRotation = lastRotation + velocity;
    } else {
        lastRotation.x += velocity.x;
        // The left hand mirrors the yaw; pitch is the same for both hands.
        lastRotation.y -= velocity.y;
        lastRotation.z += velocity.z;
    }
    RotationRangeCheck(hand());
    if (m_aimTrans) m_aimTrans->setLocalEulerAngles(lastRotation);
}

void AimController::DirectForm(float sensitivity) {
    Vector2 d;
    if (!Detect(d)) return;
    // Follows the finger directly, with no speed carried over: a movement of 20 at sensitivity 1
    // turns by 1 degree.
    lastRotation = lastRotation + Vector3(-d.y, d.x, 0) * 0.05f * sensitivity;
    lastRotation = lastRotation + mRecoilVelocity;
    RotationRangeCheck(hand());
    if (m_aimTrans) m_aimTrans->setLocalEulerAngles(lastRotation);
}

void AimController::RecoilUpdate(float dt) {
    if (!mIsRecoilUpdate) return;
    // With a time of 0.1 and an offset y of 2, x falls to about -0.2 in the first 0.1 seconds and
    // climbs back to about 0 in the next. The sideways part is drawn anew each step and does not
    // add up.
    mRecoilOffsetDeltaTime -= dt;
    if (mRecoilOffsetDeltaTime >= 0)
        mRecoilVelocity.x -= mRecoilOffset.y * dt;
    else
        mRecoilVelocity.x += mRecoilOffset.y * dt;
    mRecoilVelocity.y = Random(-mRecoilOffset.x, mRecoilOffset.x);
    if (mRecoilOffsetDeltaTime < -mRecoilOffsetTime) ResetRecoilVelocity();
}

void AimController::DragStep(float dt) {
    if (m_state != State::BEGIN_TOUCH) return;
    // Without a player the drag behaves as for the rifle type.
    WeaponType type = curPlayer ? curPlayer->weaponType() : tarnix::data::Riflt;
    auto d = designData();
    switch (type) {
        case tarnix::data::Shotgun:
            if (tarnix::ContrastTest::noSistance)
                DirectForm(d ? d->shotgunsensitivity() : 0.0f);
            else
                ResistanceForm(dt);
            break;
        case tarnix::data::Machinegun:
            // Must come before the turn, since DirectForm adds the recoil speed set here.
            // ResistanceForm does not use it.
            RecoilUpdate(dt);
            if (tarnix::ContrastTest::noSistance)
                DirectForm(d ? d->kpgunsensitivity() : 0.0f);
            else
                ResistanceForm(dt);
            break;
        case tarnix::data::Riflt:
            ResistanceForm(dt);
            break;
        default:
            break;  // bows, crossbows and sniper rifles are not turned by drags
    }
}

void AimController::LateUpdate() {
    DragStep(engine::Time::deltaTime());
}

// Passes what exceeds the aim limits on to the parent, then clamps the aim. With a yaw limit of 10
// and lastRotation.y at 13, the parent turns by 3, or by -3 for the left hand, and the aim stays
// at 10. Without a parent transform lastRotation is left as it is.
void AimController::RotationRangeCheck(Hand h) {
    if (!m_parentTrans) return;
    Vector3 body = m_parentTrans->localEulerAngles();
    float bx = Fold(body.x), by = Fold(body.y);
    lastRotation.x = Fold(lastRotation.x);
    lastRotation.y = Fold(lastRotation.y);
    if (lastRotation.y < m_min_y_rot_value || lastRotation.y > m_max_y_rot_value) {
        float bound = lastRotation.y < m_min_y_rot_value ? m_min_y_rot_value : m_max_y_rot_value;
        float o = lastRotation.y - bound;
        by += h == Hand::RightHand ? o : -o;
    }
    if (lastRotation.x < m_min_x_rot_value || lastRotation.x > m_max_x_rot_value) {
        float bound = lastRotation.x < m_min_x_rot_value ? m_min_x_rot_value : m_max_x_rot_value;
        bx += lastRotation.x - bound;
    }
    // Excess beyond the parent's own limits is lost: a parent at 39 with a limit of 40 takes only
    // 1 of those 3 degrees.
    bx = engine::Mathf::Clamp(Fold(bx), m_ClampAngleX.x, m_ClampAngleX.y);
    by = engine::Mathf::Clamp(Fold(by), m_ClampAngleY.x, m_ClampAngleY.y);
    engine::Transform* cam = m_3dCamera ? &m_3dCamera->transform() : nullptr;
    engine::Transform* formerParent = cam ? cam->parent() : nullptr;
    // The camera hangs under the parent just for this turn, so it is carried along, and then
    // returns to its former place in the hierarchy.
    if (cam) cam->SetParent(m_parentTrans.get(), true);
    m_parentTrans->setLocalEulerAngles(Vector3(bx, by, 0));
    if (cam) cam->SetParent(formerParent, true);
    // Has to follow the excess computation above, which needs the unclamped values.
    lastRotation.x = engine::Mathf::Clamp(lastRotation.x, m_min_x_rot_value, m_max_x_rot_value);
    lastRotation.y = engine::Mathf::Clamp(lastRotation.y, m_min_y_rot_value, m_max_y_rot_value);
}

ENGINE_COMPONENT_TYPES(AimController) {
    // The field names are separate strings, so renaming a member leaves them unchanged.
    engine::ComponentTypes::Define<AimController>("AimController")
        .Base<engine::Component>()
        .Field("aimTrans", &AimController::m_aimTrans)
        .Field("parentTrans", &AimController::m_parentTrans)
        .Field("camera3d", &AimController::m_3dCamera);
}
