// The result screens of a target-range level from their blueprint files: the reward track's markers and what
// reaching a dot pays or opens, the win and loss layouts with their buttons, the level reward paid once by
// the count panel, a watched ad that is never lost, the in-match win settlement's coins, the award flight,
// the start countdown and the stamina display.
#include <gtest/gtest.h>

#include <numeric>

#include "config/ConfigFixture.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/EconomyFixture.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardBox.h"
#include "economy/SlotMachine.h"
#include "economy/WeaponPanels.h"
#include "engine/Blueprints.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "match/CountDown.h"
#include "match/CrownSettle.h"
#include "match/MatchComponentTypes.h"
#include "match/MatchHooks.h"
#include "match/ResultPanels.h"
#include "match/ShootMediator.h"
#include "match/WinSettle.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/Panels.h"
#include "screens/PrventMultipleCall.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ScrollLists.h"
#include "screens/Settings.h"
#include "screens/UnlockScreens.h"
#include "shooting/weapons/Crosshairs.h"

using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Builds the level data in memory so that every expected amount can be worked out from here. All
// forty levels use a rifle and the same star coins; single levels are then changed for the crown,
// currency and weapon cases.
std::shared_ptr<tarnix::DesignData> ResultDesign() {
    using namespace tarnix::data;
    GamePredata root;
    for (int id = 1; id <= 40; ++id) {
        Level& l = (*root.mutable_levels())[id];
        l.set_id(id);
        l.set_fittedweapon(Riflt);
        // The stars add up in the tests: copper pays 10, silver 10 + 20 = 30, gold and crown 10 +
        // 20 + 30 = 60.
        l.set_coinsstar1(10), l.set_coinsstar2(20), l.set_coinsstar3(30);
    }
    // Level 5 is a shotgun crown level of three cells.
    (*root.mutable_levels())[5].set_fittedweapon(Shotgun);
    (*root.mutable_levels())[5].set_crownpower(3);
    // Level 12 unlocks 300 dollars and 5 diamonds.
    auto add = [&](int sub, int num) {
        // Each call appends another reward to level 12, so the two calls below give that level two
        // separate currency rewards.
        RewardedItem* r = (*root.mutable_levels())[12].add_rewardeditems();
        r->set_type(CurrencyItem);
        r->set_subtype(sub);
        r->set_num(num);
    };
    add(1, 300);
    add(2, 5);
    // Levels 13 and 14 unlock a weapon: a gift in no currency, and one priced in dollars.
    auto weapon = [&](int id, int price, CurrencyType currency, int level) {
        // Registers the weapon and hangs it on a level as its reward. The name "W" plus the id
        // matters beyond display: the weapon test reads a stored preference under that same name.
        Weapon& w = (*root.mutable_weapons())[id];
        w.set_id(id);
        w.set_name("W" + std::to_string(id));
        w.set_price(price);
        w.set_currentcytype(currency);
        RewardedItem* r = (*root.mutable_levels())[level].add_rewardeditems();
        r->set_type(WeaponItem);
        r->set_subtype(id);
        r->set_num(1);
    };
    // Weapon 2 costs nothing. Weapon 3 costs 300 dollars, more than the 100 or 0 the tests leave
    // the player, so it cannot be taken.
    weapon(2, 0, Coin, 13);
    weapon(3, 300, Dollar, 14);
    return tarnix::DesignData::FromRoot(std::move(root));
}

// Sets only what the panels' tests vary; the other fields keep their defaults.
PlayerShootParam Result(WinOrLose w, ShootPhase phase, int score, bool dropKey = false) {
    PlayerShootParam p;
    p.winLose = w;
    p.phase = phase;
    p.score = score;
    p.dropKey = dropKey;
    return p;
}

// Whatever the mediator takes beyond the match itself, defaulted.
struct Defaults {
    // Converts to whatever type the parameter has, as a value-initialised object: null for a
    // pointer, zero for a number, empty for a container.
    template <class T>
    operator T() const {
        return T{};
    }
};
template <class... A>
std::unique_ptr<ShootMediator> MakeMediator(A&&... a) {
    // Uses the arguments as given when they are enough for the constructor. Otherwise it adds one
    // Defaults as a last argument, which becomes whatever that parameter's type is. Just one is
    // added, so a constructor with two further required parameters would not compile.
    if constexpr (std::is_constructible_v<ShootMediator, A...>)
        return std::make_unique<ShootMediator>(std::forward<A>(a)...);
    else
        return std::make_unique<ShootMediator>(std::forward<A>(a)..., Defaults{});
}

// Gives each test the economy fixture plus level data, blueprints, a player proxy, a trace log and
// a counter of "ready" notifications. Tests choose the level with Play, open a panel with Open,
// let game time pass with Seconds, and then read the player, the statics and the log.
class Results : public ecotest::Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        // Replaces the design data only after the base set-up has run, so that the base cannot
        // overwrite it.
        design_ = ResultDesign();
        // The component types are linked before the blueprint folder is loaded, since the panels
        // opened from it carry those components.
        match::LinkComponentTypes();
        economy::LinkComponentTypes();
        screens::LinkComponentTypes();
        (void)engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        Zt::Data::DataCore::Instance().registerNetworkProxy(proxy);
        // Forty plain levels.
        std::vector<int> levels(40);
        // Numbers the levels 1 to 40, the same ids that ResultDesign fills.
        std::iota(levels.begin(), levels.end(), 1);
        configtest::writeChallengeLevels(levels);
        // The current level, the stored award, the stamina and the call guard are statics that
        // outlive a test, so they start afresh here.
        Global::ResetStatics();
        PhysicalContrl::ResetStatics();
        screens::PrventMultipleCall::reset();
        screens::SetTrace([this](const std::string& l) { traced.push_back(l); });
        // Panels announce the way back to the main screen by a "ready" notification; counting them
        // shows both that a panel led on and that it did so once.
        watcher = ZtCore::HostFacade::Instance().AddWatcher([this](const ZtCore::Notification& n) {
            if (n.Name() == "ready") ++readies;
        });
    }
    void TearDown() override {
        // The watcher and the trace both capture this fixture, so they are detached before the
        // base and the engine are torn down. A notification sent during teardown then cannot reach
        // them.
        watcher.disconnect();
        screens::SetTrace(nullptr);
        Economy::TearDown();
        engine::Application::Reset();
    }
    // Makes the level the proxy's current one. Panels read it from there, so this comes before
    // opening any of them.
    void Play(int level) { proxy->create(1, 100, 100, 100, level, {}, Zt::Data::GameMode::Play, {}); }
    template <class T>
    T* Open(const std::string& path) {
        // Instantiates the blueprint and looks for T anywhere below it, inactive children
        // included, because some views start hidden. A missing blueprint records a failure and
        // yields null, so callers assert on the result before using it.
        auto* bp = engine::Resources::Load<engine::Blueprint>(path);
        EXPECT_TRUE(bp) << path;
        auto* go = bp ? engine::Instantiate(bp) : nullptr;
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
    // Closes what a result opened.
    static void Clear() {
        // Destroys from the root, so that nothing around the found component is left in the scene.
        // Inactive objects are searched too. WinOrLosePanel is not on the list; the tests that
        // open it destroy it themselves.
        auto close = [](auto* c) {
            if (c) engine::DestroyImmediate(&c->transform().root().gameObject());
        };
        for (auto* c : engine::FindObjectsOfType<BattleResultPanel>(true)) close(c);
        for (auto* c : engine::FindObjectsOfType<economy::RewardBoxViwe>(true)) close(c);
        for (auto* c : engine::FindObjectsOfType<economy::SlotMachineView>(true)) close(c);
        for (auto* c : engine::FindObjectsOfType<screens::EnterViewPanel>(true)) close(c);
    }
    // Compares whole lines, and the log grows until a test clears it. Tests with several rows
    // therefore clear it at the start of each row.
    bool Traced(const std::string& line) const {
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }
    static void Press(const engine::Ref<engine::Button>& b) {
        // A failed assertion returns from this helper only; the calling test goes on. The click is
        // invoked directly, without asking whether the button is interactable, so a dead button
        // must be refused by the panel's own handler.
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }

    std::shared_ptr<Zt::Data::PlayerProxy> proxy = std::make_shared<Zt::Data::PlayerProxy>();
    std::vector<std::string> traced;
    int readies = 0;
    engine::Connection watcher;
};

