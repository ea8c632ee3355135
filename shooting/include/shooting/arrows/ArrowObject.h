// One arrow or bullet model: flies a finished shot from its fire point to its end in the shot's time, reports
// each recorded hit to its target when its time comes, then lands (sticks, bounces or drops) and hands over
// to the follow camera.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Animation.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Projector.h"
#include "shooting/ShootData.h"

class TargetManager;
class TargetObject;
class LocalMoveCamera;
class ArrowScar;
class ArrowEffectManager;
class BaseShootView;
enum class ArrowState;

class ArrowObject : public engine::Component {
  public:
    float m_fLength = 0;
    engine::Ref<engine::Transform> m_trans, m_parent;
    engine::Ref<engine::Transform> m_transHeader, m_transHeaderTail;
    engine::Ref<engine::Animation> m_aniShape;
    engine::Ref<engine::GameObject> m_objShape;
    engine::Ref<engine::Rigidbody> m_rigid;
    engine::Ref<engine::MeshCollider> m_mcollider;
    TargetObject* final_to = nullptr;
    engine::Ref<ArrowScar> scar;
    engine::Ref<engine::Projector> shadowTarget;
    engine::Vector3 targetPos;
    ArrowEffectManager* arrowFx = nullptr;
    static constexpr int TIME_PART = 20;
    engine::Ref<LocalMoveCamera> mCam;
    // The match view told of each hit this arrow delivers and of its landing; set by the shooter.
    engine::Ref<BaseShootView> view;
    float arrowSpeed = 0;
    static inline engine::Vector3 DISPLAY_ROT;
    engine::RoutineHandle corAutoDestroy;
    engine::Vector3 bRotation, bPos;

    void Awake() override;

    engine::Vector3 getHeadDiffPosFromCenter() const;
    engine::Vector3 getHeadTailDiffPosFromCenter() const;
    float CurrArrowLength() const { return m_fLength; }
    bool getbRef() const { return bRef; }
    void setbRef(bool v) { bRef = v; }

    void Shoot(std::shared_ptr<ShootData> data, TargetManager* targetMgr, float velocity,
               LocalMoveCamera* camera);
    static std::shared_ptr<ShootResult> getNextHitTarget(int index, const ShootData* data);
    void tryPhysicalCollision(const ShootData& data, EnvMaterials hitted, HitObjectType objType,
                              bool hitRealTarget, engine::Vector3 endPos);
    void PlayHitAnimation(const ShootData* data, TargetManager* targetMgr = nullptr);
    void playArrowFlight();
    void ReadyOnAnimation();
    void keepTrans();
    void restoreTrans();
    void stopArrowEffect(ArrowState state);
    void ResetParent();
    void AutoDestroy();
    // Whether the flight routine is running.
    bool flying() const { return flight_.IsRunning(); }
    // The shots this arrow has flown; what a shot's late routines check before they put the arrow away.
    int flights() const { return flights_; }

  private:
    engine::Routine Flight(std::shared_ptr<ShootData> data, TargetManager* targetMgr);
    engine::Routine AutoHide();
    engine::Vector3 HeadOffsetWorld() const;
    void OffsetModel(float half);
    bool bRef = true;
    engine::RoutineHandle flight_;
    int flights_ = 0;
};
