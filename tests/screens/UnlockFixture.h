// The economy with a way to make the unlock view of the weapons.
#pragma once

#include "economy/EconomyFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/WeaponUnlockInfo3D.h"

namespace screentest {

// Adds to the economy fixture a builder for the weapons' unlock view, so that tests can call the
// view's methods without loading a real screen.
class Unlock : public ecotest::Economy {
  protected:
    // Makes a new view at each call, under a root of its own. The arrow images and the weapon
    // models stay unset; a test that looks at them wires them itself, before Init.
    WeaponUnlockInfo3D* View() {
        auto* root = engine::GameObject::Create("UnlockPanel3D");
        auto* g = engine::GameObject::Create("WeaponUnlockInfo", &root->transform());
        auto* v = g->AddComponent<WeaponUnlockInfo3D>();
        auto child = [&](const char* n) { return engine::GameObject::Create(n, &g->transform()); };
        v->go_Arrow = child("Arrow");
        v->go_Price = child("Price");
        v->go_Ad = child("Ad");
        v->price = child("PriceText")->AddComponent<engine::Text>();
        v->ad_text = child("AdText")->AddComponent<engine::Text>();
        v->weaponName = child("Name")->AddComponent<engine::Text>();
        v->btn_left = child("Left")->AddComponent<engine::Button>();
        v->btn_right = child("Right")->AddComponent<engine::Button>();
        v->pointParent = child("Points");
        return v;
    }
};

}  // namespace screentest
