/*
 * Answers which target a collider belongs to, what it scores and which targets of a round qualify
 * for something. The manager keeps targets by round and asks each one; a target asks its
 * controller if it has one, and otherwise the score colliders it gathered from child names when
 * constructed. The pointers handed out by the queries do not own the target: the round lists do.
 */
#include <charconv>
#include <string>

#include "engine/Transform.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace tarnix {

// Returns 0 for an unknown collider as well as for a score of 0; HoldsCollider tells the two
// apart. The null test keeps a null argument from matching an entity whose collider is gone.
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
    // Women and monsters keep their colliders whatever the round does.
    if (!enable && (TcType == ObstacleType::Woman || TcType == ObstacleType::KPMonster)) return;
    for (auto& e : entities)
        if (e.collider) e.collider->setEnabled(enable);
}

}  // namespace tarnix

TargetObject::TargetObject(engine::GameObject* obj, int attrib) : gameObject(obj), viewAttribute(attrib) {
    if (!obj) return;
    transCenter = &obj->transform();
    // A child named score is what marks a real target.
    if (obj->transform().Find("score")) isRealTarget = true;
    // With a controller its entities hold the colliders, so the names are not read.
    if (targetCtrl()) return;
    for (engine::Collider* c : obj->GetComponentsInChildren<engine::Collider>(true)) {
        const std::string& name = c->gameObject().name();
        int n = 0;
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
        // The whole name must be a number: "10" gives index 9, while "10a" and "ring1" are passed
        // over. Names count from 1 and indices from 0.
        if (ec == std::errc() && end == name.data() + name.size()) RecordScoreCollider(c, n - 1);
    }
}

tarnix::TargetController* TargetObject::targetCtrl() const {
    return gameObject ? gameObject->GetComponent<tarnix::TargetController>() : nullptr;
}

AnimationPlayer* TargetObject::animPlayer() const {
    return gameObject ? gameObject->GetComponent<AnimationPlayer>() : nullptr;
}

// Targets without an object share the ID 0, so 0 does not identify one.
int TargetObject::ID() const {
    return gameObject ? gameObject->GetInstanceID() : 0;
}

// Compares whole values, not bits: 48 is listed although it joins 16 and 32, while 18, which is 16
// and 2, gives false.
bool TargetObject::IsStopArrowMoving() const {
    switch (viewAttribute) {
        case 0:
        case 1:
        case 2:
        case 8:
        case 16:
        case 32:
        case 48:
        case 64:
        case 128:
            return true;
        default:
            return false;  // bit 4 or a combination of bits
    }
}

TrackDis_Status TargetObject::distanceLimist() const {
    bool b16 = (viewAttribute & 16) != 0, b32 = (viewAttribute & 32) != 0;
    // Both bits must be tested together first: 48 gives Short_3, but a single-bit test placed
    // ahead would already return for it.
    if (b16 && b32) return TrackDis_Status::Short_3;
    if (b32) return TrackDis_Status::Short_2;
    if (b16) return TrackDis_Status::Short_1;
    return TrackDis_Status::None;
}

int TargetObject::getScoreIndex(const engine::Collider* collider) const {
    for (const auto& [c, index] : scoreColliders)
        if (collider && c.get() == collider) return index;
    // The -1 can go straight into getScore, which answers -1 for it in turn.
    return -1;
}

int TargetObject::getScore(int index) const {
    // Checked as a signed number before the cast, since -1 would become a huge index.
    if (index < 0 || index >= static_cast<int>(scores.size())) return -1;
    return scores[static_cast<std::size_t>(index)];
}

bool TargetObject::FindCollider(const engine::Collider* collider) const {
    // A controller settles the question alone; the score colliders are not consulted beside it.
    if (auto* ctrl = targetCtrl()) return ctrl->HoldsCollider(collider);
    for (const auto& entry : scoreColliders)
        if (collider && entry.first.get() == collider) return true;
    return false;
}

void TargetObject::ActivateCollider(bool enable) {
    // A dead target cannot be made hittable again through this call, but its colliders can still
    // be switched off.
    if (enable && IsDead) return;
    if (auto* ctrl = targetCtrl()) {
        ctrl->ActivateCollider(enable);
        return;
    }
    for (auto& [c, index] : scoreColliders)
        if (c) c->setEnabled(enable);
}

namespace {
TargetManager* g_targetManager = nullptr;
}

TargetManager* TargetManager::Instance() {
    return g_targetManager;
}

void TargetManager::SetInstance(TargetManager* mgr) {
    // Stores a bare pointer without taking ownership; Instance returns null until a manager has
    // been set.
    g_targetManager = mgr;
}

std::shared_ptr<TargetObject> TargetManager::Add(int round, std::shared_ptr<TargetObject> target) {
    rounds_[round].push_back(target);
    return target;
}

// Returns the round's own list by reference, so code that wants to alter it has to copy it first,
// as CheckSpreadTarget does. An unknown round yields a shared empty list and creates no entry.
const std::vector<std::shared_ptr<TargetObject>>& TargetManager::GetRoundTargets(int round) const {
    static const std::vector<std::shared_ptr<TargetObject>> none;
    auto it = rounds_.find(round);
    return it == rounds_.end() ? none : it->second;
}

// The first target in order of adding wins if two hold the same collider.
TargetObject* TargetManager::foundTarget(int round, const engine::Collider* collider) const {
    if (!collider) return nullptr;
    for (const auto& t : GetRoundTargets(round))
        if (t->FindCollider(collider)) return t.get();
    return nullptr;
}

TargetObject* TargetManager::FindObject(int round, int id) const {
    for (const auto& t : GetRoundTargets(round))
        if (t->ID() == id) return t.get();
    return nullptr;
}

std::vector<TargetObject*> TargetManager::foundRealTarget(int round) const {
    std::vector<TargetObject*> out;
    for (const auto& t : GetRoundTargets(round))
        if (t->isRealTarget && !t->IsDead) out.push_back(t.get());
    return out;
}

std::vector<TargetObject*> TargetManager::FoundPromptTarget(int round) const {
    std::vector<TargetObject*> out;
    for (const auto& t : GetRoundTargets(round))
        if (auto* c = t->targetCtrl(); c && c->promptType != TargetPromptType::None) out.push_back(t.get());
    return out;
}

// A single target that does not stop arrows makes the round interactive; an empty round is not.
bool TargetManager::isInteractive(int round) const {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsStopArrowMoving()) return true;
    return false;
}

// Works in one direction: false is ignored, and dead targets stay off because ActivateCollider
// refuses them.
void TargetManager::roundCollision(int round, bool enable) {
    if (!enable) return;
    for (const auto& t : GetRoundTargets(round)) t->ActivateCollider(true);
}

// Switches both ways, but for the targets that let arrows pass on.
void TargetManager::roundInteractiveCollision(int round, bool enable) {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsStopArrowMoving()) t->ActivateCollider(enable);
}

// Dead targets are left out, so a death animation under way is not frozen.
void TargetManager::PauseRoundAnim(int round) {
    for (const auto& t : GetRoundTargets(round))
        if (!t->IsDead)
            if (auto* a = t->animPlayer()) a->PauseAnimation();
}
