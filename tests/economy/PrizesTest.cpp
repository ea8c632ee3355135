// The prizes of the reward box and the slot machine's reward panel: the dollar piles, the payout of fragments
// and the weapons they complete, and the box's rewarded ad (including an answer after the screen closed).
#include "PrizesFixture.h"
#include "economy/EconomyHooks.h"
#include "economy/Prizes.h"
#include "economy/RewardBoxViwe.h"
#include "economy/RewardItemData.h"
#include "economy/SlotMachineReward.h"
#include "economy/WeaponRules.h"
#include "game/GameRandom.h"

using economy::RewardItemData;
using economy::RewardItemType;
using ecotest::Economy;
using ecotest::Prizes;
using ecotest::ScriptedProvider;
using tarnix::Player;
namespace pd = tarnix::data;

namespace {
// The size may be any of the four, but the id is tied to the place: a pile at place 2 must carry
// id 1002, so a pile that lands on the wrong place fails even with a valid size.
bool IsPile(const RewardItemData& d, int place) {
    // Level 1's star coins are 600; the pile multipliers are 1, 1.5, 2 and 2.5.
    const std::vector<int> sizes{600, 900, 1200, 1500};
    return d.Type == RewardItemType::Dollars && d.Id == 1000 + place &&
           std::find(sizes.begin(), sizes.end(), d.Count) != sizes.end();
}
}  // namespace

// Runs each player state under ten seeds. The leading prizes must be the same whatever the seed;
// what a row leaves open, the -1 weapons and the pile sizes, may vary. Collecting runs once per
// row, so Draw has to leave the held fragments alone, or the second seed would start from another
// state.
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
        for (int seed = 1; seed <= 10; ++seed) {
            GameRandom::Get().Seed(seed);
            // The first list holds the fragments for each place, cut to what the weapon still
            // lacks. With 38 of 40 held, weapon 14 gets 2 instead of 3 at place 0 and is then
            // full, so place 1 gives its 2 to weapon 21.
            auto prizes = economy::prizes::Draw({3, 2, 1, 1}, {1, 2, 3, 8}, 4);
            ASSERT_EQ(prizes.size(), 4u);
            for (std::size_t i = 0; i < c.fragments.size(); ++i) {
                EXPECT_EQ(prizes[i].Type, RewardItemType::WeaponFagments) << i;
                if (c.fragments[i].first >= 0) {
                    EXPECT_EQ(prizes[i].Id, c.fragments[i].first) << i;
                }
                EXPECT_EQ(prizes[i].Count, c.fragments[i].second) << i;
            }
            // A row's fragments and piles must fill the four places; with one fragment prize the
            // loop below checks places 1 to 3.
            EXPECT_EQ(4 - static_cast<int>(c.fragments.size()), c.piles);
            for (int place = static_cast<int>(c.fragments.size()); place < 4; ++place)
                EXPECT_TRUE(IsPile(prizes[static_cast<std::size_t>(place)], place))
                    << place << " count " << prizes[static_cast<std::size_t>(place)].Count;
        }
    }
}

TEST_F(Prizes, PayoutCompletesAWeaponOnceAndOffersItOnlyWhenAffordable) {
    Collecting({14, 21});
    // Three short of the 40 that complete weapon 14. The payout brings 2 and then 1 in separate
    // entries, so the count passes 39 and completion falls on the second entry.
    Player::instance().SetFragmentCounts(14, 37);
    std::vector<int32_t> completed;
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
    // Stands in for the offer screen and just records the weapon id. The closing callback is
    // dropped, so no offer could lead to a next one here.
    EconomyHooks::Get().offerWeapon = [&](int32_t id, bool, std::function<void()>) { offered.push_back(id); };
    p.SetFragmentCounts(21, 39);
    p.SetFragmentCounts(22, 39);
    p.SetDollars(0);
    auto* panel = engine::GameObject::Create("SlotMachineReward")->AddComponent<economy::SlotMachineReward>();
    panel->OnShow({{1, 21, RewardItemType::WeaponFagments}, {1, 22, RewardItemType::WeaponFagments}});
    // The panel goes away right after OnShow, before any later step of it can run. The two seconds
    // that follow give a delayed offer time to show up, which makes the empty list below
    // meaningful.
    engine::Destroy(&panel->gameObject());
    Seconds(2);
    EXPECT_EQ(p.GetFragmentCounts(21), 40) << "closing early takes nothing back";
    EXPECT_TRUE(offered.empty()) << "weapon 21 costs 50; the player has 0";
}

