// The shot builder of a shooter: finds where a shot ends, builds its record with the flight curve and time,
// and tests its path against the targets of its round; also the machine gun's aim tests before a bullet.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Physics.h"
#include "shooting/ShootData.h"

class Shooter;
class TargetManager;
class TargetObject;

class ShotBuilder {
  public:
    explicit ShotBuilder(Shooter& owner);

    // What a ray test found: the end point without and with wind (zero when missing), and the tag and layer
    // of the collider hit.
    struct ShootResult_Raycast {
        bool hited = false;
        engine::Vector3 result_nowind;
        engine::Vector3 result_wind;
        std::string tag;
        int layer = 0;
    };

    // Shot-curve and pellet constants.
    float bezierMaxY = 8, bezierMinY = 0, bezierMaxZ = 130, bezierMinZ = 30;
    int oneShootbullets = 12;
    float radiusCoefficient = 0.3f;
    std::array<int, 3> perPartCount{8, 7, 9};
    std::array<float, 3> partRadius{0.1f, 0.2f, 0.3f};
    // Whether the last hit test struck a target.
    bool mHitMonster = true;
    // The preallocated hit buffers of the segment tests and of the aim tests.
    std::vector<engine::RaycastHit> hitBuffer, detectorBuffer;

    // Shot routines: find the end of the shot, build its record and test its path in steps over at most
    // three frames; `postFire` gets the record once, a third of the way or at the end.
    using PostFireFn = std::function<void(std::shared_ptr<ShootData>)>;
    engine::Routine Fire(engine::Vector3 fireStartPos, WeaponType weaponType, PostFireFn postFire);
    engine::Routine Fire_Machinegun(bool isInteractive, ShootResult_Raycast sr, engine::Vector3 fireStartPos,
                                    WeaponType weaponType, PostFireFn postFire);
    engine::Routine Fire_Machinegun(bool isInteractive, engine::Vector3 fireStartPos, WeaponType weaponType,
                                    PostFireFn postFire);

    // Hit tests.
    bool CheckValidCollision(ShootData& shot, engine::Vector3 currPos, engine::Vector3 prevPos, float time,
                             float deltaTime);
    bool CheckValidCollisionByMultipleBullets(ShootData& shot, engine::Vector3 currPos,
                                              engine::Vector3 prevPos, float time, float deltaTime);
    std::vector<engine::Vector3> RandomLaunchPoint();
    engine::Vector2 GetCirclePoint(float minRadius, float maxRadius);

    ShootResult_Raycast roughlyGetTarget(engine::Vector3 fireStartPos, engine::Vector3 dir);
    ShootResult_Raycast CheckHitResult(bool isInteractive, engine::Vector3 fireStartPos, engine::Vector3 dir);
    ShootResult_Raycast CheckHitTarget(bool isInteractive, engine::Vector3 fireStartPos, engine::Vector3 dir);
    ShootResult_Raycast CheckHitTargetCrossbow(bool isInteractive, engine::Vector3 fireStartPos,
                                               engine::Vector3 dir);
    bool CheckCollision(engine::Vector3 start, engine::Vector3 dir, float range, ShootResult_Raycast& sr);
    bool CheckCollisionOnPenetrate(engine::Vector3 start, engine::Vector3 dir, float range,
                                   ShootResult_Raycast& sr);
    void GetFinalHitPoint(engine::Vector3 start, engine::Vector3 dir, float range, ShootResult_Raycast& sr);

  private:
    Shooter& owner_;

    enum class FireForm { Standard, MachinegunAimed, MachinegunFree };
    engine::Routine FireRoutine(FireForm form, bool isInteractive, ShootResult_Raycast given,
                                engine::Vector3 fireStartPos, WeaponType weaponType, PostFireFn postFire);
    TargetManager* targets();
    int Round() const;
    WeaponType weaponType() const;
    int CastBuffer(std::vector<engine::RaycastHit>& buffer, engine::Vector3 start, engine::Vector3 dir,
                   float range);
    bool IsEnvLayer(int layer) const;
    // The target a path test's hit struck, which becomes the shot's collider; null for a hit without a
    // collider or on nothing that is a target. Either way mHitMonster says whether a target was struck.
    TargetObject* StruckTarget(ShootData& shot, const engine::RaycastHit& hit, TargetManager* mgr);
    static float Random(float lo, float hi);
};
