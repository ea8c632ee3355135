// Scene objects: a name, a tag, a layer, an active flag, a transform and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
class Blueprint;

class GameObject : public Object {
  public:
    // Makes an active root object in the active scene (or in the scene being built). The engine owns it.
    static GameObject* Create(std::string name = "New Game Object");
    // Same, under `parent` at the parent's origin.
    static GameObject* Create(std::string name, Transform* parent);
    // Same, with a transform of a derived type (the UI's RectTransform) in place of the plain one.
    template <class T>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        GameObject* g = Create(std::move(name));
        g->UseTransform<T>();
        if (parent) g->transform_->SetParent(parent, false);
        return g;
    }
    // Gives a fresh object (no parent, children or components besides its transform) a transform of a
    // derived type; a blueprint's builder calls it first on its root to make a UI element. Throws otherwise.
    template <class T>
    T& UseTransform() {
        static_assert(std::is_base_of_v<Transform, T>,
                      "the transform of an object derives from engine::Transform");
        if (auto* same = dynamic_cast<T*>(transform_)) return *same;
        auto t = std::make_unique<T>();
        T& ref = *t;
        AdoptTransform(std::move(t), [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        });
        return ref;
    }

    Transform& transform() const { return *transform_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int l);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Scene scene() const;
    // True for objects kept across scene loads.
    bool IsPersistent() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Cloner cloner;
        if constexpr (std::is_copy_constructible_v<T>) {
            cloner = [](const Component& src) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(src));
            };
        }
        Attach(std::move(c), std::move(cloner));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive() && !c->destroyQueued_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->IsAlive() && !c->destroyQueued_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& g) {
            found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (t->gameObject().activeInHierarchy() || t == transform_)
                if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with that name; a name with "/" is a path from a root object.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  private:
    friend class detail::World;
    friend class Transform;
    using Cloner = std::function<std::unique_ptr<Component>(const Component&)>;

    explicit GameObject(std::string name);
    // Swaps the plain transform of a fresh object (no parent, children or other components) for `t`.
    void AdoptTransform(std::unique_ptr<Component> t, Cloner cloner);
    friend GameObject* CloneTreeOf(const GameObject& src, Transform* parent, bool isRoot);
    void Attach(std::unique_ptr<Component> c, Cloner cloner);
    // Visits this object and its descendants depth first while `fn` returns true.
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // the transform is components_[0]
    std::vector<Cloner> cloners_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool building_ = false;       // made by a blueprint that has not finished
    int sceneHandle_ = 0;         // for roots: the scene they belong to
    std::size_t rootSlot_ = 0;    // for roots: index in the scene's root list
    std::size_t objectSlot_ = 0;  // index in the world's object list
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

// Destroys an object or a component at the end of this frame (or after `delay` seconds of game time).
// Destroying a scene object destroys its children and components.
void Destroy(Object* obj, float delay = 0.0f);
// Destroys at once: OnDisable and OnDestroy run inside the call.
void DestroyImmediate(Object* obj);
// Keeps the object's root across scene loads.
void DontDestroyOnLoad(Object* obj);

// A copy of a live object tree. Components are copied with their copy constructors; references between
// the copied objects still point at the originals.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

namespace detail {
std::vector<GameObject*> LiveObjects();
// Changes with every object or component made, destroyed or freed, every activation and enable change.
unsigned long long SceneVersion();
// Changes only with every object or component made, destroyed or freed.
unsigned long long ComponentsVersion();
// Calls `fn` with each live object in order of creation, until it returns true; nothing may be made or
// destroyed meanwhile.
void VisitLiveObjects(const std::function<bool(GameObject&)>& fn);

// The live components of type T (active or not) in the order FindObjectOfType gives them, kept until an
// object or component is made or goes: a frame that only moves or switches things finds them without a scan.
template <class T>
const std::vector<T*>& ComponentsOfType() {
    struct Scan {
        unsigned long long version = ~0ull;
        std::vector<T*> found;
    };
    static Scan scan;
    if (scan.version != ComponentsVersion()) {
        scan.found.clear();
        VisitLiveObjects([](GameObject& g) {
            for (auto& c : g.components())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    if (c->IsAlive()) scan.found.push_back(t);
            return false;
        });
        scan.version = ComponentsVersion();
    }
    return scan.found;
}
}  // namespace detail

// The first component of type T on an active object of the loaded scenes (kept objects included), in
// order of creation.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (T* t : detail::ComponentsOfType<T>())
        if (t->IsAlive() && (includeInactive || t->gameObject().activeInHierarchy())) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (T* t : detail::ComponentsOfType<T>())
        if (t->IsAlive() && (includeInactive || t->gameObject().activeInHierarchy())) out.push_back(t);
    return out;
}

}  // namespace engine
