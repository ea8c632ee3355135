// The reward box and the slot machine: their prizes and dollar piles, the payout of fragments and the
// weapons they complete, the six distinct targets and the frame-counted light, and the rewarded ads of both
// (including an answer after the screen closed and the slot machine's draw button after a watchdog).
#include "EconomyFixture.h"
#include "economy/EconomyHooks.h"
#include "economy/RewardBox.h"
#include "economy/SlotMachine.h"
#include "economy/WeaponRules.h"
#include "game/GameRandom.h"

using economy::RewardItemData;
using economy::RewardItemType;
using ecotest::Economy;
using ecotest::ScriptedProvider;
using tarnix::Player;
namespace pd = tarnix::data;

namespace {
// Base of the box tests and, through Slots, of the slot machine tests. Collecting sets the player
// singleton to a known state, and Dollars reads the balance back; since that starts at 0, it
// equals what was paid out.
class Prizes : public Economy {
  protected:
    // Keeps only `collecting` on the lucky-draw list (the fixture's other fragment weapons become owned),
    // with no fragments and no dollars.
    static void Collecting(std::vector<int> collecting) {
        Player& p = Player::instance();
        for (const auto& [id, w] : p.predata().weapons()) {
            // Weapons that aren't collected by fragments keep their state, as the lucky draw
            // doesn't concern them.
            if (w.rewardfragmentcount() <= 0) continue;
            const bool keep = std::find(collecting.begin(), collecting.end(), id) != collecting.end();
            // Inactive means still being collected. Collecting({14}) leaves weapon 14 Inactive and
            // turns the other fragment weapons to Own, which takes them off the list.
            p.weapons()[id] = keep ? pd::Inactive : pd::Own;
            (*p.mutableInfo().mutable_weaponfragments())[id] = 0;
        }
        p.mutableInfo().set_dollars(0);
        p.SaveInfo();
    }
    static int Dollars() { return Player::instance().dollars(); }
};

// Checks the id against the place but the size only against the set of four, so an id of 1001 at
// place 3 fails while 600 or 1500 dollars there both pass.
bool IsPile(const RewardItemData& d, int place) {
    // Level 1's star coins are 600; the pile multipliers are 1, 1.5, 2 and 2.5.
    const std::vector<int> sizes{600, 900, 1200, 1500};
    return d.Type == RewardItemType::Dollars && d.Id == 1000 + place &&
           std::find(sizes.begin(), sizes.end(), d.Count) != sizes.end();
}
}  // namespace

// The rows go from no candidate to five. Fragment prizes fill the places from the front and dollar
// piles take what is left, so the number of expected fragments is also the first pile's place.
TEST_F(Prizes, BoxPrizesFragmentsFirstThenDollarPiles) {
    struct Case {
        std::vector<int> collecting;
        std::map<int, int> owned;  // fragments already held
        std::vector<std::pair<int, int>>
            fragments;  // expected leading prizes (weapon, count); -1: any weapon
        int piles;
    } cases[] = {
        {{}, {}, {}, 4},
        // One candidate gives one fragment place.
        {{14}, {}, {{14, 3}}, 3},
        // A weapon two short leaves the list after place 0; the next one takes place 1.
        {{14, 21}, {{14, 38}}, {{14, 2}, {21, 2}}, 2},
        // Places 0 and 1 both take the first candidate; four or more candidates leave no dollars.
        {{14, 21, 22, 24, 25}, {}, {{14, 3}, {14, 2}, {-1, 1}, {-1, 1}}, 0},
    };
    for (const Case& c : cases) {
        Collecting(c.collecting);
        for (auto [id, n] : c.owned) Player::instance().SetFragmentCounts(id, n);
        // The state is not set up again between seeds, so this also shows that drawing pays
        // nothing: weapon 14 must still be two short on the tenth draw.
        for (int seed = 1; seed <= 10; ++seed) {
            GameRandom::Get().Seed(seed);
            auto prizes = economy::prizes::Draw({3, 2, 1, 1}, {1, 2, 3, 8}, 4);
            ASSERT_EQ(prizes.size(), 4u);
            for (std::size_t i = 0; i < c.fragments.size(); ++i) {
                EXPECT_EQ(prizes[i].Type, RewardItemType::WeaponFagments) << i;
                if (c.fragments[i].first >= 0) {
                    EXPECT_EQ(prizes[i].Id, c.fragments[i].first) << i;
                }
                EXPECT_EQ(prizes[i].Count, c.fragments[i].second) << i;
            }
            EXPECT_EQ(4 - static_cast<int>(c.fragments.size()), c.piles);
            for (int place = static_cast<int>(c.fragments.size()); place < 4; ++place)
                EXPECT_TRUE(IsPile(prizes[static_cast<std::size_t>(place)], place))
                    << place << " count " << prizes[static_cast<std::size_t>(place)].Count;
        }
    }
}

