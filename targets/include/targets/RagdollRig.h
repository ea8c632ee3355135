#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "targets/RagdollPart.h"

// The ragdoll of a figure: its parts, the three moments it reports, and the fall itself (every part's body
// let go under gravity, the hit parts pushed).
class RagdollRig : public engine::Component {
  public:
    std::vector<engine::Ref<RagdollPart>> bones;
    std::function<void()> onHit, onLastEvent, onGetUpStart;
    bool fullRagdoll = false, gettingUp = false;

    struct Fall {
        std::vector<int> parts;
        std::optional<engine::Vector3> hitForce, overallForce;
        bool ignoreInterval = false;
    };
    std::vector<Fall> falls;

    bool isFullRagdoll() const { return fullRagdoll; }
    bool isGettingUp() const { return gettingUp; }
    void StartRagdoll(std::vector<int> parts, std::optional<engine::Vector3> hitForce,
                      std::optional<engine::Vector3> overallForce, bool ignoreInterval);
    // The figure starts to get up (reported before it stands), then the ragdoll's last event.
    void GetUp();
};
