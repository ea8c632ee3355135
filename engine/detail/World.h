// The engine's one world: every live object, the scenes, time, routines and the frame's systems.
// Internal to the engine layer.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine::detail {

struct RoutineEntry {
    Ref<Component> owner;
    Component* ownerRaw = nullptr;
    Routine routine;       // its promise holds the current wait
    int yieldFrame = 0;    // frame in which the current wait began
    double yieldTime = 0;  // game time then
    double yieldRealtime = 0;
    bool yieldedAtEndOfFrame = false;
    long long sequence = 0;           // start order
    std::size_t ownerSlot = kNoSlot;  // index in the owner's list of running routines
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    bool running = false;  // inside MoveNext
    bool finished = false;
    bool stopped = false;
};

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    // Root objects in order. Removal leaves a hole (null) that the next read through World::Roots closes,
    // so unregistering a root is not a search of the list.
    std::vector<GameObject*> roots;
    std::size_t rootHoles = 0;
};

// One component in a per-frame update list, with the order it sorts by read once. A component that
// leaves becomes a hole (null) until the list is compacted between passes.
struct Behaviour {
    Component* component;
    int order;
    long long sequence;
    bool runnable = false;  // started, enabled and on an active object: all the pass needs to read
};

struct SystemEntry {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};

struct DelayedDestroy {
    Ref<Object> target;
    Object* raw;
    float dueTime;
};

class World {
  public:
    static World& Get();

    // Objects.
    GameObject* NewObject(std::string name);
    void RegisterRoot(GameObject* g, int sceneHandle);
    void UnregisterRoot(GameObject* g);
    // The scene's roots without holes.
    std::vector<GameObject*>& Roots(SceneData& s);
    // After the roots were reordered in place.
    void ReindexRoots(SceneData& s);
    void MakePersistent(GameObject* root);
    std::vector<GameObject*> Live() const;
    void Attach(GameObject& g, std::unique_ptr<Component> c, GameObject::Cloner cloner);
    const GameObject::Cloner& ClonerOf(const GameObject& g, std::size_t index) const {
        return g.cloners_[index];
    }

    // Activation and lifecycle.
    void RefreshActive(GameObject& g);  // after SetActive or reparenting
    void SettleActive(GameObject& g, std::vector<GameObject*>& changed);
    // Objects made between these two get their Awake and OnEnable at the end, as a loaded tree does.
    void BeginBuild();
    void EndBuild();
    void Awaken(Component& c);
    void EnableHook(Component& c);
    void DisableHook(Component& c);
    void ComponentEnabledChanged(Component& c);
    void SafeCall(Component& c, const char* hook, const std::function<void()>& fn);

    // Destruction.
    void QueueDestroy(Object* o);
    void DestroyNow(Object* o);
    void DestroyObjectTree(GameObject& g);
    void DestroyComponent(Component& c);
    void FlushDestroys();
    void Collect();
    void DestroyEverything();

    // Routines.
    RoutineHandle Start(Component& owner, Routine r);
    void Stop(RoutineEntry& e);
    void DetachFromOwner(RoutineEntry& e);
    void StopAll(Component& owner);
    void ResumeRoutines(bool endOfFrame);
    void Advance(RoutineEntry& e);
    bool Ready(RoutineEntry& e, bool endOfFrame);

    // Scenes.
    SceneData* FindScene(int handle);
    SceneData* FindSceneByName(const std::string& name);
    int NewScene(const std::string& name, int buildIndex);
    void LoadSceneNow(const std::string& name, LoadSceneMode mode);
    void UnloadSceneNow(int handle);

    // The frame.
    void Step(float dt);
    void RunSystems(FramePhase phase);
    void RunUpdates(int which);  // 0 update, 1 late, 2 fixed
    template <int Which>
    void RunUpdateList();
    // Joins the components added since the last pass and drops the ones that left, keeping the order.
    void SettleBehaviours();
    // Takes a dying component, or one that stopped overriding a hook, out of the lists.
    void DropBehaviour(Component& c, unsigned flags);
    // After the component's started, enabled or active state changed.
    void SyncRunnable(Component& c);
    static bool Runnable(const Component& c);
    void RunStarts();
    void Reset();

    // State.
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<Object*> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    bool objectsDirty = false;
    std::vector<Behaviour>
        behaviours[3];  // update, late update, fixed update; by execution order, then creation
    std::size_t behaviourHoles[3] = {0, 0, 0};
    std::vector<Behaviour> behavioursToAdd;
    // Destroyed objects waiting to leave `objects`, which keeps holes (null) until it is compacted.
    std::vector<GameObject*> deadObjects;
    // Lists of a destroyed tree: each object with the parent it had when the destroy began.
    std::vector<std::vector<std::pair<GameObject*, Transform*>>> treeScratch;
    std::size_t objectHoles = 0;
    std::vector<Component*> pendingStart;
    // The start pass's working lists, kept so that a frame with components waiting to start allocates
    // nothing.
    std::vector<Component*> startBatch, startKeep;
    // Working lists of the activation pass, one pair a nesting level (a hook may switch objects on or off
    // again); a deque keeps the outer levels' lists in place while a deeper one is added.
    struct ActiveScratch {
        std::vector<GameObject*> changed;
        std::vector<Component*> comps;
    };
    std::deque<ActiveScratch> activeScratch;
    std::size_t activeDepth = 0;
    // Changes whenever an object or component appears, goes, is switched on or off, moves in the hierarchy
    // or changes its tag: what a search of the scene found stays right while this stays the same.
    unsigned long long sceneVersion = 0;
    // Changes only when an object or component appears or goes: the type scans, which list components
    // active or not in order of creation, stay right while this stays the same.
    unsigned long long componentsVersion = 0;
    long long nextSequence = 0;
    std::vector<std::vector<GameObject*>> buildStack;

    std::vector<std::shared_ptr<RoutineEntry>> routines;
    long long nextRoutineSequence = 0;

    std::map<std::string, SceneManager::Builder> sceneBuilders;
    std::vector<std::string> sceneOrder;             // build indices by registration order
    std::vector<std::unique_ptr<SceneData>> scenes;  // loaded scenes, in load order
    int activeScene = 0;
    int persistentScene = 0;
    int buildingScene = 0;  // scene whose builder is running
    int nextSceneHandle = 0;
    int asyncLoadFrames = 3;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloaded;
    Event<Scene, Scene> activeSceneChanged;
    Event<std::string, LoadSceneMode> sceneLoading;
    std::map<int, std::string> sceneNames;  // names stay readable after a scene is unloaded

    std::vector<SystemEntry> systems;
    std::vector<SystemEntry> systemsToAdd;
    int systemsRunning = 0;
    bool systemsChanged = false;  // one was removed while systems ran
    void SettleSystems();
    int nextSystemId = 0;
    std::vector<std::function<void()>> quitHooks;
    std::vector<std::function<void(bool)>> pauseHooks;
    std::vector<std::function<void()>> resetHooks;
    bool quitting = false;

    // Time.
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, fixedAccumulator = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
    bool inFrame = false;
    bool inEndOfFrame = false;

  private:
    World();
};

}  // namespace engine::detail