// Covers the payout twice: directly through Pay, which reports the completed weapons in its second
// argument, and through the reward panel, which pays first and offers afterwards.
TEST_F(Prizes, PayoutCompletesAWeaponOnceAndOffersItOnlyWhenAffordable) {
    Collecting({14, 21});
    Player::instance().SetFragmentCounts(14, 37);
    std::vector<int32_t> completed;
    // Weapon 14 goes 37, 39, 40 and is completed by the third entry, while weapon 21 only reaches
    // 5 and stays locked. The dollar entry between them must not disturb the count.
    economy::prizes::Pay({{2, 14, RewardItemType::WeaponFagments},
                          {500, 1003, RewardItemType::Dollars},
                          {1, 14, RewardItemType::WeaponFagments},
                          {5, 21, RewardItemType::WeaponFagments}},
                         completed);
    Player& p = Player::instance();
    EXPECT_EQ(p.GetFragmentCounts(14), 40);
    EXPECT_EQ(p.GetFragmentCounts(21), 5);
    EXPECT_EQ(p.dollars(), 500);
    EXPECT_EQ(completed, std::vector<int32_t>{14}) << "noted once";
    EXPECT_FALSE(p.IsWeaponInactive(14));
    EXPECT_FALSE(p.IsWeaponOwn(14)) << "in stock: still to be bought";
    EXPECT_TRUE(p.IsWeaponInactive(21));

    // The reward panel pays in OnShow and offers only what the player can pay for.
    std::vector<int32_t> offered;
    EconomyHooks::Get().offerWeapon = [&](int32_t id, bool, std::function<void()>) { offered.push_back(id); };
    p.SetFragmentCounts(21, 39);
    p.SetFragmentCounts(22, 39);
    p.SetDollars(0);
    auto* panel = engine::GameObject::Create("SlotMachineReward")->AddComponent<economy::SlotMachineReward>();
    panel->OnShow({{1, 21, RewardItemType::WeaponFagments}, {1, 22, RewardItemType::WeaponFagments}});
    // Destroyed straight after OnShow to prove that the payout doesn't wait for the panel's
    // animation: weapon 21 already has its 40 fragments.
    engine::Destroy(&panel->gameObject());
    Seconds(2);
    EXPECT_EQ(p.GetFragmentCounts(21), 40) << "closing early takes nothing back";
    EXPECT_TRUE(offered.empty()) << "weapon 21 costs 50; the player has 0";
}

