// The ad-price weapons screen from its blueprint file: the weapon being collected and its progress, the ad
// that pays dollars and at last the weapon (once, also after the screen closed), the 12-hour wait after a
// weapon, the pause between two ads, the lock and the carousel buttons.
#include "EconomyFixture.h"
#include "economy/AdRewardPanel.h"
#include "economy/EconomyComponentTypes.h"
#include "engine/Blueprints.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/ui/EventSystem.h"
#include "merge/MergeComponentTypes.h"
#include "merge/TouchHelp.h"
#include "screens/ScreenComponentTypes.h"

using economy::AdRewardPanel;
using ecotest::Economy;
using ecotest::ScriptedProvider;
using screens::UIManager;
using tarnix::Player;
using Prefs = engine::PlayerPrefs;

namespace {
// Each test runs the real panel blueprint against a scripted ad provider and a simulated clock.
// Progress goes in through the prefs before the panel opens, and results are read from the panel,
// the prefs and the player. serverNow hands out the clock cut to whole seconds, so a stored time
// can be compared exactly with the clock cast to int.
class AdReward : public Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        economy::LinkComponentTypes();
        screens::LinkComponentTypes();
        merge::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        SetMaxLevel(10);
        EconomyHooks::Get().serverNow = [this] { return static_cast<std::int64_t>(clock); };
        engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        // Gives the manager some frames to start before a panel is opened.
        Seconds(0.05f);
    }
    // Shows the panel as an opener would and steps one short frame, so the first layout is done
    // when the test reads it. Passing -1 names no weapon, and the panel then starts on the one
    // being collected. If the blueprint or component is missing, the expectation fails and null
    // comes back, so callers assert the result before using it.
    AdRewardPanel* Open(int weaponId) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(AdRewardPanel::Path);
        EXPECT_TRUE(bp);
        auto* panel = bp ? engine::Instantiate(bp)->GetComponent<AdRewardPanel>() : nullptr;
        EXPECT_TRUE(panel);
        if (panel) panel->OnShow(weaponId);
        engine::Application::StepFrames(1, 0.02f);
        return panel;
    }
    // Writes the stored progress directly. Call it before Open, so that the panel starts from
    // these values.
    static void Collecting(int weapon, int count) {
        Prefs::SetInt(AdRewardPanel::WeaponKey, weapon);
        Prefs::SetInt(AdRewardPanel::CountKey, count);
    }
    // A missing button counts as hidden.
    static bool On(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeSelf(); }
};
}  // namespace

// Weapon 31 costs five ads and stands at four, so one press reaches the price. That ad still pays
// its 500 dollars on top of the weapon, taking 100 to 600. The provider answers inside the press,
// which is why the results are read without stepping a frame.
TEST_F(AdReward, TheLastAdOfAWeaponPaysItAndStoresTheWait) {
    Player& p = Player::instance();
    p.SetDollars(100);
    Collecting(31, 4);
    auto* panel = Open(-1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->RewardList, (std::vector<int>{31, 17, 36, 38})) << "in the dictionary's order";
    EXPECT_EQ(panel->curWeaponId, 31);
    EXPECT_EQ(panel->prgsText->text(), "4/5");
    EXPECT_FALSE(On(panel->btnLock));

    panel->btnAd->onClick.Invoke();
    EXPECT_TRUE(p.IsWeaponOwn(31));
    EXPECT_EQ(p.dollars(), 600);
    EXPECT_EQ(panel->dollarTxt->text(), "600");
    ASSERT_TRUE(panel->UnlockWeaponPanel) << "the weapon-got screen";
    EXPECT_EQ(panel->UnlockWeaponPanel->weaponId, 31);
    EXPECT_TRUE(panel->IsOpenUnlockView);
    // The count belongs to the weapon being collected, so it starts again at zero for the next
    // one.
    EXPECT_EQ(Prefs::GetInt(AdRewardPanel::CountKey), 0);
    EXPECT_EQ(Prefs::GetInt(AdRewardPanel::TimeKey), static_cast<int>(clock));
    // curAdWeaponId is the weapon the ads count towards, while curWeaponId is the one on the page
    // being shown; the two differ as soon as the player turns the page.
    EXPECT_EQ(panel->curAdWeaponId, 17) << "the collection moves on to the first weapon still to get";
    EXPECT_EQ(panel->RewardList, (std::vector<int>{17, 36, 38}));
    // The wait after a weapon is stored; with the player proxy's highest level reading 1 the offer counts as
    // closed, so no wait is shown and the ad button stays.
    EXPECT_FALSE(UIManager::IsOpenAdRewardFun());
    EXPECT_FALSE(panel->IsCountDown);
    EXPECT_TRUE(On(panel->btnAd));
    EXPECT_FALSE(On(panel->btnCountDown));
    EXPECT_TRUE(UIManager::IsAdRewardCd) << "without a wait the pause between ads runs";
}

