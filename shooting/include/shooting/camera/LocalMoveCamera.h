// The follow camera of a shot: follows a fired arrow or bullet along one of a few paths, moves in at its
// stop, tells the match that the shot is done or missed, and plays the hit effects and sounds per material.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/rendering/Camera.h"
#include "frame/DelayDisable.h"
#include "shooting/ShootData.h"

class TargetManager;
class TargetObject;
class ArrowObject;

class LocalMoveCamera : public engine::Component {
  public:
    enum class status { None = 0, Track = 1, Focus = 2 };
    enum class TrackMethod { Invalid = 0, FollowHalf = 1, Follow = 2, Look = 3 };

    status curStatus = status::None;
    engine::Vector3 m_startPos, m_midPos, m_targetPos;
    float m_maxTrackerZ = 0;
    engine::Ref<engine::Transform> m_trans;
    engine::Ref<engine::Transform> m_arrowHeadTrans;
    TrackMethod m_trackMethod = TrackMethod::Invalid;
    engine::Ref<engine::Camera> m_camera;
    float m_startAddHeight = 2;
    float m_startSide_MinRange = 4;
    float m_startSideRange = 8;
    float m_destAddHeight = -0.5f;
    float m_destSideRange = 2;
    engine::Vector3 m_lastLookAtPos;
    engine::Vector3 m_direction;
    float m_targetLength = 0;
    engine::Vector3 m_windPos;
    float m_moveTime = 0;
    long long m_id = 0;
    float m_fGroundMaxHeight = 0;
    engine::RoutineHandle CorTrack;
    engine::Vector3 original_world_Pos;
    std::function<void()> CameraTrackFinished;
    std::map<EnvMaterials, std::vector<engine::Ref<DelayDisable>>> Fx_Dic;
    int FX_CAP = 1;
    std::map<EnvMaterials, engine::Ref<engine::Blueprint>> mBlueprintDict;
    bool _followActive = false;
    // Where the camera went for the current shot, one point a move (its path, creeps, close-up and the moves
    // of the stop), and the routine it started with; both cleared when the next tracking starts.
    std::vector<engine::Vector3> pathTaken;
    std::string pathRoutine;
    // The path taken in one line: the routine, the first and last point and the number of moves.
    std::string PathSummary() const;

    // The screen's effect switches: on from the start and never turned off.
    static inline bool OpenAttackedFX = true;
    static inline bool OpenZombieFx = true;
    // The chosen field of the bound shooter's player (0 without one).
    static int BoundFieldId();

    void Awake() override;
    void OnDestroy() override;

    engine::Camera* curCamera() const { return m_camera.get(); }
    void OnTrackEx(std::shared_ptr<ShootData> data, engine::Transform* arrowHeadTrans,
                   TargetManager* targetMgr, TargetObject* target, bool followActive);
    void OnTrackEx(float fVelocity, float max_height, engine::Transform* arrowHeadTrans,
                   engine::Vector3 startPos, engine::Vector3 destPos, engine::Vector3 destPosWind,
                   float MaxDis);
    // The paths a shot may be followed on, in the order they are offered.
    std::vector<TrackMethod> Candidates(const ShootData& data) const;
    void CloseUpShot(engine::Vector3 offset, const ShootData& sd);
    void OnReset();
    void OnMiss() {}

    void OnCollision(TargetObject* target, ArrowObject* arrow, std::shared_ptr<ShootData> data,
                     TargetManager* targetMgr);
    void playMaterialSE(const ShootData& shootData, ArrowObject* arrowObj, EnvMaterials TargetMat,
                        engine::Vector3 pos = {});
    void PlayHitMaterialSE(const ShootData& data, const ShootResult& sr, ArrowObject* arrowObj);
    void PlayCatchFireFx(const ShootData& shootData, const ShootResult* mShootResult,
                         TargetManager* targetMgr);
    void attachToField(ArrowObject* ao);
    void LoadEnvCollisionFXFromPool();
    void loadEnvCollisionFx();
    // The sound of a material's hit; -1 for none.
    static int MaterialSound(EnvMaterials mat);
    static int FxCap(EnvMaterials mat);
    // The bound shooter's field (its root has the child "ground"); null without one.
    static engine::GameObject* BoundFieldRoot();

  private:
    engine::Quaternion R() const;
    engine::Vector3 Offset(engine::Vector3 p, engine::Vector3 o) const { return p + R() * o; }
    void MoveTo(engine::Vector3 p);
    void Creep(engine::Vector3 wanted);
    void BeginPath(const char* routine);
    // The follow sequence is over: the path taken goes to the log and the match hears of it.
    void Finish();
    void LookAtHead();
    engine::Routine coMoveUpdateFollowHalf();
    engine::Routine coMoveUpdateFollow();
    engine::Routine coMoveUpdateLook();
    engine::Routine coMoveUpdate(float max_target_offset);
    engine::Routine coUpdateCollisionMoveTarget(std::shared_ptr<ShootData> data, float max_distance_target);
    engine::Routine coUpdateMiss(std::shared_ptr<ShootData> data, engine::Ref<ArrowObject> arrowObj,
                                 EnvMaterials hitted, HitObjectType objType, float max_dis_target_offset);
    engine::Routine AsyncRes(std::string fileName, EnvMaterials evnMat);
    engine::Routine PlayFX(engine::Ref<DelayDisable> fx, engine::Vector3 pos, EnvMaterials mat,
                           std::shared_ptr<ShootData> shootData, float delay);
    void PlayPooled(EnvMaterials mat, engine::Vector3 pos, const ShootData& shot, float delay);
    bool fastOrShotgun(const ShootData& d) const;
};
