// A state machine description: states over clips, parameters and transitions between states. One layer
// ("Base Layer") is modelled. Controllers are assets: register them with engine::Resources::Register.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
    float duration = 0.0f;  // normalized to the source state's length, or seconds with hasFixedDuration
    bool hasFixedDuration = false;
    bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorStateDesc {
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed, or empty
    std::string tag;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

class RuntimeAnimatorController : public Object {
  public:
    RuntimeAnimatorController() : Object("") {}
    explicit RuntimeAnimatorController(std::string name) : Object(std::move(name)) {}

    // The first state added is the default one unless set.
    AnimatorStateDesc& AddState(const std::string& name, AnimationClip* clip, float speed = 1.0f);
    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    void AddParameter(AnimatorControllerParameter p) { parameters_.push_back(std::move(p)); }
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to) { return AddTransition("", to); }
    void setDefaultState(const std::string& name) { defaultState_ = name; }
    const std::string& defaultState() const;

    const std::vector<AnimatorStateDesc>& states() const { return states_; }
    std::vector<AnimatorStateDesc>& states() { return states_; }
    const AnimatorStateDesc* FindState(const std::string& name) const;
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

    // The clip a state plays; override controllers answer with their replacement.
    virtual AnimationClip* ResolveClip(AnimationClip* original) const { return original; }
    // The distinct clips of the states, in state order.
    std::vector<AnimationClip*> animationClips() const;
    // The description the animator runs (an override controller answers with its base's).
    virtual const RuntimeAnimatorController* source() const { return this; }

  private:
    std::vector<AnimatorStateDesc> states_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
