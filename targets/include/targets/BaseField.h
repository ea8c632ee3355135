#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "frame/render/IBaseField.h"

// The field plugin on a field's root: where the sun shines from, the colours of the sun and of the planar
// target shadows, and how the field's props react to the wind of a round.

class BaseField : public engine::Component, public IBaseField {
  public:
    static constexpr float MAX_WIND = 2.0f;
    static constexpr float MAX_SKYBOX_ROTATE = 0.2f;

    engine::Ref<engine::Light> sun;
    engine::Ref<engine::Material> sky_mat;

    // A plugin without its own defaults logs "not implemented" and answers zero.
    virtual engine::Vector3 Default_Main_Light() const;
    virtual engine::Color Default_Shadow_Color() const;

    void Awake() override { OnCreate(); }
    // The scene's main light and sky material; the sky's fancy shading on.
    virtual void OnCreate();
    void windTakeEffect(engine::Vector3 wind) override;
    engine::Vector3 sunDirection() const override;
    engine::Color shadowColor() const final { return Default_Shadow_Color(); }
    engine::Color sunColor() const final;
};
