/*
 * Drives how a target looks and sounds when it is hit, killed, congratulated or attacked by a bee.
 * The event methods set the animation state, fire triggers and start sounds or particle effects at
 * once. Update then carries on the slower work: ForceField fades a shield material in and out
 * after a hit, and AnimationStep blends back to the base action and repeats it. Start links the
 * ragdoll's callbacks to root motion and to the get-up animation. SetTargetOverrideAnim must
 * supply a controller before AnimationStep does anything.
 */
#include "targets/TargetExplodEffect.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "game/GameRandom.h"
#include "shooting/ShootData.h"
#include "targets/ExplodingFruit.h"
#include "targets/TargetHooks.h"

namespace {
// An override controller holding a clip with one of these names turns off the miss and
// congratulate reactions.
const char* const kFixedClips[] = {"Walk",       "turn",       "Right_shift",
                                   "Left_shift", "jump",       "Front_somersault",
                                   "Carry",      "Prone_dive", "Forklift"};

void PlaySound(const engine::Ref<engine::AudioSource>& s) {
    if (s && !TargetHooks::Get().EffectsMuted()) s->Play();
}
}  // namespace

engine::Animator* TargetExplodEffect::GetAnimator() {
    // The animator is looked up on the ragdoll manager at first need and then kept; it may still
    // be null, so callers test it.
    if (!anim && RagdollMgr) anim = RagdollMgr->GetComponent<engine::Animator>();
    return anim.get();
}

bool TargetExplodEffect::PauseAnimation(float factor) {
    // Scales the remembered speed rather than the current one, so direction survives a pause.
    // During a backward pass originAnimSpeed is -1: factor 0 stops the clip and factor 1 resumes
    // it at -1.
    if (auto* a = GetAnimator()) a->SetFloat("mSpeed", originAnimSpeed * factor);
    return false;
}

bool TargetExplodEffect::IsAnimPause() const {
    // Being const, this cannot go through GetAnimator, which stores what it finds, so it repeats
    // the lookup without caching.
    engine::Animator* a =
        anim ? anim.get() : (RagdollMgr ? RagdollMgr->GetComponent<engine::Animator>() : nullptr);
    return a && a->GetFloat("mSpeed") == 0;
}

void TargetExplodEffect::SetTrigger(const std::string& trigger, bool remember) {
    engine::Animator* a = GetAnimator();
    if (!a) return;
    // Clears the last remembered trigger first, so one the animator has not used yet cannot fire
    // after the new one.
    if (remember && !preTriger.empty()) a->ResetTrigger(preTriger);
    a->SetTrigger(trigger);
    if (remember) preTriger = trigger;
}

float TargetExplodEffect::hit(ShootResult* sr, ShootData* /*data*/, int life) {
    // With life 2 the shot shows HitEffect and with life 1 BreakEffect. With life 0 there is no
    // effect and no shield, but the miss reaction below still plays if a shot record was given.
    if (life >= 1) {
        // Only raises a flag; the next ForceField call builds the shield.
        hitHumanField = true;
        // The effect goes where the shot hit; a hit without its record has no such point.
        if (sr) PlayHitEffect(life == 1 ? BreakEffect : HitEffect, sr->hitRealPos);
    } else if (!sr) {
        return 0;
    }
    if (canMergeAnim) {
        state = ObstacleAnimState::miss;
        SetTrigger("missTarget", true);
        PlaySound(HitSound);
    }
    return 10;
}

