// The slot machine: the six distinct targets and the frame-counted light, its key and ad runs and their
// payout, and its rewarded ad (including the draw button after a watchdog).
#include <set>

#include "PrizesFixture.h"
#include "economy/RewardItemData.h"
#include "economy/SlotMachineView.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "game/GameRandom.h"

using economy::RewardItemType;
using ecotest::Prizes;
using ecotest::ScriptedProvider;
using tarnix::Player;

namespace {
// Player, random generator and scripted ad are shared by the views a test opens, so each test sets
// the keys, and where the draw matters the seed, before opening one.
class Slots : public Prizes {
  protected:
    // Keys go in before the view exists, and the short step afterwards lets it start up before the
    // test reads its cells or presses draw.
    economy::SlotMachineView* Open(int keys) {
        Player::instance().SetKeys(keys);
        auto* v = engine::GameObject::Create("SlotMachineView")->AddComponent<economy::SlotMachineView>();
        Seconds(0.05f);
        return v;
    }
    // Runs until the machine offers the next press (or gives up after a minute).
    static void Finish(economy::SlotMachineView* v) {
        // The limit is 1200 steps of 0.05 s, which is 60 s. Reaching it fails nothing here, so
        // callers must check the state afterwards.
        engine::Application::StepUntil([v] { return v->DrawBtnEnabled; }, 60 * 20, 0.05f);
    }
};
}  // namespace

TEST_F(Slots, SixDistinctTargetsAndThePrizeCells) {
    for (int seed = 1; seed <= 25; ++seed) {
        GameRandom::Get().Seed(seed);
        auto* v = Open(7);
        std::set<int> targets(v->ResList.begin(), v->ResList.end());
        EXPECT_EQ(v->ResList.size(), 6u);
        // The set drops duplicates, so a size of six beside a six-entry list means no cell was
        // drawn twice.
        EXPECT_EQ(targets.size(), 6u) << seed;
        engine::Destroy(&v->gameObject());
    }
    // Many weapons to collect: five fragment cells 5, 5, 4, 3, 3; none to collect: all dollars.
    GameRandom::Get().Seed(9);
    auto* many = Open(7);
    std::multiset<int> counts;
    int piles = 0;
    for (const auto& cell : many->Cells)
        cell.Data.Type == RewardItemType::WeaponFagments ? (void)counts.insert(cell.Data.Count)
                                                         : (void)++piles;
    // A multiset ignores cell order but keeps the repeated 3s and 5s, which a plain set would
    // merge.
    EXPECT_EQ(counts, (std::multiset<int>{3, 3, 4, 5, 5}));
    EXPECT_EQ(piles, economy::SlotMachineView::DefaultCells - 5);
    Collecting({});
    auto* none = Open(7);
    for (const auto& cell : none->Cells) EXPECT_EQ(cell.Data.Type, RewardItemType::Dollars);
}

TEST_F(Slots, TheLightStepsOncePerSpeedFrames) {
    struct Case {
        float speed;
        int frames, steps;
    } cases[] = {{2, 30, 10}, {30, 62, 2}, {40, 41, 1}, {40, 42, 2}, {0, 5, 5}};
    // At speed 2 a step takes three frames, so 30 frames give 10 steps; at 30 it takes 31, so 62
    // give 2. At 40 the first 41 frames give one step and the 42nd already brings the second. At 0
    // every frame steps.
    for (const Case& c : cases) {
        // This view belongs to no game object, so the loop's own calls are the exact frame count.
        economy::SlotMachineView v;
        v.Cells.resize(12);
        v.MaxCount = 12;
        v.SpeedNum = c.speed;
        for (int f = 0; f < c.frames; ++f) v.SelectNext();
        EXPECT_EQ(v.steps, c.steps) << c.speed << " over " << c.frames;
        EXPECT_EQ(v.CurrId, c.steps % 12);
        int lit = 0;
        for (const auto& cell : v.Cells) lit += cell.selected;
        // One lit cell means each step also turned off the cell it left.
        EXPECT_EQ(lit, 1);
    }
}

TEST_F(Slots, KeyRunThenAdRunPayTheirSixCells) {
    GameRandom::Get().Seed(4);
    auto* v = Open(7);
    v->OnDrawClick();
    EXPECT_FALSE(v->DrawBtnEnabled);
    v->OnDrawClick();
    EXPECT_EQ(v->tip, economy::SlotMachineView::Tip::Drawing) << "pressed while it turns";
    Finish(v);
    // A run costs three keys, 7 - 3 = 4, so the refused press in the middle took none.
    EXPECT_EQ(Player::instance().Keys(), 4);
    EXPECT_EQ(v->BtnStatus, economy::LotteryType::Ad);
    // Sums the dollars of three consecutive targets: entries 0 to 2 belong to the key run, 3 to 5
    // to the ad run. Fragment cells must be marked complete too but add nothing to the sum.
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
    EXPECT_EQ(Dollars(), keyRun);
    EXPECT_TRUE(v->lastReward);

    v->OnDrawClick();  // the ad run: +3 keys, spent again
    Finish(v);
    EXPECT_EQ(Player::instance().Keys(), 4);
    // The balance is cumulative, so the first run's sum is added to the second's.
    EXPECT_EQ(Dollars(), keyRun + paidOf(3));
    EXPECT_EQ(v->BtnStatus, economy::LotteryType::Over);
    int marked = 0;
    for (const auto& cell : v->Cells) marked += cell.complete;
    EXPECT_EQ(marked, 6);
}

TEST_F(Slots, AdAnswersAndFewKeys) {
    // Two keys are one short of a run.
    auto* poor = Open(2);
    poor->OnDrawClick();
    EXPECT_EQ(poor->tip, economy::SlotMachineView::Tip::Drawing);
    EXPECT_TRUE(poor->btnCloseShown);

    struct Case {
        ScriptedProvider::Outcome outcome;
        int keysAfter;
    } cases[] = {{ScriptedProvider::Fail, 0}, {ScriptedProvider::TimeOut, 0}, {ScriptedProvider::Skip, 0}};
    for (const Case& c : cases) {
        auto* v = Open(3);
        v->OnDrawClick();
        Finish(v);
        ad->outcome = c.outcome;
        // Taken after the key run, so the failed ad makes it one higher and the retry two.
        const int before = ad->requests;
        v->OnDrawClick();
        Seconds(4.0f);
        EXPECT_EQ(Player::instance().Keys(), c.keysAfter);
        EXPECT_TRUE(v->DrawBtnEnabled) << "the draw button comes back with the tip: " << c.outcome;
        EXPECT_EQ(v->tip, economy::SlotMachineView::Tip::NoAd);
        ad->outcome = ScriptedProvider::Complete;
        v->OnDrawClick();
        EXPECT_EQ(ad->requests, before + 2) << "the ad can be asked for again";
        Finish(v);
        EXPECT_EQ(v->BtnStatus, economy::LotteryType::Over);
        // The next case opens a fresh view with its keys set back to 3.
        engine::Destroy(&v->gameObject());
    }
}
