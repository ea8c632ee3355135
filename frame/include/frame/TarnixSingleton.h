// A component singleton made on first use on an object with the default name; it goes with its scene.
// Components of T placed in a scene are never registered.
#pragma once

#include "engine/GameObject.h"
#include "frame/Singleton.h"

namespace tarnix {

template <class T>
class Singleton : public engine::Component {
  public:
    static T* instance() {
        frame::ResetWithEngine<Singleton<T>>(engine::ResetStage::Frame, [] { _instance.reset(); });
        if (!_instance) {
            engine::GameObject* go = engine::GameObject::Create();
            _instance = go->AddComponent<T>();
        }
        return _instance.get();
    }

  protected:
    inline static engine::Ref<T> _instance;
};

}  // namespace tarnix