float TargetExplodEffect::death(ShootResult* sr, ShootData* /*data*/) {
    if (!sr) return 0;
    PlaySound(DeathSound);
    PlayHitEffect(DeadEffect, sr->hitRealPos);
    if (RootRigibody) RootRigibody->setConstraints(engine::RigidbodyConstraints::None);
    if (RagdollMgr) {
        RagdollPart* part = sr->hitCollider ? sr->hitCollider->GetComponent<RagdollPart>() : nullptr;
        // When the shot's collider carries no ragdoll part, the first bone takes the push instead,
        // so the body still falls.
        if (!part && !RagdollMgr->bones.empty()) part = RagdollMgr->bones.front().get();
        if (part) RagdollMgr->StartRagdoll({part->index}, sr->hitNormal * 100, std::nullopt, false);
    }
    for (auto& mount : TargetMountGroup) {
        // Each detached fruit lowers the child count, so index 0 is always the next child. A child
        // without a fruit stays at index 0, and without the break the loop would never end.
        while (mount && mount->childCount() > 0) {
            engine::Transform* child = mount->GetChild(0);
            auto* fruit = child->gameObject().GetComponentInChildren<ExplodingFruit>(true);
            if (!fruit) break;
            child->SetParent(nullptr, true);
            fruit->FallDown();
        }
    }
    IsDead = true;
    return 10;
}

bool TargetExplodEffect::CongratulateAction() {
    if (!canMergeAnim || IsDead || IsAttackedByBee) return false;
    state = ObstacleAnimState::congraute;
    SetTrigger("congratulate", true);
    if (!HappySounds.empty()) {
        const int n = static_cast<int>(HappySounds.size());
        const int at = std::clamp(GameRandom::Get().Range(0, n), 0, n - 1);
        PlaySound(HappySounds[static_cast<std::size_t>(at)]);
    }
    return false;
}

void TargetExplodEffect::BeeAction() {
    // State none makes AnimationStep return early, so the bee animation is not blended back to the
    // base action.
    state = ObstacleAnimState::none;
    // Not remembered, so preTriger still names the last miss or congratulate trigger.
    SetTrigger("bee", false);
}

void TargetExplodEffect::SetTargetOverrideAnim(engine::AnimatorOverrideController* controller,
                                               ObstacleAnimType type) {
    animType = type;
    overrideControl = controller;
    // A null controller leaves the animator's current one in place, but AnimationStep stays idle
    // because overrideControl is now null.
    if (!controller) return;
    if (auto* a = GetAnimator()) a->setRuntimeAnimatorController(controller);
    for (engine::AnimationClip* clip : controller->animationClips()) {
        if (!clip) continue;
        if (std::find(std::begin(kFixedClips), std::end(kFixedClips), clip->name()) !=
            std::end(kFixedClips)) {
            canMergeAnim = false;
            break;
        }
    }
}

void TargetExplodEffect::PlayHitEffect(const std::string& effect, engine::Vector3 point) {
    // An empty effect name means that no effect is wanted, and nothing is loaded.
    auto* bp = effect.empty() ? nullptr : engine::Resources::Load<engine::Blueprint>(effect);
    if (!bp) return;
    engine::GameObject* fx =
        engine::Instantiate(bp, {point.x, point.y, point.z - EffectZoffset}, engine::Quaternion::identity());
    fx->transform().SetParent(&transform(), true);
    float longest = 0;
    for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->Play();
        // The longest particle system sets the delay before the whole effect is destroyed; with no
        // particle systems the delay is 0.
        longest = std::max(longest, ps->main().duration);
    }
    // Held through a Ref because the effect may already be gone when the delayed call runs.
    engine::Ref<engine::GameObject> made(fx);
    tarnix::Game::DelayedCall(
        [made] {
            if (made) engine::Destroy(made.get());
        },
        longest);
}

std::string TargetExplodEffect::GetUpState() const {
    if (!head || !bodyUp || !bodyDown || !bodyLeft || !bodyRight) return "GetUpRight";
    const engine::Vector3 h = head->position();
    const float d1 = engine::Vector3::Distance(h, bodyUp->position());
    const float d2 = engine::Vector3::Distance(h, bodyDown->position());
    const float d3 = engine::Vector3::Distance(h, bodyLeft->position());
    const float d4 = engine::Vector3::Distance(h, bodyRight->position());
    if (d1 < d2 && d1 < d3 && d1 < d4) return "GetUpUp";
    if (d2 < d1 && d2 < d3 && d2 < d4) return "GetUpDown";
    if (d3 < d1 && d3 < d2 && d3 < d4) return "GetUpLeft";
    return "GetUpRight";
}