TEST(ResultRules, ParachuteOffer) {
    struct Row {
        int level, maxLevel;
        bool ad;
        int shown;
        float draw;
        bool offered;
    };
    // The rows pin the bounds. Five showings today still allow an offer and six do not; a draw of
    // 2.5 is accepted and 2.51 is refused. Levels 16, 20, 26 and 30 are refused even with a draw
    // of 1.0, which would pass at level 17. The first row is offered despite a draw of 9.0,
    // because 15 is also the highest level reached.
    const Row rows[] = {
        {15, 15, true, 5, 9.0f, true},    // first time at 15: always
        {15, 15, true, 6, 1.0f, false},   // six showings today
        {15, 15, false, 0, 1.0f, false},  // no ad loaded
        {14, 14, true, 0, 1.0f, false},   // too early
        {16, 1, true, 0, 1.0f, false},   {20, 1, true, 0, 1.0f, false}, {26, 1, true, 0, 1.0f, false},
        {30, 1, true, 0, 1.0f, false},   {17, 1, true, 0, 2.5f, true},  {17, 1, true, 0, 2.51f, false},
        {15, 1, true, 0, 2.6f, false},  // 15 again later: by the draw
    };
    for (const auto& r : rows) {
        // Counts how often the rule asks for a random number. One decision may use one draw at
        // most, or the odds would change.
        int draws = 0;
        bool got =
            results::ParachuteOffered(r.level, r.maxLevel, r.ad, r.shown, [&] { return ++draws, r.draw; });
        EXPECT_EQ(got, r.offered) << r.level << " max " << r.maxLevel << " shown " << r.shown;
        EXPECT_LE(draws, 1);
    }
}

TEST(ResultRules, FollowUpAfterAWin) {
    using K = results::FollowUp::Kind;
    struct Row {
        int id;
        bool prompt;
        int maxLevel;
        bool received;
        bool owns16, owns2;
        results::FollowUp want;
    };
    // The order of precedence differs by level. At 7 the currency gift comes first and, once
    // received, gives way to the rating prompt. At 25 the gift of weapon 16 beats the prompt,
    // while at 38 the prompt beats the gift of weapon 2. An owned weapon is not given again and
    // leaves the level card. In the weapon rows the last field is true exactly when no prompt is
    // due.
    const Row rows[] = {
        {7, true, 6, false, true, true, {K::CurrencyGift, 0, false}},
        {7, true, 6, true, true, true, {K::RatingPrompt, 0, false}},
        {25, true, 1, false, false, true, {K::WeaponGift, 16, false}},
        {25, false, 1, false, false, true, {K::WeaponGift, 16, true}},
        {25, false, 1, false, true, true, {K::LevelCard, 0, false}},
        {38, false, 1, false, true, false, {K::WeaponGift, 2, true}},
        {38, true, 1, false, true, false, {K::RatingPrompt, 0, false}},
        {9, false, 1, false, false, false, {K::LevelCard, 0, false}},
    };
    for (const auto& r : rows) {
        // Any id other than 16 is answered as if it were weapon 2, which is enough for the two
        // gifts in the table.
        auto owned = [&](int w) { return w == 16 ? r.owns16 : r.owns2; };
        EXPECT_EQ(results::ChooseFollowUp(r.id, r.prompt, r.maxLevel, r.received, owned), r.want) << r.id;
    }
}

TEST(ResultRules, ProgressBarFramesAndPanelPaths) {
    // All cases come to seven frames a step, counted from the start of the bar: level 13 is step
    // 3, so 3 * 7 = 21; level 20 is step 10, so 70; level 40 is step 20 of the second bar, so 140.
    EXPECT_EQ(WinOrLosePanel::SliderEnd(20), 70);  // advances from 63
    EXPECT_EQ(WinOrLosePanel::SliderEnd(21), 7);   // the second bar, step 20
    EXPECT_EQ(WinOrLosePanel::SliderEnd(40), 140);
    EXPECT_EQ(WinOrLosePanel::SliderEnd(13), 21);
    // Dots count from 1 to 10 within a block, so a level divisible by ten is dot 10 and not dot 0.
    EXPECT_EQ(BattleResultPanel::IndexOf(20), 10);
    EXPECT_EQ(BattleResultPanel::IndexOf(14), 4);
    EXPECT_EQ(results::PanelPath(Zt::Data::GameType::TargetPractice, true), "Unpack/BattleResultPanel");
    EXPECT_EQ(results::PanelPath(Zt::Data::GameType::TargetPractice, false), "Unpack/WinOrFai_lPanel");
}

TEST_F(Results, TheTrackShowsTheMarkersOfTheBlock) {
    struct Row {
        int maxLevel;
        std::vector<int> boxes, keys, coins;
        std::vector<int> collected;  // dots shown collected on a new reward level
    };
    // Level 7 is dot 7, so box 5 lies behind it. Level 14 is dot 4: box 3 counts as collected, but
    // key 1 does not, although it has been passed too. Level 36 is dot 6, where the coin itself
    // sits, so again only box 3 is collected.
    const Row rows[] = {
        {7, {5, 10}, {}, {}, {5}},  // the first ten: boxes only (dot 5 passed)
        {14, {3, 8, 10}, {1, 4, 7}, {}, {3}},
        {36, {3, 8, 10}, {1, 4, 7}, {6}, {3}},  // a coin from 31 on
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.maxLevel);
        Play(r.maxLevel);
        auto* panel = Open<BattleResultPanel>(BattleResultPanel::Path);
        ASSERT_TRUE(panel);
        // The level and the highest level are set before the result is shown, as showing it lays
        // out the markers. The same number twice means that the level was reached for the first
        // time.
        panel->InitLevels(r.maxLevel, r.maxLevel);
        panel->ShowWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
        std::vector<int> boxes, keys, coins, collected;
        for (const auto& item : panel->Items) {
            // Picks the list for the item's type by reference, so the push below goes into the
            // chosen vector. Anything that is neither a box nor a key lands among the coins, so an
            // unexpected type would fail the coin check.
            auto& list = item->ItemType == SettleRewardType::Box   ? boxes
                         : item->ItemType == SettleRewardType::Key ? keys
                                                                   : coins;
            list.push_back(item->Index);
            if (item->complete) collected.push_back(item->Index);
        }
        EXPECT_EQ(boxes, r.boxes);
        EXPECT_EQ(keys, r.keys);
        EXPECT_EQ(coins, r.coins);
        EXPECT_EQ(collected, r.collected) << "keys not held, boxes behind the new dot";
        engine::DestroyImmediate(&panel->gameObject());
    }
}

