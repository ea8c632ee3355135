// A monster's visible shot or shield: a target of its own whose player flies it at the player along a line or
// an arc, bursts it into pieces, spreads a bomb's damage, or shows a shield's remaining strength in stages.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "battle/SkillBulletObj.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "frame/util/geometry/Bezier.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SkillBulletController : public AnimationPlayer {
  public:
    static constexpr float kBurstSeconds = 2;
    static constexpr float kEndSeconds = 0.1f;

    std::optional<SkillBulletObj> BulletObj;
    std::vector<engine::Ref<engine::GameObject>> bulletStats;
    engine::Ref<engine::GameObject> partsOuterRoot, partsInnerRoot;
    std::vector<std::string> splashSounds;
    std::string hitSounds, flySounds;
    std::map<engine::Transform*, std::pair<engine::Vector3, engine::Quaternion>> mOrigPositions;
    float defaultExplosionForce = 300;
    bool mHasExploded = false;
    bool mBulletUpdate = false;
    engine::Ref<engine::Transform> mTargetTrans;
    std::optional<Zt::Util::Bezier> mBezier;
    engine::Vector3 mStartPos, mMidPos;
    float t = 0;
    float start_time = 0;
    bool mIsAutoDestroy = false;
    // The launch waiting its delay; the bullet is hidden meanwhile, so its own frames do not run.
    engine::RoutineHandle mLaunchCall;
    int bursts = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void FlyBullet(int damage);
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;
    float Dead(int wave, int gunDamage, int baseDamage);
    bool IsDefenceBullet() const {
        return BulletObj && BulletObj->bulletData.bullettype() == tarnix::data::DefenceBullet;
    }
    void Explode(engine::Vector3 force);
    // Shows the stage of a shield that has `life` of its full defence left; none once it is used up.
    void ShowStage(int life);
    void Fly(float dt);
    static void HiddenBulletEffect(const std::string& sound, const std::string& effect,
                                   const std::string& attach, engine::Transform* root);

  private:
    void Launch();
    int Round() const;
};