// The same sequence is run on the reward box and the slot machine's panel, since both have to walk
// their list of completed weapons in the same way.
TEST_F(Prizes, CompletedWeaponsAreOfferedOneAfterTheOtherAsEachOfferCloses) {
    struct Case {
        bool slotMachine;
        int dollars;
        std::vector<int32_t> offered;  // after the first offer, then after each close
    } cases[] = {{false, 100, {24, 25}}, {true, 100, {24, 25}}, {false, 49, {}}, {true, 49, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotMachine ? "slot machine" : "reward box");
        Collecting({24, 25});
        Player::instance().SetDollars(c.dollars);
        std::vector<int32_t> offered;
        std::function<void()> close;
        EconomyHooks::Get().offerWeapon = [&](int32_t id, bool level10, std::function<void()> closed) {
            EXPECT_FALSE(level10);
            offered.push_back(id);
            // Keeps the opener's callback so that the test decides when the offer closes; the next
            // weapon may be offered only then.
            close = std::move(closed);
        };
        auto* go = engine::GameObject::Create("Opener");
        if (c.slotMachine) {
            auto* reward = go->AddComponent<economy::SlotMachineReward>();
            reward->MaxRewardWeapon = {24, 25};
            reward->OnPurchaseClose();
        } else {
            auto* box = go->AddComponent<economy::RewardBoxViwe>();
            box->MaxRewardWeapon = {24, 25};
            box->OnPurchaseClose();
        }
        for (std::size_t shown = 1; shown <= c.offered.size(); ++shown) {
            EXPECT_EQ(offered, std::vector<int32_t>(c.offered.begin(), c.offered.begin() + shown));
            ASSERT_TRUE(close);
            // Empties the variable first, as the call itself can store the next offer's callback
            // there. Clearing it afterwards would lose that callback.
            std::exchange(close, nullptr)();
        }
        EXPECT_EQ(offered, c.offered) << "the last close offers nothing more";
        EXPECT_FALSE(close);
        engine::DestroyImmediate(go);
    }
}

// The first prize is free and the other three hang on the ad. The rows cover a completed ad, a
// failed one, one that never answers, and one that answers after the box has closed.
TEST_F(Prizes, BoxFreePrizeAndAdPrizes) {
    struct Case {
        ScriptedProvider::Outcome outcome;
        bool closeFirst;
        bool adPaid, tip;
    } cases[] = {{ScriptedProvider::Complete, false, true, false},
                 {ScriptedProvider::Fail, false, false, true},
                 {ScriptedProvider::TimeOut, false, false, true},
                 {ScriptedProvider::TimeOut, true, true, false}};
    for (const Case& c : cases) {
        Collecting({});
        GameRandom::Get().Seed(3);
        auto* box = engine::GameObject::Create("RewardBoxViwe")->AddComponent<economy::RewardBoxViwe>();
        Seconds(0.1f);
        ASSERT_EQ(box->Datas.size(), 4u);
        // A copy, since the late-answer row closes the box before the prizes are added up.
        const auto datas = box->Datas;
        Seconds(1.5f);  // the opening clip and the free prize's flight
        EXPECT_EQ(Dollars(), datas[0].Count) << "the free prize";
        EXPECT_TRUE(box->btnAdShown);
        ad->outcome = c.outcome;
        box->PlayRewardAd();
        engine::Ref<economy::RewardBoxViwe> ref(box);
        if (c.closeFirst) {
            box->OnNextLevel();
            Seconds(0.1f);
            // The provider still holds the callback of the unanswered request. The reward was
            // earned, so it is paid even though there is no box left to show it.
            ad->pending(true, "x", 1);  // the reward arrives after the box closed
        }
        // Long enough for the wait on a silent ad to end in the tip, or for the paid prizes to
        // arrive.
        Seconds(5.0f);
        const int all = datas[0].Count + datas[1].Count + datas[2].Count + datas[3].Count;
        EXPECT_EQ(Dollars(), c.adPaid ? all : datas[0].Count) << c.outcome << " " << c.closeFirst;
        if (ref) {
            EXPECT_EQ(ref->noAdTipShown, c.tip);
            EXPECT_TRUE(ref->btnNextInteractable);
            // The outcome is unchanged, so in the paid row this ad completes too, and the balance
            // must stay at the sum of the four prizes.
            box->PlayRewardAd();  // a second ad pays nothing more
            Seconds(5.0f);
            if (c.adPaid) {
                EXPECT_EQ(Dollars(), all);
            }
            engine::Destroy(&ref->gameObject());
        }
    }
}

// Four prizes with one weapon twice make three columns. The counts of weapon 14 are added as its
// prizes land: 3 after the first, 3 + 2 = 5 after the second.
TEST_F(Prizes, BoxColumnsShareAWeapon) {
    economy::RewardBoxViwe box;
    box.Datas = {{3, 14, RewardItemType::WeaponFagments},
                 {2, 14, RewardItemType::WeaponFagments},
                 {1, 21, RewardItemType::WeaponFagments},
                 {700, 1003, RewardItemType::Dollars}};
    EXPECT_EQ(box.Columns(), (std::vector<float>{-200, -200, 0, 200}));
    EXPECT_FLOAT_EQ(box.ColumnScale(), 1.3f);
    EXPECT_EQ(box.GetAppendCount(1, 14), 5) << "the second landing shows the sum";
    EXPECT_EQ(box.GetRemainCount(14), 5);
}

