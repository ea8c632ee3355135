/*
 * Creates, clones, finds and destroys scene objects, with World holding the objects and the change
 * counters. Each GameObject keeps components_ and cloners_ in step, with its transform in slot 0,
 * so cloning can pair a component with the function that copies it. Instantiate copies a whole
 * tree between BeginBuild and EndBuild: CloneTreeOf makes the object, settles its transform,
 * attaches the copied components and then recurses into the children. The searches consider only
 * live objects that are active in the hierarchy.
 */
#include "engine/GameObject.h"

#include <functional>

#include "detail/World.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

namespace engine {

using detail::World;

// The transform is installed by hand and not through World::Attach, so its awake and started flags
// are set here.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->awoken_ = true;
    t->started_ = true;
    t->hooks_ = 0;
    transform_ = t.get();
    components_.push_back(std::move(t));
    // The empty cloner keeps slot 0 aligned. It also marks a plain transform, for which
    // CloneTreeOf copies only position, rotation and scale.
    cloners_.push_back({});
}

GameObject* GameObject::Create(std::string name) {
    return World::Get().NewObject(std::move(name));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* g = Create(std::move(name));
    if (parent) g->transform_->SetParent(parent, false);
    return g;
}

// Swaps the built-in transform for one of a derived type. The object must have no parent, children
// or further components, as nothing here would redirect their links to the new transform.
void GameObject::AdoptTransform(std::unique_ptr<Component> c, Cloner cloner) {
    auto* t = dynamic_cast<Transform*>(c.get());
    if (!t || transform_->parent_ || !transform_->children_.empty() || components_.size() != 1)
        throw Exception("AdoptTransform: only a fresh object takes a transform of another type");
    t->gameObject_ = this;
    t->awoken_ = true;
    t->started_ = true;
    t->hooks_ = 0;
    // The old transform's values are taken over now, because the assignment to components_[0]
    // below destroys it.
    t->localPosition_ = transform_->localPosition_;
    t->localRotation_ = transform_->localRotation_;
    t->localScale_ = transform_->localScale_;
    transform_ = t;
    components_[0] = std::move(c);
    ++World::Get().componentsVersion;
    cloners_[0] = std::move(cloner);
}

void GameObject::Attach(std::unique_ptr<Component> c, Cloner cloner) {
    if (!IsAlive()) throw Exception("AddComponent on a destroyed object");
    World::Get().Attach(*this, std::move(c), std::move(cloner));
}

// Setting the same tag again leaves the scene version alone, so nothing appears to have changed.
void GameObject::setTag(std::string t) {
    if (t == tag_) return;
    tag_ = std::move(t);
    ++World::Get().sceneVersion;
}

// activeSelf_ is the object's own switch; RefreshActive then works out what it means for the
// hierarchy.
void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || !IsAlive()) return;
    activeSelf_ = on;
    World::Get().RefreshActive(*this);
}

void GameObject::SetLayerRecursively(int l) {
    layer_ = l;
    for (Transform* child : transform_->children_) child->gameObject_->SetLayerRecursively(l);
}

// The handle is read from the topmost object, so a child's own handle is never consulted.
Scene GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent_) t = t->parent_;
    return Scene(t->gameObject_->sceneHandle_);
}

bool GameObject::IsPersistent() const {
    return scene().handle() == World::Get().persistentScene;
}

namespace {
// Depth first, while `fn` returns true; false once it stopped. A plain recursion: the finds in children run
// every frame for some components and must not allocate.
bool WalkTree(const GameObject& g, bool includeInactive, const std::function<bool(const GameObject&)>& fn) {
    // A dead or inactive object is skipped with everything below it, yet returns true so that its
    // siblings are still visited. Only fn returning false ends the walk.
    if (!g.IsAlive()) return true;
    if (!includeInactive && !g.activeInHierarchy()) return true;
    if (!fn(g)) return false;
    for (Transform* child : g.transform().children())
        if (!WalkTree(child->gameObject(), includeInactive, fn)) return false;
    return true;
}
}  // namespace

void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
    WalkTree(*this, includeInactive, fn);
}

// "Door" matches any active object of that name, "/Door" only a root, and "House/Door" starts at a
// root named House. Null means nothing matched, or that the path was empty.
GameObject* GameObject::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    bool rooted = path.front() == '/';
    if (rooted) path.remove_prefix(1);
    auto slash = path.find('/');
    GameObject* found = nullptr;
    if (slash == std::string_view::npos && !rooted) {
        detail::VisitLiveObjects([&](GameObject& g) {
            if (g.activeInHierarchy_ && g.name() == path) found = &g;
            return found != nullptr;
        });
        return found;
    }
    // For "/House/Door/Knob" the leading slash is already gone, so first is "House" and rest is
    // "Door/Knob". Without a slash, first is the whole path and rest is empty.
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Only roots can start the path: the scenes' root lists are walked, not every object. Of two roots with
    // the same name, the one made first wins.
    std::size_t foundSlot = static_cast<std::size_t>(-1);
    // foundSlot starts at the largest value, so any root can win at first; afterwards only a lower
    // slot can. After a match in slot 7, slot 9 is skipped and slot 3 replaces it.
    for (const auto& scene : World::Get().scenes)
        for (GameObject* g : scene->roots) {
            if (!g || !g->IsAlive() || g->transform_->parent_ || g->objectSlot_ >= foundSlot ||
                g->name() != first)
                continue;
            Transform* t = rest.empty() ? g->transform_ : g->transform_->Find(rest);
            // A root whose path leads nowhere, or to an inactive object, does not claim foundSlot,
            // so another root of the same name can still match.
            if (t && t->gameObject_->activeInHierarchy_) {
                found = t->gameObject_;
                foundSlot = g->objectSlot_;
            }
        }
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    detail::VisitLiveObjects([&](GameObject& g) {
        if (g.activeInHierarchy_ && g.tag_ == tag) found = &g;
        return found != nullptr;
    });
    return found;
}

