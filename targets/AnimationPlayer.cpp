// The animation player's dispatch and the blueprint types of the targets.
#include "targets/AnimationPlayer.h"

#include "engine/ComponentTypes.h"
#include "frame/FrameComponentTypes.h"
#include "targets/BreakFruit.h"
#include "targets/ExplodingFruit.h"
#include "targets/ExplodingKeyPig.h"
#include "targets/ShootFruit.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetController.h"
#include "targets/TargetData.h"
#include "targets/TargetHoneyFlyingEffect.h"
#include "targets/TargetObject.h"

// Maps a state to its handler and passes the handler's float straight back; with
// ExplodingFruit::hit as the handler the result is 10. Only hit receives life, while idle and
// reaction receive nothing about the shot. A state without a case gives 0, so a new enumerator
// needs its own case here to have an effect.
float AnimationPlayer::PlayAnimation(TargetObjAniState state, ShootResult* result, ShootData* data,
                                     int life) {
    switch (state) {
        case TargetObjAniState::idle:
            return idle();
        case TargetObjAniState::reaction:
            return reaction();
        case TargetObjAniState::hit:
            return hit(result, data, life);
        case TargetObjAniState::death:
            return death(result, data);
        default:
            return 0;
    }
}

// Registers the target components under text names, with their base type and editable members. The
// macro argument matches the suffix of skarnwell_types_TargetController, which LinkComponentTypes
// calls below, so keep the two in step.
ENGINE_COMPONENT_TYPES(TargetController) {
    using tarnix::TargetController;
    // Pairs enumerators with names as text. The strings are separate literals: renaming an
    // enumerator leaves the registered name unchanged, and a new one has no name until it is added
    // here.
    engine::ComponentTypes::DefineEnum<ObstacleType>({{"None", ObstacleType::None},
                                                      {"Woman", ObstacleType::Woman},
                                                      {"Bee", ObstacleType::Bee},
                                                      {"OilDrum", ObstacleType::OilDrum},
                                                      {"KPObstacle", ObstacleType::KPObstacle},
                                                      {"KPMonster", ObstacleType::KPMonster},
                                                      {"KPMonsterBullet", ObstacleType::KPMonsterBullet}});
    engine::ComponentTypes::DefineEnum<TargetPromptType>({{"None", TargetPromptType::None},
                                                          {"CanAttack", TargetPromptType::CanAttack},
                                                          {"ForbidAttack", TargetPromptType::ForbidAttack}});
    // Field binds a data member directly, while Prop goes through a getter and a setter. The
    // colliders and scores therefore pass through setColliderRefs and setColliderScores, and their
    // registered names differ from those of the accessors.
    engine::ComponentTypes::Define<TargetController>("TargetController")
        .Base<engine::Component>()
        .Field("autoDestoryOnAnimEnd", &TargetController::autoDestoryOnAnimEnd)
        .Field("TcType", &TargetController::TcType)
        .Field("CameraFollow", &TargetController::CameraFollow)
        .Field("DelayMatchedTime", &TargetController::DelayMatchedTime)
        .Field("promptType", &TargetController::promptType)
        .Prop("colliders", &TargetController::colliderRefs, &TargetController::setColliderRefs)
        .Prop("scores", &TargetController::colliderScores, &TargetController::setColliderScores);
    // Registered ahead of the types in this block that name it as their base; ExplodingFruit
    // likewise precedes its two derived types. Keep that order when adding a type.
    engine::ComponentTypes::Define<AnimationPlayer>("AnimationPlayer").Base<engine::Component>();
    // These are the configured members only. The piece list, the splash sounds and the hasExploded
    // flag are run-time state that ExplodingFruit builds or changes itself, so they are not
    // registered.
    engine::ComponentTypes::Define<ExplodingFruit>("ExplodingFruit")
        .Base<AnimationPlayer>()
        .Field("defaultExplosionForce", &ExplodingFruit::defaultExplosionForce)
        .Field("destroyAfterSeconds", &ExplodingFruit::destroyAfterSeconds)
        .Field("splashEffect", &ExplodingFruit::splashEffect)
        .Field("AwakeSound", &ExplodingFruit::AwakeSound)
        .Field("extra_simple_c", &ExplodingFruit::extra_simple_c)
        .Field("ExtraCollider", &ExplodingFruit::ExtraCollider)
        .Field("ExtraBody", &ExplodingFruit::ExtraBody)
        .Field("goldCollison", &ExplodingFruit::goldCollison);
    engine::ComponentTypes::Define<ExplodingKeyPig>("ExplodingKeyPig").Base<ExplodingFruit>();
    // Builds on ExplodingFruit, so only the members that this type adds are listed.
    engine::ComponentTypes::Define<TargetHoneyFlyingEffect>("TargetHoneyFlyingEffect")
        .Base<ExplodingFruit>()
        .Field("SurroundEffect", &TargetHoneyFlyingEffect::SurroundEffect)
        .Field("HoneyAttackEffect", &TargetHoneyFlyingEffect::HoneyAttackEffect)
        .Field("ExplodeEffect", &TargetHoneyFlyingEffect::ExplodeEffect)
        .Field("AttackDisappear_long", &TargetHoneyFlyingEffect::AttackDisappear_long)
        .Field("AttackDisappear_short", &TargetHoneyFlyingEffect::AttackDisappear_short)
        .Field("BlockColliders", &TargetHoneyFlyingEffect::BlockColliders)
        .Field("BeeFlying", &TargetHoneyFlyingEffect::BeeFlying)
        .Field("FlyingSpeed", &TargetHoneyFlyingEffect::FlyingSpeed);
    // Only parts is configured. The breakable reference is left out because BreakFruit::Run fills
    // it and also uses it as its run-once mark.
    engine::ComponentTypes::Define<BreakFruit>("BreakFruit")
        .Base<AnimationPlayer>()
        .Field("parts", &BreakFruit::parts);
    // The base here is engine::Component, not AnimationPlayer, unlike the fruit types above.
    engine::ComponentTypes::Define<ShootFruit>("ShootFruit").Base<engine::Component>();
    // The last four properties live inside the nested shape member. A C++ member pointer of
    // TargetData cannot name a member of a nested object, so small lambdas read and write them,
    // and they appear as if they belonged to TargetData itself.
    engine::ComponentTypes::Define<TargetData>("TargetData")
        .Base<engine::Component>()
        .Field("TargetScoreAreaGroupID", &TargetData::TargetScoreAreaGroupID)
        .Field("TargetEffectID", &TargetData::TargetEffectID)
        .Prop(
            "center", [](const TargetData& d) { return d.shape.center; },
            [](TargetData& d, engine::Ref<engine::Transform> v) { d.shape.center = v; })
        .Prop(
            "HitDeathNode", [](const TargetData& d) { return d.shape.HitDeathNode; },
            [](TargetData& d, engine::Ref<engine::GameObject> v) { d.shape.HitDeathNode = v; })
        .Prop(
            "EventNodeName", [](const TargetData& d) { return d.shape.EventNodeName; },
            [](TargetData& d, engine::Ref<engine::GameObject> v) { d.shape.EventNodeName = v; })
        .Prop(
            "aniPlayer", [](const TargetData& d) { return d.shape.aniPlayer; },
            [](TargetData& d, engine::Ref<AnimationPlayer> v) { d.shape.aniPlayer = v; });
}

