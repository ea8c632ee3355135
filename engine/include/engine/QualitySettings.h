// The engine's quality level: the index of the quality preset the renderers draw with (0 the lowest).
#pragma once

namespace engine {

class QualitySettings {
  public:
    // The number of presets; levels run from 0 to levelCount() - 1.
    static int levelCount();
    static int GetQualityLevel();
    // A level outside the presets is clamped to the nearest one.
    static void SetQualityLevel(int level);
};

}  // namespace engine
