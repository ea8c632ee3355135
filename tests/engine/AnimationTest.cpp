/*
 * Checks clip events, the clip-based Animation component and the state-machine Animator by running
 * them with fixed time steps. Helpers build a clip or controller, the test attaches the component
 * to a fresh game object, asks for playback, and then advances time through Application or by
 * calling Animator::Update itself. Results come back two ways: from state queries on the
 * component, and from log objects that collect events or state entries in the order they arrive.
 * Frame count and time scale are reached through static calls, so they belong to the whole run and
 * not to one object. Setup must come before the first step, as the expected frames and times count
 * from there.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"

using namespace engine;

namespace {

// Writes down every event it receives, with the game time and the arguments.
struct EventLog : Component, AnimationEventReceiver {
    // Names and frames grow together, so entry i of one belongs to entry i of the other.
    std::vector<std::string> names;
    std::vector<int> frames;
    // The last three fields hold the arguments of the latest event alone; each handled event
    // overwrites them.
    std::string lastString;
    int lastInt = 0;
    float lastFloat = 0;
    EventLog() {
        // Only these four names get a handler. The unhandled-event test relies on that when it
        // adds an event with another name.
        for (const char* n : {"A", "B", "C", "D"})
            AddEventHandler(n, [this](const AnimationEvent& e) {
                // The name is taken from the event and not from the loop variable, so the log
                // shows what was really delivered to this handler.
                names.push_back(e.functionName);
                frames.push_back(Time::frameCount());
                lastString = e.stringParameter;
                lastInt = e.intParameter;
                lastFloat = e.floatParameter;
            });
    }
};

// Event times scale with the length: a 2 s clip has A at 0, B at 0.5, C at 1 and D at 2 s. Only C
// is given arguments, so a test can tell its values from those of its neighbours.
std::shared_ptr<AnimationClip> ClipWithEvents(const std::string& name, float length,
                                              WrapMode wrap = WrapMode::Default) {
    auto clip = std::make_shared<AnimationClip>(name, length, 30.0f, wrap);
    // Added out of order: the clip keeps them by time.
    clip->AddEvent({0.5f * length, "C", "half", 7, 0.5f});
    clip->AddEvent({0.0f, "A"});
    clip->AddEvent({0.25f * length, "B"});
    clip->AddEvent({length, "D"});
    return clip;
}

// Plain pointers for reaching the parts of one animated object; the struct frees none of them.
struct Rig {
    GameObject* go;
    Animation* anim;
    EventLog* log;
};

// The state name is separate from the clip's own name: tests build a clip called "shot" but look
// it up as "clip".
Rig MakeRig(AnimationClip* clip, const std::string& state = "clip") {
    auto* g = GameObject::Create("animated");
    auto* a = g->AddComponent<Animation>();
    // Automatic playback is turned off so that nothing moves before the test calls Play. Otherwise
    // speed and start time could be set too late.
    a->setPlayAutomatically(false);
    a->AddClip(clip, state);
    // The log sits on the same object as the Animation, which is where its events are received.
    auto* log = g->AddComponent<EventLog>();
    return {g, a, log};
}

}  // namespace

TEST(AnimationEvents, FireOnceEachAtTheirTimesWhateverTheFrameLength) {
    // Events at 0, 0.25, 0.5 and 1 of a 1 s clip; the frame in which each fires is the first that reaches it.
    struct Case {
        float dt;
        std::vector<int> frames;
    } cases[] = {
        {0.1f, {1, 3, 5, 10}},
        {0.3f, {1, 1, 2, 4}},
        {0.6f, {1, 1, 1, 2}},
        {2.0f, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        // The expected frames are absolute numbers, so each case must start counting afresh.
        // Without this, the second case would log its first event in frame 21 and not in frame 1,
        // after the 20 steps of the first.
        Application::Reset();
        auto clip = ClipWithEvents("shot", 1.0f);
        Rig r = MakeRig(clip.get());
        r.anim->Play("clip");
        // With 0.3 s steps, frame 1 reaches 0.3 and fires A and B, frame 2 reaches 0.6 and fires
        // C, and frame 4 reaches 1.2 and fires D. Twenty steps go past the end in every case, so a
        // repeated event would show up as well.
        Application::StepFrames(20, c.dt);
        EXPECT_EQ(r.log->names, (std::vector<std::string>{"A", "B", "C", "D"}));
        EXPECT_EQ(r.log->frames, c.frames);
        EXPECT_FALSE(r.anim->isPlaying());  // a clip that does not loop stops at its end
        // Ending by itself also rewinds: the time reads 0 and does not stay at 1.
        EXPECT_EQ(r.anim->GetState("clip")->time(), 0.0f);
    }
}

TEST(AnimationEvents, CarryTheirArgumentsAndUnhandledOnesAreLogged) {
    auto clip = ClipWithEvents("shot", 1.0f);
    clip->AddEvent({0.5f, "NoSuchHandler"});
    Rig r = MakeRig(clip.get());
    LogCapture log;
    r.anim->Play("clip");
    // Six steps reach 0.6 s, past C at 0.5 but short of D at 1.0. Running on to D would overwrite
    // the recorded arguments that are compared below.
    Application::StepFrames(6, 0.1f);
    EXPECT_EQ(r.log->lastString, "half");
    EXPECT_EQ(r.log->lastInt, 7);
    EXPECT_EQ(r.log->lastFloat, 0.5f);
    EXPECT_TRUE(log.Contains("AnimationEvent 'NoSuchHandler' on clip 'shot' of 'animated' has no receiver."));
}

TEST(AnimationPlayback, SpeedsTable) {
    struct Case {
        const char* name;
        float speed;
        float startTime;
        WrapMode wrap;
        // At the loop seam only the event at the edge being reached fires. Forward, D at 1 s is
        // not followed by A at 0, so the second pass gives just B, C, D; backward, A is not
        // followed by D.
        std::vector<std::string> events;
        bool playingAfter;
    } cases[] = {
        {"forward", 1, 0, WrapMode::Once, {"A", "B", "C", "D"}, false},
        {"backward from the end", -1, 1, WrapMode::Once, {"D", "C", "B", "A"}, false},
        {"held at zero speed", 0, 0.4f, WrapMode::Once, {}, true},
        {"looping twice", 1, 0, WrapMode::Loop, {"A", "B", "C", "D", "B", "C", "D"}, true},
        {"looping backward", -1, 1, WrapMode::Loop, {"D", "C", "B", "A", "C", "B", "A"}, true},
        {"clamped forever", 1, 0, WrapMode::ClampForever, {"A", "B", "C", "D"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        auto clip = ClipWithEvents("shot", 1.0f, c.wrap);
        Rig r = MakeRig(clip.get());
        AnimationState* s = r.anim->GetState("clip");
        s->setSpeed(c.speed);
        // Speed and time are set before Play, and Play must keep them. The backward case depends
        // on it: it starts at 1 and runs down to 0, and from 0 it would have nothing to play.
        s->setTime(c.startTime);
        r.anim->Play("clip");
        Application::StepFrames(20, 0.1f);  // two seconds
        EXPECT_EQ(r.log->names, c.events);
        // Only WrapMode::Once ends playback here. A clamped clip stays at its end and still counts
        // as playing, as does one held at zero speed.
        EXPECT_EQ(r.anim->IsPlaying("clip"), c.playingAfter);
    }
}

TEST(AnimationPlayback, TimeScaleZeroFreezesAnimation) {
    auto clip = ClipWithEvents("shot", 1.0f);
    Rig r = MakeRig(clip.get());
    r.anim->Play("clip");
    Application::Step(0.1f);
    Time::setTimeScale(0);
    // Three seconds of frames pass here, three times the clip's length, so any leak of unscaled
    // time would end the clip.
    Application::StepFrames(30, 0.1f);
    EXPECT_NEAR(r.anim->GetState("clip")->time(), 0.1f, 1e-6f);
    EXPECT_EQ(r.log->names, (std::vector<std::string>{"A"}));
    Time::setTimeScale(1);
    // Playback resumes from 0.1 s, and ten more steps pass the end at 1.0 s. The total of four
    // names shows that A did not fire a second time.
    Application::StepFrames(10, 0.1f);
    EXPECT_EQ(r.log->names.size(), 4u);
}

TEST(AnimationClips, AddRemoveRenameEnumerateAndCut) {
    auto idle = std::make_shared<AnimationClip>("Idle", 2.0f, 30.0f);
    auto fire = ClipWithEvents("Fire", 2.0f);
    auto* g = GameObject::Create("gun");
    auto* a = g->AddComponent<Animation>();
    a->setPlayAutomatically(false);
    a->AddClip(idle.get(), "Idle");
    a->AddClip(fire.get(), "Fire");
    // Frames 15 to 45 of a 30 fps clip: 1 s, holding the events at 0.5 and 1.0 moved to 0 and 0.5.
    a->AddClip(fire.get(), "FireCut", 15, 45);
    std::vector<std::string> names;
    for (AnimationState* s : a->states()) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Fire", "FireCut"}));
    AnimationClip* cut = a->GetClip("FireCut");
    ASSERT_NE(cut, nullptr);
    EXPECT_FLOAT_EQ(cut->length(), 1.0f);
    // The cut covers 0.5 to 1.5 s of the source. A at 0 and D at 2 s fall outside and are dropped;
    // B and C are shifted back by 0.5 s.
    ASSERT_EQ(cut->events().size(), 2u);
    EXPECT_EQ(cut->events()[0].functionName, "B");
    EXPECT_FLOAT_EQ(cut->events()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(cut->events()[1].time, 0.5f);

    // Lookup goes by the state's current name. After the rename the old name finds nothing, while
    // the new one gives the same clip object.
    a->GetState("Idle")->setName("Rest");
    EXPECT_EQ(a->GetClip("Idle"), nullptr);
    EXPECT_EQ(a->GetClip("Rest"), idle.get());
    a->RemoveClip("Fire");
    // Rest and FireCut remain: a cut is an entry of its own and survives the removal of the state
    // it was cut from.
    EXPECT_EQ(a->GetClipCount(), 2);
    EXPECT_EQ(a->GetState("Fire"), nullptr);

    // Missing names: null / false and a log line, never a crash.
    LogCapture log;
    EXPECT_FALSE(a->Play("Fire"));
    a->CrossFade("Nope");
    a->AddClip(nullptr, "Null");
    // One error each for the unknown name in Play, the unknown name in CrossFade and the null
    // clip. The count below confirms that the null clip added no state.
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.Contains("Animation.Play: no state named 'Fire' on 'gun'."));
    EXPECT_EQ(a->GetClipCount(), 2);
}

TEST(AnimationClips, DefaultClipPlaysOnStartAndLoadsAsAResource) {
    auto walk = std::make_shared<AnimationClip>("Walk", 1.0f, 30.0f, WrapMode::Loop);
    Resources::Register("Anim/Walk", walk);
    auto* loaded = Resources::Load<AnimationClip>("Anim/Walk");
    ASSERT_EQ(loaded, walk.get());
    EXPECT_EQ(Resources::Load<AnimationClip>("Anim/Missing"), nullptr);

    auto* g = GameObject::Create("walker");
    auto* a = g->AddComponent<Animation>();
    // setClip alone is enough: no AddClip call is made and automatic playback keeps its default,
    // yet the first step starts a state under the clip's own name.
    a->setClip(loaded);
    Application::Step(0.1f);
    EXPECT_TRUE(a->IsPlaying("Walk"));
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    // Play without a name starts the default clip again. The 25 steps of 0.1 s that follow give
    // 2.5 s, so the time counts from this restart.
    EXPECT_TRUE(a->Play());
    Application::StepFrames(25, 0.1f);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(a->GetState("Walk")->time(), 2.5f, 1e-4f);  // a looping state's time keeps counting
    a->Rewind();
    EXPECT_EQ(a->GetState("Walk")->time(), 0.0f);
    // The registration was made through a static call and would not end with the local clip, so
    // the test takes it back.
    Resources::Unregister("Anim/Walk");
}

TEST(AnimationClips, CrossFadeHandsOverAfterTheFade) {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, 30.0f, WrapMode::Loop);
    auto aim = std::make_shared<AnimationClip>("Aim", 1.0f, 30.0f, WrapMode::Loop);
    auto* g = GameObject::Create("arm");
    auto* a = g->AddComponent<Animation>();
    a->setPlayAutomatically(false);
    a->AddClip(idle.get(), "Idle");
    a->AddClip(aim.get(), "Aim");
    a->Play("Idle");
    a->CrossFade("Aim", 0.3f);
    EXPECT_TRUE(a->IsPlaying("Aim"));
    // Both states play during the fade; the old one is not stopped when the new one starts.
    EXPECT_TRUE(a->IsPlaying("Idle"));
    Application::StepFrames(2, 0.1f);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    EXPECT_GT(a->GetState("Aim")->weight(), a->GetState("Idle")->weight());
    // Four steps make 0.4 s, clearly past the 0.3 s fade. Checking after exactly three would hang
    // on how 0.1 rounds when summed.
    Application::StepFrames(2, 0.1f);
    EXPECT_FALSE(a->IsPlaying("Idle"));
    EXPECT_TRUE(a->IsPlaying("Aim"));
    EXPECT_FLOAT_EQ(a->GetState("Aim")->weight(), 1.0f);
}

// ---------------------------------------------------------------- animator

namespace {
// Writes through a pointer it does not own, so the vector must outlive any update that can enter a
// state.
struct EnterLog : StateMachineBehaviour {
    std::vector<std::string>* entered;
    explicit EnterLog(std::vector<std::string>* e) : entered(e) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        entered->push_back(info.name);
    }
};

struct ControllerFixture {
    std::shared_ptr<AnimationClip> idle =
        std::make_shared<AnimationClip>("Idle", 1.0f, 30.0f, WrapMode::Loop);
    std::shared_ptr<AnimationClip> attack = ClipWithEvents("Attack", 1.0f);
    std::shared_ptr<AnimationClip> walk =
        std::make_shared<AnimationClip>("Walk", 0.8f, 30.0f, WrapMode::Loop);
    std::shared_ptr<RuntimeAnimatorController> controller =
        std::make_shared<RuntimeAnimatorController>("Monster");
    // The behaviours hold this member's address. A copied fixture would share the controller, and
    // entries would still go to the original's list.
    std::vector<std::string> entered;

    ControllerFixture() {
        auto& c = *controller;
        // Idle is added first and no default is named elsewhere; the animator begins in this
        // state.
        c.AddState("Idle", idle.get()).behaviours.push_back(std::make_shared<EnterLog>(&entered));
        c.AddState("Attack", attack.get()).behaviours.push_back(std::make_shared<EnterLog>(&entered));
        auto& w = c.AddState("Walk", walk.get());
        w.speedParameter = "MulSpeed";
        w.behaviours.push_back(std::make_shared<EnterLog>(&entered));
        c.AddParameter("Attack", AnimatorControllerParameterType::Trigger);
        c.AddParameter("StateIndex", AnimatorControllerParameterType::Int);
        // The braced form gives MulSpeed a starting value of 1, so Walk runs at its normal pace
        // until a test changes it.
        c.AddParameter({"MulSpeed", AnimatorControllerParameterType::Float, 1.0f, 0, false});
        c.AddParameter("IsReloading", AnimatorControllerParameterType::Bool);
        // This transition can be taken from any state, so a trigger left set would start Attack
        // again whatever is playing.
        c.AddAnyStateTransition("Attack").conditions.push_back({AnimatorConditionMode::If, "Attack", 0});
        auto& back = c.AddTransition("Attack", "Idle");
        back.hasExitTime = true;
        // Exit time is counted in passes of the state, not seconds: 1.0 means one full pass, here
        // 1 s of Attack. The duration of 0.25 is likewise a share of the state.
        back.exitTime = 1.0f;
        back.duration = 0.25f;
        c.AddTransition("Idle", "Walk")
            .conditions.push_back({AnimatorConditionMode::Equals, "StateIndex", 1});
    }
};
}  // namespace

TEST(AnimatorStates, TriggersAndExitTimesChangeTheReportedState) {
    ControllerFixture f;
    auto* g = GameObject::Create("monster");
    auto* an = g->AddComponent<Animator>();
    auto* log = g->AddComponent<EventLog>();
    an->setRuntimeAnimatorController(f.controller.get());
    Application::Step(0.1f);
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A state answers to its short name and to the name with its layer in front.
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));

    an->SetTrigger("Attack");
    EXPECT_TRUE(an->GetBool("Attack"));
    Application::Step(0.1f);
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FALSE(an->GetBool("Attack"));  // consumed
    EXPECT_EQ(log->names, (std::vector<std::string>{"A"}));
    // A trigger reset before the animator sees it does nothing.
    an->SetTrigger("Attack");
    an->ResetTrigger("Attack");

    // After one pass the exit-time transition fades back to Idle over a quarter of the state.
    Application::StepFrames(9, 0.1f);
    EXPECT_FALSE(an->IsInTransition(0));
    Application::Step(0.1f);
    EXPECT_TRUE(an->IsInTransition(0));
    EXPECT_TRUE(an->GetNextAnimatorStateInfo(0).IsName("Idle"));
    // These two steps add only 0.2 s to a 0.25 s fade, so the step that began it must count
    // towards it too, giving 0.3 s.
    Application::StepFrames(2, 0.1f);
    EXPECT_FALSE(an->IsInTransition(0));
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(log->names, (std::vector<std::string>{"A", "B", "C", "D"}));

    an->SetInteger("StateIndex", 1);
    Application::Step(0.1f);
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Idle is entered once for the whole fade, and the trigger that was reset left no second
    // Attack.
    EXPECT_EQ(f.entered, (std::vector<std::string>{"Idle", "Attack", "Idle", "Walk"}));
}

TEST(AnimatorStates, PlayAndCrossFadesInNormalizedAndFixedTime) {
    ControllerFixture f;
    auto* g = GameObject::Create("monster");
    auto* an = g->AddComponent<Animator>();
    an->setRuntimeAnimatorController(f.controller.get());

    an->Play("Walk", 0, 0.5f);
    // A zero step runs the animator without moving time, so the requested offset of 0.5 can be
    // read back exactly.
    an->Update(0);
    AnimatorStateInfo info = an->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.8f);
    // The speed parameter doubles the pace and halves the reported length.
    an->SetFloat("MulSpeed", 2.0f);
    // 0.2 s at double pace covers 0.4 s of the 0.8 s clip, half a pass, which takes 0.5 to 1.0.
    // The looping state reports 1.0 and does not wrap to 0.
    an->Update(0.2f);
    info = an->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(info.length, 0.4f);

    // Fixed time: 0.5 s of fading.
    an->CrossFadeInFixedTime("Idle", 0.5f);
    EXPECT_TRUE(an->IsInTransition(0));
    // At 0.3 s of the 0.5 s fade the state being left is still the current one; the target takes
    // over once the fade is done, here at 0.6 s.
    an->Update(0.3f);
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    an->Update(0.3f);
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Normalized: half of Idle's 1 s.
    an->CrossFade("Attack", 0.5f);
    an->Update(0.4f);
    EXPECT_TRUE(an->IsInTransition(0));
    an->Update(0.2f);
    EXPECT_FALSE(an->IsInTransition(0));
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Attack"));

    // Play without a time keeps the current state going; with 0 it restarts.
    float before = an->GetCurrentAnimatorStateInfo(0).normalizedTime;
    an->Play("Attack");
    EXPECT_FLOAT_EQ(an->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    an->Play("Attack", 0, 0.0f);
    EXPECT_FLOAT_EQ(an->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST(AnimatorStates, SpeedAndTimeScaleZeroFreeze) {
    ControllerFixture f;
    auto* g = GameObject::Create("monster");
    auto* an = g->AddComponent<Animator>();
    an->setRuntimeAnimatorController(f.controller.get());
    Application::Step(0.1f);
    float t = an->GetCurrentAnimatorStateInfo(0).normalizedTime;
    an->setSpeed(0);
    Application::StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(an->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    // Speed goes back to 1 first, so that in the second half only the time scale can be what holds
    // the state still.
    an->setSpeed(1);
    Time::setTimeScale(0);
    Application::StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(an->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
}

TEST(AnimatorStates, OverrideControllerReplacesClipsByName) {
    ControllerFixture f;
    auto run = std::make_shared<AnimationClip>("Run", 2.0f, 30.0f, WrapMode::Loop);
    auto over = std::make_shared<AnimatorOverrideController>(f.controller.get());
    // The key is the name of the clip being replaced, not of the new one. Names without an
    // override fall through to the wrapped controller, as Idle does below.
    over->SetClip("Walk", run.get());
    EXPECT_EQ(over->GetClip("Walk"), run.get());
    EXPECT_EQ(over->GetClip("Idle"), f.idle.get());
    std::vector<std::pair<std::string, float>> clips;
    // The replacement takes the place of the original in the list, so Run stands third, where Walk
    // was.
    for (AnimationClip* c : over->animationClips()) clips.emplace_back(c->name(), c->length());
    EXPECT_EQ(clips,
              (std::vector<std::pair<std::string, float>>{{"Idle", 1.0f}, {"Attack", 1.0f}, {"Run", 2.0f}}));

    auto* g = GameObject::Create("monster");
    auto* an = g->AddComponent<Animator>();
    an->setRuntimeAnimatorController(over.get());
    // The state is still called Walk; only the clip it plays has changed. Its length is Run's 2 s,
    // as MulSpeed is still 1.
    an->Play("Walk", 0, 0.0f);
    an->Update(0);
    EXPECT_FLOAT_EQ(an->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_EQ(an->GetCurrentAnimatorClipInfo(0).at(0).clip, run.get());
}

TEST(AnimatorStates, MissingStatesParametersAndControllerAreLoggedAndHarmless) {
    ControllerFixture f;
    auto* g = GameObject::Create("monster");
    auto* an = g->AddComponent<Animator>();
    LogCapture log;
    an->Play("Idle");  // no controller yet
    an->SetTrigger("Attack");
    EXPECT_FALSE(an->hasController());
    EXPECT_EQ(an->GetCurrentAnimatorStateInfo(0).name, "");
    an->setRuntimeAnimatorController(f.controller.get());
    an->Play("Nope");
    an->SetInteger("Nope", 3);
    an->SetFloat("StateIndex", 1.0f);  // wrong type
    an->Update(0);
    // The failed Play did not disturb the start: the animator still enters Idle.
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(an->GetInteger("StateIndex"), 0);
    // Two warnings come from the calls made with no controller, and three from the unknown state,
    // the unknown parameter and the Float write to an Int. The rejected write leaves StateIndex at
    // 0.
    EXPECT_EQ(log.Count(LogType::Warning), 5);
    EXPECT_TRUE(log.Contains("Animator.Play: no state 'Nope' in 'Monster'."));
    EXPECT_TRUE(log.Contains("Animator.SetInteger: parameter 'Nope' does not exist on 'monster'."));
}
