// The cue card of an obstacle that must not (or may) be shot.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "targets/TargetController.h"

namespace engine {
// Declarations are enough here because the class holds these types only through Ref or a pointer.
class Animation;
class Blueprint;
class Button;
class GameObject;
class Transform;
}  // namespace engine

class ObstacleInfo : public engine::Component {
  public:
    static constexpr const char* kModelFolder = "Blueprints/Obstacle/";
    engine::Ref<engine::Animation> animation;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> go_Obstacle;
    // Empty until assigned, and calling an empty std::function throws, so test it before the call.
    std::function<void()> OnComplete;
    engine::Ref<engine::Transform> mTransPos;
    const engine::Blueprint* heart3D = nullptr;
    // The None enumerators used as defaults need the full TargetController.h, not a forward
    // declaration.
    TargetPromptType type = TargetPromptType::None;
    ObstacleType obstacleType = ObstacleType::None;

    void Awake() override;
    // `complete` is taken by value, so the caller's own copy may go, but whatever it captures by
    // reference must live until it is called.
    void ShowObstacleCue(const std::string& modelName, tarnix::TargetController* target,
                         std::function<void()> complete);
    void OnCloseExhibition();
    void OnExhibitionComplete();

  private:
    engine::Connections listeners_;
};
