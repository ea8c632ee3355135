#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"

namespace morlen {

// Tints its image through a private copy of its material, every frame after the updates.
class ChangeUIColor : public engine::Component {
  public:
    engine::Color color{1, 1, 1, 1};
    engine::Ref<engine::Image> mImage;

    void Start() override;
    void LateUpdate() override;
    engine::Material* material() const { return copy_.get(); }

  private:
    std::shared_ptr<engine::Material> copy_;
};

}  // namespace morlen
