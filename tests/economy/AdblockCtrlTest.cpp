// The gift packs: the rows of their weapons, and the restore panel's too.
#include <gtest/gtest.h>

#include "economy/AdBlockItem.h"
#include "economy/AdBlockPanel.h"
#include "economy/AdblockCtrl.h"
#include "economy/RestoreItem.h"
#include "economy/WeaponPanelsFixture.h"
#include "screens/UIManager.h"

using ecotest::WeaponPanels;
namespace pd = tarnix::data;

// The ids are compared as whole lists, so a missing, extra or misplaced row fails. Each pack finds
// its weapons in giftPack by its rewardID.
TEST_F(WeaponPanels, GiftPacksListTheirWeaponsInTheirRowsAndTheRestorePanelToo) {
    auto* gifts = Open<economy::AdBlockPanel>(economy::AdBlockPanel::Path);
    ASSERT_TRUE(gifts);
    auto rowsOf = [](engine::Component& c) {
        std::vector<int32_t> ids;
        for (auto* row : c.GetComponentsInChildren<economy::AdBlockItem>(true)) {
            ids.push_back(row->weaponId);
            const pd::Weapon* w = economy::WeaponDesign(row->weaponId);
            // The null check comes first, so an id without a design fails the expectation instead
            // of being dereferenced.
            EXPECT_TRUE(w && row->weaponName->text() == w->name()) << row->weaponId;
        }
        return ids;
    };
    auto packs = gifts->gameObject().GetComponentsInChildren<economy::AdblockCtrl>();
    ASSERT_EQ(packs.size(), 3u);
    for (auto* pack : packs) EXPECT_EQ(rowsOf(*pack), screens::UIManager::giftPack[pack->rewardID]);
    // A second start keeps the rows as they were given.
    packs[0]->weaponList = {1};
    // Start is called by hand with a changed weaponList; rebuilt rows would show weapon 1 alone,
    // and added ones would lengthen the list.
    packs[0]->Start();
    EXPECT_EQ(rowsOf(*packs[0]), screens::UIManager::giftPack[1]);
    for (auto* item : gifts->gameObject().GetComponentsInChildren<economy::RestoreItem>(true)) {
        // The search includes inactive items, which the engine has not started, so their rows are
        // built by hand before they are read.
        item->Start();
        EXPECT_EQ(rowsOf(*item), screens::UIManager::giftPack[item->rewardID]);
    }
}
