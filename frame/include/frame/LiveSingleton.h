// A scene-component singleton: found among the loaded objects or made as "_" + class name. A second
// component that wakes while one is registered destroys its own scene object.
#pragma once

#include "engine/GameObject.h"
#include "frame/Singleton.h"

template <class T>
class LiveSingleton : public engine::Component {
  public:
    static T* Instance() {
        if (T* found = Instance_noneCreate()) return found;
        engine::GameObject* go =
            engine::GameObject::Create("_" + engine::ShortTypeName(engine::TypeNameOf<T>()));
        // The creation hook runs inside AddComponent and registers the new component.
        T* made = go->AddComponent<T>();
        if (!_instance) _instance = made;
        return _instance.get();
    }

    static T* Instance_noneCreate() {
        Track();
        if (!_instance) _instance = engine::FindObjectOfType<T>();
        return _instance.get();
    }

    void Awake() override {
        Track();
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = self;
            OnAwake();
        } else if (_instance.get() == self) {
            OnAwake();
        } else {
            engine::DestroyImmediate(&gameObject());
        }
    }

    virtual void OnAwake() {}

  protected:
    // A destroyed instance reads as empty, so the next use finds or makes another; the engine's reset clears
    // it.
    inline static engine::Ref<T> _instance;

  private:
    static void Track() {
        frame::ResetWithEngine<LiveSingleton<T>>(engine::ResetStage::Frame, [] { _instance.reset(); });
    }
};
