// The unlock screens of a won level: the milestones and fill of the progress bar, the price or the arrow of
// each unlocked weapon, and a purchase that pays from the balance held at the moment of buying.
#include <gtest/gtest.h>

#include <memory>

#include "config/ConfigFixture.h"
#include "config/records/SoundItemRecords.h"
#include "economy/EconomyFixture.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "merge/MergePanels.h"
#include "screens/UnlockScreens.h"

using tarnix::Player;

// Covers the unlock screens together: the level-progress bar, the paged weapon view and the flat
// panel. The bar's static table comes first; the other tests build their widgets by hand on the
// economy fixture, set the player's balances, call the screen's methods directly and read back the
// widgets, the player and the stored preferences. The two purchase screens differ at the edge:
// with exactly the price in hand the flat panel sells, while the paged view shows its arrow
// instead. Blueprints and sprites registered by a test are unregistered at its end, because the
// registry is shared.
TEST(UnlockProgress, MilestonesAndFillByLevelBlocks) {
    struct Case {
        int level;
        std::array<int, 3> milestones;
        int fill, band;
    } cases[] = {
        {1, {3, 6, 9}, 0, 0},       {7, {3, 6, 9}, 42, 0},       {10, {3, 6, 9}, 63, 0},
        {11, {13, 16, 19}, 0, 1},   {20, {13, 16, 19}, 63, 1},   {21, {26, 31, 36}, 0, 2},
        {40, {26, 31, 36}, 133, 2}, {41, {46, 51, 56}, 0, 3},    {60, {46, 51, 56}, 133, 3},
        {81, {86, 91, 96}, 0, 4},   {100, {86, 91, 96}, 133, 4},
    };
    for (const Case& c : cases) {
        auto m = UnlockProgressInfo::MilestonesOf(c.level);
        EXPECT_EQ(m.levels, c.milestones) << c.level;
        EXPECT_EQ(m.fill, c.fill) << c.level;
        EXPECT_EQ(UnlockProgressInfo::BandOf(c.level), c.band) << c.level;
    }
}

