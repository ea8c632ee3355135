/*
 * Holds the scenes, objects, components and routines of one shared World and drives them frame by
 * frame. Step fixes the order: systems and Start hooks, fixed steps, updates, routines, late
 * updates, and destruction near the end. Attach queues a component for Start and for the sorted
 * update lists; SettleBehaviours merges it in, and SyncRunnable keeps its runnable flag current
 * afterwards. Destruction has two stages: hooks run and things are marked dead first, and Collect
 * frees the memory later, so raw pointers held by running loops stay valid. The object, root and
 * behaviour lists keep null holes and are compacted in bulk.
 */
#include "detail/World.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/SaveCommit.h"

namespace engine::detail {

World& World::Get() {
    static World w;
    return w;
}

// Both scenes must exist before the first object is made, because RegisterRoot falls back to the
// active scene and uses it without a further check.
World::World() {
    persistentScene = NewScene("DontDestroyOnLoad", -1);
    FindScene(persistentScene)->loaded = true;
    activeScene = NewScene("", -1);
    FindScene(activeScene)->loaded = true;
}

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name) {
    auto g = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = g.get();
    ++sceneVersion;
    ++componentsVersion;
    raw->objectSlot_ = objects.size();
    objects.push_back(std::move(g));
    // While a build is open, the object joins the innermost one, and building_ holds back Awake,
    // OnEnable and Start until EndBuild clears it.
    if (!buildStack.empty()) {
        raw->building_ = true;
        buildStack.back().push_back(raw);
    }
    // A buildingScene of 0 means that no scene is being built, so the object goes to the active
    // scene.
    RegisterRoot(raw, buildingScene ? buildingScene : activeScene);
    return raw;
}

void World::RegisterRoot(GameObject* g, int sceneHandle) {
    SceneData* s = FindScene(sceneHandle);
    if (!s) s = FindScene(activeScene);
    g->sceneHandle_ = s->handle;
    // The slot is remembered so that UnregisterRoot can find the entry without a search.
    g->rootSlot_ = s->roots.size();
    s->roots.push_back(g);
}

// Nulls the slot instead of erasing it, so the slots of the other roots stay right. The checks
// make this a no-op for an object that is not in its scene's root list.
void World::UnregisterRoot(GameObject* g) {
    SceneData* s = FindScene(g->sceneHandle_);
    if (!s || g->rootSlot_ >= s->roots.size() || s->roots[g->rootSlot_] != g) return;
    s->roots[g->rootSlot_] = nullptr;
    ++s->rootHoles;
}

// Squeezes out the holes first, so the caller gets a list without nulls. The compaction shifts
// entries, which is why the remembered slots are rewritten with it.
std::vector<GameObject*>& World::Roots(SceneData& s) {
    if (s.rootHoles) {
        s.roots.erase(std::remove(s.roots.begin(), s.roots.end(), nullptr), s.roots.end());
        s.rootHoles = 0;
        ReindexRoots(s);
    }
    return s.roots;
}

void World::ReindexRoots(SceneData& s) {
    for (std::size_t i = 0; i < s.roots.size(); ++i)
        if (s.roots[i]) s.roots[i]->rootSlot_ = i;
}

void World::MakePersistent(GameObject* root) {
    if (root->sceneHandle_ == persistentScene) return;
    UnregisterRoot(root);
    RegisterRoot(root, persistentScene);
}

// Skips both the empty slots that Collect leaves and objects that are marked dead but not yet
// collected.
std::vector<GameObject*> World::Live() const {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    for (auto& g : objects)
        if (g && g->IsAlive()) out.push_back(g.get());
    return out;
}

void World::Attach(GameObject& g, std::unique_ptr<Component> c, GameObject::Cloner cloner) {
    Component* raw = c.get();
    ++sceneVersion;
    ++componentsVersion;
    raw->gameObject_ = &g;
    raw->sequence_ = nextSequence++;
    raw->objectActive_ = g.activeInHierarchy_;
    // order_ and sequence_ together are the sort key of the update lists. They must not change
    // afterwards, since DropBehaviour and SyncRunnable find a component by binary search on them.
    raw->order_ = raw->ExecutionOrder();
    // components_ and cloners_ are parallel: the same index belongs to the same component, so both
    // must grow and shrink together, as in DestroyComponent.
    g.components_.push_back(std::move(c));
    g.cloners_.push_back(std::move(cloner));
    if (raw->hooks_ != 0 && raw != g.transform_)
        behavioursToAdd.push_back({raw, raw->order_, raw->sequence_, false});
    pendingStart.push_back(raw);
    // Objects under construction get their hooks from EndBuild, and inactive ones from
    // RefreshActive once they become active.
    if (g.building_ || !g.activeInHierarchy_) return;
    Awaken(*raw);
    if (raw->IsAlive()) EnableHook(*raw);
}

