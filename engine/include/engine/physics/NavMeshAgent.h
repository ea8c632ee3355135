// A navigation agent stand-in: there is no navigation mesh, the agent walks straight to its destination.
// Off-mesh links are pairs of points: an agent whose straight walk reaches a link's start is on the link
// until it is completed (at once when the agent traverses links by itself).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform;

// A link from its start transform's position to its end transform's position.
class OffMeshLink : public Component {
  public:
    Ref<Transform> startTransform, endTransform;
    void Awake() override;
    void OnDestroy() override;
    static const std::vector<OffMeshLink*>& All();
};

struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos, endPos;
};

class NavMeshAgent : public Component {
  public:
    Vector3 destination() const { return destination_; }
    void setDestination(Vector3 d) { SetDestination(d); }
    // Always finds the straight path; the path is pending until the agent's next update.
    bool SetDestination(Vector3 d);
    void ResetPath();
    bool Warp(Vector3 position);

    // Off-mesh links: with traversal by itself off, the agent stays on a link it reached (moved by its
    // owner) until CompleteOffMeshLink puts it at the link's end and the walk goes on.
    bool autoTraverseOffMeshLink = true;
    float baseOffset = 0;
    bool isOnOffMeshLink() const { return link_.valid; }
    OffMeshLinkData currentOffMeshLinkData() const { return link_; }
    void CompleteOffMeshLink();

    bool isStopped() const { return isStopped_; }
    void setIsStopped(bool s) { isStopped_ = s; }
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float s) { angularSpeed_ = s; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float d) { stoppingDistance_ = d; }
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool on) { updateRotation_ = on; }
    bool updatePosition() const { return updatePosition_; }
    void setUpdatePosition(bool on) { updatePosition_ = on; }
    Vector3 velocity() const { return velocity_; }
    void setVelocity(Vector3 v) { velocity_ = v; }
    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return hasPath_; }
    float remainingDistance() const;

    void Update() override;

  private:
    Vector3 destination_;
    bool isStopped_ = false;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    bool updateRotation_ = true;
    bool updatePosition_ = true;
    Vector3 velocity_;
    bool pathPending_ = false;
    bool hasPath_ = false;
    OffMeshLinkData link_;
    // The link last reached: not taken again until the agent has walked away from its start.
    Ref<OffMeshLink> leftLink_;
};

}  // namespace engine
