/*
 * Stores the settings of a light as plain values on a component. The setters check nothing, so a
 * getter returns just what was last set. Direction is the exception: it is worked out from the
 * transform at each call, so there is no setter for it, and turning the object turns the light.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
  public:
    LightType type() const { return type_; }
    void setType(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float i) { intensity_ = i; }
    float range() const { return range_; }
    void setRange(float r) { range_ = r; }
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float a) { spotAngle_ = a; }
    LightShadows shadows() const { return shadows_; }
    void setShadows(LightShadows s) { shadows_ = s; }
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int m) { cullingMask_ = m; }
    // Where the light shines: its transform's forward.
    Vector3 direction() const { return transform().forward(); }

  private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1.0f, range_ = 10.0f, spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    // In two's complement -1 has every bit set, so a new light's mask leaves out no layer.
    int cullingMask_ = -1;
};

}  // namespace engine