// Logs what a hook throws and goes on, so one failing component does not keep the others from
// theirs. Callers set their state flags before the call, so a hook that failed counts as run and
// is not tried again.
void World::SafeCall(Component& c, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError(std::string(hook) + " of " + c.GetTypeName() + " failed");
    }
}

void World::Awaken(Component& c) {
    if (c.awoken_ || !c.IsAlive()) return;
    // Set before the hook: an Awake that activates its own object comes back here and must not run
    // a second time.
    c.awoken_ = true;
    SafeCall(c, "Awake", [&] { c.Awake(); });
}

// Pairs with DisableHook through enabledNotified_, so OnEnable and OnDisable alternate. Callers
// may call it freely, as it does nothing until the component is awake, enabled, and on an active
// object that is no longer being built.
void World::EnableHook(Component& c) {
    if (c.enabledNotified_ || !c.IsAlive() || !c.enabled_ || !c.awoken_) return;
    if (!c.gameObject_->activeInHierarchy_ || c.gameObject_->building_) return;
    c.enabledNotified_ = true;
    SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
}

// Looks only at whether OnEnable was sent, not at the current flags, so a component that never got
// OnEnable gets no OnDisable either.
void World::DisableHook(Component& c) {
    if (!c.enabledNotified_) return;
    c.enabledNotified_ = false;
    SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
}

// Expects enabled_ to hold the new value already. Only sceneVersion rises, because no component
// was added or removed.
void World::ComponentEnabledChanged(Component& c) {
    ++sceneVersion;
    // Synced before the hook runs: if the hook toggles the component again, the nested call must
    // be the last to write the runnable flag.
    SyncRunnable(c);
    if (c.enabled_)
        EnableHook(c);
    else
        DisableHook(c);
}

void World::SettleActive(GameObject& g, std::vector<GameObject*>& changed) {
    Transform* p = g.transform_->parent_;
    bool now = g.activeSelf_ && (p ? p->gameObject_->activeInHierarchy_ : true);
    // An unchanged object ends the descent, as its children depend only on this flag and their
    // own. Switching off an object under an already inactive parent gives false for both values,
    // and the subtree is left alone.
    if (now == g.activeInHierarchy_) return;
    g.activeInHierarchy_ = now;
    for (auto& c : g.components_) {
        c->objectActive_ = now;
        SyncRunnable(*c);
    }
    // Added before the children are visited, which gives RefreshActive its parents-first order.
    changed.push_back(&g);
    for (Transform* child : g.transform_->children_) SettleActive(*child->gameObject_, changed);
}

void World::RefreshActive(GameObject& root) {
    // First settle the flags of the whole subtree, then run the hooks, parents first.
    ++sceneVersion;
    // A hook may change the active state of another object and re-enter this method, so each
    // nesting depth has its own lists. The reference taken below must survive growth by a nested
    // call, so activeScratch needs a container that does not move its elements.
    if (activeDepth == activeScratch.size()) activeScratch.emplace_back();
    ActiveScratch& scratch = activeScratch[activeDepth];
    // Gives the depth back on every way out, and clears the lists without losing their capacity
    // for the next use.
    struct Level {
        World& w;
        ActiveScratch& s;
        ~Level() {
            s.changed.clear();
            s.comps.clear();
            --w.activeDepth;
        }
    } level{*this, scratch};
    ++activeDepth;
    std::vector<GameObject*>& changed = scratch.changed;
    SettleActive(root, changed);
    for (GameObject* g : changed) {
        if (!g->IsAlive() || g->building_) continue;
        std::vector<Component*>& comps = scratch.comps;
        comps.clear();
        // A copy, because hooks may add or destroy components of this object. Destroyed ones stay
        // allocated in deadComponents until Collect, so the pointers can still be asked whether
        // they are alive.
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!c->IsAlive()) continue;
            // Read again for each component, since a hook of an earlier one may have switched the
            // object back.
            if (g->activeInHierarchy_) {
                Awaken(*c);
                EnableHook(*c);
            } else {
                DisableHook(*c);
                // Deactivating an object stops its routines, whereas disabling just the component,
                // in ComponentEnabledChanged, lets them run on.
                StopAll(*c);
            }
        }
    }
}

// Builds nest, and each call needs a matching EndBuild, which takes the innermost list.
void World::BeginBuild() {
    buildStack.emplace_back();
}

void World::EndBuild() {
    // Taken off the stack before any hook runs, so objects made by those hooks belong to an outer
    // build or, without one, come alive at once.
    std::vector<GameObject*> built = std::move(buildStack.back());
    buildStack.pop_back();
    // Cleared for the whole batch before the first hook, so a component that a hook adds to a
    // later, active object of the batch is awakened right away.
    for (GameObject* g : built) g->building_ = false;
    for (GameObject* g : built) {
        if (!g->IsAlive() || !g->activeInHierarchy_) continue;
        std::vector<Component*> comps;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            Awaken(*c);
            // Awake may have deactivated the object, so this is checked again for each component.
            if (g->activeInHierarchy_) EnableHook(*c);
        }
    }
}

