// The gun choice strip: the snap of a released strip, the middle cell's buttons, locks that open as the
// board reaches new levels, and a choice that is stored and announced.
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "data/SaveManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "frame/ComEventCenter.h"
#include "merge/SelectPanel.h"
#include "merge/SelectStrip.h"
#include "merge/SelectWeaponPanel.h"

using namespace mergetest;

// Exercises the gun strip at three levels: the pure snap arithmetic, the panel driven by positions
// and drags, and the weapon carousel. Cell i stands for gun level i + 1 and is centred when the
// content's x is -280 * i, so most expected positions follow from a level. The middle cell decides
// which buttons show, and a choice goes into the shared save data and out as an event that the
// fixture counts. In the snap table half a cell rounds onward, -139 giving 0 and -140 giving 1,
// results stop at 39, and the sign does not matter: 300 gives 1.
TEST(MergeSelectStrip, AReleaseSnapsToTheNearestCellAndNeverPastTheLast) {
    struct Case {
        float x;
        int cell;
    } cases[] = {{0, 0},     {-139, 0},    {-140, 1},    {-419, 1},    {-420, 2},    {300, 1},
                 {-1120, 4}, {-10920, 39}, {-11060, 39}, {-11200, 39}, {-99999, 39}, {11340, 39}};
    for (const Case& c : cases) EXPECT_EQ(SelectPanel::SnapIndex(c.x), c.cell) << c.x;
}

namespace {
// Board, popup root and blueprints for the selection tests, plus a listener that counts announced
// choices. The connection is a member, so it lives as long as the test.
class Select : public Merge {
  protected:
    void SetUp() override {
        Merge::SetUp();
        ASSERT_NE(ContentBlueprint("UIBlueprintMerge/SelectItem"), nullptr);
        ASSERT_NE(ContentBlueprint("UIBlueprintMerge/SelectPanel"), nullptr);
        engine::GameObject::Create("PopUpWindows");
        Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
        fresh = ComEventCenter::Listen<>(ComEventTypeEnum::FreshSelectGun,
                                         EventCallBack<>([this] { ++announced; }));
    }
    SelectPanel* Open() {
        auto* m = screens::PanelManager::Instance();
        m->PushPanel(screens::ComPanelType::SelectPanel, false);
        engine::Application::StepFrames(2);
        return dynamic_cast<SelectPanel*>(m->GetUI(screens::ComPanelType::SelectPanel));
    }
    // Takes the cell index, which is the level minus one: with a reached level of 3, cell 2 is
    // open and cell 3 locked.
    static bool Locked(SelectPanel* p, int i) {
        return p->gunPool[static_cast<std::size_t>(i)]->Find("Lock")->gameObject().activeSelf();
    }
    static float X(SelectPanel* p) { return p->Content->transform().localPosition().x; }
    engine::Connection fresh;
    int announced = 0;
};
}  // namespace

TEST_F(Select, TheMiddleCellDecidesTheButtonsAndAChoiceIsStoredOnce) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMaxGunLevel(3);
    // Level 2 is cell 1, so the strip must open at -280. Set before Open, which centres the stored
    // choice.
    s.SetSelectGun(2);
    SelectPanel* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->gunPool.size(), 40u);
    EXPECT_FLOAT_EQ(X(p), -280);
    EXPECT_FALSE(Locked(p, 2));
    EXPECT_TRUE(Locked(p, 3));
    EXPECT_TRUE(p->useObj->activeSelf()) << "the selected level is in the middle";
    EXPECT_FALSE(p->btn_Select->gameObject().activeSelf());

    p->SetPos(-560, 0);  // a reached level
    EXPECT_EQ(p->num_Select, 2);
    EXPECT_TRUE(p->btn_Select->gameObject().activeSelf());
    EXPECT_EQ(p->text_Level->text(), "Lv." + std::to_string(controller->bowsPool->allBows[2].level));
    p->SetPos(-840, 0);  // locked
    EXPECT_TRUE(p->lockObj->activeSelf());
    EXPECT_FALSE(p->btn_Select->gameObject().activeSelf());
    // Called directly, past the hidden button, so the refusal has to come from Select itself.
    p->Select();
    EXPECT_EQ(s.SelectGun(), 2) << "a locked level cannot be chosen";
    EXPECT_EQ(announced, 0);

    // Past the last cell: the strip comes back to the last cell and shows it.
    p->SetPos(-12000, 0);
    // 12000 / 280 is about 42.9, which rounds to 43 and is held at 39. The content itself must
    // move back to -10920, not just the index.
    EXPECT_FLOAT_EQ(X(p), -280 * 39);
    EXPECT_EQ(p->num_Select, 39);
    EXPECT_EQ(p->getIndex, 39);
    EXPECT_EQ(p->gunPool[39]->localScale().x, 1.5f);

    p->SetPos(-560, 0);
    p->Select();
    EXPECT_EQ(s.SelectGun(), 3);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(p->useObj->activeSelf());
    // Choosing the stored level again must stay silent, so listeners are not refreshed for
    // nothing.
    p->Select();
    EXPECT_EQ(announced, 1) << "already the selected level";
}

