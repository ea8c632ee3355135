// The battle main menu over a small machine-gun line: what each weapon on show offers, buying with exact
// coins, the carousel's arrows, the line moving on when the fourth attribute is done, and when one upgrade is
// offered by ad.
#include <gtest/gtest.h>

#include <optional>

#include "ContentBlueprints.h"
#include "data/SaveFixture.h"
#include "economy/AdBlockPanel.h"
#include "economy/DailyGoldAdController.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/IapUIController.h"
#include "economy/KPAdManager.h"
#include "economy/OnShopBuy.h"
#include "economy/RestoreItem.h"
#include "economy/WeaponAttributeItem.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/FrameComponentTypes.h"
#include "frame/boot/GameMainPanel.h"
#include "frame/boot/Global.h"
#include "game/GameHooks.h"
#include "merge/MergeComponentTypes.h"
#include "screens/Panels.h"
#include "screens/PracticeMainPanel.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/ScrollableAreaController.h"
#include "screens/UIManager.h"

namespace {

using morlen::WeaponStateKP;
using screens::PracticeMainPanel;

// Drives the battle menu through its buttons and reads the results from the stored player
// configuration, the widgets and the trace. Line builds the design data, the fixture puts it and a
// matching weapon record in place, and Open makes the menu from its blueprint. A test adjusts the
// record through Cfg before Open where the menu should start from it. The engine has to be stepped
// after a press where the outcome depends on objects being made or destroyed.
std::shared_ptr<tarnix::DesignData> Line() {
    using namespace tarnix::data;
    GamePredata root;
    // Fills one weapon with four attributes whose ids lie 10 apart: gun(40, 1, 0, 1000) gets 1000,
    // 1010, 1020 and 1030.
    auto gun = [&](int id, int order, int price, int firstProp) {
        Weapon& w = (*root.mutable_weapons())[id];
        w.set_id(id);
        w.set_name("G" + std::to_string(id));
        w.set_weapontype(Machinegun);
        w.set_iscommon(true);
        w.set_ordernum(order);
        w.set_price(price);
        for (int k = 0; k < 4; ++k) w.add_properties(firstProp + 10 * k);
    };
    // Order numbers, not ids or prices, must place these: the menu is expected to list 40, 31, 41.
    gun(40, 1, 0, 1000);
    gun(31, 2, 500, 2000);
    gun(41, 3, 80, 3000);
    Weapon& rifle = (*root.mutable_weapons())[1];
    // Common as well, but of another weapon type, so it must stay out of the machine-gun line.
    rifle.set_id(1), rifle.set_weapontype(Riflt), rifle.set_iscommon(true);
    // Each attribute has one step left (cost 30 + 10 k), then none.
    for (int base : {1000, 2000, 3000})
        for (int k = 0; k < 4; ++k) {
            // For base 1000 and k = 2 this makes 1020 at a cost of 50 leading to 1021, whose next
            // id of -1 ends the chain.
            auto& a = (*root.mutable_weaponpropertiesdatas())[base + 10 * k];
            a.set_id(base + 10 * k), a.set_costgold(30 + 10 * k), a.set_nextproid(base + 10 * k + 1);
            auto& b = (*root.mutable_weaponpropertiesdatas())[base + 10 * k + 1];
            b.set_id(base + 10 * k + 1), b.set_nextproid(-1);
        }
    return tarnix::DesignData::FromRoot(std::move(root));
}

// Owns the state the menu reads: design data, registered components, blueprints, hooks and the
// weapon record. After SetUp the weapon in use is 40, first in line and owned, with its four
// attributes unraised and 1000 coins.
class BattleMenu : public savetest::SaveStores {
  protected:
    void SetUp() override {
        savetest::SaveStores::SetUp();
        design_ = Line();
        screens::LinkComponentTypes();
        economy::LinkComponentTypes();
        merge::LinkComponentTypes();
        Zt::Framework::LinkComponentTypes();
        blueprints.emplace(std::vector<std::string>{"UnPack/Dungeon/PracticeMainPanel",
                                                    "UnPack/Dungeon/WeaponPoint", "UnPack/FingerGuide"});
        screens::UIManager::ResetStatics();
        // No ad is ready by default, so a menu offers no row by ad unless a test replaces this
        // hook.
        GameHooks::Get().screens.rewardedAdReady = [] { return false; };
        GameRandom::Get().whole = [](int lo, int) { return lo; };
        // A fresh player record comes with its own line; the test's follows.
        (void)tarnix::Player::instance();
        auto& c = Cfg();
        c.weaponInUse = 40;
        c.updateOrderId = 1;
        c.weaponState = WeaponStateKP::Own;
        // These match weapon 40's own ids in Line, so the rows cost 30, 40, 50 and 60.
        c.firstProperty = 1000, c.secondProperty = 1010, c.thirdProperty = 1020, c.fourthProperty = 1030;
        c.coins = 1000;
    }
    // Runs against the order of SetUp: objects first, then the blueprints, the save stores last.
    void TearDown() override {
        engine::Application::Reset();
        blueprints.reset();
        savetest::SaveStores::TearDown();
    }
    // Kept in an optional so that TearDown can drop the blueprints at a set point, after the
    // engine's objects are gone.
    std::optional<screentest::ContentBlueprints> blueprints;
    static morlen::PlayerConfig& Cfg() { return morlen::SaveManager::Instance()->playerConfig; }
    // Makes the menu as a fresh instance of the blueprint and gives it two frames to build its
    // carousel and rows before it is used.
    PracticeMainPanel* Open() {
        auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/Dungeon/PracticeMainPanel");
        EXPECT_NE(bp, nullptr);
        auto* p = engine::Instantiate(bp)->GetComponent<PracticeMainPanel>();
        engine::Application::StepFrames(2);
        return p;
    }
    // Both overloads count a null widget as not shown and look at the whole chain of parents, so a
    // widget under a hidden panel is not shown either.
    static bool Shown(engine::GameObject* g) { return g && g->activeInHierarchy(); }
    static bool Shown(engine::Button* b) { return b && b->gameObject().activeInHierarchy(); }
};

TEST_F(BattleMenu, EachWeaponOnShowOffersWhatItsPlaceInTheLineAllows) {
    // The line stands at the second weapon, 31, which is not yet bought, while 40 is still in use;
    // that gives one page each for in use, next to buy and locked.
    Cfg().updateOrderId = 2;
    Cfg().weaponState = WeaponStateKP::Inactive;
    PracticeMainPanel* menu = Open();
    ASSERT_EQ(menu->weaponList, (std::vector<int32_t>{40, 31, 41}));
    ASSERT_NE(menu->scrollView3D, nullptr);
    struct Case {
        int page;
        bool rows, buy, equip, lock;
    } cases[] = {
        {0, true, false, false, false},  // the weapon in use
        {1, false, true, false, false},  // in line, not bought
        {2, false, false, false, true},  // behind the line
    };
    for (auto c : cases) {
        menu->OnPageChanged(c.page);
        EXPECT_EQ(Shown(menu->goProperty), c.rows) << c.page;
        EXPECT_EQ(Shown(menu->btnPurchase), c.buy) << c.page;
        EXPECT_EQ(Shown(menu->btnEquip), c.equip) << c.page;
        EXPECT_EQ(Shown(menu->btnLock), c.lock) << c.page;
    }
    // Just the stored state changes; calling OnPageChanged again is what makes the menu read it
    // anew.
    Cfg().weaponState = WeaponStateKP::Own;
    menu->OnPageChanged(1);
    EXPECT_TRUE(Shown(menu->btnEquip)) << "the weapon in line once bought";
    EXPECT_FALSE(Shown(menu->btnPurchase));
}

TEST_F(BattleMenu, BuyingWithExactCoinsPaysAndEquipsAndOneCoinShortBuysNothing) {
    Cfg().updateOrderId = 2;
    Cfg().weaponState = WeaponStateKP::Inactive;
    // One below the price of 500, so the press must change neither the coins nor the state nor the
    // weapon in use.
    Cfg().coins = 499;
    PracticeMainPanel* menu = Open();
    menu->OnPageChanged(1);
    menu->btnPurchase->onClick.Invoke();
    EXPECT_EQ(Cfg().coins, 499);
    EXPECT_EQ(Cfg().weaponState, WeaponStateKP::Inactive);
    EXPECT_EQ(Cfg().weaponInUse, 40);
    EXPECT_EQ(menu->lastAlert, Global::GetLanguage(20001)) << "the alert tip";

    // The same menu goes on with 500 coins: the price is compared with the coins at the time of
    // the press, and equality is enough.
    Cfg().coins = 500;
    menu->btnPurchase->onClick.Invoke();
    EXPECT_EQ(Cfg().coins, 0);
    EXPECT_EQ(Cfg().weaponState, WeaponStateKP::Own);
    EXPECT_EQ(Cfg().weaponInUse, 31);
    EXPECT_TRUE(Shown(menu->goProperty));
    EXPECT_EQ(menu->coins->text(), Global::CurrencyScaleConversion(0));
}

TEST_F(BattleMenu, ABoughtWeaponShowsItsSceneOverTheHiddenCarouselUntilContinueOrClose) {
    screentest::ContentBlueprints more(
        {"UnPack/Dungeon/OnPurchaseSuccess", "UnPack/DungeonPorTrait/OnPurchaseSuccess"});
    struct Case {
        bool horizontal;
        const char* button;
    } cases[] = {{false, "BtnContinue"}, {true, "BtnClose"}};
    std::string opened;
    screens::SetTrace([&](const std::string& l) {
        if (l.find("OnPurchaseSuccess: open") != std::string::npos) opened = l;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        screens::UIManager::isHorizontalVersion = c.horizontal;
        // The purchase in the first case moved this record, so each case puts the unbought weapon
        // 31 back in line.
        Cfg().updateOrderId = 2;
        Cfg().weaponState = WeaponStateKP::Inactive;
        Cfg().weaponInUse = 40;
        Cfg().coins = 500;
        PracticeMainPanel* menu = Open();
        menu->OnPageChanged(1);
        menu->btnPurchase->onClick.Invoke();
        engine::Application::StepFrames(1);
        auto scenes = engine::FindObjectsOfType<economy::OnShopBuy>();
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(opened, std::string(c.horizontal ? "UnPack/DungeonPorTrait/" : "UnPack/Dungeon/") +
                              "OnPurchaseSuccess: open");
        EXPECT_EQ(scenes[0]->weaponName->text(), "G31");
        EXPECT_FALSE(Shown(&menu->scrollView3D->gameObject())) << "the carousel hides behind the scene";
        EXPECT_EQ(Cfg().weaponInUse, 31) << "and the bought weapon is equipped at once";

        engine::Button* b =
            engine::GameObject::Find(std::string("OnPurchaseSuccess(Clone)/Panel/") + c.button)
                ->GetComponent<engine::Button>();
        b->onClick.Invoke();
        engine::Application::StepFrames(1);
        EXPECT_TRUE(engine::FindObjectsOfType<economy::OnShopBuy>().empty());
        EXPECT_TRUE(Shown(&menu->scrollView3D->gameObject())) << "the carousel comes back";
        // Closing the scene leaves the menu open. Its carousel is an object of its own, so both
        // are destroyed here, or the next case would run beside the old ones.
        engine::Destroy(&menu->gameObject());
        engine::Destroy(&menu->scrollView3D->gameObject());
        engine::Application::StepFrames(1);
    }
    screens::UIManager::isHorizontalVersion = false;
    // The callback writes to the local `opened` and must not outlive it.
    screens::SetTrace(nullptr);
}

TEST_F(BattleMenu, TheArrowsAtTheEndsAreDimmedAndDead) {
    PracticeMainPanel* menu = Open();
    // Alpha shows the dimming and the collider whether the arrow can be pressed, so 0.5 with false
    // is a dead arrow and 1 with true a live one.
    auto state = [](engine::SpriteRenderer* a) {
        return std::pair{a->color().a, a->gameObject().GetComponent<engine::Collider>()->enabled()};
    };
    menu->OnPageChanged(0);
    EXPECT_EQ(state(menu->btn_left), (std::pair{0.5f, false}));
    EXPECT_EQ(state(menu->btn_right), (std::pair{1.0f, true}));
    menu->OnPageChanged(1);
    EXPECT_EQ(state(menu->btn_left), (std::pair{1.0f, true}));
    menu->OnPageChanged(2);
    EXPECT_EQ(state(menu->btn_right), (std::pair{0.5f, false}));
    EXPECT_EQ(menu->curWepaonPrice->text(), "80");
}

TEST_F(BattleMenu, TheFourthUpgradeMovesTheLineToTheNextWeapon) {
    PracticeMainPanel* menu = Open();
    ASSERT_EQ(menu->attributeItemArray.size(), 4u);
    // The check runs before each press: with three of four rows raised the line still stands at 1,
    // and the fourth press moves it.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Cfg().updateOrderId, 1) << "not before every row is done";
        menu->attributeItemArray[i]->btnUpgrade->onClick.Invoke();
        engine::Application::StepFrames(1);
    }
    EXPECT_EQ(Cfg().coins, 1000 - (30 + 40 + 50 + 60));
    EXPECT_EQ(Cfg().updateOrderId, 2);
    EXPECT_EQ(Cfg().weaponState, WeaponStateKP::Inactive);
    EXPECT_EQ(Cfg().firstProperty, 2000) << "the next weapon's rows";
    EXPECT_EQ(menu->coins->text(), Global::CurrencyScaleConversion(1000 - 180));
}

// Each upgrade sparkles: the effect is made once per upgrade and goes when its particles end.
TEST_F(BattleMenu, EachUpgradeSparklesUntilItsParticlesEnd) {
    screentest::ContentBlueprints fx({"UnPack/FX/fx_ui_weapon_light_lizi"});
    PracticeMainPanel* menu = Open();
    auto sparkles = [] { return engine::FindObjectsOfType<engine::ParticleSystem>().size(); };
    menu->attributeItemArray.at(0)->btnUpgrade->onClick.Invoke();
    engine::Application::StepFrames(1);
    EXPECT_EQ(sparkles(), 1u);
    menu->attributeItemArray.at(1)->btnUpgrade->onClick.Invoke();
    engine::Application::StepFrames(1);
    EXPECT_EQ(sparkles(), 2u);
    // 100 frames of 0.02 s are 2 s, so both effects have run out.
    engine::Application::StepFrames(100, 0.02f);  // past the effect's 1.5 s
    EXPECT_EQ(sparkles(), 0u);
}

TEST_F(BattleMenu, OneUpgradeIsOfferedByAdOnlyWhenNoRowIsAffordable) {
    morlen::SaveManager::Instance()->playerConfig.maxLevel = 20;
    GameHooks::Get().screens.rewardedAdReady = [] { return true; };
    // The cheapest row costs 30, so 20 coins pay for none and exactly 30 pay for one. A draw of 1
    // grants the offer and 71 does not; with weapon 31 in use the line still stands at 40, so
    // there is no offer either.
    struct Case {
        const char* what;
        double coins;
        int inUse;
        int drawChance;
        int adRow;
    } cases[] = {
        {"nothing affordable", 20, 40, 1, 0},
        {"one row affordable", 30, 40, 1, -1},
        {"the draw misses", 20, 40, 71, -1},
        {"not the weapon in line", 20, 31, 1, -1},
    };
    for (auto c : cases) {
        Cfg().coins = c.coins;
        Cfg().weaponInUse = c.inUse;
        // An upper bound of 101 marks the draw for the chance; the others take their lowest value,
        // which is why the offer falls on row 0.
        GameRandom::Get().whole = [c](int lo, int hi) { return hi == 101 ? c.drawChance : lo; };
        PracticeMainPanel* menu = Open();
        // Set by hand so that the check judges the weapon of the case, whatever page the menu
        // opened on; the row is cleared because opening may have chosen one already.
        menu->curWeapon = PracticeMainPanel::Design(c.inUse);
        menu->adRow = -1;
        menu->CheckAdEnable();
        EXPECT_EQ(menu->adRow, c.adRow) << c.what;
        if (c.adRow >= 0) {
            auto* row = menu->attributeItemArray[static_cast<std::size_t>(c.adRow)];
            EXPECT_TRUE(row->btnAd->gameObject().activeSelf()) << c.what;
            EXPECT_FALSE(row->btnUpgrade->gameObject().activeSelf()) << c.what;
        }
        engine::Destroy(&menu->gameObject());
        engine::Application::StepFrames(1);
    }
}

}  // namespace

