#include "targets/TargetAnimHooks.h"

#include <algorithm>

#include "config/CommonDefines.h"
#include "engine/ComponentTypes.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "frame/scene/HostUtils.h"
#include "match/BaseShootView.h"
#include "match/ShootView.h"
#include "targets/TargetManager.h"

void TargetStateManager::UpdateTargets() {
    if (navAgents && targetTrans) navAgents->SetDestination(targetTrans->position());
}

void TargetBaseAnimatorManager::OnStateEnter(engine::Animator& animator,
                                             const engine::AnimatorStateInfo& info, int /*layer*/) {
    if (info.IsName("Admission")) animator.SetBool("PlayAdmission", false);
    if (info.IsName("HitBack")) animator.SetBool("PlayHitBack", false);
}

void TargetBaseAnimatorManager::OnStateMachineEnter(engine::Animator& animator, int /*pathHash*/) {
    animator.SetInteger("HitCount", 0);
    animator.SetBool("PlayAdmission", false);
    animator.SetBool("PlayHitBack", false);
}

void TargetBaseAnimatorManager::OnStateMachineExit(engine::Animator& /*animator*/, int /*pathHash*/) {}

void TargetBaseAnimatorManager::AttachTo(engine::RuntimeAnimatorController& controller) {
    for (auto& state : controller.states()) {
        const bool has = std::any_of(state.behaviours.begin(), state.behaviours.end(), [](const auto& b) {
            return dynamic_cast<TargetBaseAnimatorManager*>(b.get()) != nullptr;
        });
        if (!has) state.behaviours.push_back(std::make_shared<TargetBaseAnimatorManager>());
    }
}

engine::AnimationClip* TargetEventAnimClip::load(TargetManager& targetMgr, const std::string& SpecOne) {
    if (Zt::Data::CommonDefines::IsEmptyString(std::optional<std::string>(SpecOne))) return nullptr;
    const auto bundle = HostUtils::findDefaultHandle(SpecOne, '#');
    const auto clip = HostUtils::findAssetName(SpecOne, '#');
    if (!bundle || !clip) return nullptr;
    std::string lower = *bundle;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return dynamic_cast<engine::AnimationClip*>(
        targetMgr.loadAsset(std::string(Eff_Base) + "/" + lower, *clip));
}

void TargetEnterLocation::OnInit() {
    view = engine::Ref<ShootView>(engine::FindObjectOfType<ShootView>());
    if (view) transform().SetParent(&view->transform(), true);
}

ENGINE_COMPONENT_TYPES(TargetAnimHooks) {
    engine::ComponentTypes::Define<TargetStateManager>("TargetStateManager")
        .Base<AnimationPlayer>()
        .Field("navAgents", &TargetStateManager::navAgents)
        .Field("targetTrans", &TargetStateManager::targetTrans)
        .Field("animator", &TargetStateManager::animator);
    engine::ComponentTypes::Define<TargetEnterLocation>("TargetEnterLocation").Base<engine::Component>();
}
