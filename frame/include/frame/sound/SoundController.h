// The player's sound-on switch, and named audio sources under this object played by name.
#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioSource.h"

class SoundController : public engine::Component {
  public:
    // The controller that woke last.
    static SoundController* instance() { return _instance.get(); }
    static bool IsSoundOn();
    // Stored at once.
    static void setIsSoundOn(bool on);

    void Awake() override;
    void Start() override;

    void Play(const std::string& name) { Play(name, 0); }
    void Play(const std::string& name, float delaySecs);
    void Stop(const std::string& name);

    engine::Ref<engine::AudioSource> bgm;  // kept for the scene; nothing reads it

  private:
    std::map<std::string, engine::Ref<engine::AudioSource>> sounds;
    inline static engine::Ref<SoundController> _instance;
};
