// A sprite asset for images: a name, a size in pixels and, when a test gives it, its alpha for hit tests.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Sprite : public Object {
  public:
    Sprite(std::string name, Vector2 size) : Object(std::move(name)), size_(size) {}

    Vector2 size() const { return size_; }
    Rect rect() const { return {0, 0, size_.x, size_.y}; }
    // The alpha at a point of the sprite in 0..1 coordinates; without one the sprite reads as opaque.
    using AlphaFn = std::function<float(Vector2 uv)>;
    void setAlpha(AlphaFn fn) { alpha_ = std::move(fn); }
    bool hasAlpha() const { return static_cast<bool>(alpha_); }
    float AlphaAt(Vector2 uv) const { return alpha_ ? alpha_(uv) : 1.0f; }

  private:
    Vector2 size_;
    AlphaFn alpha_;
};

}  // namespace engine
