// An audio clip as data: a name and a length. Clips are assets: register them with engine::Resources.
#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

class AudioClip : public Object {
  public:
    AudioClip() : Object("") {}
    AudioClip(std::string name, float length, int frequency = 44100, int channels = 2)
        : Object(std::move(name)),
          length_(length < 0 ? 0 : length),
          frequency_(frequency),
          channels_(channels) {}
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(length_ * frequency_); }

  private:
    float length_ = 0;
    int frequency_ = 44100;
    int channels_ = 2;
};

}  // namespace engine
