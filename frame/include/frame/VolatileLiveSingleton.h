// A scene-component singleton registered only by its own creation: the newest component takes over, and the
// destruction of any of them clears the registration.
#pragma once

#include "engine/GameObject.h"
#include "frame/Singleton.h"

template <class T>
class VolatileLiveSingleton : public engine::Component {
  public:
    static T* Instance_noneCreate() { return _instance.get(); }

    void Awake() override {
        frame::ResetWithEngine<VolatileLiveSingleton<T>>(engine::ResetStage::Frame,
                                                         [] { _instance.reset(); });
        _instance = static_cast<T*>(this);
        OnAwaken();
    }

    void OnApplicationQuit() override { _is_quit = true; }

    void OnDestroy() override {
        _instance.reset();
        if (!_is_quit) OnDestroyed();
    }

    virtual void OnAwaken() {}
    virtual void OnDestroyed() {}

  protected:
    inline static engine::Ref<T> _instance;
    bool _is_quit = false;
};
