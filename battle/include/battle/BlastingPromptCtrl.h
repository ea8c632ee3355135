// The warning sign over a lock monster.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class TargetObject;
namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

// The sign over a lock monster until it blows up.
class BlastingPromptCtrl : public engine::Component {
  public:
    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::Transform> blastTrans;
    bool isEnter = false;
    engine::Ref<engine::GameObject> goRoot;
    // Tells the sign shown and gone; may stay empty.
    std::function<void(const std::string&)> line;
    std::string monsterName;

    void OnInit(TargetObject* target);
    void OnExplode();
    void LateUpdate() override;
    // The sign that hangs over a monster's model; none when it has none.
    static BlastingPromptCtrl* Of(const TargetObject& target);
};
