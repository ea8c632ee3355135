#include "EconomyWiring.h"

#include "data/Player.h"
#include "economy/AdGates.h"
#include "economy/StorePacks.h"
#include "engine/GameObject.h"
#include "services/IAPManager.h"

namespace host {

void AddEconomyServices(Services& s) {
    // The stamina is the player record's.
    s.game.economy.playerHp = [] { return tarnix::Player::instance().hp(); };
    s.game.economy.setPlayerHp = [](int hp) { tarnix::Player::instance().SetHp(hp); };
    // offerWeapon stays empty: the weapon-got panel has no form yet that sells a weapon completed in the
    // reward box or on the slot machine, so such a weapon waits in stock for the shop.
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