// ---------------------------------------------------------------- destruction

void World::QueueDestroy(Object* o) {
    // Objects and components stay alive after this call; their hooks run when FlushDestroys works
    // through the queue. destroyQueued_ keeps repeated requests from adding a second entry.
    if (!o || !o->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        if (g->destroyQueued_) return;
        g->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError(
                "Destroying the transform component is not permitted. Destroy the GameObject instead.");
            return;
        }
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    } else {
        // Assets and other objects die at once; nothing runs for them.
        o->MarkDestroyed();
        return;
    }
    destroyQueue.push_back(o);
}

// Ignores destroyQueued_, so something already queued can still be destroyed at once. Its entry in
// the queue is then skipped by the IsAlive test.
void World::DestroyNow(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        DestroyObjectTree(*g);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError(
                "Destroying the transform component is not permitted. Destroy the GameObject instead.");
            return;
        }
        DestroyComponent(*c);
    } else {
        o->MarkDestroyed();
    }
}

// Works in passes over the whole tree: OnDisable everywhere, then OnDestroy everywhere, and only
// then does this call mark anything dead. Hooks can therefore still reach other parts of the tree.
// The memory is freed later, by Collect.
void World::DestroyObjectTree(GameObject& root) {
    if (!root.IsAlive()) return;
    ++sceneVersion;
    ++componentsVersion;
    // A list from the pool: hooks below may destroy other trees meanwhile.
    std::vector<std::pair<GameObject*, Transform*>> entries;
    if (!treeScratch.empty()) {
        entries = std::move(treeScratch.back());
        treeScratch.pop_back();
        entries.clear();
    }
    auto collect = [&entries](auto& self, GameObject& g) -> void {
        // The parent is recorded before any hook runs; the last pass compares it to find pieces
        // that were moved meanwhile.
        entries.emplace_back(&g, g.transform_->parent_);
        for (Transform* child : g.transform_->children_) self(self, *child->gameObject_);
    };
    collect(collect, root);
    // Detach first, so that hooks see the tree already gone from its parent.
    if (Transform* p = root.transform_->parent_) {
        auto& kids = p->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), root.transform_), kids.end());
        root.transform_->parent_ = nullptr;
        root.transform_->Moved();
    } else {
        UnregisterRoot(&root);
    }
    for (auto [g, parent] : entries) {
        for (auto& c : g->components_) {
            DisableHook(*c);
            StopAll(*c);
        }
    }
    for (auto [g, parent] : entries) {
        // Goes by index and reads the size each time, because OnDestroy may add components and so
        // reallocate the list.
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // A component that never had Awake gets no OnDestroy.
            if (c->awoken_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (auto [g, before] : entries) {
        // A hook may have moved a piece of the tree out of it (to the scene's root or under a live object):
        // take it out again, so that nothing alive keeps a dead object.
        Transform* t = g->transform_;
        if (g != &root && t->parent_ != before) {
            if (Transform* p = t->parent_) {
                auto& kids = p->children_;
                kids.erase(std::remove(kids.begin(), kids.end(), t), kids.end());
                t->parent_ = nullptr;
            } else {
                UnregisterRoot(g);
            }
        }
        for (auto& c : g->components_) {
            c->MarkDestroyed();
            StopAll(*c);  // any started by the hooks above
            // The update lists hold raw pointers, so the entry has to be emptied before Collect
            // frees the component.
            if (c->hooks_) DropBehaviour(*c, c->hooks_);
        }
        g->MarkDestroyed();
        deadObjects.push_back(g);
    }
    objectsDirty = true;
    treeScratch.push_back(std::move(entries));
}

void World::DestroyComponent(Component& c) {
    if (!c.IsAlive()) return;
    ++sceneVersion;
    ++componentsVersion;
    DisableHook(c);
    StopAll(c);
    if (c.awoken_) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDestroyed();
    StopAll(c);  // any started by the hooks above
    if (c.hooks_) DropBehaviour(c, c.hooks_);
    GameObject& g = *c.gameObject_;
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
        if (g.components_[i].get() == &c) {
            // Moved rather than freed: the component may be destroying itself from its own hook,
            // or a running update loop may still point to it. Collect frees it.
            deadComponents.push_back(std::move(g.components_[i]));
            g.components_.erase(g.components_.begin() + static_cast<long>(i));
            g.cloners_.erase(g.cloners_.begin() + static_cast<long>(i));
            break;
        }
    }
}

void World::FlushDestroys() {
    // Hooks may queue more; keep going until the queue stays empty.
    while (!destroyQueue.empty()) {
        // Swapped out because hooks push to destroyQueue while this batch is being walked.
        std::vector<Object*> batch;
        batch.swap(destroyQueue);
        for (Object* o : batch) DestroyNow(o);
    }
}

