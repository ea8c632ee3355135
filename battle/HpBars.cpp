/*
 * Draws and animates hp bars for monsters and the player. A monster's bar is built from mesh quads
 * whose right edge moves with the remaining life: on a hit the top quad jumps to the new value and
 * the middle one slides after it. The player's bar does the same with two sliders. A new value
 * only starts a slide; it advances when OnValueChange is called, so that has to run regularly
 * until the slide ends.
 */
#include "battle/HpBars.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/EnemyController.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "targets/TargetObject.h"

namespace tarnix::UI {

void MeshItem::Awake() {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<engine::MeshFilter>();
    if (!filter->mesh()) {
        // Made only when the filter has no mesh. setMesh gets a plain pointer, so ownMesh holds
        // the mesh for as long as this component needs it.
        ownMesh = std::make_shared<engine::Mesh>("HpBar");
        filter->setMesh(ownMesh.get());
    }
    mh = filter->mesh();
    rd = gameObject().GetComponent<engine::MeshRenderer>();
}

void MeshItem::CreateBar(float sizeX, float sizeY, int i) {
    barIndex = i;
    // Corner order is bottom left, top left, top right, bottom right; MoveEdge relies on 2 and 3
    // being the right side.
    vertes = {engine::Vector3{-sizeX, -sizeY, 0}, engine::Vector3{-sizeX, sizeY, 0},
              engine::Vector3{sizeX, sizeY, 0}, engine::Vector3{sizeX, -sizeY, 0}};
    // Each bar index takes a quarter of the texture's height: index 1 covers 0.25 to 0.5.
    float row = 0.25f * static_cast<float>(i), next = 0.25f * static_cast<float>(i + 1);
    if (mh) {
        mh->setVertices({vertes.begin(), vertes.end()});
        mh->setTriangles({0, 1, 2, 0, 2, 3});
        mh->setUv({{0, row}, {0, next}, {0.5f, next}, {0.5f, row}});
        mh->RecalculateNormals();
    }
    if (rd) rd->setSharedMaterial(mat);
    barLength = 2 * sizeX;
}

// Uses vertexY for the height, so a bar keeps its height only if CreateBar was given the same
// value as sizeY.
void MeshItem::MoveEdge(float x) {
    vertes[2] = {x, vertexY, 0};
    vertes[3] = {x, -vertexY, 0};
    if (mh) mh->assignVertices(vertes);
}

void MeshItem::SetBarRate(float ratio) {
    MoveEdge(EdgeFor(ratio));
}

void MeshItem::StartLerping(float ratio) {
    _isLerping = true;
    _timeStartedLerping = engine::Time::time();
    // Starts at the edge's present place, so a new hit during a slide carries on without a jump.
    fromValue = vertes[2].x;
    toValue = EdgeFor(ratio);
}

void MeshItem::OnValueChange() {
    if (!_isLerping) return;
    // The factor 2 makes the slide last half of timeTakenDuringLerp: with 1 second set, t is 0.5
    // after 0.25 seconds and 1 after 0.5. The clamp keeps a late call from moving past the end.
    float t = (engine::Time::time() - _timeStartedLerping) * 2 / timeTakenDuringLerp;
    MoveEdge(engine::Mathf::Lerp(fromValue, toValue, std::clamp(t, 0.0f, 1.0f)));
    if (t >= 1) _isLerping = false;
}

EnemyController* HpManager::Walker() const {
    if (!targetObject || !targetObject->gameObject) return nullptr;
    return targetObject->gameObject->GetComponentInChildren<EnemyController>(true);
}

void HpManager::Init(TargetObject* target) {
    targetObject = target;
    if (const auto& aim = BattleHooks::Get().playerTargetPos) playerPos = aim();
    originalLife = target ? target->Life() : 0;
    for (MeshItem* bar : {hpTop, hpMiddle, hpbottom})
        if (bar) bar->Init();
    gameObject().SetActive(false);
    if (EnemyController* walker = Walker(); walker && walker->hpBarPos)
        transform().SetParent(walker->hpBarPos, false);
}

std::string HpManager::Id() const {
    return targetObject ? MonsterHits::Name(*targetObject) : std::string("0");
}

void HpManager::OnAttacked(int life) {
    // Only the first hit shows the bar, so later hits don't undo a hide made by SetBarState.
    if (!isAttacked) {
        isAttacked = true;
        gameObject().SetActive(true);
        if (line) line(fmt::format("monster {} shows its hp bar", Id()));
    }
    // Also keeps originalLife from being a zero divisor below. A dead monster's bar isn't moved.
    if (life <= 0 || isDie || (targetObject && targetObject->IsDead) || originalLife <= 0) return;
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
    // A type is acted on only in its own phase: HideEnd does nothing at the start of a skill and
    // hides the bar at its end.
    bool acts = start ? (type == LifeBarState::ShowStart || type == LifeBarState::HideStart)
                      : (type == LifeBarState::ShowEnd || type == LifeBarState::HideEnd);
    if (acts) SetBarState(type);
}

void HpManager::SetBarState(tarnix::data::LifeBarState type) {
    gameObject().SetActive(type == tarnix::data::LifeBarState::ShowStart ||
                           type == tarnix::data::LifeBarState::ShowEnd);
}

void HpManager::UpdateHpScale() {
    if (!targetObject || targetObject->IsDead || !targetObject->gameObject) return;
    EnemyController* walker = Walker();
    engine::Vector3 at =
        walker ? walker->transform().position() : targetObject->gameObject->transform().position();
    float d = (at - playerPos).magnitude();
    // Scale grows with distance: at a maximum of 40, a monster 20 away gets 0.5. Outside the
    // limits the last scale stays.
    if (d >= minlimitDistance && d <= maxlimitDistance) {
        float s = d / maxlimitDistance;
        transform().setLocalScale({s, s, s});
    }
}

}  // namespace tarnix::UI