// Back, the coin store and the daily gold, in both layouts: each opens the blueprint of the layout the
// switches chose, and the menu follows up when the store or the offer closes.
TEST_F(BattleMenu, BackStoreAndDailyGoldOpenTheirLayoutsBlueprintAndTheMenuFollowsUp) {
    screentest::ContentBlueprints more({"UnPack/Dungeon/GameMainPanel",
                                        "UnPack/DungeonPorTrait/GameMainPanel", "UnPack/Dungeon/IapPanel",
                                        "UnPack/DungeonPorTrait/IapPanel", "UnPack/Dungeon/DailyGoldPanel",
                                        "UnPack/DungeonPorTrait/DailyGoldPanel"});
    std::vector<std::string> traced;
    screens::SetTrace([&](const std::string& l) {
        if (l.find(": open") != std::string::npos) traced.push_back(l);
    });
    Cfg().maxLevel = 20;  // the store and the daily gold are offered
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        const std::string layout = horizontal ? "UnPack/DungeonPorTrait/" : "UnPack/Dungeon/";
        screens::UIManager::isHorizontalVersion = horizontal;
        traced.clear();
        PracticeMainPanel* menu = Open();
        ASSERT_TRUE(Shown(menu->btn_Shop) && Shown(menu->btn_DailyGold));

        menu->btn_Shop->onClick.Invoke();
        menu->btn_Shop->onClick.Invoke();  // the store is open already: no second one
        auto stores = engine::FindObjectsOfType<economy::IapUIController>();
        ASSERT_EQ(stores.size(), 1u);
        stores[0]->OnClickBack();
        engine::Application::StepFrames(2);

        menu->btn_DailyGold->onClick.Invoke();
        auto offers = engine::FindObjectsOfType<economy::DailyGoldAdController>();
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0]->transform().parent(), menu->dailyParent);
        EXPECT_FALSE(Shown(&menu->btn_left->gameObject())) << "the weapons hide behind the offer";
        offers[0]->CloseUI();
        engine::Application::StepFrames(2);
        EXPECT_TRUE(Shown(&menu->btn_left->gameObject())) << "and come back when it closes";

        menu->btn_Back->onClick.Invoke();
        engine::Application::StepFrames(1);
        EXPECT_TRUE(engine::FindObjectsOfType<PracticeMainPanel>().empty());
        EXPECT_TRUE(engine::FindObjectsOfType<screens::ScrollView3DUtil>().empty())
            << "the carousel goes too";
        auto starts = engine::FindObjectsOfType<GameMainPanel>();
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_NE(starts[0]->btnLogin, nullptr);
        // Closing the start screen here leaves no GameMainPanel to disturb the second layout's
        // count of one.
        starts[0]->btnLogin->onClick.Invoke();
        engine::Application::StepFrames(1);
        EXPECT_TRUE(engine::FindObjectsOfType<GameMainPanel>().empty()) << "the screen beneath is uncovered";
        // Exact and in order: three openings for the four menu presses, as the second press on the
        // store adds no line.
        EXPECT_EQ(traced,
                  (std::vector<std::string>{layout + "IapPanel: open", layout + "DailyGoldPanel: open",
                                            layout + "GameMainPanel: open"}));
    }
    screens::SetTrace(nullptr);
}