// Frees what was marked dead, so it must not run while a hook or loop still holds raw pointers to
// it. Step calls it after FlushDestroys, when the destroy queue is empty. Raw pointers in the
// waiting lists are dropped before the memory goes.
void World::Collect() {
    if (objectsDirty) {
        for (GameObject* g : deadObjects) {
            std::size_t slot = g->objectSlot_;
            // An object can be listed twice if a hook destroyed part of a tree that was already
            // being destroyed. The first entry leaves the slot null, so the second no longer
            // matches and is skipped.
            if (slot >= objects.size() || objects[slot].get() != g) continue;
            graveyard.push_back(std::move(objects[slot]));
            ++objectHoles;
        }
        deadObjects.clear();
        // Compacting is a pass over every object: only once the holes are a good part of the list.
        if (objectHoles * 4 > objects.size()) {
            // With 100 slots, 25 holes are left alone and the 26th sets this off. After the erase
            // no slot is null, so the loop below can use each one unchecked.
            objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
            for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->objectSlot_ = i;
            objectHoles = 0;
        }
        for (auto& s : scenes)
            if (s->rootHoles * 4 > s->roots.size()) Roots(*s);
        objectsDirty = false;
    }
    pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(),
                                      [](Component* c) { return !c->IsAlive() || c->started_; }),
                       pendingStart.end());
    // Components added and destroyed before any update pass must leave the waiting list before they go.
    if (!behavioursToAdd.empty() && (!graveyard.empty() || !deadComponents.empty()))
        behavioursToAdd.erase(std::remove_if(behavioursToAdd.begin(), behavioursToAdd.end(),
                                             [](const Behaviour& b) { return !b.component->IsAlive(); }),
                              behavioursToAdd.end());
    // What the type scans kept may be among them.
    if (!graveyard.empty() || !deadComponents.empty()) {
        ++sceneVersion;
        ++componentsVersion;
    }
    graveyard.clear();
    deadComponents.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle World::Start(Component& owner, Routine r) {
    if (!owner.IsAlive() || !owner.gameObject_->activeInHierarchy_) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                        owner.gameObject_->name() + "' is inactive!");
        return {};
    }
    if (!r.Valid()) return {};
    auto e = std::make_shared<RoutineEntry>();
    e->owner = Ref<Component>(&owner);
    e->ownerRaw = &owner;
    e->routine = std::move(r);
    e->sequence = nextRoutineSequence++;
    e->ownerSlot = owner.routines_.size();
    owner.routines_.push_back(e.get());
    // Listed with its owner and the world before the first Advance, so the body can already be
    // stopped from within its own first step.
    routines.push_back(e);
    // Runs the body up to its first wait within this call. A body that never waits has already
    // finished when the handle is returned.
    Advance(*e);
    return RoutineHandle(e);
}

// Constant-time removal: the last entry takes the freed slot. Removing A from [A, B, C] leaves [C,
// B] with C at slot 0. If e is itself the last entry it is first given its own slot again, so
// kNoSlot has to be written at the end.
void World::DetachFromOwner(RoutineEntry& e) {
    // A dead owner may already be freed; its list went with it.
    if (e.ownerSlot == RoutineEntry::kNoSlot || !e.owner) return;
    auto& list = e.ownerRaw->routines_;
    RoutineEntry* last = list.back();
    list[e.ownerSlot] = last;
    last->ownerSlot = e.ownerSlot;
    list.pop_back();
    e.ownerSlot = RoutineEntry::kNoSlot;
}

void World::Stop(RoutineEntry& e) {
    if (e.finished || e.stopped) return;
    e.stopped = true;
    DetachFromOwner(e);
    // A running body must not lose the frame it executes in, so it is only marked here; Advance or
    // Poll drops the routine once control is back.
    if (!e.running) e.routine = Routine();
}

void World::StopAll(Component& owner) {
    if (owner.routines_.empty()) return;
    // Take the owner's list: destroying a routine's frame may run code that starts others, which go on.
    std::vector<RoutineEntry*> mine;
    mine.swap(owner.routines_);
    for (RoutineEntry* e : mine) e->ownerSlot = RoutineEntry::kNoSlot;
    // Removal in DetachFromOwner shuffles the list, so sorting brings back the order in which the
    // routines were started.
    std::sort(mine.begin(), mine.end(),
              [](const RoutineEntry* a, const RoutineEntry* b) { return a->sequence < b->sequence; });
    // The entries stay alive: the world's list holds them until the end of the next resume pass.
    for (RoutineEntry* e : mine) Stop(*e);
}

