#include "EconomyWiring.h"

#include "economy/AdGates.h"
#include "economy/StorePacks.h"
#include "engine/GameObject.h"
#include "services/IAPManager.h"

namespace host {

void AddEconomyServices(Services& s) {
    s.listeners.push_back([]() -> std::function<void()> {
        economy::StorePacks::Install();
        engine::GameObject* holder = engine::GameObject::Create("AdController");
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<AdController>();
        engine::Ref<engine::GameObject> placed(holder);
        return [placed] {
            tarnix::IAPManager::OnSkusQueryRespond = nullptr;
            economy::StorePacks::Reset();
            if (placed) engine::DestroyImmediate(placed.get());
        };
    });
}

}  // namespace host
