/*
 * Gives battle monsters their on-screen signs: an hp bar or a blast prompt when a target is set
 * up, and floating numbers for shots. SetUpTarget picks the sign by monster type. The blueprint
 * for the numbers is loaded in the background from Start, and CreatFloatText shows nothing until
 * it has arrived. Blast prompts and numbers hang under one shared holder object, which is made on
 * first use.
 */
#include "battle/LifebarManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/BlastingPromptCtrl.h"
#include "battle/EnemyController.h"
#include "battle/FloatDamageText.h"
#include "battle/HpManager.h"
#include "battle/MeshItem.h"
#include "battle/MonsterHits.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "frame/ObjectPools.h"
#include "screens/UIManager.h"
#include "shooting/ShootData.h"
#include "targets/TargetObject.h"

namespace {

EnemyController* WalkerOf(TargetObject* target) {
    if (!target || !target->gameObject) return nullptr;
    return target->gameObject->GetComponentInChildren<EnemyController>(true);
}

// Polls the request, yielding between checks, and sets textBlueprint only on success; a failed
// load is logged and leaves the field as it was. The name is taken by value because the coroutine
// lives on after the call in Start, where a reference to the temporary string would dangle.
engine::Routine LoadDamageText(LifebarManager* self, std::string fileName) {
    auto request = engine::Resources::LoadAsync(fileName);
    while (request && !request->isDone()) co_yield nullptr;
    co_yield nullptr;
    auto* blueprint = request ? dynamic_cast<engine::Blueprint*>(request->asset()) : nullptr;
    if (!blueprint) {
        engine::Debug::LogError("res(" + fileName + ",Max) load result is null");
        co_return;
    }
    self->textBlueprint = blueprint;
}

}  // namespace

void LifebarManager::Start() {
    StartCoroutine(LoadDamageText(this, "UnPack/DamageText"));
}

engine::Transform* LifebarManager::Holder() {
    if (!mTrans) {
        auto* holder = engine::GameObject::Create("DamageTextTrans");
        mTrans = &holder->transform();
    }
    return mTrans;
}

tarnix::UI::HpManager* LifebarManager::CreatLifebar(TargetObject* target) {
    auto* blueprint = engine::Resources::Load<engine::Blueprint>("UnPack/HpSlider");
    if (!blueprint) return nullptr;
    engine::GameObject* bar = engine::Instantiate(blueprint);
    auto* hp = bar ? bar->GetComponentInChildren<tarnix::UI::HpManager>(true) : nullptr;
    if (!hp) return nullptr;
    // Set before Init so that the log callback is already in place while the bar sets itself up.
    hp->line = line;
    hp->Init(target);
    if (line && target)
        line(fmt::format("monster {} gets its hp bar, hidden until hit", MonsterHits::Name(*target)));
    return hp;
}

BlastingPromptCtrl* LifebarManager::CreatBlastTip(TargetObject* target) {
    auto* blueprint = engine::Resources::Load<engine::Blueprint>("UnPack/BlastingPrompt");
    if (!blueprint) return nullptr;
    engine::GameObject* tip = engine::Instantiate(blueprint, Holder(), false);
    auto* sign = tip ? tip->GetComponent<BlastingPromptCtrl>() : nullptr;
    if (!sign) return nullptr;
    // The prompt is hidden first and initialised afterwards, so whatever OnInit decides about its
    // visibility is not overwritten here.
    if (sign->goRoot) sign->goRoot->SetActive(false);
    sign->line = line;
    sign->OnInit(target);
    return sign;
}

void LifebarManager::SetUpTarget(TargetObject& target) {
    if (!MonsterHits::IsBattleMonster(&target) || !target.gameObject) return;
    using namespace tarnix::data;
    switch (target.monsterType) {
        case Enemy:
        case Boss:
        case Zombie:
        case ZombieBoss:
            // This check keeps a repeated set-up of the same target from stacking a second bar on
            // it.
            if (!MonsterHits::HpBar(target)) CreatLifebar(&target);
            break;
        case Lock:
            if (!BlastingPromptCtrl::Of(target)) CreatBlastTip(&target);
            break;
        default:
            break;
    }
}

// The scale grows with distance, in steps at both limits. With limits of 10 and 50, a distance of
// 5 gives 0.3, 30 gives 30 / 50 = 0.6, 45 gives 0.9 cut to 0.8, and 50 or more gives 1.2.
float LifebarManager::FloatTextScale(float d) const {
    if (d >= maxlimitDistance) return 1.2f;
    if (d >= minlimitDistance) return std::clamp(d / maxlimitDistance, 0.4f, 0.8f);
    return 0.3f;
}

void LifebarManager::CreatFloatText(ShootResult& sr, ShootData& data, TargetObject* target) {
    if (!screens::UIManager::IsOpenFloatText) return;
    engine::Transform* holder = Holder();
    if (!textBlueprint) return;
    engine::GameObject* text = tarnix::ObjectPools::GetObject(textBlueprint);
    if (!text) return;
    text->transform().SetParent(holder, false);
    const auto& aimAt = BattleHooks::Get().playerTargetPos;
    // Without a playerTargetPos hook the distance is measured from the world origin.
    engine::Vector3 aim = aimAt ? aimAt() : engine::Vector3{};
    EnemyController* walker = WalkerOf(target);
    // The walker's position is preferred to that of the target's own object, and a missing target
    // counts as standing at the origin.
    engine::Vector3 at = walker ? walker->transform().position()
                                : (target && target->gameObject ? target->gameObject->transform().position()
                                                                : engine::Vector3{});
    float s = FloatTextScale((aim - at).magnitude());
    text->transform().setLocalScale({s, s, s});
    if (auto* f = text->GetComponent<FloatDamageText>()) f->Init(sr, data, target);
    if (line && target)
        line(fmt::format("monster {} shows the damage number {}{}", MonsterHits::Name(*target),
                         sr.isDodge ? std::string("miss") : std::to_string(sr.hitDamage),
                         !sr.isDodge && sr.hitScore == 1 ? " in red" : ""));
}

ENGINE_COMPONENT_TYPES(LifebarManager) {
    engine::ComponentTypes::Define<LifebarManager>("LifebarManager")
        .Base<engine::Component>()
        .Field("minlimitDistance", &LifebarManager::minlimitDistance)
        .Field("maxlimitDistance", &LifebarManager::maxlimitDistance);
}
