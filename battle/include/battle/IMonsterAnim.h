// What a battle monster's walk asks of its animation.
#pragma once

#include <string>

namespace engine {
class Transform;
}  // namespace engine

// What the walk asks of the monster's animation.
class IMonsterAnim {
  public:
    virtual ~IMonsterAnim() = default;
    // True when the walk animation started.
    virtual bool PlayMove() = 0;
    virtual void StopMove() = 0;
    virtual void PauseAction() = 0;
    virtual void ResumeAction() = 0;
    // Plays a skill's attack state from its start.
    virtual void PlayAttack(const std::string& state) = 0;
    // The walk was the last animation asked for (a zombie's waiting attack starts only then).
    virtual bool Walking() const = 0;
    // The walk's effect at the attach point and its sound; a body without clips shows neither.
    virtual void PlayMoveEffect(const std::string& /*effect*/, engine::Transform* /*attach*/) {}
    virtual void PlayAnimSound(const std::string& /*sound*/) {}
};