TEST_F(Results, ReachingADotPaysOrOpensItsReward) {
    // The stored value is the highest level whose track reward has been settled. A level above it
    // is new, and a level at or below it has been dealt with before.
    struct Row {
        const char* what;
        int level, maxLevel, keysBefore;
        bool dropKey;
        int storedBefore;
        int keysAfter;
        std::string opened;
        int stored;  // "REWARD_MAX_LEVEL" after
    };
    // Level 14 is dot 4, a key dot. Without a key target the store stays at 13, so the dot can
    // still be earned by a later win; with one it moves to 14. On levels already settled the key
    // target alone pays, even at level 13, whose dot 3 is a box, and the store does not move.
    const Row rows[] = {
        {"a new key dot without a key target: nothing paid", 14, 14, 0, false, 13, 0, "", 13},
        {"a new key dot with a key target: one key", 14, 14, 0, true, 13, 1, "", 14},
        {"the third key opens the slot machine", 14, 14, 2, true, 13, 3, "UnPack/SlotMachine", 14},
        {"a new box dot opens the reward box", 20, 20, 0, false, 19, 0, "UnPack/RewardBoxView", 20},
        {"the first box of the first ten", 5, 5, 0, false, 4, 0, "UnPack/RewardBoxView", 5},
        {"an old level with a key target pays a key again", 13, 14, 1, true, 14, 2, "", 14},
        {"the level replayed with a key target pays a key again", 14, 14, 0, true, 14, 1, "", 14},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Play(r.level);
        Player::instance().SetKeys(r.keysBefore);
        engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, r.storedBefore);
        const PlayerShootParam won = Result(WinOrLose::Win, ShootPhase::Gold, 100, r.dropKey);
        // The main screen picks this panel by the same rules.
        EXPECT_EQ(BattleResultPanel::TrackPays(won, r.level, r.maxLevel, r.storedBefore),
                  r.keysAfter > r.keysBefore || !r.opened.empty());
        // A loss pays nothing, even when the key target was hit.
        EXPECT_FALSE(BattleResultPanel::TrackPays(Result(WinOrLose::Lose, ShootPhase::Fail, 0, r.dropKey),
                                                  r.level, r.maxLevel, r.storedBefore));
        auto* panel = Open<BattleResultPanel>(BattleResultPanel::Path);
        ASSERT_TRUE(panel);
        panel->InitLevels(r.level, r.maxLevel);
        // The raw pointer would dangle if the panel closed itself during the wait. The Ref turns
        // false in that case, so it is asserted before the pointer is used again.
        engine::Ref<BattleResultPanel> ref(panel);
        panel->ShowWinOrLose(won, nullptr);
        EXPECT_FALSE(panel->buttonsLive) << "the buttons wait for the track";
        // Long enough for the marker to walk and for a reward to open behind it.
        Seconds(5);
        ASSERT_TRUE(ref);
        EXPECT_EQ(Player::instance().Keys(), r.keysAfter);
        EXPECT_EQ(panel->opened, r.opened);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Global::rewardMaxLevel, 0), r.stored);
        // The row with a reward box leaves the buttons unchecked. With the slot machine, or with
        // nothing opened, they must be live by now.
        if (r.opened != "UnPack/RewardBoxView") {
            EXPECT_TRUE(panel->buttonsLive);
        }
        // Removes the box or the slot machine along with the panel, so that the next row does not
        // find them.
        Clear();
    }
}

// A retry costs stamina. With 3 left the level starts again straight away; with 0 the panel goes
// back to the main screen and opens the card of the same level.
TEST_F(Results, ALossTakesTheRetryOrTheLevelCardByStamina) {
    struct Row {
        int stamina;
        bool retried;
    };
    for (const Row& r : {Row{3, true}, Row{0, false}}) {
        SCOPED_TRACE(r.stamina);
        traced.clear();
        readies = 0;
        // The guard against repeated presses would otherwise still hold from the previous row and
        // could swallow this row's press.
        screens::PrventMultipleCall::reset();
        PhysicalContrl::physicalVaule = r.stamina;
        Play(9);
        // The opener returns a common type, and the cast shows which panel was chosen. It yields
        // null for any other panel, which the assertion reports.
        auto* panel = dynamic_cast<BattleResultPanel*>(results::OpenResultPanel(
            Result(WinOrLose::Lose, ShootPhase::Fail, 42), Zt::Data::GameType::TargetPractice));
        ASSERT_TRUE(panel) << "the backpack build's panel";
        engine::Ref<BattleResultPanel> ref(panel);
        EXPECT_TRUE(panel->FailState->activeSelf());
        EXPECT_FALSE(panel->WinState->activeSelf());
        EXPECT_EQ(panel->TxtFailScore->text(), "42");
        EXPECT_TRUE(panel->buttonsLive) << "a loss has its buttons at once";
        Press(panel->BtnFailReplay);
        // Covers the 2.3 s that pass before the level card opens.
        Seconds(3);
        EXPECT_EQ(Traced("level: start 9 (target)"), r.retried) << "the same level again";
        if (r.retried) {
            EXPECT_FALSE(ref) << "the level starts without the panel over it";
        }
        if (!r.retried) {
            EXPECT_EQ(readies, 1);
            EXPECT_FALSE(ref) << "the level switch closes the panel";
            EXPECT_EQ(Global::currLevel, 9);
            EXPECT_TRUE(Traced("UnPack/LeveLEnterInfo: open")) << "the same level's card 2.3 s later";
        }
        Clear();
    }
    // The same call with the flag off must choose the other panel.
    screens::UIManager::isOpenBackPack = false;
    auto* plain = results::OpenResultPanel(Result(WinOrLose::Lose, ShootPhase::Fail, 1),
                                           Zt::Data::GameType::TargetPractice);
    EXPECT_TRUE(dynamic_cast<WinOrLosePanel*>(plain)) << "the panel of the build without the backpack";
}

TEST_F(Results, AWinAtThePromptLevelOpensTheRatingPromptWithTheLevel) {
    // Makes 12 the level at which a rating is asked for, and the call below passes that same
    // level.
    engine::PlayerPrefs::SetInt(Global::Evaluation, 12);
    results::OnPhysicalVauleNone(12);
    // Just past the delay of 2.3 s, after which either the prompt or the card has opened.
    Seconds(2.4f);
    auto* prompt = engine::FindObjectOfType<screens::ToEvaluate>();
    ASSERT_TRUE(prompt) << "the rating prompt instead of the level card";
    EXPECT_EQ(prompt->level, 12) << "its answer leads to this level's card";
    EXPECT_FALSE(Traced("UnPack/LeveLEnterInfo: open"));
    engine::DestroyImmediate(&prompt->gameObject());
}

