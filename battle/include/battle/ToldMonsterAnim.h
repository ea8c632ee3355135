// The animation of a battle room's monster body that has no animator of its own.
#pragma once

#include <functional>
#include <string>

#include "battle/IMonsterAnim.h"

class TargetObject;
class SkillController;

// A body without an animator of its own: its attack is told and the skill's shot fired at once.
class ToldMonsterAnim : public IMonsterAnim {
  public:
    std::function<void(const std::string&)> line;
    // Where the attacker stands, told with its attack; none by default.
    std::function<std::string(const TargetObject&)> where;
    TargetObject* target = nullptr;
    SkillController* skills = nullptr;
    bool PlayMove() override { return walking_ = true; }
    void StopMove() override {}
    void PauseAction() override {}
    void ResumeAction() override {}
    void PlayAttack(const std::string& state) override;
    bool Walking() const override { return walking_; }

  private:
    bool walking_ = false;
};
