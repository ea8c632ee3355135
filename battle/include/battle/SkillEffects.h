// The effects and sounds a monster's skill clips call for by name, each played only when the current skill
// lists it, and their clean-up when the monster dies.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class SkillController;
namespace engine {
class Transform;
}

class SkillEffects : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> mEffects;
    std::vector<engine::RoutineHandle> mCalls;
    std::vector<std::string> mSounds;

    // The one beside the skill controller, made on first use.
    static SkillEffects& Of(SkillController& skills);
    // For each effect the current skill names, the child of the monster it plays on (none when missing);
    // empty unless the monster has its body and the skill has a bullet.
    static std::vector<engine::Transform*> AttachList(const SkillController& skills);

    void PlaySkillEffect(const SkillController& skills, const std::string& name);
    // Under `attach`, for at least `seconds` and as long as its particles last.
    void PlayAttackEffect(const std::string& name, engine::Transform* attach, float seconds);
    void PlaySkillSound(const SkillController& skills, const std::string& name);
    // At death: the pending removals cancelled and the effects gone, last first; the sounds stopped.
    void DestroyAll();
};
