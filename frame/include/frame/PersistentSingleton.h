// A component singleton made on first use on an object with the default name and kept across scene loads
// while the game runs. Components of T placed in a scene are never registered.
#pragma once

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "frame/Singleton.h"

namespace tarnix {

template <class T>
class PersistentSingleton : public engine::Component {
  public:
    static T* instance() {
        frame::ResetWithEngine<PersistentSingleton<T>>(engine::ResetStage::Frame, [] { _instance.reset(); });
        if (!_instance) {
            engine::GameObject* go = engine::GameObject::Create();
            _instance = go->AddComponent<T>();
            if (engine::Application::isPlaying()) engine::DontDestroyOnLoad(go);
        }
        return _instance.get();
    }

  protected:
    inline static engine::Ref<T> _instance;
};

}  // namespace tarnix
