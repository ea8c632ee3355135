// The catcher of shots that hit nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}  // namespace engine

class MissCollider : public engine::Component {
  public:
    static constexpr const char* kBlueprint = "UnPack/MissingFire";
    engine::Ref<engine::Transform> trans;

    void Awake() override;
    // The catcher in use, made when there is none.
    static MissCollider* ctorOne();
    void SetEnvs(float distance, float added, engine::Transform* parent);

  private:
    static inline engine::Ref<MissCollider> one_;
};
