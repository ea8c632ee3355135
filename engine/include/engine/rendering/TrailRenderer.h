/*
 * Stores a trail's time, widths, colours and emitting flag for reading back. No trail points are
 * kept, so Clear has nothing to remove and just raises a count, by which a caller can tell that a
 * clear was requested. Start and end colours are reached through the gradient alone.
 */
#pragma once

#include "engine/rendering/Gradient.h"
#include "engine/rendering/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  public:
    float time() const { return time_; }
    void setTime(float t) { time_ = t; }
    float startWidth() const { return startWidth_; }
    void setStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float w) { endWidth_ = w; }
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    const Gradient& colorGradient() const { return gradient_; }
    void setColorGradient(Gradient g) { gradient_ = std::move(g); }
    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

  private:
    float time_ = 5, startWidth_ = 1, endWidth_ = 1;
    bool emitting_ = true;
    Gradient gradient_;
    int clearCount_ = 0;
};

}  // namespace engine
