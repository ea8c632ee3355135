#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

// The app version and a rate measured every 0.1 s.
class DebugFps : public engine::Component {
  public:
    float _UpdateInterval = 0.1f;
    void Awake() override;
    void Update() override;
    // The overlay's row of labels.
    std::vector<std::string> OnGUI() const;
    float fps() const { return _FPS; }

  private:
    float _LastInterval = 0;
    int _Frames = 0;
    float _FPS = 0;
};
