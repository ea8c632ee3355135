#include "EconomyWiring.h"

#include "data/Player.h"
#include "economy/AdController.h"
#include "economy/KPAdManager.h"
#include "economy/PurchaseSuccess.h"
#include "economy/StorePacks.h"
#include "engine/GameObject.h"
#include "services/IAPManager.h"

namespace host {

void AddEconomyServices(Services& s) {
    // The stamina is the player record's.
    s.game.economy.playerHp = [] { return tarnix::Player::instance().hp(); };
    s.game.economy.setPlayerHp = [](int hp) { tarnix::Player::instance().SetHp(hp); };
    // A weapon completed in the reward box or on the slot machine is offered on the weapon-got screen's buy
    // form; closing it without buying leaves the weapon in stock for the shop.
    s.game.economy.offerWeapon = [](int32_t weaponId, bool level10, std::function<void()> closed) {
        economy::PurchaseSuccess::OfferForPrice(weaponId, level10, std::move(closed));
    };
    s.listeners.push_back([]() -> std::function<void()> {
        economy::StorePacks::Install();
        engine::GameObject* holder = engine::GameObject::Create("AdController");
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<AdController>();
        engine::Ref<engine::GameObject> placed(holder);
        return [placed] {
            economy::StorePacks::Reset();
            if (placed) engine::DestroyImmediate(placed.get());
        };
    });
}

}  // namespace host
