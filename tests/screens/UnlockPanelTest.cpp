// The flat unlock panel's purchase, pictures, grades and list.
#include <gtest/gtest.h>

#include <memory>

#include "UnlockFixture.h"
#include "config/ConfigFixture.h"
#include "economy/EconomyFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "merge/UnlockPanel.h"
#include "screens/UnlockItem.h"
#include "screens/UnlockPanel.h"
#include "screens/UnlockPanel3D.h"

using tarnix::Player;

using screentest::Unlock;

// Exercises the flat unlock panel on the economy fixture: OnShow picks the weapon,
// GoPurchaseAndEquip pays for it and puts it in use, and BatchActive lists several weapons at
// once. The outcome is read from the player, from the widgets, and from the preference stored
// under the weapon's name, where 1 means bought and -1 means new.
TEST_F(Unlock, TheFlatPanelBuysAndEquipsWithDollars) {
    Player& p = Player::instance();
    p.SetDollars(300);
    auto* g = engine::GameObject::Create("UnlockPanel");
    auto* u = g->AddComponent<UnlockPanel>();
    u->btnPurchase = engine::GameObject::Create("Buy", &g->transform())->AddComponent<engine::Button>();
    u->btnClose = engine::GameObject::Create("Close", &g->transform())->AddComponent<engine::Button>();
    // Weapon 3 costs 300 dollars, so the balance set above matches the price to the dollar and
    // must end at 0.
    u->OnShow(3, "W3");
    EXPECT_TRUE(u->btnPurchase->gameObject().activeSelf()) << "exactly the price buys here";
    u->GoPurchaseAndEquip();
    EXPECT_EQ(p.dollars(), 0);
    EXPECT_TRUE(p.IsWeaponOwn(3));
    EXPECT_TRUE(p.IsWeaponInUse(3));
    // The default of 0 differs from both stored marks, so a missing entry cannot pass for either.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("W3", 0), 1) << "bought: no new sign";

    // Closed without buying, the weapon keeps its new sign.
    auto* h = engine::GameObject::Create("UnlockPanel");
    // This panel has no buttons wired; showing and closing it must work without them.
    auto* closed = h->AddComponent<UnlockPanel>();
    closed->OnShow(5, "W5");
    closed->OnClick();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("W5", 0), -1);
}

// Registers one grade icon and one weapon picture, then checks what the panel and its list items
// find by path.
TEST_F(Unlock, TheFlatPanelShowsPicturesGradesAndItsList) {
    struct Grade {
        tarnix::data::WeaponGrade grade;
        const char* name;
    } grades[] = {{tarnix::data::C, "C"}, {tarnix::data::B, "B"},   {tarnix::data::A, "A"},
                  {tarnix::data::S, "S"}, {tarnix::data::SS, "SS"}, {tarnix::data::SSS, "SSS"}};
    for (const Grade& g : grades) EXPECT_EQ(UnlockPanel::GradeName(g.grade), g.name);

    auto icon = std::make_shared<engine::Sprite>("gradeC", engine::Vector2{30, 20});
    auto picture = std::make_shared<engine::Sprite>("w3", engine::Vector2{200, 100});
    // The path ends in the grade's name, and the picture's in the weapon's id. Only grade C and
    // weapon 3 are registered, so the lookups below either hit these two sprites or find nothing.
    engine::Resources::Register("Weapon/WeaponLevel/C", icon);
    engine::Resources::Register("Weapon/WeaponDiagram/3", picture);
    // The list makes its items from this path, so it must be registered before BatchActive runs.
    engine::Resources::RegisterBlueprint(UnlockPanel::ItemPath, [](engine::GameObject& root) {
        auto* item = root.AddComponent<UnlockItem>();
        item->gun = engine::GameObject::Create("Gun", &root.transform())->AddComponent<engine::Image>();
        item->weaponName =
            engine::GameObject::Create("Name", &root.transform())->AddComponent<engine::Text>();
        item->weaponLevel =
            engine::GameObject::Create("Grade", &root.transform())->AddComponent<engine::Image>();
    });
    auto* g = engine::GameObject::Create("UnlockPanel");
    auto* u = g->AddComponent<UnlockPanel>();
    u->gun = engine::GameObject::Create("Gun", &g->transform())->AddComponent<engine::Image>();
    u->weaponLv = engine::GameObject::Create("Grade", &g->transform())->AddComponent<engine::Image>();
    u->content = engine::GameObject::Create("Content", &g->transform());
    u->OnShow(3, "W3");
    EXPECT_EQ(u->gun->sprite(), picture.get());
    EXPECT_EQ(u->weaponLv->sprite(), icon.get());

    u->BatchActive({3, 7});
    auto& list = u->content->transform();
    // Stops the test on a wrong count, since the loop below fetches children by index.
    ASSERT_EQ(list.childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* item = list.GetChild(i)->gameObject().GetComponent<UnlockItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->weaponName->text(), i == 0 ? "W3" : "W7");
        // Weapons 3 and 7 are both of grade C, so they share the one icon.
        EXPECT_EQ(item->weaponLevel->sprite(), icon.get());
    }
    EXPECT_EQ(list.GetChild(0)->gameObject().GetComponent<UnlockItem>()->gun->sprite(), picture.get());
    EXPECT_EQ(list.GetChild(1)->gameObject().GetComponent<UnlockItem>()->gun->sprite(), nullptr)
        << "no picture for weapon 7";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("W7", 0), -1) << "a listed weapon is marked new";
    // The registry outlives the test; without this, later tests would find these sprites and the
    // item.
    engine::Resources::Unregister("Weapon/WeaponLevel/C");
    engine::Resources::Unregister("Weapon/WeaponDiagram/3");
    engine::Resources::Unregister(UnlockPanel::ItemPath);
}
