// The field plugin on a field's root: where the sun shines from, the colours of the sun and of the planar
// target shadows, and how the field's props react to the wind of a round.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "frame/render/IBaseField.h"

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

class GaragePlugin : public BaseField {
  public:
    engine::Vector3 Default_Main_Light() const override { return {0, 0, 0}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.5f}; }
};

class GarageKPPlugin : public BaseField {
  public:
    engine::Vector3 Default_Main_Light() const override { return {0.7f, 3.04f, -2.68f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.5f}; }
};

class HarbourPlugin : public BaseField {
  public:
    engine::Vector3 Default_Main_Light() const override { return {0.27f, -0.19f, 0.95f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.24f}; }
};

class OutFactoryPlugin : public BaseField {
  public:
    bool Daylight = false;
    engine::Vector3 Default_Main_Light() const override { return {0.4f, -0.7f, 0.4f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, Daylight ? 0.67f : 0.42f}; }
};

class MilitaryPlugin : public BaseField {
  public:
    engine::Vector3 Default_Main_Light() const override { return {0.6f, -1, 0.6f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.58f}; }
    void windTakeEffect(engine::Vector3) override {}
};

// The factory field's battle enemies walk the routes under `EnemyRoutesRoot`: one per child, its children the
// way points in order.
class FactoryPlugin : public BaseField {
  public:
    engine::Ref<engine::GameObject> EnemyRoutesRoot;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> EnemyRoutes;
    void OnCreate() override;
    void windTakeEffect(engine::Vector3) override {}
};

// A flag cloth of the stadium: the wind sets its external acceleration.
class FlagCloth : public engine::Component {
  public:
    engine::Vector3 externalAcceleration;
};

class StadiumPlugin : public BaseField {
  public:
    std::vector<engine::Ref<FlagCloth>> Horizontal_Flag, Vertial_Flag;
    // The flag force of one wind component: 0.1 gives 1.5 and 2 gives 10, odd in the sign.
    static float FlagForce(float w);
    void windTakeEffect(engine::Vector3 wind) override;
};

class StadiumPluginEx : public BaseField {
  public:
    void windTakeEffect(engine::Vector3) override {}
};

namespace targets {
int LinkFieldPluginTypes();
}
