/*
 * Ties a monster's hp bar to its life and its skills. Init must come first: it stores the starting
 * life that OnAttacked divides by and hangs the hidden bar on the enemy. The first hit reveals the
 * bar, skills may hide or show it, and after OnDie hits no longer change its length. UpdateHpScale
 * resizes it by the distance to the player position read in Init.
 */
#include "battle/HpManager.h"

#include <fmt/format.h>

#include "battle/BattleHooks.h"
#include "battle/EnemyController.h"
#include "battle/MeshItem.h"
#include "battle/MonsterHits.h"
#include "engine/ComponentTypes.h"
#include "targets/TargetObject.h"

namespace tarnix::UI {

// Looks the enemy up anew on each call, and gives null when the target has no object.
EnemyController* HpManager::Walker() const {
    if (!targetObject || !targetObject->gameObject) return nullptr;
    return targetObject->gameObject->GetComponentInChildren<EnemyController>(true);
}

void HpManager::Init(TargetObject* target) {
    targetObject = target;
    // The hook may be unset; playerPos then keeps its earlier value.
    if (const auto& aim = BattleHooks::Get().playerTargetPos) playerPos = aim();
    originalLife = target ? target->Life() : 0;
    for (MeshItem* bar : {hpTop, hpMiddle, hpbottom})
        if (bar) bar->Init();
    gameObject().SetActive(false);
    // With no enemy or no anchor the bar keeps its present parent.
    if (EnemyController* walker = Walker(); walker && walker->hpBarPos)
        transform().SetParent(walker->hpBarPos, false);
}

std::string HpManager::Id() const {
    return targetObject ? MonsterHits::Name(*targetObject) : std::string("0");
}

void HpManager::OnAttacked(int life) {
    // Comes before the checks below, so even a killing first hit reveals the bar, without changing
    // its length.
    if (!isAttacked) {
        isAttacked = true;
        gameObject().SetActive(true);
        if (line) line(fmt::format("monster {} shows its hp bar", Id()));
    }
    if (life <= 0 || isDie || (targetObject && targetObject->IsDead) || originalLife <= 0) return;
    // The casts matter because whole-number division would give 0 here: 30 of 120 is 0.25.
    float ratio = static_cast<float>(life) / static_cast<float>(originalLife);
    if (hpTop) hpTop->SetBarRate(ratio);
    if (hpMiddle) hpMiddle->StartLerping(ratio);
    if (line) line(fmt::format("monster {} hp bar at {} of {}", Id(), life, originalLife));
}

void HpManager::OnDie() {
    if (!isDie && line) line(fmt::format("monster {} hp bar removed", Id()));
    isDie = true;
    gameObject().SetActive(false);
}

void HpManager::OnLaunchSkill(bool start, tarnix::data::LifeBarState type) {
    using tarnix::data::LifeBarState;
    bool acts = start ? (type == LifeBarState::ShowStart || type == LifeBarState::HideStart)
                      : (type == LifeBarState::ShowEnd || type == LifeBarState::HideEnd);
    if (acts) SetBarState(type);
}

void HpManager::SetBarState(tarnix::data::LifeBarState type) {
    // Any type other than the two show types hides the bar.
    gameObject().SetActive(type == tarnix::data::LifeBarState::ShowStart ||
                           type == tarnix::data::LifeBarState::ShowEnd);
}

void HpManager::UpdateHpScale() {
    if (!targetObject || targetObject->IsDead || !targetObject->gameObject) return;
    EnemyController* walker = Walker();
    // Measured from the enemy component where there is one, otherwise from the target's object.
    engine::Vector3 at =
        walker ? walker->transform().position() : targetObject->gameObject->transform().position();
    float d = (at - playerPos).magnitude();
    if (d >= minlimitDistance && d <= maxlimitDistance) {
        float s = d / maxlimitDistance;
        transform().setLocalScale({s, s, s});
    }
}

}  // namespace tarnix::UI

ENGINE_COMPONENT_TYPES(HpManager) {
    engine::ComponentTypes::Define<tarnix::UI::HpManager>("tarnix.UI.HpManager")
        .Base<engine::Component>()
        .Field("hpTop", &tarnix::UI::HpManager::hpTop)
        .Field("hpMiddle", &tarnix::UI::HpManager::hpMiddle)
        .Field("hpbottom", &tarnix::UI::HpManager::hpbottom)
        .Field("minlimitDistance", &tarnix::UI::HpManager::minlimitDistance)
        .Field("maxlimitDistance", &tarnix::UI::HpManager::maxlimitDistance);
}
