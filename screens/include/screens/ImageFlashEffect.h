#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"

namespace screens {

// A light sweep over its image: a private copy of the sweep material with the sweep's settings.
class ImageFlashEffect : public engine::Component {
  public:
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Texture> OverrideTexture;
    float Scale = 1, Angle = 45, Duration = 1, Interval = 3, OffSet = 0;
    engine::Color Color{1, 1, 1, 1};
    float Power = 1;

    void Awake() override { UpdateParam(); }
    void UpdateParam();
    engine::Material* dynaMaterial() const { return mDynaMaterial.get(); }

  private:
    std::shared_ptr<engine::Material> mDynaMaterial;
    engine::Ref<engine::Graphic> mGraphic;
};

}  // namespace screens