namespace {
// The economy fixture with a builder for the paged weapon view, shared by the tests below.
class Unlock : public ecotest::Economy {
  protected:
    // Wires the widgets the view writes to, as children of the view's own object. The arrow images
    // and models are left out; the paging test adds them.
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
}  // namespace

// Walks the three ways to pay: weapon 3 costs 300 dollars, weapon 7 costs 10 diamonds, weapon 9 is
// earned by watching 4 ads. The balance must be strictly above the price for the price to show.
TEST_F(Unlock, AWeaponShowsItsPriceOnlyWhenTheBalanceIsAboveIt) {
    Player& p = Player::instance();
    struct Case {
        int id, dollars, diamonds, views;
        bool price, arrow, ad;
        const char* adText;
    } cases[] = {
        {3, 300, 0, 0, false, true, false, ""},  // exactly the price points onwards
        {3, 301, 0, 0, true, false, false, ""},   {7, 1000, 11, 0, true, false, false, ""},
        {7, 1000, 10, 0, false, true, false, ""}, {9, 0, 0, 7, false, true, true, "4/4"},
        {9, 0, 0, 2, false, true, true, "2/4"},
    };
    for (const Case& c : cases) {
        // Every balance is set for every case, so nothing carries over from the row before. The
        // 1000 dollars beside weapon 7 show that dollars do not help to pay for a diamond weapon.
        p.SetDollars(c.dollars);
        p.SetDiamonds(c.diamonds);
        p.SetRewardAdViews(c.views);
        // A new view for each case, so the active flags read below are not left over from an
        // earlier row.
        WeaponUnlockInfo3D* v = View();
        v->Init({c.id});
        EXPECT_EQ(v->go_Price->activeSelf(), c.price) << c.id << " " << c.dollars;
        EXPECT_EQ(v->go_Arrow->activeSelf(), c.arrow) << c.id << " " << c.dollars;
        EXPECT_EQ(v->go_Ad->activeSelf(), c.ad) << c.id;
        // The ad text is compared just for ad weapons. Its count stops at the target: 7 views read
        // 4/4, 2 views read 2/4.
        if (c.ad) {
            EXPECT_EQ(v->ad_text->text(), c.adText);
        }
        EXPECT_FALSE(v->btn_left->gameObject().activeSelf()) << "one weapon hides the arrows";
    }
}

// Changes the balances between opening the view and buying, in both directions, to show that the
// price is taken from what the player holds at that moment.
TEST_F(Unlock, APurchasePaysFromTheBalanceHeldWhenBuyingAndKeepsWhatCameMeanwhile) {
    Player& p = Player::instance();
    p.SetDollars(500);
    p.SetDiamonds(50);
    WeaponUnlockInfo3D* v = View();
    // Weapon 3 is on page 0 and weapon 7 on page 1; with two weapons the paging arrows show.
    v->Init({3, 7});
    EXPECT_TRUE(v->btn_left->gameObject().activeSelf());
    ASSERT_TRUE(v->go_Price->activeSelf());
    // A payout lands while the view is open.
    p.SetDollars(p.dollars() + 1000);
    ASSERT_TRUE(v->OnclickPurchase());
    // 500 + 1000 - 300 = 1200. A view that paid from the balance it saw on opening would leave 200
    // and lose the payout.
    EXPECT_EQ(p.dollars(), 1200);
    EXPECT_TRUE(p.IsWeaponOwn(3));
    EXPECT_EQ(p.diamonds(), 50);

    // A diamond weapon leaves the dollars alone; spending meanwhile refuses rather than going below zero.
    v->OnPageChanged(1);
    ASSERT_TRUE(v->go_Price->activeSelf());
    // The price is already on show for a balance of 50, so the button can still be pressed; with 5
    // against a price of 10 the purchase must return false and change nothing.
    p.SetDiamonds(5);
    EXPECT_FALSE(v->OnclickPurchase());
    EXPECT_EQ(p.diamonds(), 5);
    EXPECT_FALSE(p.IsWeaponOwn(7));
    // The same open view succeeds once the balance allows it, with no new Init: 30 - 10 = 20, and
    // the dollars stay at 1200.
    p.SetDiamonds(30);
    ASSERT_TRUE(v->OnclickPurchase());
    EXPECT_EQ(p.diamonds(), 20);
    EXPECT_EQ(p.dollars(), 1200);
}

// Follows one view of three weapons through its pages and checks that the dots, arrows, models and
// name change together.
TEST_F(Unlock, PagesMoveTheDotTheArrowsAndTheModelThatSpins) {
    // The dot's first child is its lit mark and starts off, so a lit dot can only come from the
    // view. It must be registered before Init, which makes the dots.
    engine::Resources::RegisterBlueprint(WeaponUnlockInfo3D::PointPath, [](engine::GameObject& root) {
        auto* lit = engine::GameObject::Create("Current", &root.transform());
        lit->SetActive(false);
    });
    WeaponUnlockInfo3D* v = View();
    v->btn_img_left = engine::GameObject::Create("LeftImg", &v->transform())->AddComponent<engine::Image>();
    v->btn_img_right = engine::GameObject::Create("RightImg", &v->transform())->AddComponent<engine::Image>();
    // The models are keyed by page, not by weapon id: slot 1 belongs to weapon 5 here. Spinning
    // starts off, so that the view has to turn it on.
    for (int slot = 0; slot < 3; ++slot) {
        auto* model = engine::GameObject::Create("Model", &v->transform());
        model->AddComponent<TouchHelp>()->canRotate = false;
        v->dicWeaponModel[slot] = model;
    }
    v->Init({3, 5, 7});
    // Stops here on a wrong count, since lit() below indexes the dots.
    ASSERT_EQ(v->points.size(), 3u) << "a dot a weapon";
    auto lit = [&](int i) {
        return v->points[static_cast<std::size_t>(i)]->transform().GetChild(0)->gameObject().activeSelf();
    };
    auto spins = [&](int slot) { return v->dicWeaponModel[slot]->GetComponent<TouchHelp>()->canRotate; };
    EXPECT_TRUE(lit(0));
    // Init opens on page 0, where there is nothing to the left: the button is dead and its image
    // is dimmed to 0.3.
    EXPECT_FALSE(v->btn_left->interactable());
    EXPECT_FLOAT_EQ(v->btn_img_left->color().a, 0.3f);

    struct Row {
        int page;
        bool left, right;
    };
    // Goes to the middle, the last and then straight back to the first page, so both ends are
    // reached from another page and the jump from 2 to 0 is covered as well.
    for (const Row& r : {Row{1, true, true}, Row{2, true, false}, Row{0, false, true}}) {
        SCOPED_TRACE(r.page);
        v->OnPageChanged(r.page);
        // Looks at all three dots, so a dot left lit by the page before is caught too.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lit(i), i == r.page);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(spins(slot), slot == r.page) << "only the page's model spins";
        EXPECT_EQ(v->btn_left->interactable(), r.left);
        EXPECT_EQ(v->btn_right->interactable(), r.right);
        // The image's alpha follows the button: 1 where there is a page to the right, 0.3 on the
        // last.
        EXPECT_FLOAT_EQ(v->btn_img_right->color().a, r.right ? 1.0f : 0.3f);
        EXPECT_EQ(v->weaponName->text(),
                  "W" + std::to_string(std::array<int, 3>{3, 5, 7}[static_cast<std::size_t>(r.page)]));
    }
    engine::Resources::Unregister(WeaponUnlockInfo3D::PointPath);
}

// Buys on one flat panel and closes another without buying, then compares the mark each leaves in
// the preferences.
TEST_F(Unlock, TheFlatPanelBuysAndEquipsWithDollars) {
    Player& p = Player::instance();
    p.SetDollars(300);
    auto* g = engine::GameObject::Create("UnlockPanel");
    auto* u = g->AddComponent<UnlockPanel>();
    u->btnPurchase = engine::GameObject::Create("Buy", &g->transform())->AddComponent<engine::Button>();
    u->btnClose = engine::GameObject::Create("Close", &g->transform())->AddComponent<engine::Button>();
    u->OnShow(3, "W3");
    EXPECT_TRUE(u->btnPurchase->gameObject().activeSelf()) << "exactly the price buys here";
    // Pays 300 of 300 dollars and equips in one call, so owning the weapon and having it in use
    // are checked separately.
    u->GoPurchaseAndEquip();
    EXPECT_EQ(p.dollars(), 0);
    EXPECT_TRUE(p.IsWeaponOwn(3));
    EXPECT_TRUE(p.IsWeaponInUse(3));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("W3", 0), 1) << "bought: no new sign";