namespace {
// Adds opening and running the slot machine to the prize helpers. The view stays alive after Open
// returns, so a test that opens several destroys them itself.
class Slots : public Prizes {
  protected:
    // The keys are set before the view exists, so it already finds them when it starts; the short
    // step afterwards lets it fill its cells and targets.
    economy::SlotMachineView* Open(int keys) {
        Player::instance().SetKeys(keys);
        auto* v = engine::GameObject::Create("SlotMachineView")->AddComponent<economy::SlotMachineView>();
        Seconds(0.05f);
        return v;
    }
    // Runs until the machine offers the next press (or gives up after a minute).
    static void Finish(economy::SlotMachineView* v) {
        // At most 1200 steps of 0.05 seconds. The result is not checked here, so a machine that
        // never gets ready shows up in the caller's next expectations.
        engine::Application::StepUntil([v] { return v->DrawBtnEnabled; }, 60 * 20, 0.05f);
    }
};
}  // namespace

// The six targets serve two runs of three, so a repeated target would make one cell pay twice. The
// set drops duplicates, and its size of 6 proves there were none.
TEST_F(Slots, SixDistinctTargetsAndThePrizeCells) {
    for (int seed = 1; seed <= 25; ++seed) {
        GameRandom::Get().Seed(seed);
        auto* v = Open(7);
        std::set<int> targets(v->ResList.begin(), v->ResList.end());
        EXPECT_EQ(v->ResList.size(), 6u);
        EXPECT_EQ(targets.size(), 6u) << seed;
        engine::Destroy(&v->gameObject());
    }
    // Many weapons to collect: five fragment cells 5, 5, 4, 3, 3; none to collect: all dollars.
    GameRandom::Get().Seed(9);
    auto* many = Open(7);
    std::multiset<int> counts;
    int piles = 0;
    // The casts to void give both branches the same type; the fragment counts are gathered in a
    // multiset because 5 and 3 each occur twice and the cell order doesn't matter.
    for (const auto& cell : many->Cells)
        cell.Data.Type == RewardItemType::WeaponFagments ? (void)counts.insert(cell.Data.Count)
                                                         : (void)++piles;
    EXPECT_EQ(counts, (std::multiset<int>{3, 3, 4, 5, 5}));
    EXPECT_EQ(piles, economy::SlotMachineView::DefaultCells - 5);
    Collecting({});
    auto* none = Open(7);
    for (const auto& cell : none->Cells) EXPECT_EQ(cell.Data.Type, RewardItemType::Dollars);
}

// Speeds 2 and 30 take one frame more than their number for a step: 30 / 3 = 10 and 62 / 31 = 2.
// Speed 0 steps on every frame. Speed 40 makes its first step on frame 41 and the second already
// on frame 42.
TEST_F(Slots, TheLightStepsOncePerSpeedFrames) {
    struct Case {
        float speed;
        int frames, steps;
    } cases[] = {{2, 30, 10}, {30, 62, 2}, {40, 41, 1}, {40, 42, 2}, {0, 5, 5}};
    for (const Case& c : cases) {
        // A bare view without a game object: SelectNext is called by hand, once per pretended
        // frame, so the cell list and MaxCount have to be set together here.
        economy::SlotMachineView v;
        v.Cells.resize(12);
        v.MaxCount = 12;
        v.SpeedNum = c.speed;
        for (int f = 0; f < c.frames; ++f) v.SelectNext();
        EXPECT_EQ(v.steps, c.steps) << c.speed << " over " << c.frames;
        // The light starts at cell 0 and wraps after 12, and exactly one cell may be lit, so the
        // cell it leaves must be switched off with each step.
        EXPECT_EQ(v.CurrId, c.steps % 12);
        int lit = 0;
        for (const auto& cell : v.Cells) lit += cell.selected;
        EXPECT_EQ(lit, 1);
    }
}