// Runs the body to its next wait and stamps the moment. A body that throws leaves more false and
// so counts as finished.
void World::Advance(RoutineEntry& e) {
    bool more = false;
    e.running = true;
    try {
        more = e.routine.MoveNext();
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    } catch (...) {
        Debug::LogError("A routine failed with an unknown error");
    }
    e.running = false;
    if (e.stopped) {
        e.routine = Routine();
        return;
    }
    if (!more) {
        e.finished = true;
        DetachFromOwner(e);
        e.routine = Routine();
        return;
    }
    // The wait stays where the body put it, so a body yielding the same kind of value each time reuses it.
    e.yieldFrame = frameCount;
    // Ready measures waits from these stamps: time follows timeScale, realtime does not.
    e.yieldTime = time;
    e.yieldRealtime = realtime;
    e.yieldedAtEndOfFrame = inEndOfFrame;
    if (auto* nested = std::get_if<NestedRoutine>(&e.routine.Current())) {
        // The child is moved out before Start, because it runs at once and may stop this routine,
        // which destroys the frame holding the nested value. Hence also the Valid test before the
        // handle is stored. From then on this routine waits for the child through that handle, and
        // even a child that finished at once holds it until a later frame.
        Routine child = std::move(*nested->routine);
        RoutineHandle handle = Start(*e.ownerRaw, std::move(child));
        if (e.routine.Valid()) e.routine.Current() = std::move(handle);
    }
}

namespace {
// A predicate may stop the very routine that waits on it: the routine's frame, which holds the predicate,
// goes only after the call.
bool Poll(RoutineEntry& e, const std::function<bool()>& predicate) {
    // The cleanup sits in a destructor so that it also happens when the predicate throws. With
    // running set, Stop only marks the entry and leaves the frame in place.
    struct Done {
        RoutineEntry& e;
        ~Done() {
            e.running = false;
            if (e.stopped) e.routine = Routine();
        }
    } done{e};
    e.running = true;
    return predicate();
}
}  // namespace

// Chooses the test by the type of the current wait. End-of-frame waits are met only in the
// end-of-frame pass; the others only in the normal pass, and not in the frame in which they began.
bool World::Ready(RoutineEntry& e, bool endOfFrame) {
    bool nextFrame = frameCount > e.yieldFrame;
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, WaitForEndOfFrame>) {
                // A wait begun in the normal pass of frame 10 ends at the close of frame 10. One
                // begun in the end-of-frame pass of frame 10 has to wait for the close of frame
                // 11.
                return endOfFrame && (nextFrame || !e.yieldedAtEndOfFrame);
            } else {
                if (endOfFrame || !nextFrame) return false;
                if constexpr (std::is_same_v<W, WaitFrames>) {
                    // A count of 3 begun in frame 10 resumes in frame 13; zero and negative counts
                    // are treated as 1.
                    return frameCount >= e.yieldFrame + std::max(1, w.count);
                } else if constexpr (std::is_same_v<W, WaitForSeconds>) {
                    // The small tolerance keeps rounding in the summed frame times from costing an
                    // extra frame.
                    return time >= e.yieldTime + w.seconds - 1e-6;
                } else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) {
                    return realtime >= e.yieldRealtime + w.seconds - 1e-6;
                } else if constexpr (std::is_same_v<W, WaitUntil>) {
                    // An empty predicate counts as met, here and for WaitWhile, so the routine
                    // cannot hang on it.
                    return !w.predicate || Poll(e, w.predicate);
                } else if constexpr (std::is_same_v<W, WaitWhile>) {
                    return !w.predicate || !Poll(e, w.predicate);
                } else if constexpr (std::is_same_v<W, RoutineHandle>) {
                    return !w.IsRunning();
                } else if constexpr (std::is_same_v<W, std::shared_ptr<AsyncOperation>>) {
                    return !w || w->isDone();
                } else {
                    return true;  // nothing, numbers and unknown values wait one frame
                }
            }
        },
        e.routine.Current());
}

void World::ResumeRoutines(bool endOfFrame) {
    inEndOfFrame = endOfFrame;
    // Routines started during the pass are appended and wait for a later one, having already run
    // to their first wait. The list may reallocate as it grows, hence the access by index.
    std::size_t n = routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Entries are only removed after this loop, so the raw pointer stays valid.
        RoutineEntry* e = routines[i].get();
        // A routine whose owner died has been stopped with it.
        if (e->finished || e->stopped) continue;
        bool ready = false;
        try {
            ready = Ready(*e, endOfFrame);
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
            // A routine whose wait test throws is ended, otherwise it would throw again in each
            // pass.
            Stop(*e);
            continue;
        }
        if (ready && !e->stopped) Advance(*e);  // a predicate may have stopped it
    }
    routines.erase(
        std::remove_if(routines.begin(), routines.end(),
                       [](const std::shared_ptr<RoutineEntry>& e) { return e->finished || e->stopped; }),
        routines.end());
    inEndOfFrame = false;
}

// ---------------------------------------------------------------- scenes

