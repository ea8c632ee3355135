/*
 * Runs coroutines for callers through one holder object, created on first use and kept across
 * scene loads. Each scene load stops whatever still runs there, so a routine started here does not
 * outlive the scene change.
 */
#include "frame/RoutineInvoker.h"

#include "engine/Scene.h"

namespace tarnix {

void RoutineInvokerHolder::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    sceneLoaded_ += engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene, engine::LoadSceneMode) { StopAllCoroutines(); });
}

void RoutineInvokerHolder::OnDestroy() {
    sceneLoaded_.DisconnectAll();
}

RoutineInvokerHolder* RoutineInvoker::GetHolder() {
    if (!Holder)
        Holder = engine::GameObject::Create("ROUTINE_INVOKER_HOLDER")->AddComponent<RoutineInvokerHolder>();
    return Holder.get();
}

engine::RoutineHandle RoutineInvoker::Execute(engine::Routine routine) {
    return GetHolder()->StartCoroutine(std::move(routine));
}

}  // namespace tarnix
