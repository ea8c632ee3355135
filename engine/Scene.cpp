/*
 * Gives scenes a handle-based face over the shared World, which owns the scene list, builders,
 * active handle and events. A Scene carries a handle and looks it up on each query, so a stale
 * handle yields a default answer instead of a dangling pointer. SceneManager loads and unloads by
 * name, at once or through AsyncOperations, whose callbacks run the same immediate code later. The
 * persistent scene sits in the same list but is left out of counting, indexing and activation.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "detail/World.h"
#include "engine/Debug.h"

namespace engine {

using detail::World;

// Validity and name come from sceneNames, while the other queries need the scene's data from
// FindScene, so the two groups can answer differently for one handle.
bool Scene::IsValid() const {
    return World::Get().sceneNames.count(handle_) > 0;
}
bool Scene::isLoaded() const {
    auto* s = World::Get().FindScene(handle_);
    return s && s->loaded;
}
std::string Scene::name() const {
    auto& names = World::Get().sceneNames;
    auto it = names.find(handle_);
    return it == names.end() ? std::string() : it->second;
}
int Scene::buildIndex() const {
    auto* s = World::Get().FindScene(handle_);
    return s ? s->buildIndex : -1;
}
int Scene::rootCount() const {
    auto* s = World::Get().FindScene(handle_);
    return s ? static_cast<int>(World::Get().Roots(*s).size()) : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* s = World::Get().FindScene(handle_);
    return s ? World::Get().Roots(*s) : std::vector<GameObject*>{};
}

void SceneManager::Register(const std::string& name, Builder builder) {
    World& w = World::Get();
    // Registering a name again replaces its builder but keeps its first place in sceneOrder, so no
    // name is listed twice.
    if (!w.sceneBuilders.count(name)) w.sceneOrder.push_back(name);
    w.sceneBuilders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return World::Get().sceneBuilders.count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    World::Get().LoadSceneNow(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    World& w = World::Get();
    if (!IsRegistered(name)) {
        w.LoadSceneNow(name, mode);  // logs the error
        return AsyncOperation::Fail("Scene '" + name + "' does not exist");
    }
    auto op = std::make_shared<AsyncOperation>();
    // The lambda copies name and mode because it runs after this call has returned.
    AsyncOperations::Add(
        op, w.asyncLoadFrames, [name, mode] { World::Get().LoadSceneNow(name, mode); }, true);
    return op;
}

bool SceneManager::UnloadScene(const std::string& name) {
    World& w = World::Get();
    auto* s = w.FindSceneByName(name);
    if (!s) return false;
    if (sceneCount() <= 1) {
        Debug::LogError("Unloading the last loaded scene " + name + ", is not supported.");
        return false;
    }
    // The handle is copied first because s may no longer point to a scene after UnloadSceneNow.
    int handle = s->handle;
    w.UnloadSceneNow(handle);
    if (w.activeScene == handle) {
        // The first scene in list order that isn't the persistent one becomes active. The loop
        // breaks right after the event, so a handler that changes the scene list can't disturb the
        // iteration.
        for (auto& d : w.scenes)
            if (d->handle != w.persistentScene) {
                int old = w.activeScene;
                w.activeScene = d->handle;
                w.activeSceneChanged.Invoke(Scene(old), Scene(d->handle));
                break;
            }
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // A scene that isn't loaded gives a null pointer here, whereas LoadSceneAsync returns a failed
    // operation. UnloadScene checks again when it runs, and its result is dropped, so a refusal
    // shows up just in the log.
    if (!World::Get().FindSceneByName(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    AsyncOperations::Add(op, 1, [name] { UnloadScene(name); });
    return op;
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    World::Get().asyncLoadFrames = std::max(1, frames);
}

Scene SceneManager::GetActiveScene() {
    return Scene(World::Get().activeScene);
}

bool SceneManager::SetActiveScene(Scene s) {
    World& w = World::Get();
    auto* d = w.FindScene(s.handle());
    if (!d || !d->loaded || d->handle == w.persistentScene) return false;
    // Choosing the scene that is already active succeeds without raising activeSceneChanged.
    if (w.activeScene == d->handle) return true;
    int old = w.activeScene;
    w.activeScene = d->handle;
    w.activeSceneChanged.Invoke(Scene(old), s);
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    auto* s = World::Get().FindSceneByName(name);
    return s ? Scene(s->handle) : Scene();
}

int SceneManager::sceneCount() {
    World& w = World::Get();
    return static_cast<int>(std::count_if(w.scenes.begin(), w.scenes.end(),
                                          [&](const auto& s) { return s->handle != w.persistentScene; }));
}

Scene SceneManager::GetSceneAt(int index) {
    World& w = World::Get();
    int i = 0;
    for (auto& s : w.scenes) {
        if (s->handle == w.persistentScene) continue;
        // i advances past non-persistent scenes only: with persistent, A, B in the list, index 1
        // gives B. A negative or too large index never matches and falls through to an empty
        // Scene.
        if (i++ == index) return Scene(s->handle);
    }
    return Scene();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return World::Get().sceneLoaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return World::Get().sceneUnloaded;
}
Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return World::Get().activeSceneChanged;
}
Event<std::string, LoadSceneMode>& SceneManager::sceneLoading() {
    return World::Get().sceneLoading;
}

}  // namespace engine
