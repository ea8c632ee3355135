// Scenes: builders registered by name, loaded single or additive, at once or over frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A value handle to a loaded (or unloaded) scene.
class Scene {
  public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}
    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

  private:
    int handle_ = 0;
};

class SceneManager {
  public:
    // A builder makes the scene's objects; objects it creates belong to the scene being loaded.
    using Builder = std::function<void(Scene)>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Loads at once. An unknown name logs an error and changes nothing.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over frames: progress rises each frame to 0.9, then the scene activates (when allowed) and the
    // operation is done. An unknown name is logged and its operation completes in the next frame with an
    // error, loading nothing.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static bool UnloadScene(const std::string& name);
    // Frames an asynchronous load takes before it activates (default 3).
    static void SetAsyncLoadFrames(int frames);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene s);
    static Scene GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene GetSceneAt(int index);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
    // Before a load builds anything (scene name, mode).
    static Event<std::string, LoadSceneMode>& sceneLoading();
};

}  // namespace engine
