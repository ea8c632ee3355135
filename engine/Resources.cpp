/*
 * Keeps a registry of assets by path and builds game objects from blueprints. An entry holds a
 * ready asset or a factory that Load runs when it needs one; LoadAsync makes the same lookup from
 * a callback. The registry shares ownership of its assets, while Load and the Register helpers
 * hand out raw pointers. Both Instantiate forms go through Build and differ only in how they place
 * the root.
 */
#include "engine/Resources.h"

#include "detail/World.h"

namespace engine {

namespace {
struct Entry {
    std::shared_ptr<Object> asset;
    std::function<std::shared_ptr<Object>()> factory;
};
std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> r;
    return r;
}
int& AsyncFrames() {
    static int frames = 1;
    return frames;
}
std::string LastSegment(const std::string& path) {
    // "enemies/bat" gives "bat"; a path without a slash is its own name.
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void Resources::Register(const std::string& path, std::shared_ptr<Object> asset) {
    // Replaces the whole entry, including any factory, and lets go of the asset held before.
    Registry()[path] = {std::move(asset), {}};
}

Blueprint* Resources::RegisterBlueprint(const std::string& path, Blueprint::Builder builder) {
    auto bp = std::make_shared<Blueprint>(LastSegment(path), std::move(builder));
    Blueprint* raw = bp.get();
    Register(path, std::move(bp));
    // The pointer doesn't own the blueprint: replacing or unregistering the path releases the
    // registry's hold on it.
    return raw;
}

TextAsset* Resources::RegisterText(const std::string& path, std::string data) {
    auto t = std::make_shared<TextAsset>(LastSegment(path), std::move(data));
    TextAsset* raw = t.get();
    Register(path, std::move(t));
    return raw;
}

void Resources::RegisterFactory(const std::string& path, std::function<std::shared_ptr<Object>()> factory) {
    Registry()[path] = {nullptr, std::move(factory)};
}

void Resources::Unregister(const std::string& path) {
    Registry().erase(path);
}
bool Resources::Exists(const std::string& path) {
    // Tells only that the path is registered; Load can still return null for it.
    return Registry().count(path) > 0;
}

std::string Resources::PathOf(const Object* asset) {
    if (!asset) return {};
    // A linear search in path order, so an asset under two paths gives the first. A factory entry
    // not yet loaded matches nothing.
    for (const auto& [path, e] : Registry())
        if (e.asset.get() == asset) return path;
    return {};
}

Object* Resources::Load(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) return nullptr;
    Entry& e = it->second;
    // A destroyed asset is built anew if there is a factory; without one, Load returns null from
    // then on. The reference stays valid if the factory registers other paths, since map insertion
    // moves no entries.
    if ((!e.asset || !e.asset->IsAlive()) && e.factory) e.asset = e.factory();
    return e.asset && e.asset->IsAlive() ? e.asset.get() : nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto req = std::make_shared<ResourceRequest>();
    ResourceRequest* raw = req.get();
    // The lookup happens when the callback runs, so it sees the registry as it is then. The path
    // is captured by value because the caller's string may be gone.
    AsyncOperations::Add(req, AsyncFrames(), [raw, path] { raw->asset_ = Ref<Object>(Load(path)); });
    return req;
}

void Resources::SetAsyncFrames(int frames) {
    AsyncFrames() = frames < 1 ? 1 : frames;
}

namespace {
// Builds the blueprint's tree; `place` positions the root before Awake and OnEnable run.
GameObject* Build(const Blueprint* blueprint, const std::function<void(GameObject&)>& place) {
    // Checked before BeginBuild, so this throw leaves no build open.
    if (!blueprint || !blueprint->IsAlive())
        throw Exception("ArgumentException: The Object you want to instantiate is null.");
    auto& w = detail::World::Get();
    w.BeginBuild();
    GameObject* root = w.NewObject(blueprint->name() + "(Clone)");
    try {
        // A blueprint without a builder gives a bare root object.
        if (blueprint->builder()) blueprint->builder()(*root);
    } catch (...) {
        // A builder that throws must not leave the world in its building state.
        w.EndBuild();
        throw;
    }
    place(*root);
    w.EndBuild();
    return root;
}
}  // namespace

GameObject* Instantiate(const Blueprint* blueprint, Transform* parent, bool worldPositionStays) {
    return Build(blueprint, [&](GameObject& root) {
        if (parent) root.transform().SetParent(parent, worldPositionStays);
    });
}

GameObject* Instantiate(const Blueprint* blueprint, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return Build(blueprint, [&](GameObject& root) {
        // Parented first, so that the position and rotation set below are not changed by the move
        // to the parent.
        if (parent) root.transform().SetParent(parent, false);
        root.transform().setPosition(position);
        root.transform().setRotation(rotation);
    });
}

}  // namespace engine
