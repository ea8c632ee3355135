/*
 * Keeps a target's colliders paired with their scores and runs the countdown that ends in its
 * auto-destroy callbacks. DestoryDelay arms the countdown, OnSpeedChanged rescales what is left,
 * and FixedUpdate steps it.
 */
#include "targets/TargetController.h"

#include <map>
#include <string>

#include "engine/Application.h"

namespace tarnix {

// Returns 0 for a null or unknown collider, which an entry's own score may also be; HoldsCollider
// tells the two apart.
int TargetController::GetScore(const engine::Collider* collider) const {
    for (const auto& e : entities)
        if (collider && e.collider.get() == collider) return e.score;
    return 0;
}

bool TargetController::HoldsCollider(const engine::Collider* collider) const {
    for (const auto& e : entities)
        if (collider && e.collider.get() == collider) return true;
    return false;
}

void TargetController::ActivateCollider(bool enable) {
    // These two types ignore a request to switch off; ActiveCollider has no such exception.
    if (!enable && (TcType == ObstacleType::Woman || TcType == ObstacleType::KPMonster)) return;
    ActiveCollider(enable);
}

void TargetController::ActiveCollider(bool flag) {
    for (auto& e : entities)
        if (e.collider) e.collider->setEnabled(flag);
}

void TargetController::DestoryDelay(float sec, std::function<void()> callback) {
    _destoryCD = sec;
    _customCallback = std::move(callback);
    destoryTimerEnable = true;
}

void TargetController::OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime) {
    if (animSpeedRatio == 0) return;  // a paused target keeps its countdown as it is
    float p = preTime - delayTime;
    // Only the part of the wait before p scales with speed. With ratio 2, preTime 3 and delayTime
    // 1, p is 2, so 3 seconds left become 2 / 2 + 1 = 2.
    if (p >= _destoryCD)
        _destoryCD = _destoryCD / animSpeedRatio;
    else
        _destoryCD = p / animSpeedRatio + (_destoryCD - p);
}

void TargetController::FixedUpdate() {
    StepCountdown(engine::Time::fixedDeltaTime());
}

void TargetController::StepCountdown(float dt) {
    if (!destoryTimerEnable) return;
    _destoryCD -= dt;
    // Fires only below zero: 0.05 with steps of 0.02 fires on the third step.
    if (_destoryCD >= 0) return;
    // Taken out first: a callback may start the countdown again.
    auto custom = std::move(_customCallback);
    _customCallback = nullptr;
    _destoryCD = FLT_MAX;
    destoryTimerEnable = false;
    if (custom) custom();
    if (OnAutoDestory) OnAutoDestory();
}

std::vector<engine::Collider*> TargetController::colliderRefs() const {
    std::vector<engine::Collider*> out;
    for (const auto& e : entities) out.push_back(e.collider.get());
    return out;
}

void TargetController::setColliderRefs(std::vector<engine::Collider*> refs) {
    entities.resize(refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i) entities[i].collider = refs[i];
}

std::vector<int> TargetController::colliderScores() const {
    std::vector<int> out;
    for (const auto& e : entities) out.push_back(e.score);
    return out;
}

void TargetController::setColliderScores(std::vector<int> scores) {
    // Grows but never shrinks, so entries beyond the given scores keep theirs.
    if (entities.size() < scores.size()) entities.resize(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) entities[i].score = scores[i];
}

}  // namespace tarnix