// Both screens keep their completed weapons in MaxRewardWeapon and go on to the next one in
// OnPurchaseClose, so the test fills the list by hand and starts the chain with that call.
TEST_F(Prizes, CompletedWeaponsAreOfferedOneAfterTheOtherAsEachOfferCloses) {
    struct Case {
        bool slotMachine;
        int dollars;
        std::vector<int32_t> offered;  // after the first offer, then after each close
    } cases[] = {{false, 100, {24, 25}}, {true, 100, {24, 25}}, {false, 49, {}}, {true, 49, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotMachine ? "slot machine" : "reward box");
        Collecting({24, 25});
        // The hook takes no money, so 100 dollars still cover weapon 25 after weapon 24 was
        // offered. With 49 nothing is affordable, no callback is stored and the loop below runs
        // zero times.
        Player::instance().SetDollars(c.dollars);
        std::vector<int32_t> offered;
        std::function<void()> close;
        EconomyHooks::Get().offerWeapon = [&](int32_t id, bool level10, std::function<void()> closed) {
            EXPECT_FALSE(level10);
            offered.push_back(id);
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
            // The callback is moved out before it runs, because running it may make the next
            // offer, which stores a new callback in the same variable. An empty variable after the
            // last close therefore proves that no further offer came.
            std::exchange(close, nullptr)();
        }
        EXPECT_EQ(offered, c.offered) << "the last close offers nothing more";
        EXPECT_FALSE(close);
        engine::DestroyImmediate(go);
    }
}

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
        // With nothing to collect all four prizes are dollars, so the balance alone tells what was
        // paid.
        Collecting({});
        GameRandom::Get().Seed(3);
        auto* box = engine::GameObject::Create("RewardBoxViwe")->AddComponent<economy::RewardBoxViwe>();
        Seconds(0.1f);
        ASSERT_EQ(box->Datas.size(), 4u);
        // Copied because the box may be destroyed before the sums are compared.
        const auto datas = box->Datas;
        Seconds(1.5f);  // the opening clip and the free prize's flight
        EXPECT_EQ(Dollars(), datas[0].Count) << "the free prize";
        EXPECT_TRUE(box->btnAdShown);
        ad->outcome = c.outcome;
        box->PlayRewardAd();
        // Turns false once the box is destroyed, which the raw pointer can't show; the checks on
        // the live box below depend on it.
        engine::Ref<economy::RewardBoxViwe> ref(box);
        if (c.closeFirst) {
            box->OnNextLevel();
            Seconds(0.1f);
            // A timed-out request leaves its callback with the provider, and calling it by hand
            // plays the late answer. The three ad prizes must still be paid although the screen
            // has closed.
            ad->pending(true, "x", 1);  // the reward arrives after the box closed
        }
        Seconds(5.0f);
        // The ad adds the three prizes besides the free one. If the piles were 600, 900, 1200 and
        // 1500, the balance would be 4200 with the ad and 600 without.
        const int all = datas[0].Count + datas[1].Count + datas[2].Count + datas[3].Count;
        EXPECT_EQ(Dollars(), c.adPaid ? all : datas[0].Count) << c.outcome << " " << c.closeFirst;
        if (ref) {
            EXPECT_EQ(ref->noAdTipShown, c.tip);
            EXPECT_TRUE(ref->btnNextInteractable);
            box->PlayRewardAd();  // a second ad pays nothing more
            Seconds(5.0f);
            if (c.adPaid) {
                EXPECT_EQ(Dollars(), all);
            }
            engine::Destroy(&ref->gameObject());
        }
    }
}

// The box is a plain local object with hand-set prizes, so this covers the layout and counting
// arithmetic without any animation or payout.
TEST_F(Prizes, BoxColumnsShareAWeapon) {
    economy::RewardBoxViwe box;
    box.Datas = {{3, 14, RewardItemType::WeaponFagments},
                 {2, 14, RewardItemType::WeaponFagments},
                 {1, 21, RewardItemType::WeaponFagments},
                 {700, 1003, RewardItemType::Dollars}};
    // The two prizes of weapon 14 share a column, so four prizes need three columns, 200 apart and
    // centred on 0.
    EXPECT_EQ(box.Columns(), (std::vector<float>{-200, -200, 0, 200}));
    EXPECT_FLOAT_EQ(box.ColumnScale(), 1.3f);
    // Sums the prizes of weapon 14 up to and including index 1: 3 + 2 = 5.
    EXPECT_EQ(box.GetAppendCount(1, 14), 5) << "the second landing shows the sum";
    EXPECT_EQ(box.GetRemainCount(14), 5);
}