TEST_F(Select, ADragSnapsWhenReleasedAndReenteringCentresAndUnlocks) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMaxGunLevel(3);
    SelectPanel* p = Open();
    auto* strip = p->scroll->GetComponent<SelectStrip>();
    ASSERT_NE(strip, nullptr);
    engine::PointerEventData e;
    // One unit below the halfway mark between cells 1 and 2: 419 / 280 is just under 1.5 and
    // rounds to 1.
    e.delta = {-419, 0};
    strip->OnBeginDrag(e);
    strip->OnDrag(e);
    strip->OnEndDrag(e);
    // The snap is given 30 frames to settle before the position is read.
    engine::Application::StepFrames(30);
    EXPECT_FLOAT_EQ(X(p), -280) << "419 to the left snaps to the next cell";
    EXPECT_EQ(p->num_Select, 1);

    p->Close();
    // Both levels change while the panel is closed, so the second Open must recompute the locks
    // and the position instead of keeping what the first one showed. Level 5 is cell 4, at -280 *
    // 4 = -1120.
    s.SetMaxGunLevel(5);
    s.SetSelectGun(5);
    p = Open();
    EXPECT_FLOAT_EQ(X(p), -1120);
    EXPECT_FALSE(Locked(p, 4));
    EXPECT_TRUE(Locked(p, 5));
    EXPECT_EQ(p->gunPool[4]->Find("Icon")->gameObject().GetComponent<engine::Image>()->color().r, 1.0f);
}

TEST_F(Select, TheCarouselShowsLocksByLevelAndEquipsTheLevelsWeapon) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMaxGunLevel(3);
    // This panel is assembled by hand instead of from a blueprint, so the widgets it touches must
    // be assigned before the first frame and OnEnter.
    auto* g = engine::GameObject::Create("SelectWeaponPanel");
    auto* p = g->AddComponent<SelectWeaponPanel>();
    auto child = [&](const char* n) { return engine::GameObject::Create(n, &g->transform()); };
    p->goBtnEquip = child("Equip");
    p->goBtnLock = child("Lock");
    p->goBtnEquiped = child("Equipped");
    p->goPropertyShow = child("Values");
    p->goPropertyHide = child("NoValues");
    p->weaponLv = child("Lv")->AddComponent<engine::Text>();
    // Starting switched off, a button found active later was turned on by the panel.
    for (auto* o : {p->goBtnEquip.get(), p->goBtnLock.get(), p->goBtnEquiped.get()}) o->SetActive(false);
    engine::Application::StepFrames(1);
    p->OnEnter();
    const auto& rows = controller->bowsPool->allBows;
    ASSERT_EQ(p->weaponList.size(), rows.size());
    EXPECT_EQ(morlen::SaveManager::Instance()->playerConfig.weaponInUse, rows[0].weaponId)
        << "the selected level's weapon is the one in use";
    EXPECT_TRUE(p->goBtnEquiped->activeSelf());

    // Pages count from 0, so page 3 is level 4, one above the reached level of 3.
    p->OnPageChanged(3);  // level 4, not reached
    EXPECT_EQ(p->weaponLv->text(), "Lv.4");
    EXPECT_TRUE(p->goBtnLock->activeSelf());
    EXPECT_TRUE(p->goPropertyHide->activeSelf());
    EXPECT_FALSE(p->goBtnEquip->activeSelf());

    p->OnPageChanged(2);
    EXPECT_FALSE(p->goBtnLock->activeSelf());
    EXPECT_TRUE(p->goBtnEquip->activeSelf());
    // Equipping writes to two places that must agree: the level in SaveDataCom and that level's
    // weapon id in SaveManager's player config.
    p->OnClickEquip();
    EXPECT_EQ(s.SelectGun(), 3);
    EXPECT_EQ(morlen::SaveManager::Instance()->playerConfig.weaponInUse, rows[2].weaponId);
    EXPECT_TRUE(p->goBtnEquiped->activeSelf());
    EXPECT_FALSE(p->goBtnEquip->activeSelf());
    // Exactly one announcement for the whole test: entering the panel set the weapon in use
    // without sending any.
    EXPECT_EQ(announced, 1);
}
