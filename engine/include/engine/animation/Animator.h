// The state-machine animator. Each evaluation (once a frame after the updates, by the scaled frame time
// times `speed`, or by an explicit Update(dt)) first applies a pending Play or cross-fade, then takes the
// first transition whose conditions hold (consuming the triggers it tests), then advances the current state
// (and the next one during a cross-fade) and fires the clip events passed. Only layer 0 exists.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float normalizedTime = 0;  // grows past 1 as the state goes on
    float length = 0;          // seconds of one pass at the state's own speed
    float speed = 1;
    bool loop = false;
    // "Walk" or "Base Layer.Walk".
    bool IsName(const std::string& n) const { return n == name || n == "Base Layer." + name; }
    bool IsTag(const std::string& t) const { return t == tag; }
};

struct AnimatorClipInfo {
    AnimationClip* clip = nullptr;
    float weight = 1;
};

class Animator : public Component {
  public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // Setting a controller starts over from its default state with default parameters.
    void setRuntimeAnimatorController(RuntimeAnimatorController* c);
    bool hasController() const { return controller_.get() != nullptr; }
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool on) { applyRootMotion_ = on; }

    // Missing parameters (or ones of another type) log a warning and change nothing; getters give 0 / false.
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Jumps to the state at `normalizedTime` (kNoTime: from the start unless it is the current state, which
    // then goes on). A missing state logs a warning and changes nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kNoTime);
    // Blends into the state over a part of the current state's length, or over seconds.
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1,
                              float fixedTimeOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    int layerCount() const { return controller_ ? 1 : 0; }

    // Evaluates now, by `dt` seconds (times speed).
    void Update(float dt);
    // The per-frame hook stays the base one: evaluation runs in the animation pass.
    using Component::Update;

    void Awake() override;

  private:
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        const AnimatorStateDesc* state = nullptr;
        float time = 0;  // seconds into the clip (unwrapped)
        bool fromBound = true;
        bool entered = false;  // enter callbacks ran
    };

    Param* FindParam(const std::string& name, AnimatorControllerParameterType type, const char* what);
    const Param* FindParamConst(const std::string& name) const;
    void StartOver();
    const AnimatorStateDesc* FindStateOrWarn(const std::string& name, const char* what);
    float StateSpeed(const AnimatorStateDesc& s) const;
    AnimationClip* ClipOf(const AnimatorStateDesc& s) const;
    AnimatorStateInfo InfoOf(const Playing& p) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void BeginTransition(const AnimatorStateDesc& to, float durationSeconds, float startTime);
    // False when the animator went away while events fired.
    bool AdvancePlaying(Playing& p, float dt);
    void Enter(Playing& p);
    void Exit(const Playing& p);

    Ref<RuntimeAnimatorController> controller_;
    float speed_ = 1.0f;
    bool applyRootMotion_ = false;
    std::map<std::string, Param> params_;
    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    float transitionLength_ = 0, transitionTime_ = 0;
};

}  // namespace engine