// Returning false keeps the visit going to the end, where FindWithTag stops at the first match.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    detail::VisitLiveObjects([&](GameObject& g) {
        if (g.activeInHierarchy_ && g.tag_ == tag) out.push_back(&g);
        return false;
    });
    return out;
}

// A null object is ignored. With a delay, the due time is stored as an absolute value: at time
// 12.5 a delay of 2 gives 14.5. Otherwise the object is queued at once.
void Destroy(Object* obj, float delay) {
    if (!obj) return;
    World& w = World::Get();
    if (delay > 0) {
        w.delayedDestroys.push_back({Ref<Object>(obj), obj, static_cast<float>(w.time) + delay});
        return;
    }
    w.QueueDestroy(obj);
}

void DestroyImmediate(Object* obj) {
    World::Get().DestroyNow(obj);
}

// Accepts an object or one of its components, and makes the root of its tree persistent, not just
// the part passed in.
void DontDestroyOnLoad(Object* obj) {
    GameObject* g = dynamic_cast<GameObject*>(obj);
    if (!g) {
        if (auto* c = dynamic_cast<Component*>(obj)) g = &c->gameObject();
    }
    if (!g || !g->IsAlive()) return;
    Transform* t = &g->transform();
    while (t->parent()) t = t->parent();
    World::Get().MakePersistent(&t->gameObject());
}

GameObject* CloneTreeOf(const GameObject& src, Transform* parent, bool isRoot) {
    World& w = World::Get();
    // Only the top of the copy is renamed: "Enemy" becomes "Enemy(Clone)", while its child "Gun"
    // keeps its name.
    GameObject* g = w.NewObject(isRoot ? src.name() + "(Clone)" : src.name());
    // A derived transform (a rect transform) is copied whole, with its own settings.
    if (const auto& tc = w.ClonerOf(src, 0)) g->AdoptTransform(tc(src.transform()), tc);
    g->setTag(src.tag());
    g->setLayer(src.layer());
    if (!src.activeSelf()) g->SetActive(false);
    // Fetched only now, since AdoptTransform may have replaced the transform that the new object
    // began with.
    Transform& t = g->transform();
    if (parent) t.SetParent(parent, false);
    // The local values are set after parenting, so they are relative to the new parent just as
    // they were to the old one.
    t.setLocalPosition(src.transform().localPosition());
    t.setLocalRotation(src.transform().localRotation());
    t.setLocalScale(src.transform().localScale());
    const auto& comps = src.components();
    // Starts at 1 because slot 0 is the transform, handled above.
    for (std::size_t i = 1; i < comps.size(); ++i) {
        if (!comps[i]->IsAlive()) continue;
        const auto& cloner = w.ClonerOf(src, i);
        // A component without a cloner is logged and left out; the rest of the tree is still
        // copied.
        if (!cloner) {
            Debug::LogError("Instantiate: the component " + comps[i]->GetTypeName() + " of '" + src.name() +
                            "' cannot be copied");
            continue;
        }
        auto copy = cloner(*comps[i]);
        w.Attach(*g, std::move(copy), cloner);
    }
    for (Transform* child : src.transform().children()) CloneTreeOf(child->gameObject(), &t, false);
    return g;
}

namespace {
GameObject* CloneTree(const GameObject& src, Transform* parent, bool isRoot) {
    return CloneTreeOf(src, parent, isRoot);
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive())
        throw Exception("ArgumentException: The Object you want to instantiate is null.");
    World& w = World::Get();
    w.BeginBuild();
    GameObject* g = CloneTree(*original, nullptr, true);
    if (parent) {
        // The copy has no parent yet. To keep the world position it first takes the original's
        // world place, which SetParent is then told to preserve; otherwise its local values carry
        // over under the new parent.
        if (worldPositionStays) {
            g->transform().setPosition(original->transform().position());
            g->transform().setRotation(original->transform().rotation());
        }
        g->transform().SetParent(parent, worldPositionStays);
    }
    w.EndBuild();
    return g;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    if (!original || !original->IsAlive())
        throw Exception("ArgumentException: The Object you want to instantiate is null.");
    World& w = World::Get();
    w.BeginBuild();
    GameObject* g = CloneTree(*original, nullptr, true);
    // Parented first, so that position and rotation set afterwards are final world values and are
    // not shifted by the parent.
    if (parent) g->transform().SetParent(parent, false);
    g->transform().setPosition(position);
    g->transform().setRotation(rotation);
    w.EndBuild();
    return g;
}

namespace detail {
std::vector<GameObject*> LiveObjects() {
    return World::Get().Live();
}

unsigned long long SceneVersion() {
    return World::Get().sceneVersion;
}

unsigned long long ComponentsVersion() {
    return World::Get().componentsVersion;
}

// Passes over empty slots and destroyed objects, and stops as soon as fn returns true. Inactive
// objects are included, so callers test for activity themselves.
void VisitLiveObjects(const std::function<bool(GameObject&)>& fn) {
    for (const auto& g : World::Get().objects)
        if (g && g->IsAlive() && fn(*g)) return;
}
}  // namespace detail

}  // namespace engine
