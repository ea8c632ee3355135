/*
 * Registers the component types behind explosion effects and ragdolls, without any behaviour of
 * its own. The ragdoll types sit directly on engine::Component, while the effects build on
 * AnimationPlayer, whose own registration is in the TargetController block.
 */
#include "engine/ComponentTypes.h"
#include "targets/ExplodSpreadEffect.h"
#include "targets/RagdollPart.h"
#include "targets/RagdollRig.h"
#include "targets/TargetExplodEffect.h"

ENGINE_COMPONENT_TYPES(ExplodEffect) {
    using engine::ComponentTypes;
    // index is the one registered member of a part; RagdollRig registers its bones separately.
    ComponentTypes::Define<RagdollPart>("RagdollPart")
        .Base<engine::Component>()
        .Field("index", &RagdollPart::index);
    ComponentTypes::Define<RagdollRig>("RagdollRig")
        .Base<engine::Component>()
        .Field("bones", &RagdollRig::bones);
    // The text names and the member pointers are independent. A member can be renamed in C++ while
    // its string stays the same, but changing a string changes the name under which the value is
    // registered. Odd spellings such as RootRigibody are therefore part of the registered name and
    // should not be tidied in passing. The type of a member comes from its pointer, so changing
    // the declaration in the class also changes what is registered here.
    ComponentTypes::Define<TargetExplodEffect>("TargetExplodEffect")
        .Base<AnimationPlayer>()
        .Field("HitEffect", &TargetExplodEffect::HitEffect)
        .Field("BreakEffect", &TargetExplodEffect::BreakEffect)
        .Field("DeadEffect", &TargetExplodEffect::DeadEffect)
        .Field("HitSound", &TargetExplodEffect::HitSound)
        .Field("DeathSound", &TargetExplodEffect::DeathSound)
        .Field("HappySounds", &TargetExplodEffect::HappySounds)
        .Field("RootRigibody", &TargetExplodEffect::RootRigibody)
        .Field("RagdollMgr", &TargetExplodEffect::RagdollMgr)
        .Field("UnderShield", &TargetExplodEffect::UnderShield)
        .Field("MaterialShield", &TargetExplodEffect::MaterialShield)
        .Field("SpeedOnOff", &TargetExplodEffect::SpeedOnOff)
        .Field("SpeedOffset", &TargetExplodEffect::SpeedOffset)
        .Field("EffectZoffset", &TargetExplodEffect::EffectZoffset)
        .Field("ShieldShowTime", &TargetExplodEffect::ShieldShowTime)
        .Field("TargetMountGroup", &TargetExplodEffect::TargetMountGroup)
        .Field("IsReborn", &TargetExplodEffect::IsReborn)
        .Field("head", &TargetExplodEffect::head)
        .Field("feet", &TargetExplodEffect::feet)
        .Field("bodyUp", &TargetExplodEffect::bodyUp)
        .Field("bodyDown", &TargetExplodEffect::bodyDown)
        .Field("bodyLeft", &TargetExplodEffect::bodyLeft)
        .Field("bodyRight", &TargetExplodEffect::bodyRight)
        .Field("BeePos", &TargetExplodEffect::BeePos)
        .Field("anim", &TargetExplodEffect::anim);
    ComponentTypes::Define<ExplodSpreadEffect>("ExplodSpreadEffect")
        .Base<AnimationPlayer>()
        .Field("ExtraCollider", &ExplodSpreadEffect::ExtraCollider)
        .Field("ExtraBody", &ExplodSpreadEffect::ExtraBody)
        .Field("Anims", &ExplodSpreadEffect::Anims);
}
