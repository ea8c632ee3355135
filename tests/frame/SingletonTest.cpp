/*
 * Runs the singleton bases through creation, lookup, duplicates, scene loads, the quit hook and
 * the engine's reset. Small probe types each take one base, and those with something to count do
 * so in static members, which last longer than any instance. Bases that live on a scene object are
 * watched through the engine (object names, live objects, survival of a load), the plain ones
 * through pointers and construction counts. Where an object may die during a test it is held in a
 * Ref, which turns false at that moment.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "frame/LiveSingleton.h"
#include "frame/MergeWeaponLiveSingleton.h"
#include "frame/MorlenSingleton.h"
#include "frame/PersistentSingleton.h"
#include "frame/Singleton.h"
#include "frame/TarnixSingleton.h"
#include "frame/VolatileLiveSingleton.h"

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

namespace frametest {
// The probe passes itself to its base so that the base can search for and create this exact type.
// Tests that read awakes set it to 0 first, since it carries over from earlier ones.
class LiveProbe : public LiveSingleton<LiveProbe> {
  public:
    inline static int awakes = 0;
    void OnAwake() override { ++awakes; }
};
class VolatileProbe : public VolatileLiveSingleton<VolatileProbe> {
  public:
    // Two counters, because registration and destruction are checked apart: an instance can be
    // destroyed without OnDestroyed running once the quit hook has been called.
    inline static int awakens = 0, destroyed = 0;
    void OnAwaken() override { ++awakens; }
    void OnDestroyed() override { ++destroyed; }
};
class PersistentProbe : public tarnix::PersistentSingleton<PersistentProbe> {};
class SceneProbe : public tarnix::Singleton<SceneProbe> {};
}  // namespace frametest

namespace MergeWeapon {
// Declared inside its namespace on purpose: the object name this base builds contains the
// qualified type name, "MergeWeapon.ObjectPool", which the table below expects.
class ObjectPool : public MergeWeapon::LiveSingleton<ObjectPool> {};
}  // namespace MergeWeapon

namespace {

using frametest::LiveProbe;

// The scenes are empty, so what turns up in them was made by the singletons under test. Two are
// needed so that a load moves from one scene to another.
void RegisterEmptyScenes() {
    SceneManager::Register("SingletonA", [](engine::Scene) {});
    SceneManager::Register("SingletonB", [](engine::Scene) {});
}

// Compares whole names among the engine's live objects. Callers that share a name with other
// objects should compare two counts and not expect a fixed total.
int CountNamed(const std::string& name) {
    int n = 0;
    for (GameObject* g : engine::detail::LiveObjects())
        if (g->name() == name) ++n;
    return n;
}

// Object name and survival of a scene load, for each base that makes a scene object.
TEST(SingletonBases, MadeObjectNamesAndSceneLoads) {
    RegisterEmptyScenes();
    struct Row {
        const char* base;
        // Returns the common component base, so that singletons of unrelated types can go through
        // the same loop.
        std::function<engine::Component*()> instance;
        std::string objectName;
        bool survivesSceneLoad;
    };
    const std::vector<Row> rows = {
        {"LiveSingleton", [] { return LiveProbe::Instance(); }, "_LiveProbe", false},
        {"MergeWeapon.LiveSingleton", [] { return MergeWeapon::ObjectPool::Instance(); },
         "Velmor Single ofMergeWeapon.ObjectPool", false},
        {"tarnix.PersistentSingleton", [] { return frametest::PersistentProbe::instance(); },
         "New Game Object", true},
        {"tarnix.Singleton", [] { return frametest::SceneProbe::instance(); }, "New Game Object", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.base);
        // Clears away the scene objects of the row before. Objects kept across loads stay, which
        // is why the count is taken here and compared as a difference: both tarnix rows use "New
        // Game Object", so in the last row the kept object makes before at least 1 and the new one
        // must raise it by one.
        SceneManager::LoadScene("SingletonA");
        int before = CountNamed(row.objectName);
        Ref<engine::Component> first = row.instance();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->gameObject().name(), row.objectName);
        EXPECT_EQ(CountNamed(row.objectName), before + 1);
        EXPECT_EQ(row.instance(), first.get()) << "a second use returns the same component";
        EXPECT_EQ(CountNamed(row.objectName), before + 1);

        SceneManager::LoadScene("SingletonB");
        // Only the row marked as surviving may still have its component. For the others the next
        // use has to notice the loss and build a new one instead of returning null.
        EXPECT_EQ(static_cast<bool>(first), row.survivesSceneLoad);
        engine::Component* after = row.instance();
        ASSERT_NE(after, nullptr);
        if (row.survivesSceneLoad)
            EXPECT_EQ(after, first.get());
        else
            EXPECT_NE(after, first.get());
    }
}

TEST(SingletonBases, LiveSingletonDuplicateDestroysItsOwnObjectWithoutOnAwake) {
    LiveProbe::awakes = 0;
    LiveProbe* first = LiveProbe::Instance();
    EXPECT_EQ(LiveProbe::awakes, 1);

    GameObject* placed = GameObject::Create("Placed");
    // The Ref has to exist before AddComponent, because the object is already gone when that call
    // returns.
    Ref<GameObject> placedRef(placed);
    // The duplicate wakes inside this call, finds first registered and destroys the whole object
    // it sits on, not just itself. OnAwake is skipped, so awakes stays at 1.
    Ref<LiveProbe> dup = placed->AddComponent<LiveProbe>();
    EXPECT_FALSE(placedRef) << "destroyed inside its creation hook";
    EXPECT_FALSE(dup);
    EXPECT_EQ(LiveProbe::awakes, 1);
    EXPECT_EQ(LiveProbe::Instance(), first);
    EXPECT_EQ(LiveProbe::Instance_noneCreate(), first);
}

TEST(SingletonBases, LiveSingletonFoundBeforeItWakesRunsOnAwakeOnce) {
    LiveProbe::awakes = 0;
    LiveProbe* seenInBuild = nullptr;
    LiveProbe* placed = nullptr;
    // Starts at -1, so the check for 0 also proves that the scene builder ran.
    int awakesDuringBuild = -1;
    SceneManager::Register("SingletonPlaced", [&](engine::Scene) {
        placed = GameObject::Create("Holder")->AddComponent<LiveProbe>();
        // Components added during a build have not woken yet, so nothing is registered and
        // Instance has to find the placed one by searching. OnAwake must not run at this point (0)
        // and must run once when the scene wakes it (1).
        seenInBuild = LiveProbe::Instance();
        awakesDuringBuild = LiveProbe::awakes;
    });
    SceneManager::LoadScene("SingletonPlaced");
    EXPECT_EQ(seenInBuild, placed);
    EXPECT_EQ(awakesDuringBuild, 0);
    EXPECT_EQ(LiveProbe::awakes, 1);
    EXPECT_EQ(LiveProbe::Instance(), placed);
    EXPECT_EQ(CountNamed("_LiveProbe"), 0);
}

TEST(SingletonBases, LiveSingletonNoneCreateFindsButNeverMakes) {
    // The plain lookup gives null where Instance would have made a "_LiveProbe" object, and the
    // count confirms that nothing was made on the side.
    EXPECT_EQ(LiveProbe::Instance_noneCreate(), nullptr);
    EXPECT_EQ(CountNamed("_LiveProbe"), 0);
    auto* placed = GameObject::Create("Holder")->AddComponent<LiveProbe>();
    EXPECT_EQ(LiveProbe::Instance_noneCreate(), placed);
}

TEST(SingletonBases, MergeWeaponSecondStaysAliveAndQuitClearsTheReference) {
    MergeWeapon::ObjectPool* first = MergeWeapon::ObjectPool::Instance();
    // Unlike LiveSingleton, this base lets a second component live; it is simply not the one
    // returned while the first is registered.
    auto* second = GameObject::Create("Second")->AddComponent<MergeWeapon::ObjectPool>();
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(MergeWeapon::ObjectPool::Instance(), first);

    // While registered, an inactive instance is still returned; after the quit hook a search runs again
    // and finds the active one.
    first->gameObject().SetActive(false);
    EXPECT_EQ(MergeWeapon::ObjectPool::Instance(), first);
    first->OnApplicationQuit();
    EXPECT_EQ(MergeWeapon::ObjectPool::Instance(), second);
}

TEST(SingletonBases, VolatileNewestTakesOverAndAnyDestructionClears) {
    using frametest::VolatileProbe;
    VolatileProbe::awakens = VolatileProbe::destroyed = 0;
    EXPECT_EQ(VolatileProbe::Instance_noneCreate(), nullptr);
    auto* older = GameObject::Create("Older")->AddComponent<VolatileProbe>();
    // Each instance registers itself as it wakes and replaces the one before, so both run OnAwaken
    // and the newest is returned.
    auto* newer = GameObject::Create("Newer")->AddComponent<VolatileProbe>();
    EXPECT_EQ(VolatileProbe::awakens, 2);
    EXPECT_EQ(VolatileProbe::Instance_noneCreate(), newer);

    // The destroyed one is not the registered one, yet the registration is emptied all the same.
    // Newer stays alive but is no longer found, as this base does not search for it.
    engine::DestroyImmediate(&older->gameObject());
    EXPECT_EQ(VolatileProbe::Instance_noneCreate(), nullptr);
    EXPECT_EQ(VolatileProbe::destroyed, 1);
    EXPECT_TRUE(newer->IsAlive());

    // After the quit hook, destruction clears the registration but skips OnDestroyed.
    auto* last = GameObject::Create("Last")->AddComponent<VolatileProbe>();
    EXPECT_EQ(VolatileProbe::Instance_noneCreate(), last);
    newer->OnApplicationQuit();
    engine::DestroyImmediate(&newer->gameObject());
    EXPECT_EQ(VolatileProbe::Instance_noneCreate(), nullptr);
    EXPECT_EQ(VolatileProbe::destroyed, 1);
}

TEST(SingletonBases, PersistentSingletonIgnoresPlacedComponentsAndKeepsAcrossLoads) {
    RegisterEmptyScenes();
    // The placed component is not looked up: instance() makes its own object even though one of
    // the right type is in the scene.
    auto* placed = GameObject::Create("Placed")->AddComponent<frametest::PersistentProbe>();
    auto* made = frametest::PersistentProbe::instance();
    EXPECT_NE(made, placed);
    EXPECT_TRUE(made->gameObject().IsPersistent());
    for (int i = 0; i < 3; ++i) {
        // Loads B, A, B for i = 0, 1, 2, so each pass really changes the scene.
        SceneManager::LoadScene(i % 2 ? "SingletonA" : "SingletonB");
        EXPECT_EQ(frametest::PersistentProbe::instance(), made);
    }
}

TEST(SingletonBases, PersistentSingletonIsNotKeptOutsideAPlayingGame) {
    engine::Application::setIsPlaying(false);
    auto* made = frametest::PersistentProbe::instance();
    // Read into a local so that play mode, a setting shared with the other tests, is back on
    // before the result is judged.
    bool persistent = made->gameObject().IsPersistent();
    engine::Application::setIsPlaying(true);
    EXPECT_FALSE(persistent);
}

// ---------------------------------------------------------------- plain singletons

struct MorlenProbe {
    // Counts constructions and is not set back, so the total of 1 holds as long as no other test
    // makes this type.
    inline static std::atomic<int> made{0};
    MorlenProbe() { ++made; }
};

TEST(SingletonBases, MorlenSingletonMakesOneObject) {
    MorlenProbe* a = morlen::MorlenSingleton<MorlenProbe>::Instance();
    MorlenProbe* b = morlen::MorlenSingleton<MorlenProbe>::Instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(MorlenProbe::made.load(), 1);
}

class FailsOnce {
  public:
    inline static int attempts = 0;

  private:
    // The constructor is private, so the base needs this friendship to call it. The leading ::
    // picks the global template, as other namespaces here have a Singleton too.
    friend class ::Singleton<FailsOnce>;
    FailsOnce() {
        // Throws for attempt 1 and succeeds from attempt 2 on.
        if (++attempts == 1) throw std::runtime_error("not yet");
    }
};

TEST(SingletonBases, PlainSingletonFailedCreationStoresNothingAndRetries) {
    // An exception from the constructor must leave the singleton empty, so that the next call
    // constructs again. The third call finds the stored object, hence two attempts in all.
    EXPECT_THROW(::Singleton<FailsOnce>::Instance(), std::runtime_error);
    FailsOnce* made = ::Singleton<FailsOnce>::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(::Singleton<FailsOnce>::Instance(), made);
    EXPECT_EQ(FailsOnce::attempts, 2);
}

struct RacedProbe {
    inline static std::atomic<int> made{0};
    int value;
    RacedProbe() : value(42) {
        ++made;
        // Keeps the constructor busy for a few milliseconds, so that other threads arrive while
        // the first is still inside it.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

TEST(ThreadsSingleton, FirstUseFromManyThreadsMakesOneObject) {
    constexpr int kThreads = 8;
    // A start gate: the threads spin until it opens, so their first calls fall close together
    // instead of being spread out by thread creation.
    std::atomic<bool> go{false};
    std::vector<RacedProbe*> seen(kThreads, nullptr);
    std::vector<int> values(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop goes on changing i. Each thread writes
        // its own slot, so the vectors need no lock.
        threads.emplace_back([&, i] {
            while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
            seen[i] = ::Singleton<RacedProbe>::Instance();
            values[i] = seen[i]->value;
        });
    }
    go.store(true, std::memory_order_release);
    // The joins must come before the vectors are read and before the locals captured by reference
    // go out of scope.
    for (auto& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(values[i], 42);
    }
    EXPECT_EQ(RacedProbe::made.load(), 1);
}

}  // namespace

namespace {

// An ordinary type that knows nothing of being a singleton, while the one below derives from its
// base. Their uses count shows whether an object is in its first state.
struct PlainCounter {
    int uses = 0;
};
struct MorlenCounter : morlen::MorlenSingleton<MorlenCounter> {
    int uses = 0;
};

// The engine's reset leaves every kind of singleton fresh: the next use makes a new object in its first
// state, also for a component whose object was kept across scene loads.
TEST(SingletonBases, TheEngineResetLeavesEveryKindFresh) {
    struct Row {
        const char* base;
        // Makes (or finds) the singleton, marks it used and gives its address.
        std::function<const void*()> useOnce;
        // The singleton is in its first state.
        std::function<bool()> fresh;
    };
    const std::vector<Row> rows = {
        {"Singleton",
         [] {
             // Raises the count on the object, so one that outlived the reset could not pass for a
             // new one.
             ++Singleton<PlainCounter>::Instance()->uses;
             return Singleton<PlainCounter>::Instance();
         },
         [] { return Singleton<PlainCounter>::Existing() == nullptr; }},
        {"MorlenSingleton",
         [] {
             // Its fresh check goes through Instance and therefore makes an object; it has to look
             // at uses == 0, where the other rows look for null.
             ++MorlenCounter::Instance()->uses;
             return MorlenCounter::Instance();
         },
         [] { return MorlenCounter::Instance()->uses == 0; }},
        {"LiveSingleton", [] { return LiveProbe::Instance(); },
         [] { return LiveProbe::Instance_noneCreate() == nullptr; }},
        {"MergeWeapon.LiveSingleton", [] { return MergeWeapon::ObjectPool::Instance(); },
         [] { return engine::FindObjectOfType<MergeWeapon::ObjectPool>() == nullptr; }},
        {"tarnix.PersistentSingleton", [] { return frametest::PersistentProbe::instance(); },
         [] { return engine::FindObjectOfType<frametest::PersistentProbe>() == nullptr; }},
        {"tarnix.Singleton", [] { return frametest::SceneProbe::instance(); },
         [] { return engine::FindObjectOfType<frametest::SceneProbe>() == nullptr; }},
        {"VolatileLiveSingleton",
         [] {
             // This base does not create itself on request, so the row has to place a component
             // first.
             GameObject::Create("volatile")->AddComponent<frametest::VolatileProbe>();
             return frametest::VolatileProbe::Instance_noneCreate();
         },
         [] { return frametest::VolatileProbe::Instance_noneCreate() == nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.base);
        const void* before = row.useOnce();
        ASSERT_NE(before, nullptr);
        // Guards the check after the reset: a fresh() that was true from the start would prove
        // nothing.
        EXPECT_FALSE(row.fresh());
        engine::Application::Reset();
        EXPECT_TRUE(row.fresh());
        // And usable again: a new object.
        EXPECT_NE(row.useOnce(), nullptr);
        // Removes the object just made, so neither the next row nor a later test starts with it.
        engine::Application::Reset();
    }
}

}  // namespace