// Plays a view through both of its runs, from Key to Ad to Over. The first three targets belong to
// the key run and the last three to the ad run.
TEST_F(Slots, KeyRunThenAdRunPayTheirSixCells) {
    GameRandom::Get().Seed(4);
    auto* v = Open(7);
    v->OnDrawClick();
    EXPECT_FALSE(v->DrawBtnEnabled);
    // A press during the run must change nothing but the tip. If it started a second run, the keys
    // would fall to 1 instead of 7 - 3 = 4.
    v->OnDrawClick();
    EXPECT_EQ(v->tip, economy::SlotMachineView::Tip::Drawing) << "pressed while it turns";
    Finish(v);
    EXPECT_EQ(Player::instance().Keys(), 4);
    EXPECT_EQ(v->BtnStatus, economy::LotteryType::Ad);
    // Adds up the dollars of three targets from the given index and checks on the way that their
    // cells are marked. Fragment cells count as 0, since they don't touch the balance.
    auto paidOf = [v](std::size_t from) {
        int dollars = 0;
        for (std::size_t i = from; i < from + 3; ++i) {
            EXPECT_TRUE(v->Cells[static_cast<std::size_t>(v->ResList[i])].complete) << i;
            const auto& d = v->Cells[static_cast<std::size_t>(v->ResList[i])].Data;
            if (d.Type == RewardItemType::Dollars) dollars += d.Count;
        }
        return dollars;
    };
    const int keyRun = paidOf(0);
    // Compared with the whole balance, so the player has to start this test without dollars.
    EXPECT_EQ(Dollars(), keyRun);
    EXPECT_TRUE(v->lastReward);

    v->OnDrawClick();  // the ad run: +3 keys, spent again
    Finish(v);
    EXPECT_EQ(Player::instance().Keys(), 4);
    EXPECT_EQ(Dollars(), keyRun + paidOf(3));
    EXPECT_EQ(v->BtnStatus, economy::LotteryType::Over);
    int marked = 0;
    for (const auto& cell : v->Cells) marked += cell.complete;
    EXPECT_EQ(marked, 6);
}

// Two keys don't pay for a run of three, so the press just brings the tip and the close button
// stays. The rows then show that an ad without a reward leaves the machine ready for another try.
TEST_F(Slots, AdAnswersAndFewKeys) {
    auto* poor = Open(2);
    poor->OnDrawClick();
    EXPECT_EQ(poor->tip, economy::SlotMachineView::Tip::Drawing);
    EXPECT_TRUE(poor->btnCloseShown);

    struct Case {
        ScriptedProvider::Outcome outcome;
        int keysAfter;
    } cases[] = {{ScriptedProvider::Fail, 0}, {ScriptedProvider::TimeOut, 0}, {ScriptedProvider::Skip, 0}};
    for (const Case& c : cases) {
        // Three keys are just enough for the key run, so 0 are left and any key granted by an
        // unrewarded ad would show.
        auto* v = Open(3);
        v->OnDrawClick();
        Finish(v);
        ad->outcome = c.outcome;
        const int before = ad->requests;
        v->OnDrawClick();
        // Covers the silent ad as well, whose tip comes only after a wait.
        Seconds(4.0f);
        EXPECT_EQ(Player::instance().Keys(), c.keysAfter);
        EXPECT_TRUE(v->DrawBtnEnabled) << "the draw button comes back with the tip: " << c.outcome;
        EXPECT_EQ(v->tip, economy::SlotMachineView::Tip::NoAd);
        // The second request succeeds on the same view, which proves that the failed one left no
        // state behind: the ad run starts and the machine ends at Over.
        ad->outcome = ScriptedProvider::Complete;
        v->OnDrawClick();
        EXPECT_EQ(ad->requests, before + 2) << "the ad can be asked for again";
        Finish(v);
        EXPECT_EQ(v->BtnStatus, economy::LotteryType::Over);
        engine::Destroy(&v->gameObject());
    }
}
