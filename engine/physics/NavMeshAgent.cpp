/*
 * Moves an agent in a straight line towards its destination, a step per Update, and stops it on
 * off-mesh links it meets. Links enter a shared list in Awake and leave it in OnDestroy, and
 * Update searches that list. While a link is held the agent does not walk; CompleteOffMeshLink
 * puts it at the far end and frees it.
 */
#include "engine/physics/NavMeshAgent.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Transform.h"

namespace engine {

namespace {
std::vector<OffMeshLink*>& Links() {
    static std::vector<OffMeshLink*> links;
    return links;
}
}  // namespace

void OffMeshLink::Awake() {
    Links().push_back(this);
}

void OffMeshLink::OnDestroy() {
    std::erase(Links(), this);
}

const std::vector<OffMeshLink*>& OffMeshLink::All() {
    return Links();
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!link_.valid) return;
    // The end position is the link's own point, so the agent's base offset is added to its height.
    transform().setPosition(link_.endPos + Vector3{0, baseOffset, 0});
    link_ = {};
}

bool NavMeshAgent::SetDestination(Vector3 d) {
    destination_ = d;
    // Stays pending until the next Update, although there is no route to compute.
    pathPending_ = true;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    pathPending_ = false;
    velocity_ = Vector3::zero();
}

bool NavMeshAgent::Warp(Vector3 position) {
    transform().setPosition(position);
    ResetPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    return Vector3::Distance(transform().position(), destination_);
}

void NavMeshAgent::Update() {
    pathPending_ = false;
    if (!hasPath_ || isStopped_) {
        velocity_ = Vector3::zero();
        return;
    }
    float dt = Time::deltaTime();
    Vector3 pos = transform().position();
    Vector3 to = destination_ - pos;
    float dist = to.magnitude();
    // The path is kept on arrival, so the agent sets off again if it is pushed away or the
    // destination moves.
    if (dist <= stoppingDistance_ || dist < 1e-5f) {
        velocity_ = Vector3::zero();
        return;
    }
    if (link_.valid) {
        // On a link the owner moves the agent (or traversal by itself has just put it at the end).
        velocity_ = Vector3::zero();
        return;
    }
    // Never walks past the stopping distance: with speed 5 and dt 0.02 a step is 0.1, but at
    // distance 1.05 with stopping distance 1 it is 0.05.
    float step = std::min(speed_ * dt, dist - stoppingDistance_);
    Vector3 dir = to / dist;
    // The last link used is skipped below until the agent is more than 0.5 from its start;
    // otherwise it would be taken again at once.
    if (leftLink_ && leftLink_->startTransform &&
        Vector3::Distance(pos, leftLink_->startTransform->position()) > 0.5f)
        leftLink_ = nullptr;
    // A link whose start this step reaches: the agent stops on it.
    for (OffMeshLink* l : OffMeshLink::All()) {
        if (l == leftLink_.get() || !l->startTransform || !l->endTransform) continue;
        const Vector3 start = l->startTransform->position();
        const Vector3 ahead = start - pos;
        const float along = Vector3::Dot(ahead, dir);
        // The start must lie ahead, within this step, and at most 0.05 to the side of the line
        // walked.
        if (along < 0 || along > step || (ahead - dir * along).magnitude() > 0.05f) continue;
        transform().setPosition(start);
        link_ = {true, start, l->endTransform->position()};
        leftLink_ = Ref<OffMeshLink>(l);
        velocity_ = Vector3::zero();
        if (autoTraverseOffMeshLink) CompleteOffMeshLink();
        return;
    }
    velocity_ = dt > 0 ? dir * speed_ : Vector3::zero();
    if (updatePosition_) transform().setPosition(pos + dir * step);
    if (updateRotation_) {
        // Turning uses the horizontal part of the direction; when moving straight up or down there
        // is no heading to turn to.
        Vector3 flat{dir.x, 0, dir.z};
        if (flat.sqrMagnitude() > 1e-8f)
            transform().setRotation(Quaternion::RotateTowards(
                transform().rotation(), Quaternion::LookRotation(flat), angularSpeed_ * dt));
    }
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(NavMeshAgent) {
    using namespace engine;
    ComponentTypes::Define<NavMeshAgent>("NavMeshAgent")
        .Base<Component>()
        .Prop("speed", &NavMeshAgent::speed, &NavMeshAgent::setSpeed)
        .Prop("angularSpeed", &NavMeshAgent::angularSpeed, &NavMeshAgent::setAngularSpeed)
        .Prop("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::setStoppingDistance)
        .Prop("updateRotation", &NavMeshAgent::updateRotation, &NavMeshAgent::setUpdateRotation)
        .Prop("updatePosition", &NavMeshAgent::updatePosition, &NavMeshAgent::setUpdatePosition)
        .Prop("isStopped", &NavMeshAgent::isStopped, &NavMeshAgent::setIsStopped)
        .Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink)
        .Field("baseOffset", &NavMeshAgent::baseOffset);
    ComponentTypes::Define<OffMeshLink>("OffMeshLink")
        .Base<Component>()
        .Field("startTransform", &OffMeshLink::startTransform)
        .Field("endTransform", &OffMeshLink::endTransform);
}