void PlayerHpBarCtrl::SetPlayerHp(float curHp) {
    _isLerping = true;
    // Must be the same clock that OnValueChange reads; mixing in Time::time would break the
    // slide's timing.
    _timeStartedLerping = engine::Time::realtimeSinceStartup();
    fromValue = interiorSlider ? interiorSlider->value() : 0;
    // Hp is taken as a percentage, so 75 sets the sliders to 0.75.
    toValue = curHp / 100;
    if (playerHpSlider) playerHpSlider->setValue(curHp / 100);
}

void PlayerHpBarCtrl::OnValueChange() {
    if (!_isLerping) return;
    float t = (engine::Time::realtimeSinceStartup() - _timeStartedLerping) * 2 / timeTakenDuringLerp;
    if (interiorSlider)
        interiorSlider->setValue(engine::Mathf::Lerp(fromValue, toValue, std::clamp(t, 0.0f, 1.0f)));
    if (t >= 1) _isLerping = false;
}

ENGINE_COMPONENT_TYPES(MeshItem) {
    engine::ComponentTypes::Define<tarnix::UI::MeshItem>("tarnix.UI.MeshItem")
        .Base<engine::Component>()
        .Field("mat", &tarnix::UI::MeshItem::mat)
        .Field("vertexX", &tarnix::UI::MeshItem::vertexX)
        .Field("vertexY", &tarnix::UI::MeshItem::vertexY)
        .Field("timeTakenDuringLerp", &tarnix::UI::MeshItem::timeTakenDuringLerp);
}

ENGINE_COMPONENT_TYPES(HpManager) {
    engine::ComponentTypes::Define<tarnix::UI::HpManager>("tarnix.UI.HpManager")
        .Base<engine::Component>()
        .Field("hpTop", &tarnix::UI::HpManager::hpTop)
        .Field("hpMiddle", &tarnix::UI::HpManager::hpMiddle)
        .Field("hpbottom", &tarnix::UI::HpManager::hpbottom)
        .Field("minlimitDistance", &tarnix::UI::HpManager::minlimitDistance)
        .Field("maxlimitDistance", &tarnix::UI::HpManager::maxlimitDistance);
}

ENGINE_COMPONENT_TYPES(PlayerHpBarCtrl) {
    engine::ComponentTypes::Define<PlayerHpBarCtrl>("PlayerHpBarCtrl")
        .Base<engine::Component>()
        .Field("playerHpSlider", &PlayerHpBarCtrl::playerHpSlider)
        .Field("interiorSlider", &PlayerHpBarCtrl::interiorSlider)
        .Field("timeTakenDuringLerp", &PlayerHpBarCtrl::timeTakenDuringLerp);
}