TEST_F(Results, TheWinButtonsLeadOnOnlyOnceLive) {
    Play(14);
    // With 13 stored, level 14 is new, so the marker walks to its dot first. No key target was
    // hit, so nothing opens at the end of the walk to hold the buttons back.
    engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, 13);
    auto* panel = Open<BattleResultPanel>(BattleResultPanel::Path);
    ASSERT_TRUE(panel);
    engine::Ref<BattleResultPanel> ref(panel);
    panel->InitLevels(14, 14);
    panel->ShowWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
    // This press comes during the walk and must have no effect; it is also not remembered, as the
    // panel is still there when the walk is over.
    Press(panel->BtnNext);
    Seconds(0.1f);
    EXPECT_TRUE(ref) << "dead while the marker walks";
    Seconds(2);
    ASSERT_TRUE(panel->buttonsLive);
    Press(panel->BtnNext);
    Seconds(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(readies, 1);
    // Next leads to the level after the one won, 14 + 1.
    EXPECT_EQ(Global::currLevel, 15);
}

TEST_F(Results, AReplayStartsTheLevelWithoutThePanelOverIt) {
    Play(13);
    // Level 13 lies below the stored 14, so there is no new dot to walk to and the buttons are
    // live without a frame having run.
    engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, 14);
    auto* panel = Open<BattleResultPanel>(BattleResultPanel::Path);
    ASSERT_TRUE(panel);
    engine::Ref<BattleResultPanel> ref(panel);
    panel->InitLevels(13, 14);
    int replays = 0;
    panel->ShowWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), [&] { ++replays; });
    ASSERT_TRUE(panel->buttonsLive);
    Press(panel->BtnReplay);
    Seconds(0.1f);
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(ref) << "left over the match it would take the match's touches";
}

TEST_F(Results, TheLevelRewardIsGainedOnlyWhenTheCountPanelPays) {
    for (bool take : {true, false}) {
        SCOPED_TRACE(take ? "taken" : "left before taking");
        // The first pass leaves the count at 1, which would hide the reward from the second pass.
        Player::instance().SetLevelRewardGainCount(12, 0);
        Play(12);
        // Balances are compared with what the player had before, since the first pass has already
        // paid its share.
        const int dollars = Player::instance().dollars(), diamonds = Player::instance().diamonds();
        auto* panel = Open<WinOrLosePanel>(WinOrLosePanel::Path);
        ASSERT_TRUE(panel);
        panel->showWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
        EXPECT_TRUE(panel->isUnlock);
        EXPECT_FALSE(panel->btnBack->gameObject().activeSelf()) << "the way on waits for the reward";
        // By now the unlock has played and the count panel has taken its place, and the back
        // button has returned with it.
        Seconds(3.5f);
        ASSERT_TRUE(panel->settle->gameObject().activeSelf());
        EXPECT_TRUE(panel->btnBack->gameObject().activeSelf());
        if (take) {
            // Pressed twice on purpose: 300 dollars and 5 diamonds must be added once, and the
            // gain count must end at 1.
            Press(panel->settle->clickToReceive);
            Press(panel->settle->clickToReceive);
            EXPECT_EQ(Player::instance().dollars(), dollars + 300);
            EXPECT_EQ(Player::instance().diamonds(), diamonds + 5);
            EXPECT_EQ(Player::instance().GetLevelRewardGainCount(12), 1);
            EXPECT_EQ(panel->CoinTxt->text(), Global::CurrencyScaleConversion(dollars + 300));
        } else {
            // The reward is booked only by the count panel's button, so leaving here changes
            // neither the balance nor the count.
            Press(panel->btnBack);
            Seconds(0.1f);
            EXPECT_EQ(Player::instance().dollars(), dollars);
            EXPECT_EQ(Player::instance().GetLevelRewardGainCount(12), 0) << "offered again on the next win";
        }
        // Looked up again instead of using `panel`, because the back button may already have
        // destroyed it.
        if (auto* left = engine::FindObjectOfType<WinOrLosePanel>(true))
            engine::DestroyImmediate(&left->gameObject());
    }
}

