/*
 * Checks when component hooks run and how objects come to life, are found and die. The tests put
 * small components on objects, drive frames with Application::Step and compare the logged calls or
 * update counts with the exact expected result. Recorder writes to g_calls, which outlives a
 * single test, so the Lifecycle fixture empties it first. Destroy waits for the end of a frame, so
 * a Step must come before its effect can be read, while DestroyImmediate acts inside the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

struct Recorder : Component {
    // An active object runs Awake and OnEnable inside AddComponent, so those two are logged as "r"
    // even when a test sets another id on the returned component.
    std::string id = "r";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Counts its own updates without touching g_calls. A count of 0 shows that no update loop has
// reached it yet.
struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
};
}  // namespace

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    auto* g = GameObject::Create("a");
    g->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // inside AddComponent
    Application::Step(0.016f);
    Application::Step(0.016f);
    // Called between frames, so the object still gets one more full frame: the third Update and
    // LateUpdate come before OnDisable and OnDestroy in the next step.
    Destroy(g);
    EXPECT_EQ(g_calls.back(), "r.LateUpdate");  // deferred to the end of the frame
    Application::Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                 "r.LateUpdate", "r.Update", "r.LateUpdate", "r.Update",
                                                 "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    auto* g = GameObject::Create("a");
    // Must come before AddComponent, which would otherwise run Awake and OnEnable at once.
    g->SetActive(false);
    g->AddComponent<Recorder>();
    Application::Step(0.016f);
    EXPECT_TRUE(g_calls.empty());
    g->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g->SetActive(false);
    EXPECT_EQ(g_calls.back(), "r.OnDisable");
    Destroy(g);
    Application::Step(0.016f);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");  // OnDestroy after Awake, even while inactive
}

TEST_F(Lifecycle, ChildActivityFollowsParent) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>()->id = "c";
    // Drops the "r.Awake" and "r.OnEnable" lines written before the id was changed, so that only
    // the effects of the parent's switch are compared.
    g_calls.clear();
    parent->SetActive(false);
    // activeSelf is the child's own flag and stays set, while activeInHierarchy also takes the
    // parent into account.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(g_calls.back(), "c.OnEnable");
}

TEST_F(Lifecycle, DestroyedReferencesReadEmptyAndThrowOnUse) {
    auto* g = GameObject::Create("a");
    auto* child = GameObject::Create("b", &g->transform());
    // Only the root is destroyed below, but the references to its child and to its component must
    // read empty too.
    Ref<GameObject> rg(g), rc(child);
    Ref<Counter> comp(g->AddComponent<Counter>());
    Destroy(g);
    EXPECT_TRUE(rg);  // still alive until the end of the frame
    Application::Step(0.016f);
    EXPECT_TRUE(rg == nullptr);
    EXPECT_TRUE(rc == nullptr);
    EXPECT_TRUE(comp == nullptr);
    // WasSet tells a reference whose object has died from one that was never assigned, though both
    // compare equal to null.
    EXPECT_TRUE(rg.WasSet());
    EXPECT_THROW((void)rg->name(), Exception);
}

TEST_F(Lifecycle, DestroyImmediateRunsHooksInsideTheCall) {
    auto* g = GameObject::Create("a");
    g->AddComponent<Recorder>();
    Ref<GameObject> r(g);
    DestroyImmediate(g);
    EXPECT_TRUE(r == nullptr);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
    auto* g = GameObject::Create("a");
    auto* c = g->AddComponent<Counter>();
    // The raw pointer c may not be used once the step has freed the component, so the check goes
    // through a Ref.
    Ref<Counter> rc(c);
    Destroy(c);
    Application::Step(0.016f);
    EXPECT_TRUE(rc == nullptr);
    EXPECT_EQ(g->GetComponent<Counter>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(g));
}

TEST_F(Lifecycle, DelayedDestroyCountsGameTime) {
    auto* g = GameObject::Create("a");
    Ref<GameObject> r(g);
    // The delay runs on scaled time. With the scale at 0, 100 frames of 0.1 s add nothing. At
    // scale 1, nine frames make 0.9 s and the object lives, and two more make 1.1 s and it is
    // gone. The checks sit on either side of 1.0 because ten sums of 0.1f need not hit it exactly.
    Destroy(g, 1.0f);
    Time::setTimeScale(0);
    Application::StepFrames(100, 0.1f);
    EXPECT_TRUE(r);
    Time::setTimeScale(1);
    Application::StepFrames(9, 0.1f);
    EXPECT_TRUE(r);
    Application::StepFrames(2, 0.1f);
    EXPECT_FALSE(r);
}

namespace {
// Adds an object and destroys another while the update loop runs.
struct Mutator : Component {
    // A Ref, so that it reads empty once the victim is dead and the second Update does not destroy
    // it again.
    Ref<GameObject> victim;
    std::vector<Ref<Counter>> made;
    void Update() override {
        if (victim) Destroy(victim.get());
        // Grows the set of components while the loop is walking over it, which must neither
        // disturb the walk nor pull the new one into it.
        made.push_back(GameObject::Create("new")->AddComponent<Counter>());
    }
};
}  // namespace

TEST_F(Lifecycle, MutationDuringUpdateIsSafe) {
    auto* m = GameObject::Create("m")->AddComponent<Mutator>();
    auto* victim = GameObject::Create("v");
    auto* counter = victim->AddComponent<Counter>();
    Ref<Counter> rc(counter);
    m->victim = victim;
    Application::Step(0.016f);
    // The victim, later in the loop, still updates in the frame it was destroyed (destroys are deferred).
    EXPECT_FALSE(rc);
    ASSERT_EQ(m->made.size(), 1u);
    EXPECT_EQ(m->made[0]->updates, 0);  // made during the loop: starts next frame
    // The mutator makes a second object in this step, but made[0] is still the first, which now
    // gets its first update.
    Application::Step(0.016f);
    EXPECT_EQ(m->made[0]->updates, 1);
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the counter, so it throws first. If the exception ended the loop, the counter
    // would stay at 0.
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    // Has to exist before the step, since it must catch what is logged during it.
    LogCapture log;
    Application::Step(0.016f);
    EXPECT_EQ(c->updates, 1);
    EXPECT_TRUE(log.Has(LogType::Exception, "boom"));
}

TEST_F(Lifecycle, UpdateOrderFollowsExecutionOrderThenCreation) {
    struct Late : Recorder {
        // The other two keep the default order. This one is created first and still has to run
        // last.
        int ExecutionOrder() const override { return 100; }
    };
    GameObject::Create("l")->AddComponent<Late>()->id = "late";
    GameObject::Create("a")->AddComponent<Recorder>()->id = "a";
    GameObject::Create("b")->AddComponent<Recorder>()->id = "b";
    // This frame takes the Start calls. The log is then cleared, so the compared frame holds only
    // updates, with every Update ahead of the first LateUpdate.
    Application::Step(0.016f);
    g_calls.clear();
    Application::Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "late.Update", "a.LateUpdate",
                                                 "b.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, InstanceIdsAreUniqueAndFindWorks) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", &a->transform());
    auto* c = GameObject::Create("C", &b->transform());
    b->setTag("Global");
    c->AddComponent<Counter>();
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), a->transform().GetInstanceID());
    // A bare name matches at any depth. A name with slashes is a path from a root object, with or
    // without a leading slash, while Transform::Find takes its path from the transform it is
    // called on.
    EXPECT_EQ(GameObject::Find("C"), c);
    EXPECT_EQ(GameObject::Find("A/B/C"), c);
    EXPECT_EQ(GameObject::Find("/A/B"), b);
    EXPECT_EQ(GameObject::Find("B/C"), nullptr);  // a path starts at a root
    EXPECT_EQ(GameObject::FindWithTag("Global"), b);
    EXPECT_EQ(a->transform().Find("B/C"), &c->transform());
    EXPECT_NE(FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Counter>(), c->GetComponent<Counter>());
    // C's own flag stays on, but it lies below B, so the finds skip it unless they are passed
    // true.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("C"), nullptr);  // only active objects are found
    EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
    EXPECT_NE(FindObjectOfType<Counter>(true), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Counter>(true), nullptr);
}

TEST_F(Lifecycle, BlueprintsAwakeAfterTheWholeTreeIsBuilt) {
    struct Reader : Component {
        // Tells three outcomes apart: -1 if Awake never ran, 0 if it ran before the builder set
        // the value, and 7 if it waited for the builder to finish.
        int seen = -1;
        int value = 0;
        void Awake() override { seen = value; }
    };
    auto* bp = Resources::RegisterBlueprint("Blueprints/Test/Thing", [](GameObject& root) {
        auto* r = root.AddComponent<Reader>();
        r->value = 7;  // set after AddComponent, as a loaded template's fields are
        GameObject::Create("Child", &root.transform());
    });
    EXPECT_EQ(Resources::Load<Blueprint>("Blueprints/Test/Thing"), bp);
    EXPECT_EQ(Resources::Load<TextAsset>("Blueprints/Test/Thing"), nullptr);  // another type
    EXPECT_EQ(Resources::Load("Blueprints/Test/Missing"), nullptr);
    auto* parent = GameObject::Create("P");
    parent->transform().setPosition({1, 2, 3});
    GameObject* g = Instantiate(bp, &parent->transform());
    EXPECT_EQ(g->name(), "Thing(Clone)");
    EXPECT_EQ(g->GetComponent<Reader>()->seen, 7);
    EXPECT_EQ(g->transform().position(), Vector3(1, 2, 3));  // local placement under the parent
    ASSERT_EQ(g->transform().childCount(), 1);
    // Here the source is a live object instead of a blueprint. Its current name gets a further
    // "(Clone)", and its field values and child come along.
    GameObject* copy = Instantiate(g);
    EXPECT_EQ(copy->name(), "Thing(Clone)(Clone)");
    EXPECT_EQ(copy->GetComponent<Reader>()->value, 7);
    EXPECT_EQ(copy->transform().childCount(), 1);
    // Leaves no blueprint under this path for tests that run later.
    Resources::Unregister("Blueprints/Test/Thing");
}

// A destroy hook that moves a piece of its own tree away (to the scene's root, or under an object that lives
// on) does not keep it alive: the dead piece leaves the scene and its new parent, and the next destroy of
// everything finds only live objects.
struct KeepsAChild : Component {
    Ref<GameObject> child;
    Ref<Transform> to;  // none: the scene's root
    void OnDestroy() override {
        if (child) child->transform().SetParent(to.get());
    }
};

TEST_F(Lifecycle, APieceMovedOutOfADestroyedTreeDiesWithIt) {
    for (bool toScene : {true, false}) {
        SCOPED_TRACE(toScene ? "to the scene's root" : "under a live object");
        auto* keeper = GameObject::Create("keeper");
        auto* root = GameObject::Create("root");
        auto* child = GameObject::Create("child", &root->transform());
        auto* hook = root->AddComponent<KeepsAChild>();
        hook->child = child;
        // Left unset, to.get() gives null and the hook's SetParent puts the child at the scene's
        // root.
        if (!toScene) hook->to = &keeper->transform();
        // Taken with both keeper and root in place, so losing root must give one less. A child
        // that stayed behind at the scene's root would bring the count back to the old value.
        const int rootsBefore = SceneManager::GetActiveScene().rootCount();
        Ref<GameObject> kept(child);
        DestroyImmediate(root);
        Application::Step(0.02f);  // the dead objects are freed
        EXPECT_TRUE(kept == nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), rootsBefore - 1);
        EXPECT_EQ(keeper->transform().childCount(), 0);
        // Removes the keeper too, so that the second pass does not begin with objects from the
        // first.
        DestroyImmediate(keeper);
        Application::Step(0.02f);
    }
}

TEST_F(Lifecycle, QuitCallsHooksThenDestroysEverything) {
    struct Q : Recorder {
        void OnApplicationQuit() override { g_calls.push_back("quit"); }
    };
    GameObject::Create("q")->AddComponent<Q>();
    // Static, so that the lambda needs no capture and the counter still exists if the hook is
    // called after this test has returned.
    static int hooks = 0;
    int before = hooks;
    Application::AddQuitHook([] { ++hooks; });
    g_calls.clear();
    Application::Quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"quit", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(hooks, before + 1);
    EXPECT_TRUE(Application::isQuitting());
}

// The registered resets run stage by stage, the worker threads before the objects go and the layers from the
// top down after; within a stage in the order registered.
TEST(ResetStages, RunInStageOrderAroundTheWorldReset) {
    using engine::ResetStage;
    // The reset callbacks reach the local vector through this static pointer. It is set to null
    // after the reset, so a later call of the same callbacks does not write into a vector that is
    // gone.
    static std::vector<std::string>* seen = nullptr;
    std::vector<std::string> order;
    seen = &order;
    struct Watch : engine::Component {
        void OnDestroy() override {
            if (seen) seen->push_back("objects");
        }
    };
    // Listed out of stage order on purpose, with Game twice, so that the expected result needs
    // both the sorting by stage and the order of registration within one.
    for (auto [stage, name] :
         std::vector<std::pair<ResetStage, const char*>>{{ResetStage::Frame, "frame"},
                                                         {ResetStage::Game, "game"},
                                                         {ResetStage::Threads, "threads"},
                                                         {ResetStage::Data, "data"},
                                                         {ResetStage::Config, "config"},
                                                         {ResetStage::Game, "game 2"}})
        engine::Application::OnReset(stage, [name = std::string(name)] {
            if (seen) seen->push_back(name);
        });
    // Its OnDestroy writes "objects", which marks the point in the sequence where the reset
    // destroys the scene's objects.
    engine::GameObject::Create("watched")->AddComponent<Watch>();
    engine::Application::Reset();
    seen = nullptr;
    EXPECT_EQ(order,
              (std::vector<std::string>{"threads", "objects", "game", "game 2", "config", "data", "frame"}));
}

// The finds by type are kept between changes of the scene: each change must show in the next find, in
// the order of the objects' creation (and of the components on an object), derived types included.
TEST_F(Lifecycle, FindsByTypeFollowEveryChangeOfTheScene) {
    // Adds nothing to Counter. It exists to show that a find for the base type also returns
    // derived components.
    struct Special : Counter {};
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    Counter* counterB = b->AddComponent<Counter>();
    auto found = [](bool inactive = false) { return FindObjectsOfType<Counter>(inactive); };
    EXPECT_EQ(found(), (std::vector<Counter*>{counterB}));
    // Added later to the older object: first, as the objects' order has it.
    Counter* counterA = a->AddComponent<Special>();
    EXPECT_EQ(found(), (std::vector<Counter*>{counterA, counterB}));
    EXPECT_EQ(FindObjectOfType<Counter>(), counterA);
    EXPECT_EQ(FindObjectOfType<Special>(), counterA);
    // Turns A off without destroying anything: the plain find must move on to B, while the one
    // that includes inactive objects keeps both.
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Counter>(), counterB);
    EXPECT_EQ(found(true), (std::vector<Counter*>{counterA, counterB}));
    a->SetActive(true);
    // Destroys just the component. A itself lives on, so the kept result has to change without any
    // object leaving the scene.
    Destroy(counterA);
    Application::Step(1.0f / 60);
    EXPECT_EQ(found(true), (std::vector<Counter*>{counterB}));
    EXPECT_EQ(FindObjectOfType<Special>(true), nullptr);
    Counter* counterC = GameObject::Create("C")->AddComponent<Counter>();
    EXPECT_EQ(found(), (std::vector<Counter*>{counterB, counterC}));
    DestroyImmediate(b);
    EXPECT_EQ(found(true), (std::vector<Counter*>{counterC}));
    // This time the whole object goes, and its component has to leave the results with it.
    Destroy(&counterC->gameObject());
    Application::Step(1.0f / 60);
    EXPECT_TRUE(found(true).empty());
}
