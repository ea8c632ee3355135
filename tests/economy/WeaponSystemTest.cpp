// The weapon-system button of the match view and its panel: the weapons offered for the level's type, the
// hand prompt of the first match, and the open and close over a running match.
#include "EconomyFixture.h"
#include "config/DataCore.h"
#include "data/PlayerProxy.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/RewardRandomInfo.h"
#include "economy/WeaponSysBattle.h"
#include "economy/WeaponSystermEnter.h"
#include "engine/Blueprints.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "match/QuitDialog.h"
#include "match/TargetPause.h"

using economy::LotteryResults;
using economy::RewardRandomInfo;
using ecotest::Economy;
using tarnix::Player;
namespace pd = tarnix::data;

namespace {
// Gives each test the content folder, a player owning two rifles (1 and 3) and one shotgun (23),
// and a way to build the entry button in a match view. The list of offered weapons is static and
// would carry over between tests, so it is emptied both before and after.
class WeaponSystem : public Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        economy::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        // The same proxy stays registered throughout a test, and Enter fills it anew for the level
        // it is given.
        Zt::Data::DataCore::Instance().registerNetworkProxy(proxy);
        WeaponSystermEnter::owendWeaponList.clear();
        Player& p = Player::instance();
        for (int id : {1, 3, 23}) p.SetWeaponOwn(id);
    }
    void TearDown() override {
        WeaponSystermEnter::owendWeaponList.clear();
        Economy::TearDown();
    }
    // A match view of the level with its pause control and the entry button on it.
    WeaponSystermEnter* Enter(int level) {
        // The level has to be in the proxy before the button is created, since the button works
        // out its weapon type and list from the match's level.
        proxy->create(0, 0, 0, 0, level, Zt::Data::Hand::RightHand, Zt::Data::GameMode::Play,
                      Zt::Data::GameType::TargetPractice);
        auto* viewGo = engine::GameObject::Create<engine::RectTransform>("ShootView");
        auto* view = viewGo->AddComponent<ShootView>();
        // The view gets a plain pointer to the fixture's pause control, which is a member and so
        // outlives the calls that build views.
        view->pauseCtrl = &pause;
        auto* go = engine::GameObject::Create<engine::RectTransform>("BtnWeaponSys", &viewGo->transform());
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        auto* hand = engine::GameObject::Create("Hand", &go->transform());
        // The hand starts hidden, so a test that finds it visible knows the entry button turned it
        // on.
        hand->SetActive(false);
        auto* enter = go->AddComponent<WeaponSystermEnter>();
        // The references are filled in before the first frames run, so they are in place when the
        // component starts working.
        enter->view = engine::Ref<ShootView>(view);
        enter->hand_PromptClick = engine::Ref<engine::GameObject>(hand);
        Seconds(0.05f);
        return enter;
    }
    // The button's horizontal position tells whether it is in view: 0 at rest, 150 while its panel
    // is open.
    static float X(WeaponSystermEnter& e) { return e.rect->localPosition().x; }

    std::shared_ptr<Zt::Data::PlayerProxy> proxy = std::make_shared<Zt::Data::PlayerProxy>();
    bool paused = false;
    // The pause control's view hook does nothing but copy its state into the paused flag, which
    // lets the tests watch pausing without a full match.
    TargetPause pause{[this] {
        TargetPauseHooks h;
        h.viewPause = [this](bool p) { paused = p; };
        return h;
    }()};
};
}  // namespace

// The offered list is the owned weapons of the level's type plus the level's stored prize, when
// that prize has the right type and isn't there already.
TEST_F(WeaponSystem, OffersTheOwnedWeaponsOfTheLevelsTypeAndItsLotteryWeapon) {
    struct Case {
        const char* what;
        int level;
        int prize;  // the level's stored lottery weapon, 0 for none
        pd::WeaponType type;
        std::vector<int32_t> offered;
    } cases[] = {
        {"rifle level", 1, 0, pd::Riflt, {1, 3}},
        {"its lottery rifle joins", 1, 7, pd::Riflt, {1, 3, 7}},
        {"an owned prize is not offered twice", 1, 3, pd::Riflt, {1, 3}},
        {"shotgun level, a rifle prize stays out", 2, 7, pd::Shotgun, {23}},
    };
    for (const Case& c : cases) {
        // The stored prize is cleared first, so a row with prize 0 does not see the one the row
        // before left on the same level.
        RewardRandomInfo::Reset(c.level);
        if (c.prize) RewardRandomInfo::SetRewardID(LotteryResults::RewardWeapon, c.level, c.prize);
        auto* enter = Enter(c.level);
        EXPECT_EQ(WeaponSystermEnter::weapon_Type, c.type) << c.what;
        EXPECT_EQ(WeaponSystermEnter::owendWeaponList, c.offered) << c.what;
        // The button is a child of the view, so destroying the parent removes both. The short wait
        // lets the removal take effect before the list is checked.
        engine::Destroy(&enter->transform().parent()->gameObject());
        Seconds(0.05f);
        EXPECT_TRUE(WeaponSystermEnter::owendWeaponList.empty()) << "emptied with the button";
    }
    // The list lives until the button goes: a second button while one is there keeps it.
    RewardRandomInfo::Reset(1);
    auto* first = Enter(1);
    // Weapon 7 becomes owned between the two buttons. If the second one rebuilt the list it would
    // read 1, 3, 7.
    Player::instance().SetWeaponOwn(7);
    Enter(1);
    EXPECT_EQ(WeaponSystermEnter::owendWeaponList, (std::vector<int32_t>{1, 3}));
    (void)first;
}