void TargetExplodEffect::Start() {
    if (!RagdollMgr) return;
    // The callbacks hold a Ref instead of the bare pointer and test it on each call, since the
    // ragdoll may call them after this component is gone.
    engine::Ref<TargetExplodEffect> self(this);
    RagdollMgr->onHit = [self] {
        if (self && self->GetAnimator()) self->GetAnimator()->setApplyRootMotion(false);
    };
    RagdollMgr->onLastEvent = [self] {
        if (self && self->GetAnimator()) self->GetAnimator()->setApplyRootMotion(true);
    };
    RagdollMgr->onGetUpStart = [self] {
        // Only a target marked as reborn gets up, and only from a full ragdoll; a partial one does
        // not start the get-up animation.
        if (!self || !self->IsReborn || !self->RagdollMgr || !self->RagdollMgr->isFullRagdoll()) return;
        if (auto* a = self->GetAnimator()) a->CrossFade(self->GetUpState(), 0);
    };
}

void TargetExplodEffect::Update() {
    const float dt = engine::Time::deltaTime();
    ForceField(dt);
    AnimationStep(dt);
}

void TargetExplodEffect::WriteColor() {
    for (auto& m : mesh) {
        if (!m) continue;
        auto mats = m->sharedMaterials();
        // The bounds and null checks skip a renderer whose list has no material in the shield's
        // slot.
        if (i < static_cast<int>(mats.size()) && mats[static_cast<std::size_t>(i)])
            mats[static_cast<std::size_t>(i)]->SetVector(
                "_Color", {shieldColor.r, shieldColor.g, shieldColor.b, shieldColor.a});
    }
}

void TargetExplodEffect::CreateShield() {
    mesh.clear();
    for (auto& obj : UnderShield) {
        auto* r = obj ? obj->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        if (!r) continue;
        auto mats = r->sharedMaterials();
        // The size before the push is the slot the shield will take: with two materials present, i
        // is 2.
        i = static_cast<int>(mats.size());
        mats.push_back(MaterialShield.get());
        r->setSharedMaterials(mats);
        mesh.emplace_back(r);
        if (MaterialShield) shieldColor = MaterialShield->GetColor("_Color");
    }
    // Keeps the material's alpha as the level to fade up to, then starts from 0 so the shield does
    // not pop in at full strength.
    shieldA = shieldColor.a;
    shieldColor.a = 0;
    WriteColor();
    showDeltaTime = 0;
    activ = true;
    shieldColorUp = true;
}

void TargetExplodEffect::RemoveShield() {
    for (auto& m : mesh) {
        if (!m) continue;
        auto mats = m->sharedMaterials();
        // Takes off the last material, which relies on nothing having been appended after the
        // shield.
        if (!mats.empty()) mats.pop_back();
        m->setSharedMaterials(mats);
    }
    shieldA = 0;
    mesh.clear();
    shieldColor = {0, 0, 0, 0};
    // Lowering the flag stops ForceField until the next hit raises it, and shieldColorUp is set
    // back to true so that the next cycle starts by fading in.
    hitHumanField = false;
    activ = false;
    showDeltaTime = 0;
    shieldColorUp = true;
}

