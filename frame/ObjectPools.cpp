/*
 * Reuses game objects by keeping returned copies inactive in one stack per blueprint. GetObject
 * takes a copy from the stack or makes one and records which blueprint it came from; Destroy uses
 * that record to put it back. The pool object is made on demand and forgotten when a scene unloads
 * after it was disabled.
 */
#include "frame/ObjectPools.h"

#include <fmt/format.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

namespace tarnix {

ObjectPools* ObjectPools::Instance() {
    // A pool destroyed before the scene-unloaded notice arrived (or by an engine restart, which drops the
    // notice) is never handed out: a new one is made instead.
    if (s_Initialized && s_Instance) return s_Instance.get();
    engine::GameObject* go = engine::GameObject::Create("Object Pool");
    ObjectPools* pool = go->AddComponent<ObjectPools>();
    s_Instance = pool;
    s_Initialized = true;
    return pool;
}

void ObjectPools::OnEnable() {
    if (!s_Instance) {
        s_Instance = this;
        s_Initialized = true;
        // Withdraws the handler left by an earlier pool; otherwise the next scene unload would
        // make the class forget this new one.
        s_sceneUnloaded.disconnect();
    }
}

void ObjectPools::OnDisable() {
    // The handler must not touch this component: it may run after the component is gone.
    s_sceneUnloaded = engine::SceneManager::sceneUnloaded().Add([](engine::Scene) { SceneUnloaded(); });
}

void ObjectPools::SceneUnloaded() {
    s_Initialized = false;
    s_Instance.reset();
    s_sceneUnloaded.disconnect();
}

// Places the copy at the local origin, unrotated and without a parent.
engine::GameObject* ObjectPools::GetObject(const engine::Blueprint* blueprint) {
    return GetObject(blueprint, engine::Vector3{}, engine::Quaternion::identity(), nullptr);
}

engine::GameObject* ObjectPools::GetObject(const engine::Blueprint* blueprint, engine::Vector3 position,
                                           engine::Quaternion rotation) {
    return GetObject(blueprint, position, rotation, nullptr);
}

engine::GameObject* ObjectPools::GetObject(const engine::Blueprint* blueprint, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) {
    ObjectPools* pool = Instance();
    if (!blueprint) throw engine::Exception("ArgumentException: The Object you want to instantiate is null.");
    int blueprintId = blueprint->GetInstanceID();
    engine::GameObject* copy = pool->TakePooled(blueprintId, parent);
    if (!copy)
        copy = engine::Instantiate(blueprint, parent, false);
    else
        copy->transform().SetParent(parent);
    // Position and rotation are relative to the parent. They are set on new and reused copies
    // alike, so a reused one does not keep its old placement.
    copy->transform().setLocalPosition(position);
    copy->transform().setLocalRotation(rotation);
    // For a blueprint with id 7 and a copy with id 42 this stores 42 to 7. Destroy later pushes
    // copy 42 onto stack 7, where the next request for that blueprint finds it.
    pool->m_InstantID2BlueprintIDDict[copy->GetInstanceID()] = blueprintId;
    return copy;
}

// Hands out the copy returned last, or null when no live one is left, which tells GetObject to
// make a new one.
engine::GameObject* ObjectPools::TakePooled(int blueprintId, engine::Transform* parent) {
    auto it = m_SceneObjectPool.find(blueprintId);
    if (it == m_SceneObjectPool.end()) return nullptr;
    auto& stack = it->second;
    while (!stack.empty()) {
        engine::Ref<engine::GameObject> top = stack.back();
        stack.pop_back();
        if (!top) continue;  // destroyed while pooled
        // The parent is set before activation, so the copy becomes active in its new place.
        top->transform().SetParent(parent);
        top->SetActive(true);
        return top.get();
    }
    return nullptr;
}

void ObjectPools::Destroy(engine::GameObject* obj) {
    ObjectPools* pool = Instance();
    if (!obj || !obj->IsAlive()) return;
    auto it = pool->m_InstantID2BlueprintIDDict.find(obj->GetInstanceID());
    if (it == pool->m_InstantID2BlueprintIDDict.end()) {
        engine::Debug::LogError(
            fmt::format("Unable to pool {} (instance {}): the SceneObject was not instantiated with "
                        "ObjectPool.Instantiate {}",
                        obj->name(), obj->GetInstanceID(), engine::Time::time()));
        return;
    }
    int blueprintId = it->second;
    // The record exists only while the copy is out. A second Destroy of the same copy finds none
    // and logs an error, so a copy cannot enter the stack twice.
    pool->m_InstantID2BlueprintIDDict.erase(it);
    obj->SetActive(false);
    obj->transform().SetParent(&pool->transform(), true);
    pool->m_SceneObjectPool[blueprintId].push_back(obj);
}

void ObjectPools::InitPreloadObj() {
    if (!m_PreloadedBlueprints) return;
    for (const PreloadedBlueprint& entry : *m_PreloadedBlueprints) {
        if (!entry.m_Blueprint || entry.m_Count == 0) continue;
        // All copies are taken before any is returned. Returning each at once would hand the same
        // copy out again: a count of 3 would leave one pooled copy instead of three.
        std::vector<engine::GameObject*> taken;
        for (int i = 0; i < entry.m_Count; ++i) taken.push_back(GetObject(entry.m_Blueprint.get()));
        for (engine::GameObject* g : taken) Destroy(g);
    }
}

}  // namespace tarnix
