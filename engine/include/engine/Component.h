// The base of everything that lives on a scene object and receives the engine's hooks.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
class World;
}

// Hook order for one component: Awake (inside AddComponent when its object is active, else at the first
// activation), OnEnable, Start (before its first Update), then every frame FixedUpdate / Update / LateUpdate,
// OnDisable when disabled or deactivated, OnDestroy last. A hook that throws is logged and the frame goes on.
//
// The per-frame hooks of this base mark themselves unused when first called, so components that do not
// override them cost nothing per frame. An override must therefore not call the base version.
class Component : public Object {
  public:
    Component();
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    // The enabled switch of a behaviour. Disabling runs OnDisable; routines go on running.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines run on this component; they end with it and when its object is deactivated.
    // The first step runs inside StartCoroutine.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls `fn` after `delay` seconds of scaled game time, while this component lives and is active.
    RoutineHandle Invoke(std::function<void()> fn, float delay);
    // Calls `fn` after `delay` seconds, then every `rate` seconds.
    RoutineHandle InvokeRepeating(std::function<void()> fn, float delay, float rate);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Lower values update first; equal values update in order of creation.
    virtual int ExecutionOrder() const { return 0; }

  private:
    friend class GameObject;
    friend class detail::World;
    static constexpr unsigned kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not
    bool destroyQueued_ = false;
    bool objectActive_ = true;  // mirrors the object's activeInHierarchy, read by the update pass
    unsigned hooks_ = kUpdate | kLateUpdate | kFixedUpdate;
    long long sequence_ = 0;
    int order_ = 0;                                // ExecutionOrder, read once when attached
    std::vector<detail::RoutineEntry*> routines_;  // running routines started on this component
};

}  // namespace engine