// Follows a weapon reward from the unlock view to the player's arsenal, and then a second win of
// the same level, to see what is offered again.
TEST_F(Results, AWonWeaponIsShownMarkedNewAndOwnedOnceTaken) {
    struct Row {
        const char* what;
        int level, weapon;
        bool owned;  // after the view's button
    };
    const Row rows[] = {
        {"a gift: the button takes it", 13, 2, true},
        {"too dear: the button only goes on", 14, 3, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        traced.clear();
        // Set for each row: 100 dollars do not reach the 300 of weapon 3, and the gift must leave
        // them untouched.
        Player::instance().SetDollars(100);
        Play(r.level);
        auto* panel = Open<WinOrLosePanel>(WinOrLosePanel::Path);
        ASSERT_TRUE(panel);
        engine::Ref<WinOrLosePanel> ref(panel);
        panel->showWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
        ASSERT_TRUE(panel->unlockPanel3D);
        // Held apart from the panel, because the view destroys itself when it closes and the panel
        // outlives it.
        engine::Ref<UnlockPanel3D> unlock = panel->unlockPanel3D;
        EXPECT_TRUE(panel->isUnlockWeapon);
        // The value -1 under the weapon's name is the "new" mark. It is written when the result is
        // shown, before the weapon is taken or passed over.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("W" + std::to_string(r.weapon), 0), -1) << "marked new";
        Seconds(3.5f);
        WeaponUnlockInfo3D* view = unlock->weaponUnlockInfo.get();
        ASSERT_TRUE(view && view->gameObject().activeInHierarchy());
        EXPECT_EQ(view->weaponName->text(), "W" + std::to_string(r.weapon));
        // The arrow belongs to the button that only goes on, so the gift does not show it.
        EXPECT_EQ(view->go_Arrow->activeSelf(), !r.owned);
        Press(view->btnPurchase);
        Seconds(0.1f);
        EXPECT_EQ(Player::instance().IsWeaponOwn(r.weapon), r.owned);
        EXPECT_EQ(Player::instance().dollars(), 100) << "nothing paid";
        // The count goes up only when the weapon was really taken; it is what decides whether the
        // next win offers it.
        EXPECT_EQ(Player::instance().GetLevelRewardGainCount(r.level), r.owned ? 1 : 0)
            << "a reward not taken is offered again";
        EXPECT_EQ(Traced("UnPack/Gain_weaponNew: open"), r.owned);
        // Taking the gift opens a further panel on top, which has to be closed before the unlock
        // view goes away as well.
        if (r.owned) {
            auto* got = engine::FindObjectOfType<economy::PurchaseSuccess>();
            ASSERT_TRUE(got);
            Press(got->btnClose);
            Seconds(0.1f);
        }
        EXPECT_FALSE(unlock) << "the view closes";
        EXPECT_FALSE(panel->isUnlockWeapon);
        ASSERT_TRUE(ref) << "the result panel stays";
        engine::DestroyImmediate(&panel->gameObject());

        // The next win of the level: a taken weapon is not given again.
        traced.clear();
        // The first panel was destroyed just above, so the variable is filled again before use.
        panel = Open<WinOrLosePanel>(WinOrLosePanel::Path);
        panel->showWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
        Seconds(3.5f);
        // The gift is owned and counted by now, so its level has nothing left to unlock. The dear
        // weapon was never taken and comes up once more.
        EXPECT_EQ(panel->isUnlockWeapon, !r.owned);
        // This restricts only the row in which the weapon is owned; for the other row it holds
        // whatever was traced.
        EXPECT_FALSE(Traced("Unpack/WinOrFai_lPanel: level reward weapons") && r.owned);
        engine::DestroyImmediate(&panel->gameObject());
        Clear();
    }
}

TEST_F(Results, BackClosesTheUnlockViewBeforeLeavingTheResult) {
    // Without money weapon 3 stays out of reach, so the unlock view is still waiting when back is
    // pressed.
    Player::instance().SetDollars(0);
    Play(14);
    auto* panel = Open<WinOrLosePanel>(WinOrLosePanel::Path);
    ASSERT_TRUE(panel);
    engine::Ref<WinOrLosePanel> ref(panel);
    panel->showWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
    Seconds(3.5f);
    engine::Ref<UnlockPanel3D> unlock = panel->unlockPanel3D;
    ASSERT_TRUE(unlock && unlock->scrollView3D);
    // The carousel is watched through its own Ref, so the test would notice if the view closed and
    // left it behind in the scene.
    engine::Ref<screens::ScrollView3DUtil> carousel = unlock->scrollView3D;
    // The first back is used up by the view on top: the panel stays and nothing is announced. The
    // second one finds no view and leaves the result.
    panel->BackBtnOnClick();
    Seconds(0.1f);
    EXPECT_FALSE(unlock);
    EXPECT_FALSE(carousel) << "the carousel goes with the view";
    EXPECT_TRUE(ref);
    EXPECT_EQ(readies, 0);
    panel->BackBtnOnClick();
    Seconds(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(readies, 1);
}

// The animation clip starts the counting through events that name a method. Each of the three
// names must end with both amounts shown in full.
TEST_F(Results, EachFigureEventCountsTheAmountsOverTheClipsLength) {
    for (const char* event : {"PlayAniDollar", "PlayAniDiamond", "PlayAniAll"}) {
        SCOPED_TRACE(event);
        auto* s = CountdownSettlement::Open(nullptr, PlayerShootParam{});
        ASSERT_TRUE(s);
        auto* relay = s->GetComponent<FigureAniEvent>();
        ASSERT_TRUE(relay) << "the count panel's object carries the relay";
        // The amounts are set by hand because the panel was opened with an empty result.
        s->dollars = 120;
        s->diamonds = 8;
        engine::AnimationEvent e;
        e.functionName = event;
        // True means that the relay knows the name; a misspelt event would be refused here instead
        // of silently counting nothing.
        ASSERT_TRUE(relay->OnAnimationEvent(e));
        // After 1.0 s the dollars must still be short of 120 and after 1.4 s complete, so the
        // count takes as long as the clip and does not jump to the end.
        Seconds(1.0f);
        EXPECT_NE(s->dollarText->text(), "120") << "still counting";
        Seconds(0.4f);
        EXPECT_EQ(s->dollarText->text(), "120");
        EXPECT_EQ(s->diamondText->text(), "8");
        engine::DestroyImmediate(&s->transform().root().gameObject());
    }
}

TEST_F(Results, AWatchedAdIsNeverLost) {
    struct Row {
        const char* what;
        ecotest::ScriptedProvider::Outcome outcome;
        bool closeWhileShowing;
        int pending;  // the timed level's pending coins at the end
        bool tip;
    };
    // The level gave 120 dollars and a watched ad pays 480, four times as much. The second row
    // must come to the same sum although the widget has gone; the third pays nothing for the ad
    // and shows the tip.
    const Row rows[] = {
        {"watched", ecotest::ScriptedProvider::Complete, false, 480, false},
        {"watched while the widget closed", ecotest::ScriptedProvider::ShowsLong, true, 480, false},
        {"failed: nothing paid, the plain take stays", ecotest::ScriptedProvider::Fail, false, 0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The pending coins are static and would carry over from the row before.
        screens::UIManager::setTempCoins(0);
        ad->outcome = r.outcome;
        ad->showing = false;
        PlayerShootParam p;
        tarnix::data::Currency c;
        c.set_type(tarnix::data::Dollar);
        c.set_value(120);
        p.getCurrencies.push_back(c);
        auto* s = CountdownSettlement::Open(nullptr, p);
        ASSERT_TRUE(s);
        engine::Ref<CountdownSettlement> ref(s);
        // Only dollars were given, so the clip for money alone is chosen.
        EXPECT_EQ(s->EnterClip(false), "CountDownOnlyMoneyAni");
        s->PalyEnterAni();
        Seconds(2);
        EXPECT_EQ(s->dollarText->text(), "120");
        const int views = Player::instance().rewardAdViews();
        Press(s->doubleReward);
        Press(s->doubleReward);  // ignored while the ad shows and after a payment; a failed ad may be tried
                                 // again
        EXPECT_EQ(ad->requests, r.tip ? 2 : 1);
        // The widget goes while the ad is on screen, and the ad then reports success. The payment
        // must therefore not depend on the destroyed widget.
        if (r.closeWhileShowing) {
            engine::DestroyImmediate(&s->gameObject());
            ad->showing = false;
            ad->pending(true, "", 1);
        }
        Seconds(4);
        EXPECT_EQ(screens::UIManager::TempCoins(), r.pending);
        // A view is counted only when it was paid for, and then once.
        EXPECT_EQ(Player::instance().rewardAdViews(), views + (r.pending ? 1 : 0));
        // In the row that closed the widget the Ref is false, and there is no plain take left to
        // press.
        if (ref) {
            EXPECT_EQ(ref->noAdTipShown, r.tip);
            Press(ref->clickToReceive);
            // After a paid ad the plain take adds nothing to the 480. After a failed one it gives
            // the simple 120.
            EXPECT_EQ(screens::UIManager::TempCoins(), r.pending ? r.pending : 120) << "paid once in all";
            engine::DestroyImmediate(&ref->transform().root().gameObject());
        }
        // The provider lives as long as the test, so its request counter starts again for the next
        // row.
        ad->requests = 0;
    }
}

TEST_F(Results, TheWinSettlementCountsTheLevelCoinsOnce) {
    std::map<int, int> lottery;
    // Hands out a level's buff once and forgets it, like a voucher. Code that asked for it twice
    // would get nothing the second time.
    MatchHooks::Get().takeLotteryBuff = [&](int id) -> std::optional<int> {
        auto it = lottery.find(id);
        if (it == lottery.end()) return std::nullopt;
        int v = it->second;
        lottery.erase(it);
        return v;
    };
    struct Row {
        const char* what;
        WinOrLose w;
        ShootPhase phase;
        int lotteryId;
        bool closeEarly;
        int pending, stars, bursts;
    };
    // Gold is 10 + 20 + 30 = 60, copper 10, and silver 10 + 20 = 30, which the buff doubles to 60.
    // Leaving early must still bring the full 60, so the coins cannot depend on the count having
    // played.
    const Row rows[] = {
        {"gold", WinOrLose::Win, ShootPhase::Gold, 0, false, 60, 3, 3},
        {"copper", WinOrLose::Win, ShootPhase::Copper, 0, false, 10, 1, 1},
        {"silver with the doubling buff", WinOrLose::Win, ShootPhase::Silver, 100, false, 60, 2, 2},
        {"left before the count", WinOrLose::Win, ShootPhase::Gold, 0, true, 60, 3, 0},
        {"a loss hands back at once", WinOrLose::Lose, ShootPhase::Fail, 0, false, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        screens::UIManager::setTempCoins(0);
        Play(3);
        // Keyed by the level that is being played; the value is the id of the buff.
        if (r.lotteryId) lottery[3] = r.lotteryId;
        int done = 0;
        auto* w = GameWinSettle::Open(nullptr, Result(r.w, r.phase, 77), [&] { ++done; });
        ASSERT_TRUE(w);
        if (r.w == WinOrLose::Lose) {
            // Handed back inside Open, before any time has passed.
            EXPECT_EQ(done, 1);
        }
        // The stars are set when the panel opens, so they are counted without waiting for the
        // animation.
        int lit = 0;
        for (auto* star : {w->star_1.get(), w->star_2.get(), w->star_3.get()})
            lit += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, r.stars);
        if (r.closeEarly) {
            // Destroyed before a single frame has run. The expected bursts of this row are not
            // compared, as the panel is gone.
            engine::DestroyImmediate(&w->gameObject());
        } else {
            Seconds(5);
            EXPECT_EQ(w->bursts, r.bursts) << "a burst for each star of the medal";
            if (r.w == WinOrLose::Win) {
                EXPECT_EQ(done, 1) << "no interstitial: handed back after the clip";
                EXPECT_EQ(w->currScore->text(), "77");
                EXPECT_EQ(w->acquireDollars->text(), std::to_string(r.pending));
            }
            engine::DestroyImmediate(&w->gameObject());
        }
        // Checked for every row, including the one closed early, and exact, so coins booked both
        // at opening and after the count would show up as a double sum.
        EXPECT_EQ(screens::UIManager::TempCoins(), r.pending);
    }
}

TEST_F(Results, TheMedalsFlyInAndTheShotsLeftFollowOneByOne) {
    auto* w = Open<GameWinSettle>(GameWinSettle::Path);
    ASSERT_TRUE(w && w->flights);
    SettleAniCtrl& f = *w->flights;
    // One short wait lets the first frame run, since the paths are built there from the anchors'
    // positions.
    Seconds(0.05f);
    ASSERT_TRUE(f.pathsReady) << "the anchors make the paths at the first frame";
    EXPECT_EQ(f.ltPathCopper.start, f.pos[2]->position());
    EXPECT_EQ(f.ltPathCopper.end, f.pos[9]->position());
    // A path is read by a fraction: 0 gives its start and 1 its end, which must coincide with the
    // anchors.
    EXPECT_EQ(f.mainPathBullet.At(1), f.pos[12]->position());
    EXPECT_EQ(f.mainPathBullet.At(0), f.pos[0]->position());

    struct Row {
        ShootPhase phase;
        bool silver, gold;
    };
    for (const Row& r : {Row{ShootPhase::Copper, false, false}, Row{ShootPhase::Gold, true, true}}) {
        SCOPED_TRACE(static_cast<int>(r.phase));
        int done = 0;
        // The same flight object serves both rows, so its counter is set back.
        f.bulletsFlown = 0;
        // The 3 is the number of shots left, and one bullet flies for each of them.
        f.PlayStarAni(Result(WinOrLose::Win, r.phase, 10), 3, nullptr, [&] { ++done; });
        EXPECT_EQ(f.go_Sliver->activeSelf(), r.silver);
        EXPECT_EQ(f.go_Gold->activeSelf(), r.gold);
        // Gold and silver arrive within the first 0.31 s. The star takes about as long again, so
        // the first bullet is seen at 0.62 s and the second, 0.15 s behind it, at 0.78 s.
        Seconds(0.31f);
        EXPECT_FALSE(f.go_Gold->activeSelf()) << "gold and silver go once gold arrived";
        EXPECT_FALSE(f.go_Sliver->activeSelf());
        Seconds(0.31f);
        EXPECT_EQ(f.bulletsFlown, 1) << "the star arrived: the first bullet";
        Seconds(0.16f);
        EXPECT_EQ(f.bulletsFlown, 2) << "0.15 s apart";
        // Two of three bullets are away, so the callback must still be waiting.
        EXPECT_EQ(done, 0);
        Seconds(0.5f);
        EXPECT_EQ(f.bulletsFlown, 3);
        EXPECT_EQ(done, 1) << "called back after the last";
    }
}

TEST_F(Results, TheCrownResultCountsTheCrownCoinsAndShowsWhatWasKept) {
    std::map<int, int> lottery;
    MatchHooks::Get().takeLotteryBuff = [&](int id) -> std::optional<int> {
        auto it = lottery.find(id);
        if (it == lottery.end()) return std::nullopt;
        int v = it->second;
        lottery.erase(it);
        return v;
    };
    struct Row {
        const char* what;
        int level, lotteryId;
        ShootPhase phase;
        int pending, energyShown;
        bool heart;
    };
    // The crown counts like gold, 60 coins; one buff makes it 120 and the other 180. Silver gives
    // 10 + 20 = 30. Level 5 pays the same 60, but shows its three energy cells in place of the
    // heart.
    const Row rows[] = {
        {"a crown pays all three stars", 3, 0, ShootPhase::Crown, 60, 0, true},
        {"doubled by the lottery buff", 3, 100, ShootPhase::Crown, 120, 0, true},
        {"tripled by the other buff", 3, 7, ShootPhase::Crown, 180, 0, true},
        {"silver pays two stars", 3, 0, ShootPhase::Silver, 30, 0, true},
        {"a shotgun level shows its energy cells", 5, 0, ShootPhase::Crown, 60, 3, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        screens::UIManager::setTempCoins(0);
        Play(r.level);
        if (r.lotteryId) lottery[r.level] = r.lotteryId;
        Zt::Protobuf::ProChallengeData challenge;
        challenge.ID = r.level;
        int done = 0;
        // The level comes from the challenge data as well as from the proxy, and both name the
        // same one.
        auto* c = CrownSettlementPanel::Open(nullptr, Result(WinOrLose::Win, r.phase, 88), challenge,
                                             [&] { ++done; });
        ASSERT_TRUE(c);
        EXPECT_EQ(c->score->text(), "88");
        // Counts the cells' own active flags, which do not depend on whether their parent is
        // shown.
        int energy = 0;
        for (int i = 0; i < c->go_energy->transform().childCount(); ++i)
            energy += c->go_energy->transform().GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(energy, r.energyShown);
        EXPECT_EQ(c->go_heart->activeSelf(), r.heart);
        Seconds(5);
        EXPECT_EQ(done, 1) << "no interstitial: handed back after the clip";
        EXPECT_EQ(screens::UIManager::TempCoins(), r.pending);
        EXPECT_EQ(c->coins->text(), std::to_string(r.pending));
        engine::DestroyImmediate(&c->transform().root().gameObject());
    }
}

// Assembles the indicator by hand from bare objects, so its rules are tested without a blueprint
// or the economy fixture.
TEST(CrownIndicator, TheHeartBreaksOnceAndTheShotgunKeepsItsCells) {
    auto* root = engine::GameObject::Create("Crown");
    auto* info = root->AddComponent<CrownAccessInfo>();
    auto child = [&](const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, &parent->transform());
    };
    info->go_heart = child("Heart", root);
    info->go_heart_red = child("Red", root);
    info->go_heart_gray = child("Gray", root);
    info->go_energy = child("Energy", root);
    info->energyParent = info->go_energy;
    // Six cells, more than the crown power needs, so that Init has some to hide.
    for (int i = 0; i < 6; ++i) child("Cell", info->go_energy.get());

    tarnix::data::Level rifle;
    rifle.set_fittedweapon(tarnix::data::Riflt);
    EXPECT_EQ(info->Init(rifle), tarnix::data::Riflt);
    EXPECT_TRUE(info->go_heart->activeSelf());
    EXPECT_FALSE(info->go_energy->activeSelf());
    // A shot that did not fell the protected target leaves the heart whole. The first one that did
    // breaks it, and a second changes nothing.
    info->OnShootFinished(nullptr, tarnix::data::Riflt, false);
    EXPECT_FALSE(info->isDie);
    info->OnShootFinished(nullptr, tarnix::data::Riflt, true);
    info->OnShootFinished(nullptr, tarnix::data::Riflt, true);
    EXPECT_TRUE(info->isDie);
    EXPECT_TRUE(info->go_heart_gray->activeSelf());

    tarnix::data::Level shotgun;
    shotgun.set_fittedweapon(tarnix::data::Shotgun);
    shotgun.set_crownpower(3);
    // The same indicator is set up a second time, now for a shotgun, after its heart has already
    // broken.
    EXPECT_EQ(info->Init(shotgun), tarnix::data::Shotgun);
    int shown = 0;
    for (int i = 0; i < 6; ++i)
        shown += info->energyParent->transform().GetChild(i)->gameObject().activeSelf();
    // Cells 0, 1, 2 and 3 stay for a crown power of 3: one more than the power.
    EXPECT_EQ(shown, 4) << "cells 0 to the crown power stay";
    // Energy fills from the top cell down; the last one completes the bar.
    for (int i = 0; i < 3; ++i) info->PlayFlyAnimation(nullptr, nullptr, nullptr);
    // Each call fills one cell, and the count stops at the crown power. The fourth call must
    // neither raise it nor fail, even with null arguments.
    EXPECT_EQ(info->energyCount, 3);
    info->PlayFlyAnimation(nullptr, nullptr, nullptr);
    EXPECT_EQ(info->energyCount, 3) << "a full bar takes no more";
}

TEST_F(Results, TheMatchShowsTheCrownIndicatorOnlyOnCrownLevels) {
    // The indicator is part of the match's own root panel. ShowFor is given that root and finds
    // the indicator below it.
    auto* view = Open<CrownAccessInfo>("UnPack/ShootRootPanel");
    ASSERT_TRUE(view);
    engine::Component& root = view->transform().root();
    struct Row {
        int level;
        bool shown, heart, energy;
    };
    // Level 3 lies below the crown levels; 4 is a rifle crown level, 5 a shotgun one.
    for (const Row& r : {Row{3, false, false, false}, Row{4, true, true, false}, Row{5, true, false, true}}) {
        SCOPED_TRACE(r.level);
        Zt::Protobuf::ProChallengeData c;
        c.ID = r.level;
        // Returns the indicator when the level has a crown and null otherwise, and sets the
        // object's visibility in the same step. Level 3 comes first, so hiding is tested before
        // anything was shown.
        EXPECT_EQ(CrownAccessInfo::ShowFor(root, c) != nullptr, r.shown);
        EXPECT_EQ(view->gameObject().activeSelf(), r.shown);
        EXPECT_EQ(view->go_heart->activeSelf(), r.heart);
        // On a level without a crown the state of the energy bar is left open.
        if (r.shown) {
            EXPECT_EQ(view->go_energy->activeSelf(), r.energy);
        }
    }
    // A shot that felled the protected target breaks the rifle level's heart, once.
    Zt::Protobuf::ProChallengeData c;
    c.ID = 4;
    // Shown again for level 4, because the loop ended on the shotgun level, which has no heart to
    // break.
    CrownAccessInfo::ShowFor(root, c);
    PlayerInfo player;
    // The call is given the player but no view, so it has to reach the indicator now on show by
    // itself.
    CrownAccessInfo::ShotFinished(player, false);
    EXPECT_FALSE(view->isDie);
    CrownAccessInfo::ShotFinished(player, true);
    EXPECT_TRUE(view->isDie);
    EXPECT_TRUE(view->go_heart_gray->activeSelf());
}

TEST_F(Results, TheAwardFeedsWhatItFliesTo) {
    struct Row {
        const char* what;
        Zt::Protobuf::Enum_ConstraintType constraint;
        tarnix::data::WeaponType weapon;
        int seconds, shots;
        bool crosshair;
    };
    using CT = Zt::Protobuf::Enum_ConstraintType;
    // The match starts with 60 seconds and 10 shots. The timed row gains 10 seconds and ends at
    // 70, the rifle gains 2 shots and ends at 12. The shotgun keeps both numbers and gets the
    // wider crosshair. The first row uses a shotgun on purpose: the time limit decides before the
    // weapon does.
    const Row rows[] = {
        {"a timed level: seconds, whatever the weapon", CT::Time, tarnix::data::Shotgun, 70, 10, false},
        {"a rifle: bullets", CT::Count, tarnix::data::Riflt, 60, 12, false},
        {"a shotgun: the wider crosshair", CT::Count, tarnix::data::Shotgun, 60, 10, true},
    };
    // The sprites live outside the loop and are compared by address, so they must outlast the
    // objects of every row.
    engine::Sprite time("time", {10, 10}), bullet("bullet", {10, 10}), range("range", {10, 10}),
        circle("circle", {10, 10}), point("point", {10, 10});
    // In the same order as the rows, one logo for each kind of award.
    const engine::Sprite* logos[] = {&time, &bullet, &range};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.what);
        // The match's crosshair: a ring and a point drawn by sprite renderers.
        auto* crosshair = engine::GameObject::Create("Crosshair");
        // The marker component by which the crosshair can be found; its two renderers start
        // without a sprite.
        crosshair->AddComponent<CrosshairObject>();
        auto* ring = engine::GameObject::Create("WideRing", &crosshair->transform())
                         ->AddComponent<engine::SpriteRenderer>();
        auto* dot = engine::GameObject::Create("Dot", &crosshair->transform())
                        ->AddComponent<engine::SpriteRenderer>();
        auto* root = engine::GameObject::Create("ShootRoot");
        auto* view = root->AddComponent<ShootView>();
        auto player = std::make_shared<PlayerInfo>();
        player->initedArrowCnt = 10;
        player->initedSecord = 60;
        Zt::Protobuf::ProChallengeData c;
        c.ID = 4;
        c.ConstraintType = r.constraint;
        // Kept in a variable to the end of the row, so that the mediator is alive while the award
        // flies.
        auto m = MakeMediator(std::string(ShootMediator::NAME), nullptr, view, player, c,
                              tarnix::data::Level{}, proxy.get());
        auto* award = root->AddComponent<AwardInfo>();
        award->goBall = engine::GameObject::Create("Ball", &root->transform());
        award->awardLogo =
            engine::GameObject::Create("Logo", &root->transform())->AddComponent<engine::Image>();
        award->awardTime = &time;
        award->awardBullet = &bullet;
        award->awardRanage = &range;
        award->crosshairCircle = &circle;
        award->crosshairPoint = &point;
        award->shootView = view;
        // The award is stored under the level's id, the same 4 that the challenge carries.
        Global::awardDic = {{4, r.constraint == CT::Time ? 10 : 2}};
        // The logo is chosen at once, while the gain itself comes only when the flight arrives.
        ASSERT_TRUE(award->CheckCurrAward(c, r.weapon));
        EXPECT_EQ(award->awardLogo->sprite(), logos[i]);
        Seconds(3);
        EXPECT_TRUE(award->arrived);
        EXPECT_EQ(player->initedSecord, r.seconds);
        EXPECT_EQ(player->initedArrowCnt, r.shots);
        EXPECT_EQ(award->crossHairReplaced, r.crosshair);
        // For the other awards the renderers must still have no sprite, as the crosshair is not to
        // be touched.
        EXPECT_EQ(ring->sprite(), r.crosshair ? &circle : nullptr);
        EXPECT_EQ(dot->sprite(), r.crosshair ? &point : nullptr);
        EXPECT_TRUE(Global::awardDic.empty()) << "an award is used once";
        EXPECT_FALSE(award->CheckCurrAward(c, r.weapon));
        // A fresh award for the same level is refused after the first, but its entry is removed
        // all the same, so it does not wait for the next match.
        Global::awardDic = {{4, 5}};
        EXPECT_FALSE(award->CheckCurrAward(c, r.weapon)) << "one award a match";
        EXPECT_TRUE(Global::awardDic.empty());
        // The crosshair is a root of its own and has to be destroyed separately, or the next row
        // would find two.
        engine::DestroyImmediate(root);
        engine::DestroyImmediate(crosshair);
    }
}

TEST_F(Results, TheStartCountdownAndTheStaminaDisplay) {
    auto* root = engine::GameObject::Create("CountDown");
    auto* ani = root->AddComponent<engine::Animation>();
    auto* start =
        engine::Resources::Load<engine::AnimationClip>("Blueprints/AnimationClips/Results/CountDownStartAni");
    auto* out =
        engine::Resources::Load<engine::AnimationClip>("Blueprints/AnimationClips/Results/TimeOutAni");
    ASSERT_TRUE(start && out);
    // Added under their own names, which is how the component later asks for a clip's state.
    ani->AddClip(start, start->name());
    ani->AddClip(out, out->name());
    auto* cd = root->AddComponent<CountDownStart>();
    cd->ani = ani;
    cd->timeOut = engine::GameObject::Create("Text", &root->transform())->AddComponent<engine::Text>();
    cd->goTimeOut = &cd->timeOut->gameObject();
    // Gives the component its first frame, in which it writes the text and finds its clips.
    Seconds(0.1f);
    EXPECT_EQ(cd->timeOut->text(), "TIME'S UP");
    EXPECT_FLOAT_EQ(cd->GetAniLength(), 3.0f);

    // A pause before the countdown plays must not set the speed to zero, or the countdown would
    // start frozen.
    cd->PauseAni(true);  // not playing yet: nothing held
    EXPECT_FLOAT_EQ(ani->GetState(CountDownStart::StartClip)->speed(), 1);
    cd->PlayCountDownAni(0.5f);
    // With a delay of 0.5 s the clip must be idle at 0.3 s and running at 0.8 s.
    Seconds(0.3f);
    EXPECT_FALSE(ani->IsPlaying(CountDownStart::StartClip)) << "waits for its delay";
    Seconds(0.5f);
    EXPECT_TRUE(ani->IsPlaying(CountDownStart::StartClip));
    // Pausing sets the clip's speed to 0 and keeps its position; resuming sets it back to 1, so
    // the countdown goes on where it was.
    cd->PauseAni(true);
    EXPECT_FLOAT_EQ(ani->GetState(CountDownStart::StartClip)->speed(), 0);
    cd->PauseAni(false);
    EXPECT_FLOAT_EQ(ani->GetState(CountDownStart::StartClip)->speed(), 1);

    int settled = 0;
    // The banner shows immediately and the callback waits for its clip: not yet after 1 s, and
    // exactly once by 2 s.
    cd->OnTimeOut([&] { ++settled; });
    EXPECT_TRUE(cd->goTimeOut->activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(settled, 0) << "after the banner's clip";
    Seconds(1.0f);
    EXPECT_EQ(settled, 1);
    // A null callback is allowed. OnSettle then takes the banner away.
    cd->OnTimeOut(nullptr);  // only the banner
    cd->OnSettle();
    EXPECT_FALSE(cd->goTimeOut->activeSelf());

    auto* global = engine::GameObject::Create("Global");
    auto* stamina = global->AddComponent<PhysicalContrl>();
    auto* panelGo = engine::GameObject::Create("CountDownPanel");
    auto* panel = panelGo->AddComponent<CountDownPanel>();
    panel->physicalvalVaule =
        engine::GameObject::Create("V", &panelGo->transform())->AddComponent<engine::Text>();
    panel->countDownText =
        engine::GameObject::Create("C", &panelGo->transform())->AddComponent<engine::Text>();
    panel->countDownBg = engine::GameObject::Create("Bg", &panelGo->transform());
    // The panel hooks itself to the controller in its first frame, so a frame must pass before
    // OnChange can be called.
    Seconds(0.1f);
    ASSERT_TRUE(stamina->OnChange) << "the panel follows the stamina controller";
    // Calls the hook directly, so the display is checked without waiting for stamina to refill.
    // The last argument shows or hides the countdown's background.
    stamina->OnChange(3, "12:34", true);
    EXPECT_EQ(panel->physicalvalVaule->text(), "3");
    EXPECT_EQ(panel->countDownText->text(), "12:34");
    EXPECT_TRUE(panel->countDownBg->activeSelf());
    stamina->OnChange(5, "", false);
    EXPECT_FALSE(panel->countDownBg->activeSelf());
    engine::DestroyImmediate(panelGo);
    // The hook must be empty after the panel is destroyed; otherwise the next change of stamina
    // would call into a dead panel.
    EXPECT_FALSE(stamina->OnChange) << "and lets go when it closes";
}

}  // namespace