// Runs one shield cycle: fade in, hold for ShieldShowTime, fade out, remove. With shieldA 0.5,
// SpeedOnOff 2 and steps of 0.1, alpha goes 0, 0.2, 0.4, 0.6, is pulled back to 0.5 and is then
// held.
void TargetExplodEffect::ForceField(float dt) {
    if (!hitHumanField) return;
    if (shieldColorUp) {
        if (!activ) CreateShield();
        if (shieldColor.a < shieldA) {
            WriteColor();
            shieldColor.a += SpeedOnOff * dt;
        } else if (shieldColor.a > shieldA) {
            shieldColor.a = shieldA;
            // Setting alpha to exactly shieldA is what lets the next call reach the hold branch,
            // which needs the two to be equal.
            WriteColor();
        } else {
            showDeltaTime += dt;
            if (showDeltaTime > ShieldShowTime) {
                shieldColorUp = false;
                showDeltaTime = 0;
            }
        }
    } else if (shieldColor.a > 0) {
        WriteColor();
        shieldColor.a -= SpeedOnOff * dt;
    } else {
        // An alpha that lands on 0 exactly ends the cycle as one below 0 does; left alone it would hold the
        // shield on the body for ever and keep every later hit from flashing it.
        shieldColor.a = 0;
        WriteColor();
        if (activ) RemoveShield();
    }
    // RemoveShield empties the list, so the texture scroll stops with the shield. The x and y of
    // offset move the main texture, z and w the normal map.
    if (!mesh.empty()) {
        offset = {offset.x + SpeedOffset.x * dt, offset.y + SpeedOffset.y * dt, offset.z + SpeedOffset.z * dt,
                  offset.w + SpeedOffset.w * dt};
        for (auto& m : mesh) {
            if (!m) continue;
            auto mats = m->sharedMaterials();
            if (i >= static_cast<int>(mats.size()) || !mats[static_cast<std::size_t>(i)]) continue;
            mats[static_cast<std::size_t>(i)]->SetTextureOffset("_MainTex", {offset.x, offset.y});
            mats[static_cast<std::size_t>(i)]->SetTextureOffset("_NormalMap", {offset.z, offset.w});
        }
    }
}

void TargetExplodEffect::AnimationStep(float dt) {
    engine::Animator* a = GetAnimator();
    if (!a || !overrideControl) return;
    // While a blend runs, nothing else may start; once its time has passed, the state becomes idle
    // and the repeat logic below takes over.
    if (IsAnimMerge) {
        AnimMergeDeltaTime += dt;
        if (AnimMergeDeltaTime > AnimMergeDuration) {
            IsAnimMerge = false;
            AnimMergeDeltaTime = 0;
            state = ObstacleAnimState::idle;
        }
        return;
    }
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    switch (state) {
        case ObstacleAnimState::none:
            return;
        case ObstacleAnimState::miss:
        case ObstacleAnimState::congraute:
            // Waits until the reaction clip has played through. Just after the trigger the
            // animator may still be in baseAction, and the name test keeps that from counting as
            // the end.
            if (!info.IsName("baseAction") && info.normalizedTime >= 1) {
                a->CrossFadeInFixedTime("baseAction", AnimMergeDuration);
                IsAnimMerge = true;
                AnimMergeDeltaTime = 0;
            }
            return;
        case ObstacleAnimState::idle:
            break;
    }
    if (animType == ObstacleAnimType::Loop) {
        if (info.IsName("baseAction") && info.normalizedTime >= 1) {
            a->Play("baseAction", 0, 0);
            // A zero-length update applies the rewind at once instead of on the animator's next
            // step.
            a->Update(0);
            originAnimSpeed = 1;
        } else if ((info.IsName("missAction") || info.IsName("congratulateAction")) &&
                   info.normalizedTime >= 1) {
            a->CrossFade("baseAction", 0.02f);
        }
    } else if (animType == ObstacleAnimType::PingPong && info.IsName("baseAction")) {
        // A forward pass ends above 1 and a backward one below 0. Each turn restarts the clip from
        // the end it has reached, and animInverse keeps the same turn from being taken twice.
        if (!animInverse && info.normalizedTime > 1) {
            a->SetFloat("mSpeed", -1);
            a->Play("baseAction", 0, 1);
            // Kept in step with mSpeed so that PauseAnimation can restore the direction.
            originAnimSpeed = -1;
            animInverse = true;
        } else if (animInverse && info.normalizedTime < 0) {
            a->SetFloat("mSpeed", 1);
            a->Play("baseAction", 0, 0);
            originAnimSpeed = 1;
            animInverse = false;
        }
    }
}

ENGINE_COMPONENT_TYPES(TargetExplodEffect) {
    using engine::ComponentTypes;
    // Binds the members to string names on top of those of AnimationPlayer. Running state such as
    // the shield's alpha and timers is not bound.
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
}