    // Closed without buying, the weapon keeps its new sign.
    auto* h = engine::GameObject::Create("UnlockPanel");
    // Made without any buttons, so showing and closing must cope with unset ones.
    auto* closed = h->AddComponent<UnlockPanel>();
    closed->OnShow(5, "W5");
    closed->OnClick();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("W5", 0), -1);
}

// Checks the grade names first, because the icon's path is built from them, then the panel's own
// pictures and those of its list.
TEST_F(Unlock, TheFlatPanelShowsPicturesGradesAndItsList) {
    struct Grade {
        tarnix::data::WeaponGrade grade;
        const char* name;
    } grades[] = {{tarnix::data::C, "C"}, {tarnix::data::B, "B"},   {tarnix::data::A, "A"},
                  {tarnix::data::S, "S"}, {tarnix::data::SS, "SS"}, {tarnix::data::SSS, "SSS"}};
    for (const Grade& g : grades) EXPECT_EQ(UnlockPanel::GradeName(g.grade), g.name);

    auto icon = std::make_shared<engine::Sprite>("gradeC", engine::Vector2{30, 20});
    auto picture = std::make_shared<engine::Sprite>("w3", engine::Vector2{200, 100});
    engine::Resources::Register("Weapon/WeaponLevel/C", icon);
    engine::Resources::Register("Weapon/WeaponDiagram/3", picture);
    // Runs for each item the list makes, building the three widgets the item fills in.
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

    // Makes one item for each id under the content object, in the order given.
    u->BatchActive({3, 7});
    auto& list = u->content->transform();
    ASSERT_EQ(list.childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* item = list.GetChild(i)->gameObject().GetComponent<UnlockItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->weaponName->text(), i == 0 ? "W3" : "W7");
        EXPECT_EQ(item->weaponLevel->sprite(), icon.get());
    }
    EXPECT_EQ(list.GetChild(0)->gameObject().GetComponent<UnlockItem>()->gun->sprite(), picture.get());
    // With no sprite registered for weapon 7 the item is still listed, with its name and grade,
    // and its image stays empty.
    EXPECT_EQ(list.GetChild(1)->gameObject().GetComponent<UnlockItem>()->gun->sprite(), nullptr)
        << "no picture for weapon 7";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("W7", 0), -1) << "a listed weapon is marked new";
    engine::Resources::Unregister("Weapon/WeaponLevel/C");
    engine::Resources::Unregister("Weapon/WeaponDiagram/3");
    engine::Resources::Unregister(UnlockPanel::ItemPath);
}

