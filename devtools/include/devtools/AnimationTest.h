#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animation;
}  // namespace engine

// Plays the clips of its own and of a bow's legacy animation in turn, every clip set to loop.
class AnimationTest : public engine::Component {
  public:
    engine::Ref<engine::Animation> bow_anim;
    void Start() override;
    // The three GUI buttons: "Play Animation", "Bow Animation", "Play All".
    void PlayAnimation();
    void BowAnimation();
    void PlayAll();
    const std::vector<std::string>& animNames() const { return anim_names; }

  private:
    engine::Ref<engine::Animation> anim;
    std::vector<std::string> anim_names, bowanim_names;
    std::size_t mIndex = 0, mBowIndex = 0, mAllIndex = 0;
};