// Weapon 17 costs eight ads, so going from two to three pays only dollars. The rest of the test
// follows the ten-second pause: a press inside it, a press after it, and then ads that do not
// complete.
TEST_F(AdReward, AnAdShortOfThePricePaysDollarsAndStartsThePause) {
    Player& p = Player::instance();
    p.SetDollars(0);
    Collecting(17, 2);
    auto* panel = Open(17);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->prgsText->text(), "2/8");
    panel->btnAd->onClick.Invoke();
    EXPECT_EQ(panel->prgsText->text(), "3/8");
    EXPECT_EQ(p.dollars(), 500);
    EXPECT_FALSE(p.IsWeaponOwn(17));
    EXPECT_EQ(Prefs::GetInt(AdRewardPanel::CountKey), 3);
    EXPECT_TRUE(On(panel->btnAdCountDown));
    engine::Application::StepFrames(1, 0.02f);
    // One frame of 0.02 seconds off the ten leaves 9.98, shown as seconds and hundredths.
    EXPECT_EQ(panel->txtAdCountDown->text(), "09:98");
    // A finger on the ad button meets the count-down in front of it for the whole pause.
    Seconds(9.0f);
    // Press goes through the event system, so whatever lies in front takes it, as with a real
    // finger. It returns true because the count-down took the press; onClick.Invoke would call the
    // ad button's handler directly and prove nothing about the cover.
    EXPECT_TRUE(engine::EventSystem::current().Press(panel->btnAd->gameObject()));
    engine::Application::StepFrames(2, 0.02f);
    EXPECT_EQ(Prefs::GetInt(AdRewardPanel::CountKey), 3) << "no second ad within the pause";
    // About 9.06 seconds of the pause have gone by here, so one more second carries it past ten.
    Seconds(1.0f);
    EXPECT_FALSE(On(panel->btnAdCountDown)) << "the pause is over";
    EXPECT_TRUE(engine::EventSystem::current().Press(panel->btnAd->gameObject()));
    engine::Application::StepFrames(2, 0.02f);
    EXPECT_EQ(Prefs::GetInt(AdRewardPanel::CountKey), 4);
    EXPECT_EQ(p.dollars(), 1000);
    // Waits out the pause started by the second ad, so that the failing ads below begin from a
    // free button.
    Seconds(10.0f);

    // An ad that fails or is skipped counts and pays nothing and shows the tip.
    for (auto outcome : {ScriptedProvider::Fail, ScriptedProvider::Skip}) {
        ad->outcome = outcome;
        panel->btnAd->onClick.Invoke();
        ASSERT_TRUE(panel->NoEnoughCoin);
        EXPECT_EQ(panel->NoEnoughCoin->shownText, "NO ENOUGH COINS") << "in the words of 17's dollar price";
        EXPECT_EQ(p.dollars(), 1000);
        EXPECT_EQ(Prefs::GetInt(AdRewardPanel::CountKey), 4);
        // The loading button has to go away after a failure too, or the player could not try
        // again.
        EXPECT_FALSE(On(panel->btnAdLoad));
    }
}

// The answer reaches the panel's callback after the back button was pressed, and it must still
// pay. From then on the test reads only the player and the prefs and no longer touches the panel.
TEST_F(AdReward, AnAdThatAnswersAfterTheScreenClosedIsPaidOnce) {
    Player& p = Player::instance();
    p.SetDollars(0);
    Collecting(31, 4);
    auto* panel = Open(-1);
    // With this outcome the provider does not answer; it keeps the callback in pending for the
    // test to call by hand.
    ad->outcome = ScriptedProvider::TimeOut;
    panel->btnAd->onClick.Invoke();
    EXPECT_TRUE(On(panel->btnAdLoad));
    // The carousel does not move while an ad loads.
    const int page = panel->ScrollViewUtil->CurIndex;
    panel->btnRight->onClick.Invoke();
    Seconds(0.5f);
    EXPECT_EQ(panel->ScrollViewUtil->CurIndex, page);
    panel->btnBack->onClick.Invoke();
    Seconds(0.1f);
    ASSERT_TRUE(ad->pending);
    ad->pending(true, "someitem", 1);
    // A repeated answer must add nothing: the dollars stay at 500, one ad's pay, instead of
    // reaching 1000.
    ad->pending(true, "someitem", 1);
    EXPECT_EQ(p.dollars(), 500);
    EXPECT_TRUE(p.IsWeaponOwn(31));
    EXPECT_EQ(Prefs::GetInt(AdRewardPanel::CountKey), 0);
}

