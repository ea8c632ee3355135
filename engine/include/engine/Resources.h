// Blueprints (the engine's prefabs), data assets and the resource registry: Load / LoadAsync by path.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"

namespace engine {

// A registered builder that makes a scene-object tree. Instantiating it names the root after the
// blueprint with "(Clone)" appended, and runs Awake / OnEnable once the whole tree is built.
class Blueprint : public Object {
  public:
    using Builder = std::function<void(GameObject& root)>;
    Blueprint(std::string name, Builder builder) : Object(std::move(name)), builder_(std::move(builder)) {}
    const Builder& builder() const { return builder_; }

  private:
    Builder builder_;
};

GameObject* Instantiate(const Blueprint* blueprint, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const Blueprint* blueprint, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Text or bytes.
class TextAsset : public Object {
  public:
    TextAsset(std::string name, std::string data) : Object(std::move(name)), data_(std::move(data)) {}
    const std::string& text() const { return data_; }
    const std::string& bytes() const { return data_; }

  private:
    std::string data_;
};

class ResourceRequest : public AsyncOperation {
  public:
    Object* asset() const { return asset_.get(); }

  private:
    friend class Resources;
    Ref<Object> asset_;
};

// Paths are the game's resource paths without extension ("UnPack/Dungeon/KpLoginPanel"). Registrations
// survive Application::Reset.
class Resources {
  public:
    static void Register(const std::string& path, std::shared_ptr<Object> asset);
    static Blueprint* RegisterBlueprint(const std::string& path, Blueprint::Builder builder);
    static TextAsset* RegisterText(const std::string& path, std::string data);
    // Made on first load, then kept.
    static void RegisterFactory(const std::string& path, std::function<std::shared_ptr<Object>()> factory);
    static void Unregister(const std::string& path);
    static bool Exists(const std::string& path);
    // The path an asset is registered under; empty for one that is not registered.
    static std::string PathOf(const Object* asset);

    // Null for a path that has nothing, or something of another type.
    static Object* Load(const std::string& path);
    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(Load(path));
    }
    // Completes at the next frame; its asset is null when Load would give null.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    // Frames an asynchronous load takes (default 1).
    static void SetAsyncFrames(int frames);
    static void UnloadUnusedAssets() {}
};

}  // namespace engine
