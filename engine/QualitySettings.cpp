#include "engine/QualitySettings.h"

#include <algorithm>

#include "engine/Application.h"

namespace engine {

namespace {
// Low, medium and high, as a new project has them.
constexpr int kLevels = 3;
constexpr int kDefaultLevel = kLevels - 1;
int level = kDefaultLevel;

[[maybe_unused]] const bool resetRegistered = [] {
    Application::OnReset(ResetStage::Game, [] { level = kDefaultLevel; });
    return true;
}();
}  // namespace

int QualitySettings::levelCount() {
    return kLevels;
}

int QualitySettings::GetQualityLevel() {
    return level;
}

void QualitySettings::SetQualityLevel(int l) {
    level = std::clamp(l, 0, kLevels - 1);
}

}  // namespace engine