SceneData* World::FindScene(int handle) {
    for (auto& s : scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// The persistent scene is never found by name. If several scenes share a name, the one loaded
// first is returned.
SceneData* World::FindSceneByName(const std::string& name) {
    for (auto& s : scenes)
        if (s->handle != persistentScene && s->name == name) return s.get();
    return nullptr;
}

int World::NewScene(const std::string& name, int buildIndex) {
    auto s = std::make_unique<SceneData>();
    s->handle = ++nextSceneHandle;
    s->name = name;
    s->buildIndex = buildIndex;
    // UnloadSceneNow does not remove this entry, so the name is still on record when sceneUnloaded
    // is raised.
    sceneNames[s->handle] = name;
    scenes.push_back(std::move(s));
    return nextSceneHandle;
}

void World::UnloadSceneNow(int handle) {
    SceneData* s = FindScene(handle);
    if (!s || handle == persistentScene) return;
    // A copy, because destroying a root punches a hole into the scene's own list. Roots that a
    // hook destroyed meanwhile are still allocated and are skipped as dead.
    std::vector<GameObject*> roots = Roots(*s);
    for (GameObject* g : roots) DestroyObjectTree(*g);
    // Destroy hooks may have made objects in this scene; they go too.
    while (!Roots(*(s = FindScene(handle))).empty()) {
        roots = s->roots;
        for (GameObject* g : roots) DestroyObjectTree(*g);
    }
    s->loaded = false;
    scenes.erase(std::remove_if(scenes.begin(), scenes.end(),
                                [&](const std::unique_ptr<SceneData>& d) { return d->handle == handle; }),
                 scenes.end());
    sceneUnloaded.Invoke(Scene(handle));
}

// An unknown name returns before anything is unloaded, so the current scenes stay as they are.
// Otherwise sceneLoading fires before the old scenes go, and sceneLoaded after the new objects had
// Awake and OnEnable.
void World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    auto it = sceneBuilders.find(name);
    if (it == sceneBuilders.end()) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been added to the build settings or the "
                        "AssetBundle has not been loaded.");
        return;
    }
    sceneLoading.Invoke(name, mode);
    int oldActive = activeScene;
    if (mode == LoadSceneMode::Single) {
        // Handles are gathered first, since UnloadSceneNow erases from the list being walked.
        std::vector<int> old;
        for (auto& s : scenes)
            if (s->handle != persistentScene) old.push_back(s->handle);
        for (int h : old) UnloadSceneNow(h);
    }
    int index = static_cast<int>(std::find(sceneOrder.begin(), sceneOrder.end(), name) - sceneOrder.begin());
    int handle = NewScene(name, index);
    if (mode == LoadSceneMode::Single) activeScene = handle;
    // A builder may itself load a scene, so the outer value is put back afterwards.
    int outerBuilding = buildingScene;
    buildingScene = handle;
    // Keeps hooks back until the whole scene is built, so an Awake can find objects made later in
    // the builder. If the builder throws, what it made up to then still comes alive in EndBuild.
    BeginBuild();
    SceneManager::Builder builder = it->second;  // a builder may register scenes
    try {
        builder(Scene(handle));
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    buildingScene = outerBuilding;
    FindScene(handle)->loaded = true;
    EndBuild();
    if (mode == LoadSceneMode::Single) activeSceneChanged.Invoke(Scene(oldActive), Scene(handle));
    sceneLoaded.Invoke(Scene(handle), mode);
}

// ---------------------------------------------------------------- frame

