// Stand-in for the frame's persistent component singleton until the data library can use the real one: the
// first `instance()` makes a scene object with the engine's default name, adds T and keeps it across scene
// loads while the game runs. No search among existing objects, no creation hook.
#pragma once

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace tarnix {

template <class T>
class PersistentSingletonStandIn : public engine::Component {
public:
    static T* instance() {
        if (!instance_) {
            engine::GameObject* go = engine::GameObject::Create();
            instance_ = go->AddComponent<T>();
            if (engine::Application::isPlaying()) engine::DontDestroyOnLoad(go);
        }
        return instance_.get();
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace tarnix
