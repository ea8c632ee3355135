// The weapon screens' tests: the economy fixture at level 3, the blueprint files of content/, and the ways to
// open a screen, press its buttons and read the shop's cells and action area.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "EconomyFixture.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "economy/WeaponTypeManager.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"

namespace ecotest {

class WeaponPanels : public Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        economy::LinkComponentTypes();
        auto report = engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        (void)report;
        SetMaxLevel(3);
    }
    template <class T>
    static T* Open(const std::string& path) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        EXPECT_TRUE(bp) << path;
        engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr;
        T* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_TRUE(c) << path;
        Seconds(0.1f);
        if constexpr (std::is_same_v<T, economy::WeaponShopPanel>) Reveal();
        return c;
    }
    // The shop shows a tab's cells one per frame: these frames let every one come, with hardly any time.
    static void Reveal() { engine::Application::StepFrames(20, 0.001f); }
    static void Press(const engine::Ref<engine::Button>& b) {
        ASSERT_TRUE(b);
        b->onClick.Invoke();
        Seconds(0.1f);
    }
    static economy::WeaponItemUI* Cell(economy::WeaponShopPanel& shop, int32_t id) {
        for (auto& c : shop.typeManager->cells)
            if (c && c->weaponId == id) return c.get();
        return nullptr;
    }
    static std::string TabNames(economy::WeaponShopPanel& shop) {
        std::string names;
        for (auto& c : shop.typeManager->cells) names += (names.empty() ? "" : " ") + c->gameObject().name();
        return names;
    }
    // The one object of the action area on show.
    static std::string ActionShown(economy::WeaponShopPanel& s) {
        std::string shown;
        const std::pair<const char*, engine::Ref<engine::GameObject>*> parts[] = {
            {"equip", &s.equipImage},
            {"equipped", &s.equipedImage},
            {"purchase", &s.goPurchase},
            {"locked", &s.unlocking},
            {"soon", &s.StayTunedFor}};
        for (const auto& [name, go] : parts)
            if (*go && (*go)->activeSelf()) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
};

}  // namespace ecotest