void World::RunSystems(FramePhase phase) {
    // Systems added while the phase runs wait for the next run; removed ones are skipped at once.
    ++systemsRunning;
    // systemsRunning counts nested runs. Only the outermost one settles the list, because erasing
    // or sorting would shift entries under a loop that is still going.
    const std::size_t n = systems.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (systems[i].phase != phase || !systems[i].fn) continue;
        try {
            systems[i].fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    // Settling sorts: only when the list changed.
    if (--systemsRunning == 0 && (systemsChanged || !systemsToAdd.empty())) SettleSystems();
}

void World::SettleSystems() {
    systemsChanged = false;
    systems.erase(std::remove_if(systems.begin(), systems.end(), [](const SystemEntry& e) { return !e.fn; }),
                  systems.end());
    for (auto& e : systemsToAdd) systems.push_back(std::move(e));
    systemsToAdd.clear();
    // Stable, so systems with equal order keep the order in which they were added.
    std::stable_sort(systems.begin(), systems.end(),
                     [](const SystemEntry& a, const SystemEntry& b) { return a.order < b.order; });
}

namespace {
// The position is also the index into behaviours and the number passed to RunUpdates; the
// static_assert in SettleBehaviours ties the bits to the Component constants.
constexpr unsigned kListFlags[3] = {1u, 2u, 4u};  // Component::kUpdate, kLateUpdate, kFixedUpdate
// Order decides first, creation second: order 0 with sequence 9 comes before order 5 with sequence
// 2.
bool Before(const Behaviour& a, const Behaviour& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}
}  // namespace

// Empties the entry in place, because an update loop may be walking the list. A component still
// waiting in behavioursToAdd is not found here; SettleBehaviours or Collect removes it there.
void World::DropBehaviour(Component& c, unsigned flags) {
    for (int i = 0; i < 3; ++i) {
        if (!(flags & kListFlags[i])) continue;
        auto& list = behaviours[i];
        Behaviour key{&c, c.order_, c.sequence_};
        auto it = std::lower_bound(list.begin(), list.end(), key, Before);
        if (it != list.end() && it->component == &c) {
            it->component = nullptr;
            it->runnable = false;
            ++behaviourHoles[i];
        }
    }
}

bool World::Runnable(const Component& c) {
    return c.started_ && c.enabled_ && c.objectActive_ && c.IsAlive();
}

// A component not yet merged is not found in the lists and needs nothing here, as SettleBehaviours
// computes its flag on merging.
void World::SyncRunnable(Component& c) {
    if (!c.hooks_) return;
    bool on = Runnable(c);
    for (int i = 0; i < 3; ++i) {
        if (!(c.hooks_ & kListFlags[i])) continue;
        auto& list = behaviours[i];
        Behaviour key{&c, c.order_, c.sequence_};
        auto it = std::lower_bound(list.begin(), list.end(), key, Before);
        if (it != list.end() && it->component == &c) it->runnable = on;
    }
}

void World::SettleBehaviours() {
    static_assert(kListFlags[0] == Component::kUpdate && kListFlags[1] == Component::kLateUpdate &&
                  kListFlags[2] == Component::kFixedUpdate);
    for (int i = 0; i < 3; ++i) {
        auto& list = behaviours[i];
        // Holes cost a skipped entry each; a pass over the list only once they are many. They keep their sort
        // keys, so lookups and merges work across them.
        if (behaviourHoles[i] * 4 > list.size()) {
            list.erase(
                std::remove_if(list.begin(), list.end(), [](const Behaviour& b) { return !b.component; }),
                list.end());
            behaviourHoles[i] = 0;
        }
    }
    // Must come before the merge: DropBehaviour has already run for these, so nothing would take
    // them out of the lists again.
    behavioursToAdd.erase(std::remove_if(behavioursToAdd.begin(), behavioursToAdd.end(),
                                         [](const Behaviour& b) { return !b.component->IsAlive(); }),
                          behavioursToAdd.end());
    if (behavioursToAdd.empty()) return;
    // New components nearly always sort last (same order, later creation): then this is an append.
    if (!std::is_sorted(behavioursToAdd.begin(), behavioursToAdd.end(), Before))
        std::stable_sort(behavioursToAdd.begin(), behavioursToAdd.end(), Before);
    for (int i = 0; i < 3; ++i) {
        unsigned flag = kListFlags[i];
        auto& list = behaviours[i];
        const std::size_t old = list.size();
        for (Behaviour b : behavioursToAdd)
            if (b.component->hooks_ & flag) {
                // Attach stored false, and the component may have started since, so the flag is
                // worked out now.
                b.runnable = Runnable(*b.component);
                list.push_back(b);
            }
        // Both parts are sorted already, so a merge is needed only if the first new entry belongs
        // before the last old one, for example order -5 after a list ending in order 0.
        if (old > 0 && list.size() > old && Before(list[old], list[old - 1]))
            std::inplace_merge(list.begin(), list.begin() + static_cast<long>(old), list.end(), Before);
    }
    behavioursToAdd.clear();
}

template <int Which>
void World::RunUpdateList() {
    // Components made during the loop join at the next pass; destroyed ones stay allocated until the end of
    // the frame, so the pointers stay valid here. The flags read are the component's own, not its object's.
    const std::vector<Behaviour>& list = behaviours[Which];
    const std::size_t n = list.size();
    constexpr std::size_t ahead = 8;  // fetch components a few calls early: they lie wherever they were made
    for (std::size_t i = 0; i < n; ++i) {
        if (i + ahead < n) __builtin_prefetch(list[i + ahead].component);
        // Checked right before the call, so a component that an earlier one destroyed, disabled or
        // deactivated is skipped in this same pass.
        if (!list[i].runnable) continue;
        Component* c = list[i].component;
        try {
            if constexpr (Which == 0)
                c->Update();
            else if constexpr (Which == 1)
                c->LateUpdate();
            else
                c->FixedUpdate();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void World::RunUpdates(int which) {
    // Settling moves entries, so it is done before the loop starts and not from within it.
    if (!behavioursToAdd.empty() || behaviourHoles[which] * 4 > behaviours[which].size()) SettleBehaviours();
    // Each list holds the components that override that hook, by execution order, then creation.
    if (which == 0)
        RunUpdateList<0>();
    else if (which == 1)
        RunUpdateList<1>();
    else
        RunUpdateList<2>();
}

// Gives each component one Start, once it is awake, enabled and active and its object is built.
// Those not ready yet are kept for a later pass, ahead of newer ones.
void World::RunStarts() {
    startBatch.swap(pendingStart);
    startKeep.clear();
    for (Component* c : startBatch) {
        if (!c->IsAlive() || c->started_) continue;
        if (!c->isActiveAndEnabled() || c->gameObject_->building_ || !c->awoken_) {
            startKeep.push_back(c);
            continue;
        }
        // Both flags are set before the hook, so a component whose Start throws still gets its
        // updates.
        c->started_ = true;
        SyncRunnable(*c);
        SafeCall(*c, "Start", [&] { c->Start(); });
    }
    // Components made by the starts above wait for the next pass.
    startKeep.insert(startKeep.end(), pendingStart.begin(), pendingStart.end());
    pendingStart.swap(startKeep);
    startBatch.clear();
}

// Advances the world by one frame; a negative dt counts as 0. With timeScale 0, time stands still
// and no new fixed time builds up, while realtime and the updates go on.
void World::Step(float dt) {
    if (dt < 0) dt = 0;
    inFrame = true;
    ++frameCount;
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    time += deltaTime;
    unscaledTime += dt;
    realtime += dt;

    RunSystems(FramePhase::Input);
    RunStarts();

    // The cap limits the catch-up after a long frame. With a fixedDeltaTime of 0.02 and an empty
    // accumulator, a 2-second frame adds only about 0.333, which gives 16 steps instead of 100 and
    // carries the rest over.
    fixedAccumulator += std::min(deltaTime, 1.0f / 3.0f);
    // The tolerance keeps rounding from delaying a step that is due, and the second test prevents
    // an endless loop when fixedDeltaTime is 0.
    while (fixedAccumulator + 1e-6 >= fixedDeltaTime && fixedDeltaTime > 0) {
        fixedAccumulator -= fixedDeltaTime;
        fixedTime += fixedDeltaTime;
        inFixedStep = true;
        RunUpdates(2);
        RunSystems(FramePhase::Physics);
        inFixedStep = false;
    }

    RunUpdates(0);
    // Comes before the routines, so one waiting on an operation that completes here can resume in
    // the same frame.
    AsyncOperations::AdvanceAll();
    ResumeRoutines(false);
    RunSystems(FramePhase::AfterUpdate);
    RunUpdates(1);
    RunSystems(FramePhase::AfterLateUpdate);
    ResumeRoutines(true);
    // What the frame saves, from its end-of-frame work to its last system, is written as one unit.
    std::optional<SaveCommit> saves(std::in_place);
    RunSystems(FramePhase::EndOfFrame);

    if (!delayedDestroys.empty()) {
        std::vector<DelayedDestroy> keep;
        for (auto& d : delayedDestroys) {
            // A target that died in the meantime is dropped before its raw pointer is used. Due
            // times are compared with scaled time, so timeScale 0 holds them back.
            if (!d.target) continue;
            if (time >= d.dueTime)
                QueueDestroy(d.raw);
            else
                keep.push_back(d);
        }
        delayedDestroys.swap(keep);
    }
    // Runs before Collect so that what dies here is freed in the same frame and no queued pointer
    // outlives its object.
    FlushDestroys();
    Collect();
    RunSystems(FramePhase::FrameEnd);
    inFrame = false;
    saves.reset();
}

void World::DestroyEverything() {
    // OnDestroy hooks may create new roots, so the sweep repeats until none are left. The limit of
    // 100 ends it when hooks keep making more.
    for (int guard = 0; guard < 100; ++guard) {
        std::vector<GameObject*> roots;
        for (auto& s : scenes)
            for (GameObject* g : Roots(*s)) roots.push_back(g);
        if (roots.empty()) break;
        for (GameObject* g : roots) DestroyObjectTree(*g);
    }
}

// Destroys everything while the lists still work, so hooks run as usual; only then are the lists,
// scenes, listeners and clocks put back to their starting state.
void World::Reset() {
    ++sceneVersion;
    ++componentsVersion;
    DestroyEverything();
    for (auto& e : routines) Stop(*e);
    routines.clear();
    destroyQueue.clear();
    delayedDestroys.clear();
    buildStack.clear();
    pendingStart.clear();
    for (auto& b : behaviours) b.clear();
    for (auto& h : behaviourHoles) h = 0;
    behavioursToAdd.clear();
    objectsDirty = true;
    Collect();
    objects.clear();
    objectHoles = 0;
    deadObjects.clear();
    scenes.clear();
    sceneNames.clear();
    // nextSceneHandle is not set back, so a handle kept from before the reset does not match a new
    // scene.
    persistentScene = NewScene("DontDestroyOnLoad", -1);
    FindScene(persistentScene)->loaded = true;
    activeScene = NewScene("", -1);
    FindScene(activeScene)->loaded = true;
    buildingScene = 0;
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
    sceneLoading.Clear();
    time = unscaledTime = realtime = fixedTime = fixedAccumulator = 0;
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    quitting = false;
    inFrame = inFixedStep = inEndOfFrame = false;
    AsyncOperations::Clear();
    // A copy, since a hook may register another while they run. They come last and see the fresh
    // world, and they stay registered for the next Reset.
    auto hooks = resetHooks;
    for (auto& h : hooks) h();
}

}  // namespace engine::detail