// Declared by hand so that LinkComponentTypes can call them. A further registration block needs
// both a declaration here and a term in the sum.
int skarnwell_types_Destruction();
int skarnwell_types_HaemalStrandInfo();
int skarnwell_types_RoleHaemalStrandCtrl();
int skarnwell_types_TargetRendererGather();
int skarnwell_types_TargetShadow();
int skarnwell_types_RagdollPart();
int skarnwell_types_RagdollRig();
int skarnwell_types_TargetExplodEffect();
int skarnwell_types_ExplodSpreadEffect();
int skarnwell_types_TargetStateManager();
int skarnwell_types_TargetEnterLocation();

namespace targets {
// A called function must have its definition at link time, so these calls pull in the object files
// that hold them, even out of a static library where nothing else refers to them. C++ does not fix
// the order in which the operands of + are evaluated, so no block may count on another one having
// run first. The framework call is qualified because the plain name would mean this function and
// recurse.
int LinkComponentTypes() {
    // Target and field files name the frame's render components too.
    return Zt::Framework::LinkComponentTypes() + skarnwell_types_TargetController() + LinkFieldPluginTypes() +
           skarnwell_types_Destruction() + skarnwell_types_HaemalStrandInfo() +
           skarnwell_types_RoleHaemalStrandCtrl() + skarnwell_types_TargetRendererGather() +
           skarnwell_types_TargetShadow() + skarnwell_types_RagdollPart() + skarnwell_types_RagdollRig() +
           skarnwell_types_TargetExplodEffect() + skarnwell_types_ExplodSpreadEffect() +
           skarnwell_types_TargetStateManager() + skarnwell_types_TargetEnterLocation();
}
}  // namespace targets
