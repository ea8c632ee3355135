// Turns a one-finger drag into the aim rotation of the player's rig: the aim transform turns freely within a
// small range, the body takes the excess (within its clamp) and carries the 3D camera with it.
#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "shooting/ShootingTypes.h"

class PlayerInfo;
class TargetManager;
class TargetObject;

struct TargetPlan_Projection {
    float min_distance = std::numeric_limits<float>::max();
    TargetObject* nearTarObj = nullptr;
};

class AimController : public engine::Component {
  public:
    enum class State { BEGIN_TOUCH = 0, END_TOUCH = 1 };
    static constexpr float Resistance_Time = 2.5f;
    static constexpr float Approximate = 0.0005f;

    engine::Ref<engine::Transform> m_aimTrans, m_parentTrans, eye, scope;
    TargetManager* targetMgr = nullptr;
    std::shared_ptr<PlayerInfo> curPlayer;
    std::function<Hand()> curHandLike;
    engine::Vector3 velocity;
    engine::Vector3 mRecoilVelocity;
    engine::Vector3 axisRevVelocity;
    State m_state = State::END_TOUCH;
    float xRotValue = 0, yRotValue = 0;
    float m_touchTimeMul = 0;
    engine::Ref<engine::Camera> m_3dCamera;
    engine::Vector3 lastRotation;
    float m_min_x_rot_value = 0, m_max_x_rot_value = 0, m_min_y_rot_value = 0, m_max_y_rot_value = 0;
    engine::Vector2 m_ClampAngleX{-10, 10}, m_ClampAngleY{-20, 20};
    engine::Vector2 touchStartPoz;
    bool isTouchDragStart = false;
    std::function<void(float ratio, engine::Vector3 touchPos)> OnDetect;
    float mRecoilOffsetTime = 0;
    bool mIsRecoilUpdate = false;
    engine::Vector2 mRecoilOffset{0.2f, 1.0f};
    float mRecoilOffsetDeltaTime = 0;

    void Start() override;
    void LateUpdate() override;

    void Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot,
              std::shared_ptr<PlayerInfo> player);
    void BeginTouch();
    void EndTouch();
    void OnPull() {
        axisRevVelocity.x = 0.45f;
        axisRevVelocity.y = 0.4f;
    }
    void OnAim() {
        axisRevVelocity.x = 1.0f;
        axisRevVelocity.y = 1.0f;
    }
    void InitOffsetData(engine::Vector2 offset, float offsetTime) {
        mRecoilOffset = offset;
        mRecoilOffsetTime = offsetTime * 0.5f;
    }
    void ShootWithRecoil();
    void ResetRecoilVelocity() {
        mIsRecoilUpdate = false;
        mRecoilVelocity = engine::Vector3::zero();
    }
    void OnReset();
    engine::Vector3 GetPlayerCenter() const { return transform().position(); }
    engine::Vector3 GetPlayerTargetPos(engine::Vector2 range) const;
    void OnFingerCover(engine::Vector2 angle, float duration);
    engine::Vector3 autoAiming(const TargetPlan_Projection& projection) const;
    const TargetPlan_Projection& findMiniProjection(bool calculate);

    // One drag step of the weapon kind (the late-frame update while touched).
    void DragStep(float dt);
    void RotationRangeCheck(Hand hand);

  private:
    void ResistanceForm(float dt);
    void DirectForm(float sensitivity);
    void RecoilUpdate(float dt);
    bool Detect(engine::Vector2& delta);
    Hand hand() const;
    // The recoil jitter and the target point offsets: the game's random source, in [lo, hi].
    static float Random(float lo, float hi);

    TargetPlan_Projection _projRound;
};