// The pages follow RewardList: 0 is 31, 1 is 17, 2 is 36 and 3 is 38. The half seconds let the
// carousel settle before the current weapon and the buttons at its ends are read.
TEST_F(AdReward, PagesLocksAndTheCarouselButtons) {
    Collecting(31, 3);
    auto* panel = Open(-1);
    ASSERT_TRUE(panel && panel->ScrollViewUtil);
    EXPECT_FALSE(panel->btnLeft->interactable()) << "first page";
    EXPECT_TRUE(panel->btnRight->interactable());
    panel->btnRight->onClick.Invoke();
    Seconds(0.5f);
    EXPECT_EQ(panel->curWeaponId, 17);
    // The stored three ads belong to 31, so 17 must not show them as its own.
    EXPECT_EQ(panel->prgsText->text(), "0/8") << "a weapon not being collected shows no progress";
    EXPECT_TRUE(On(panel->btnLock));
    panel->ScrollViewUtil->SetIndex(3);
    Seconds(0.5f);
    EXPECT_EQ(panel->curWeaponId, 38);
    EXPECT_FALSE(panel->btnRight->interactable()) << "last page";
    EXPECT_TRUE(panel->btnLeft->interactable());
    // An opener's weapon that is not an ad-price weapon still to get starts on page 0.
    engine::Destroy(&panel->gameObject());
    auto* other = Open(3);
    EXPECT_EQ(other->ScrollViewUtil->CurIndex, 0);
    EXPECT_EQ(other->RewardList.front(), 31);
}

// Owned weapons drop out of the list, which leaves 38 alone. Once that is owned as well, the list
// keeps 38 instead of becoming empty, so the carousel still has a page, and its progress reads as
// the full price of 15.
TEST_F(AdReward, WithEveryWeaponGotTheLastShowsCompleteAndLocked) {
    Player& p = Player::instance();
    for (int id : {31, 17, 36}) p.SetWeaponOwn(id);
    Collecting(0, 0);
    auto* panel = Open(-1);
    EXPECT_EQ(panel->RewardList, (std::vector<int>{38}));
    p.SetWeaponOwn(38);
    engine::Destroy(&panel->gameObject());
    panel = Open(-1);
    EXPECT_TRUE(panel->IsFunComplete);
    EXPECT_EQ(panel->RewardList, (std::vector<int>{38}));
    EXPECT_EQ(panel->prgsText->text(), "15/15");
    EXPECT_TRUE(On(panel->btnLock));
}

// Only 100 of the 43200 seconds have passed, so the wait is far from over; what hides it is the
// closed offer. The stored time must survive the opening.
TEST_F(AdReward, AStoredWaitIsNotShownWhileTheOfferIsClosed) {
    Prefs::SetInt(AdRewardPanel::TimeKey, static_cast<int>(clock) - 100);
    auto* panel = Open(-1);
    EXPECT_FALSE(panel->IsCountDown);
    EXPECT_FALSE(On(panel->btnCountDown));
    EXPECT_TRUE(On(panel->btnAd));
    EXPECT_EQ(Prefs::GetInt(AdRewardPanel::TimeKey), static_cast<int>(clock) - 100) << "kept for later";
}

TEST_F(AdReward, TextsOfTheWaitAndThePause) {
    // Seconds left of the 12-hour wait, as hours (modulo 60), minutes and seconds.
    const std::pair<float, const char*> waits[] = {
        {43200, "12:00:00"}, {1, "00:00:01"}, {3661.5f, "01:01:01"}, {59.99f, "00:00:59"}};
    // Fractions of a second are cut: 3661.5 is one hour, one minute and 1.5 seconds, and reads
    // 01:01:01.
    for (const auto& [seconds, text] : waits) EXPECT_EQ(AdRewardPanel::WaitText(seconds), text) << seconds;
    // The pause's seconds and hundredths, cut, not rounded; 9.98 is held as 9.9799995.
    const std::pair<float, const char*> pauses[] = {{9.98f, "09:98"}, {0.05f, "00:05"}, {5.999f, "05:99"}};
    // 5.999 gives 05:99 and not 06:00, while 9.98 must not slip to 09:97 although its float lies
    // just below it.
    for (const auto& [seconds, text] : pauses) EXPECT_EQ(AdRewardPanel::PauseText(seconds), text) << seconds;
}

TEST_F(AdReward, ADragTurnsOnlyTheModelOfThePageOnShow) {
    Collecting(31, 3);
    auto* panel = Open(-1);
    ASSERT_TRUE(panel && panel->ScrollViewUtil);
    ASSERT_GE(panel->DicWeaponModel.size(), 2u);
    auto turn = [&](int page) {
        // The true argument includes inactive children, so the lookup also works on a model that
        // is not on show.
        return panel->DicWeaponModel[page]->GetComponentInChildren<TouchHelp>(true);
    };
    ASSERT_TRUE(turn(0) && turn(1));
    EXPECT_TRUE(turn(0)->canRotate);
    EXPECT_FALSE(turn(1)->canRotate);
    auto angle = [&](int page) { return panel->DicWeaponModel[page]->transform().localEulerAngles().y; };
    engine::Input::Drag({300, 900}, {800, 900}, 10);
    Seconds(0.5f);
    EXPECT_NE(angle(0), 0.0f) << "the drag turns the page's model";
    EXPECT_EQ(angle(1), 0.0f);
    panel->btnRight->onClick.Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(turn(0)->canRotate);
    // Without this reset the model would still be turned when the player pages back to it.
    EXPECT_EQ(angle(0), 0.0f) << "the page left comes back square";
    EXPECT_TRUE(turn(1)->canRotate);
}