// Fills one bar for levels 7, 11 and 81 in turn and checks the button, look and visibility of its
// milestones after each.
TEST_F(Unlock, MilestonesPickTheirButtonByTheChallengeAndTheirLookByTheLevelReached) {
    SetMaxLevel(10);
    // Level 16 is a box challenge.
    auto box = std::make_shared<Zt::Protobuf::ProChallengeData>();
    // Constraint type 1 makes the challenge a box; the id is the level it belongs to.
    box->ID = 16;
    box->ConstraintType = static_cast<Zt::Protobuf::Enum_ConstraintType>(1);
    configtest::writeFamily<Zt::Protobuf::ProChallengeDataFamilly>("ChallengeData.cfg", box);
    auto* root = engine::GameObject::Create("Progress");
    auto* info = root->AddComponent<UnlockProgressInfo>();
    auto laterSprite = std::make_unique<engine::Sprite>("later", engine::Vector2{10, 10});
    auto passSprite = std::make_unique<engine::Sprite>("pass", engine::Vector2{10, 10});
    // The unique pointers own the sprites and the bar gets references, so both must live until the
    // last check.
    engine::Ref<engine::Sprite> later(laterSprite.get()), pass(passSprite.get());
    std::vector<UnlockLevelInfo*> levels;
    for (const char* n : {"L1", "L2", "L3"}) {
        auto* g = engine::GameObject::Create(n, &root->transform());
        auto* l = g->AddComponent<UnlockLevelInfo>();
        l->btn_common = engine::GameObject::Create("Common", &g->transform())->AddComponent<engine::Image>();
        l->common_btn = &l->btn_common->gameObject();
        l->text_common = engine::GameObject::Create("Text", &g->transform())->AddComponent<engine::Text>();
        l->btn_box = engine::GameObject::Create("Box", &g->transform())->AddComponent<engine::Image>();
        l->box_btn = &l->btn_box->gameObject();
        l->text_box_close =
            engine::GameObject::Create("Closed", &g->transform())->AddComponent<engine::Text>();
        // Both kinds of button use the same two sprites, so a milestone's look can be checked by
        // address whichever button it shows.
        l->btn_later = later;
        l->btn_pass = pass;
        l->box_later = later;
        l->box_pass = pass;
        levels.push_back(l);
    }
    info->level_1 = levels[0];
    info->level_2 = levels[1];
    info->level_3 = levels[2];
    info->goBox = engine::GameObject::Create("Box", &root->transform());
    info->goCover = engine::GameObject::Create("Cover", &root->transform());

    // Six levels past the block's first, at 7 each, make 42.
    EXPECT_EQ(info->SetButtonInfo(7), 42);
    EXPECT_EQ(levels[2]->text_common->text(), "9");
    EXPECT_EQ(levels[2]->btn_common->sprite(), pass.get()) << "level 9 is passed at 10";
    EXPECT_TRUE(info->goCover->activeSelf());
    EXPECT_EQ(info->SetButtonInfo(11), 0);
    // 13 is above the 10 set as the highest level reached, so the later look applies even though
    // the bar is at 11.
    EXPECT_EQ(levels[0]->btn_common->sprite(), later.get()) << "level 13 is still to come";
    EXPECT_TRUE(levels[1]->box_btn->activeSelf()) << "level 16 is a box";
    EXPECT_FALSE(levels[1]->common_btn->activeSelf());
    EXPECT_EQ(levels[1]->btn_box->sprite(), later.get());
    EXPECT_TRUE(levels[1]->text_box_close->gameObject().activeSelf());
    // The first level of a block fills nothing, here as at 11.
    EXPECT_EQ(info->SetButtonInfo(81), 0);
    EXPECT_TRUE(info->goBox->activeSelf());
    EXPECT_FALSE(info->goCover->activeSelf());
    // Lowers the limit of the third milestone alone. It takes effect when the bar is filled again:
    // 96 is past 95 and hides, while the second, at 91, stays.
    levels[2]->currMaxLevel = 95;
    info->SetButtonInfo(81);
    EXPECT_FALSE(levels[2]->gameObject().activeSelf()) << "a milestone past the last level hides";
    EXPECT_TRUE(levels[1]->gameObject().activeSelf());
}
