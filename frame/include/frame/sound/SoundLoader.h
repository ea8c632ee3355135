// Audio clips from the resource folder "Sound", with an optional cache by clip name.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "frame/Singleton.h"

namespace Zt::Sound {

class SoundLoader : public Singleton<SoundLoader> {
  public:
    static constexpr const char* SoundFolder = "Sound";
    // The cache-mode bit this loader tests (the resource loader's Cache flag).
    static constexpr int CacheBit = 2;
    // (clip, resource path "Sound/" + name)
    using Done = std::function<void(engine::AudioClip*, const std::string&)>;

    SoundLoader();

    // Null when there is no clip of that name, or the resource is something else.
    engine::AudioClip* Load(const std::string& name, int mode);
    engine::RoutineHandle LoadAsync(const std::string& name, int mode, Done done);

  private:
    engine::Routine loadRoutine(std::string name, int mode, Done done);

    std::map<std::string, engine::Ref<engine::AudioClip>> container;
};

}  // namespace Zt::Sound
