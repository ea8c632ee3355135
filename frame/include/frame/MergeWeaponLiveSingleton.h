// The merge mode's scene-component singleton: found or made as "Velmor Single of" + full type name. A second
// component stays alive unregistered; the reference is dropped when the app quits.
#pragma once

#include "engine/GameObject.h"
#include "frame/Singleton.h"

namespace MergeWeapon {

template <class T>
class LiveSingleton : public engine::Component {
  public:
    static T* Instance() {
        Track();
        if (instance) return instance.get();
        instance = engine::FindObjectOfType<T>();
        if (instance) return instance.get();
        engine::GameObject* go = engine::GameObject::Create("Velmor Single of" + engine::TypeNameOf<T>());
        T* made = go->AddComponent<T>();
        if (!instance) instance = made;
        return instance.get();
    }

    void Awake() override {
        Track();
        if (!instance) instance = static_cast<T*>(this);
    }

    void OnApplicationQuit() override { instance.reset(); }

  protected:
    inline static engine::Ref<T> instance;

  private:
    static void Track() {
        frame::ResetWithEngine<LiveSingleton<T>>(engine::ResetStage::Frame, [] { instance.reset(); });
    }
};

}  // namespace MergeWeapon
