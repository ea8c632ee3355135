/*
 * Reuses game objects by key instead of creating a new one for each request. Being inactive is the
 * sole mark of a free object: FindFree picks a hidden one, a new copy is made when none is found,
 * and collecting hides it again. Clear destroys the copies of a key and forgets them.
 */
#include "merge/ObjectPool.h"

#include <fmt/format.h>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"

namespace MergeWeapon {

engine::GameObject* ObjectPool::FindFree(const std::string& key) {
    auto it = cache.find(key);
    if (it == cache.end()) return nullptr;
    for (auto& g : it->second)
        if (g && !g->activeSelf()) return g.get();
    return nullptr;
}

engine::GameObject* ObjectPool::CreateObject(const std::string& key, engine::Blueprint* templ,
                                             engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject* g = FindFree(key);
    if (g) {
        g->transform().setPosition(position);
        g->transform().setRotation(rotation);
    } else {
        if (!templ) return nullptr;
        g = engine::Instantiate(templ);
        g->transform().setPosition(position);
        g->transform().setRotation(rotation);
        engine::Debug::Log(fmt::format("实例化物体数量：{}", i));
        ++i;
        cache[key].emplace_back(g);
    }
    g->SetActive(true);
    return g;
}

// A life of 0 becomes -1, which collects after a wait of zero seconds; passing 0 to the overload
// with a parent starts no timer.
engine::GameObject* ObjectPool::CreateObject(const std::string& key, engine::Blueprint* templ, float life) {
    return CreateObject(key, templ, nullptr, life == 0 ? -1.0f : life);
}

// The object comes back hidden, so a caller has to show it before asking for the same key again,
// or gets the same one.
engine::GameObject* ObjectPool::CreateObject(const std::string& key, engine::Blueprint* templ,
                                             engine::Transform* parent, float life) {
    engine::GameObject* g = FindFree(key);
    if (!g) {
        if (!templ) return nullptr;
        g = engine::Instantiate(templ, parent);
        // A new copy waits for its caller to show it.
        g->SetActive(false);
        cache[key].emplace_back(g);
    }
    if (life > 0 || life < 0) CollectObject(g, life < 0 ? 0.0f : life);
    return g;
}

void ObjectPool::CollectObject(engine::GameObject* go, float delay) {
    if (!go) return;
    engine::Ref<engine::GameObject> ref(go);
    // The lambda captures nothing: its arguments live in the coroutine frame, while captures would
    // die with the temporary lambda.
    StartCoroutine([](engine::Ref<engine::GameObject> g, float d) -> engine::Routine {
        co_yield engine::WaitForSeconds(d);
        if (g) g->SetActive(false);
    }(ref, delay));
}

void ObjectPool::CollectObject(engine::GameObject* go) {
    if (go) go->SetActive(false);
}

void ObjectPool::Clear(const std::string& key) {
    auto it = cache.find(key);
    if (it == cache.end()) return;
    for (auto& g : it->second)
        if (g) engine::Destroy(g.get());
    cache.erase(it);
}

void ObjectPool::ClearAll() {
    std::vector<std::string> keys;
    // Clear erases from cache, so the keys are copied before the loop.
    for (auto& [k, v] : cache) keys.push_back(k);
    for (auto& k : keys) Clear(k);
}

}  // namespace MergeWeapon

ENGINE_COMPONENT_TYPES(ObjectPool) {
    engine::ComponentTypes::Define<MergeWeapon::ObjectPool>("MergeWeapon.ObjectPool")
        .Base<engine::Component>();
}