// Checks the decision to offer the button without creating one. A prize of the level's type is
// enough by itself, as with shotgun 23; without one, at least two owned weapons of the type are
// needed, so a single shotgun does not do.
TEST_F(WeaponSystem, TheMatchOffersTheButtonForALotteryWeaponOfItsTypeOrTwoCommonOnesOwned) {
    // The player owns the rifles 1 and 3 and the shotgun 23.
    struct Case {
        const char* what;
        int level;
        int prize;  // the level's stored lottery weapon, 0 for none
        bool offered;
    } cases[] = {
        {"two rifles to pick from", 1, 0, true},
        {"one shotgun only", 2, 0, false},
        {"a rifle prize on a shotgun level", 2, 7, false},
        {"a shotgun prize on a shotgun level", 2, 23, true},
        {"no sniper at all", 3, 0, false},
    };
    for (const Case& c : cases) {
        RewardRandomInfo::Reset(c.level);
        if (c.prize) RewardRandomInfo::SetRewardID(LotteryResults::RewardWeapon, c.level, c.prize);
        EXPECT_EQ(WeaponSystermEnter::Offered(c.level), c.offered) << c.what;
        // Clears the stored prize behind each row, so that none is left for a later test.
        RewardRandomInfo::Reset(c.level);
    }
}

TEST_F(WeaponSystem, TheHandPointsAtTheButtonInTheFirstMatchOnly) {
    // The hand depends on a stored key, so the test stops at once if an earlier run left it set.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(WeaponSystermEnter::TipsKey));
    auto* enter = Enter(1);
    EXPECT_TRUE(enter->hand_PromptClick->activeSelf());
    enter->btn->onClick.Invoke();
    EXPECT_FALSE(enter->hand_PromptClick->activeSelf()) << "the tap puts the hand away";
    EXPECT_FALSE(Enter(1)->hand_PromptClick->activeSelf());
}

// Walks through the panel's timing. The opening clip must end before the match pauses, while on
// the way out the match resumes first and the closing clip follows.
TEST_F(WeaponSystem, ThePanelPausesTheMatchAndItsBackgroundResumesAndClosesIt) {
    auto* enter = Enter(1);
    enter->btn->onClick.Invoke();
    ASSERT_TRUE(enter->panel);
    EXPECT_FALSE(paused) << "the match pauses once the opening clip has run";
    Seconds(0.6f);
    EXPECT_TRUE(paused);
    EXPECT_FLOAT_EQ(X(*enter), 150);
    // A tap on the button with the panel already open must not create a second one.
    enter->btn->onClick.Invoke();
    EXPECT_EQ(engine::FindObjectsOfType<WeaponSysBattle>().size(), 1u) << "one panel at a time";

    enter->panel->bg->onClick.Invoke();
    EXPECT_FALSE(paused) << "resumed at once";
    EXPECT_TRUE(enter->panel) << "closing clip first";
    // The first 0.35 seconds cover the panel's closing, and the next 0.35 cover the button's slide
    // from 150 back to 0.
    Seconds(0.35f);
    EXPECT_FALSE(enter->panel);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(X(*enter), 0) << "the button is back";

    // A tap while the opening clip runs only resumes the match; the panel stays.
    enter->btn->onClick.Invoke();
    // 0.2 seconds falls within the opening clip, before the pause.
    Seconds(0.2f);
    enter->panel->bg->onClick.Invoke();
    // This wait is longer than the closing takes, so a panel still present afterwards was not on
    // its way out. The next tap, made with the opening finished, closes it.
    Seconds(0.5f);
    EXPECT_TRUE(enter->panel);
    enter->panel->bg->onClick.Invoke();
    Seconds(0.35f);
    EXPECT_FALSE(enter->panel);
    EXPECT_FALSE(paused);
}
