#pragma once

#include "engine/rendering/Renderer.h"

namespace engine {

class Sprite;

// The sprite is kept as given; its owner keeps it alive.
class SpriteRenderer : public Renderer {
  public:
    Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* s) { sprite_ = s; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) { flipY_ = f; }

  private:
    Sprite* sprite_ = nullptr;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
