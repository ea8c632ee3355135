// The merge mode: the money text, the revenue and its tick, offline income, the drop rule, the board's spaces
// and rebuild, purchases with the free level-up, timed gifts, the tables' columns, the battle result's
// payment, the turntable, the speed-up panel, and the save record surviving damage in the middle of play.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/Analytics.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/PlayerAnalytics.h"
#include "data/SaveDataCom.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "frame/ComEventCenter.h"
#include "frame/FrameHooks.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundEngine.h"
#include "frame/util/Clock.h"
#include "merge/AirDrop.h"
#include "merge/AirDropData.h"
#include "merge/AirDropPool.h"
#include "merge/BattleResultPanelMerge.h"
#include "merge/BattleRewardData.h"
#include "merge/BattleRewardPool.h"
#include "merge/Bow.h"
#include "merge/BowsManager.h"
#include "merge/BowsPool.h"
#include "merge/BoxScript.h"
#include "merge/BuffCard.h"
#include "merge/CommentPanel.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/CompoundGuideCtrl.h"
#include "merge/DesignTables.h"
#include "merge/Draggable.h"
#include "merge/DroppableSpace.h"
#include "merge/FreeLevelUpPool.h"
#include "merge/GoldOutputController.h"
#include "merge/ObjectPool.h"
#include "merge/QuickBuyData.h"
#include "merge/QuickBuyPool.h"
#include "merge/RewardPanel.h"
#include "merge/RotateWheelPanel.h"
#include "merge/SettingPanel.h"
#include "merge/SignInPanel.h"
#include "merge/SignInPool.h"
#include "merge/SpeedPanel.h"
#include "merge/TouchHelp.h"
#include "merge/TutorialGates.h"
#include "merge/UnlockPanel.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/UIManager.h"

using namespace CompoundInterface;

#include "MergeFixture.h"

using namespace mergetest;

// GetString and GetDouble are static and need no board, so this test runs without the fixture.
// Both convert through the same unit letters, K, M, B, T, P, E, Z and Y, and the two tables pin
// where one unit ends and the next begins.
TEST(MergeMoney, TextsAndTheirReadingBack) {
    struct Case {
        double money;
        const char* text;
    };
    // Below a thousand the amount is rounded up to a whole number, so 999.2 reads "1000"; from
    // 1000 on it has two decimals and a letter. The trillion unit begins at 999999995904, the
    // single-precision value nearest to 1e12, so one coin less is still divided by 1e9 and reads
    // "1000.00B".
    for (const Case& c : std::vector<Case>{{0, "0"},
                                           {1, "1"},
                                           {999.2, "1000"},
                                           {1000, "1.00K"},
                                           {12500, "12.50K"},
                                           {1500000, "1.50M"},
                                           {2.5e9, "2.50B"},
                                           {999999995903.0, "1000.00B"},
                                           {999999995904.0, "1.00T"},
                                           {3e15, "3.00P"},
                                           {4e18, "4.00E"},
                                           {5e21, "5.00Z"},
                                           {6e24, "6.00Y"}})
        EXPECT_EQ(ComposeGameController::GetString(c.money), c.text) << c.money;
    struct Back {
        const char* text;
        double money;
    };
    // The large units read back as their single-precision values: "1T" is 999999995904 and "2P" is
    // twice 999999986991104, the float nearest to 1e15. A suffix may follow a whole or a decimal
    // number, and text that is no number gives 0 instead of an exception.
    for (const Back& b : std::vector<Back>{{"300", 300},
                                           {"2.5K", 2500},
                                           {"1.50M", 1500000},
                                           {"3B", 3e9},
                                           {"1T", 999999995904.0},
                                           {"2P", 2 * 999999986991104.0},
                                           {"not money", 0}})
        EXPECT_DOUBLE_EQ(ComposeGameController::GetDouble(b.text), b.money) << b.text;
}

// The card level counts from one and level 1 means no purchase yet, so level n owns the card at
// index n - 2. The function returns a pointer into the list passed in, which is why the checks
// compare addresses.
TEST(MergeRevenue, TheIncomeCardIsOneClampedRuleAndOnlyWhenOwned) {
    // Nine cards with discounts of 10 to 90 percent, so no two cards would give the same revenue.
    std::vector<BuffCard> cards(9);
    for (int i = 0; i < 9; ++i)
        cards[static_cast<std::size_t>(i)].discount = 10.0f * static_cast<float>(i + 1);
    EXPECT_EQ(merge::OwnedIncomeCard(cards, 1), nullptr) << "level 1 owns no card";
    EXPECT_EQ(merge::OwnedIncomeCard(cards, 2), &cards[0]);
    EXPECT_EQ(merge::OwnedIncomeCard(cards, 10), &cards[8]);
    // Level 12 would ask for index 10, past the last index 8, so the last card is returned.
    EXPECT_EQ(merge::OwnedIncomeCard(cards, 12), &cards[8]) << "clamped to the last card";
    // An empty list gives null even at a level that owns a card; clamping to a last card is
    // impossible there.
    EXPECT_EQ(merge::OwnedIncomeCard({}, 5), nullptr);
    // Sum 10, income factor 1, card +30%: 13 per second; the factor is added once.
    EXPECT_NEAR(merge::Revenue(10, 1, &cards[2]), 13, 1e-6);
    // A null card is a valid argument and adds nothing: 10 * 1 = 10.
    EXPECT_DOUBLE_EQ(merge::Revenue(10, 1, nullptr), 10);
    // The card's percent is added to the factor, not multiplied with it: 10 * (5 + 0.10) = 51,
    // where multiplying would give 55.
    EXPECT_NEAR(merge::Revenue(10, 5, &cards[0]), 51, 1e-6);
}

// Tick collects frame time and pays when a period of one second divided by the income speed has
// passed. What is left over at a payment is discarded, so long or uneven frames earn less than the
// clock would suggest, and one call pays at most once.
TEST_F(Merge, TheTickPaysOncePerPeriodAndDropsTheExcessAtEveryFrameLength) {
    SaveDataCom& s = SaveDataCom::Instance();
    // TotalMoney is static, so a value set here is seen by the controllers created below and would
    // stay for later tests; the end of the test puts it back to 0.
    GoldOutputController::TotalMoney = 13;  // what the screen shows per second before the speed factor
    struct Case {
        float frame;  // seconds per frame
        int frames;   // frames played
        float speed;  // income speed
        int ticks;    // ticks paid: the time past each period is lost, never paid later
    };
    // With 0.3 s frames at speed 1 the second is passed on the fourth frame, at 1.2 s, and the
    // extra 0.2 s is dropped: 40 frames / 4 = 10 ticks. At speed 5 the period is 0.2 s, so one 0.3
    // s frame is enough and 40 frames pay 40 times.
    for (const Case& c : std::vector<Case>{{1.0f / 60.0f, 600, 1, 10},  // about one tick a second
                                           {0.3f, 40, 1, 10},           // 1.2 s per tick: 12 s pay 10
                                           {2.5f, 4, 1, 4},             // a long frame pays once, not twice
                                           {0.3f, 40, 5, 40},           // speed 5: every frame is due
                                           {2.5f, 4, 5, 4}}) {          // twelve periods held, one paid
        // The balance starts from zero for each row, so the final check sees just this row's
        // payments.
        s.SetCoinsNum(0);
        s.Setspeed(c.speed);
        // Each row gets a new controller, so time gathered by the one before is not carried into
        // this count.
        GoldOutputController gold;
        int paid = 0;
        for (int i = 0; i < c.frames; ++i) paid += gold.Tick(c.frame);
        // Frame rounding may keep the sixtieth frame just under the second.
        EXPECT_NEAR(paid, c.ticks, c.frame < 0.1f ? 1 : 0) << c.frame << " s frames at speed " << c.speed;
        // The balance is compared with the ticks counted, not with the expected number, so the
        // tolerance of one tick in the 60-frame row does not loosen this check. The speed changes
        // how often a payment comes, not its size: it stays 13 at speed 5.
        EXPECT_DOUBLE_EQ(s.CoinsNum(), 13.0 * paid) << "each tick pays the shown income once";
    }
    // The speed lives in the shared record and TotalMoney in a static, and both outlast this test
    // body.
    s.Setspeed(1);
    GoldOutputController::TotalMoney = 0;
}

// FreshRevenue reads the guns on the board, adds up their profitPerSecond and applies the owned
// income card.
TEST_F(Merge, RevenueOfTheBoardIsTheSumWithTheOwnedCard) {
    // A board is twelve entries, one per space: the number is the gun's index in allBows and -1 is
    // a free space. Here guns 0, 3 and 5 stand on spaces 0, 1 and 5.
    Board({0, 3, -1, -1, -1, 5, -1, -1, -1, -1, -1, -1});
    auto* pool = engine::Resources::Load<BowsPool>("Data/BowsPool");
    double sum = pool->allBows[0].profitPerSecond + pool->allBows[3].profitPerSecond +
                 pool->allBows[5].profitPerSecond;
    // The expected sum is built from the loaded table, so changed profits in the sheet do not
    // break the test. That it matches with no factor shows that the record starts without a card.
    EXPECT_DOUBLE_EQ(controller->FreshRevenue(), sum);
    SaveDataCom::Instance().SetCard1Level(3);  // two cards bought: the second one
    // Card level 3 owns the card at index 1. Its discount is a percentage, so a discount of 20
    // would multiply the sum by 1.2.
    EXPECT_NEAR(controller->FreshRevenue(), sum * (1 + controller->card1List[1].discount * 0.01), 1e-6);
}

// ComputeOfflineTime works out the income and leaves it pending; SettleOfflineTime collects it and
// moves the stored date. The table goes through times away that pay and times that do not, and
// checks the date after both steps.
TEST_F(Merge, OfflineIncomeCountsTheSecondsAwayByTheTableRows) {
    Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    SaveDataCom& s = SaveDataCom::Instance();
    // Read once before the loop, as the board does not change between the rows.
    const double revenue = controller->FreshRevenue();
    struct Case {
        ComDateTime last;
        long long away;     // seconds from `last` to now
        double multiple;    // percent paid, 0 for nothing
        bool keepsTheDate;  // LastOpenGameTime unchanged once the income shown is collected
    };
    // This is the moment at which the fixture's clock stands, since the test makes no SetNow call;
    // the rows below are offsets from it.
    const ComDateTime now = At(2026, 6, 1, 12);
    // The percentage falls with the time away: 100 for ten minutes, 60 for two hours, 30 for 400
    // days. Ten minutes at a revenue of 2 would pay 2 * 600 * 100 * 0.01 = 1200.
    std::vector<Case> cases = {
        {SaveDataCom::Epoch(), 0, 0, true},             // a new record never pays
        {At(2018, 12, 31), 0, 0, true},                 // before 2019
        {now - std::chrono::seconds(30), 30, 0, true},  // below the first row: counts on from the same moment
        {now - std::chrono::seconds(600), 600, 100, false},
        {now - std::chrono::seconds(7200), 7200, 60, false},
        {now - std::chrono::hours(24 * 400), 400LL * 86400, 30, false},  // beyond the last row: its multiple
        {now + std::chrono::hours(5), -5 * 3600, 0, true},               // a clock moved back pays nothing
    };
    for (const Case& c : cases) {
        s.SetLastOpenGameTime(c.last);
        // -1 is an amount the calculation does not give, so finding it unchanged shows that
        // nothing was written, which a starting value of 0 could not tell from a payment of 0.
        controller->offlineMoney = -1;
        controller->ComputeOfflineTime();
        if (c.multiple == 0) {
            EXPECT_EQ(controller->offlineMoney, -1) << c.away;
        } else {
            // 0.01f widened to double is slightly less than 0.01, and EXPECT_DOUBLE_EQ accepts a
            // difference of just a few units in the last place. The expected value has to use the
            // same widened constant or the comparison fails.
            EXPECT_DOUBLE_EQ(controller->offlineMoney,
                             revenue * static_cast<double>(c.away) * c.multiple * static_cast<double>(0.01f))
                << c.away;
        }
        // Nothing moves until the income is collected.
        EXPECT_EQ(s.LastOpenGameTime(), c.last) << c.away;
        // The pending flag is set just for the rows that pay. It is what later decides whether the
        // stored date may move.
        EXPECT_EQ(controller->offlineUncollected(), !c.keepsTheDate) << c.away;
        // Settling is called for the rows without income too: there it must leave the date alone,
        // so that 30 seconds away still count towards a later, longer absence.
        controller->SettleOfflineTime();
        EXPECT_EQ(s.LastOpenGameTime() == c.last, c.keepsTheDate) << c.away;
        if (!c.keepsTheDate) {
            EXPECT_EQ(s.LastOpenGameTime(), now) << c.away;
        }
    }
}

// While income is shown but not collected, StampQuitTime must not write the date. Otherwise
// closing the game with the panel open would shorten the time away and the player would lose the
// income.
TEST_F(Merge, OfflineIncomeNotCollectedBeforeAStopIsShownAgainAtTheNextStart) {
    Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    SaveDataCom& s = SaveDataCom::Instance();
    // Ten minutes before the fixture's noon clock, 600 seconds, a length of time that the table
    // pays.
    const ComDateTime away = At(2026, 6, 1, 11, 50);
    s.SetLastOpenGameTime(away);
    controller->ComputeOfflineTime();
    const double shown = controller->offlineMoney;
    // Fatal on purpose: with an income of 0 the later comparison with the amount shown would hold
    // without proving anything.
    ASSERT_GT(shown, 0);
    // The game is closed with the offline panel still open: the quit stamp leaves the time away alone.
    controller->StampQuitTime();
    EXPECT_EQ(s.LastOpenGameTime(), away);
    // The next start counts from the same moment and shows the income again.
    controller->offlineMoney = 0;
    // The amount was cleared just before, so an equal value must have been worked out anew from
    // the date that was kept.
    controller->ComputeOfflineTime();
    EXPECT_DOUBLE_EQ(controller->offlineMoney, shown);
    // Collected, it is settled: a quit stamps again and nothing more is owed for that time.
    controller->SettleOfflineTime();
    // Settling stamps the current time, noon, and not the 11:50 from which the income was counted.
    EXPECT_EQ(s.LastOpenGameTime(), At(2026, 6, 1, 12));
    SetNow(At(2026, 6, 1, 12, 5));
    // With nothing pending any more, the quit stamp follows the clock again.
    controller->StampQuitTime();
    EXPECT_EQ(s.LastOpenGameTime(), At(2026, 6, 1, 12, 5));
}

// The opposite case to uncollected income: with nothing pending, quitting writes the current time,
// and the next start counts its offline seconds from that stamp.
TEST_F(Merge, QuittingStampsTheTimeSoTheNextStartCountsFromThere) {
    Board();
    SaveDataCom& s = SaveDataCom::Instance();
    // A new record holds the epoch as its date. Such a date pays no offline income, so nothing is
    // pending and the first quit may stamp.
    ASSERT_EQ(s.LastOpenGameTime(), SaveDataCom::Epoch());
    controller->StampQuitTime();
    EXPECT_EQ(s.LastOpenGameTime(), At(2026, 6, 1, 12));
    SetNow(At(2026, 6, 1, 12, 20));
    controller->ComputeOfflineTime();
    // Twenty minutes are 1200 seconds, which the table pays at 100 percent; the widened 0.01f
    // matches the constant used in the calculation.
    EXPECT_DOUBLE_EQ(controller->offlineMoney,
                     controller->FreshRevenue() * 1200 * 100 * static_cast<double>(0.01f));
    // Collected before the clock is set back. Uncollected income would keep the stamp in place by
    // itself, and the last check would then say nothing about the clock.
    controller->SettleOfflineTime();
    // A clock set back does not move the stamp back.
    SetNow(At(2026, 5, 1));
    // The clock is now a month behind the stamp. Taking the earlier date would let the player earn
    // the same weeks twice once the clock is right again.
    controller->StampQuitTime();
    EXPECT_EQ(s.LastOpenGameTime(), At(2026, 6, 1, 12, 20));
}

// DecideDrop gets everything it needs as arguments, so the rule can be tested without a board. The
// gates describe the tutorial, and the result names the action without carrying it out.
TEST(MergeDrop, TheRuleTable) {
    TutorialGates over;  // the tutorial has ended
    // The three values say that the tutorial runs, whether it is variant A, and at which step it
    // stands. Steps 1 to 3 of variant A each allow a little more; variant B below is tried at
    // steps 1 and 3.
    TutorialGates a{true, true, 1}, a2{true, true, 2}, a3{true, true, 3};
    TutorialGates b1{true, false, 1}, b3{true, false, 3};
    // The tag is that of the object under the dragged gun; same means equal levels, self that the
    // gun was dropped on itself, id is its level index, and busy says that the target is being
    // merged. levelUp means that a merge is already under way.
    struct Case {
        TutorialGates g;
        bool levelUp;
        const char* tag;
        bool same, self;
        int id;
        bool busy;
        DropAction want;
    };
    using D = DropAction;
    // Index 42 is the last of the 43 guns in the table, so an equal pair there has nothing to
    // merge into and gives TopLevel. Nothing and Refused are separate answers: a drop on itself
    // gives Nothing, while a merge attempted during another one is Refused.
    std::vector<Case> cases = {
        {over, false, "Draggable", true, false, 3, false, D::Merge},
        {over, false, "Draggable", true, false, 42, false, D::TopLevel},
        {over, false, "Draggable", true, true, 3, false, D::Nothing},  // onto itself
        {over, false, "Draggable", false, false, 3, false, D::Exchange},
        {over, false, "Space", false, false, 3, false, D::Move},
        {over, false, "RecycleButton", false, false, 3, false, D::Sell},
        {over, false, "Untagged", false, false, 3, false, D::Nothing},
        {over, true, "Draggable", true, false, 3, false, D::Refused},  // a gun already merging
        {over, false, "Draggable", true, false, 3, true, D::Nothing},  // onto a gun being merged
        {over, false, "Draggable", false, false, 3, true, D::Nothing},
        {a, false, "Draggable", true, false, 3, false, D::Refused},  // variant A step 1: no drags
        {a2, false, "Draggable", true, false, 3, false, D::Merge},
        {a2, false, "Space", false, false, 3, false, D::Nothing},  // moves barred at step 2
        {a3, false, "Space", false, false, 3, false, D::Move},
        {a3, false, "RecycleButton", false, false, 3, false, D::Nothing},  // no sale in the tutorial
        {b1, false, "Draggable", true, false, 3, false, D::Refused},       // variant B: no drags below 3
        {b3, false, "Draggable", true, false, 3, false, D::Merge},
        {b3, false, "Draggable", false, false, 3, false, D::Nothing},  // variant B: never moves
    };
    // Many rows differ in one value and look alike in a failure report, so the message carries the
    // row's index.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(DecideDrop(c.g, c.levelUp, c.tag, c.same, c.self, c.id, c.busy), c.want) << "case " << i;
    }
}

// Follows one board through the four drop actions and compares the saved list of spaces after each
// step, since a later start rebuilds the board from that list and not from the objects on screen.
TEST_F(Merge, TheBoardRebuildsFromTheRecordAndKeepsItThroughMergeExchangeMoveAndSale) {
    // Marks the tutorial as finished before the board is built; while it runs, its gates would bar
    // the sale below.
    SaveDataCom::Instance().SetHaveComputeEnterGame(true);
    Board({0, -1, -1, -1, -1, 0, 2, -1, -1, -1, -1, -1});
    ASSERT_NE(GunOn(0), nullptr);
    ASSERT_NE(GunOn(5), nullptr);
    // A gun's object carries its level index as its name.
    EXPECT_EQ(GunOn(0)->gameObject().name(), "0");
    // Twelve spaces less the three guns placed.
    EXPECT_EQ(spaces_->GetUnoccupied().size(), 9u);
    EXPECT_TRUE(bows->IsInit);

    // Merge: 5 onto 0; the result stands on space 0 after 0.3 s, space 5 frees.
    EXPECT_EQ(GunOn(5)->CheckAndExecute(&GunOn(0)->gameObject()), DropAction::Merge);
    // Thirty frames of a sixtieth are half a second, enough for the 0.3 s that the merge takes
    // before the result stands on its space.
    engine::Application::StepFrames(30);
    EXPECT_EQ(Spaces()[0], 1);
    EXPECT_EQ(Spaces()[5], -1);
    EXPECT_EQ(GunOn(0)->ID, 1);
    // MaxGunLevel counts from one while ID counts from zero, so a first gun with ID 1 makes the
    // highest level 2.
    EXPECT_EQ(SaveDataCom::Instance().MaxGunLevel(), 2) << "a new highest level";
    EXPECT_EQ(SaveDataCom::Instance().MergeTimes(), 1);

    // Exchange 0 (level 1) with 6 (level 2), move 6 to the free space 3, sell 0.
    GunOn(0)->CheckAndExecute(&GunOn(6)->gameObject());
    // The exchange swaps the two entries in the record. The merged gun, ID 1, is now on space 6,
    // and that is the gun moved next.
    EXPECT_EQ(Spaces()[0], 2);
    EXPECT_EQ(Spaces()[6], 1);
    EXPECT_EQ(GunOn(6)->CheckAndExecute(Space(3)), DropAction::Move);
    EXPECT_EQ(Spaces()[3], 1);
    EXPECT_EQ(Spaces()[6], -1);
    // The drop goes onto the space object itself, not onto the gun standing there, so the rule
    // sees the tag of a space and must still check whether it is occupied.
    EXPECT_EQ(GunOn(0)->CheckAndExecute(Space(3)), DropAction::Nothing) << "an occupied space is not a move";
    // Read right before the sale, so that coins the board may have earned in the frames above are
    // not counted.
    double before = SaveDataCom::Instance().CoinsNum();
    auto* pool = engine::Resources::Load<BowsPool>("Data/BowsPool");
    auto* recycle = engine::GameObject::Create("Recycle");
    // The sale is recognized by the target's tag; a plain object with this tag is enough.
    recycle->setTag("RecycleButton");
    GunOn(0)->CheckAndExecute(recycle);
    engine::Application::StepFrames(1);
    // A gun sells for half its price. The table holds prices as text with unit letters, so "2.5K"
    // would read as 2500 and sell for 1250.
    EXPECT_DOUBLE_EQ(SaveDataCom::Instance().CoinsNum() - before,
                     0.5 * ComposeGameController::GetDouble(pool->allBows[2].planePrice));
    EXPECT_EQ(Spaces(), (std::vector<int32_t>{-1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(spaces_->GetUnoccupied().size(), 11u);

    // A second run rebuilds the same board.
    SaveDataCom::ResetForTest();
    // The reset drops the record in memory, so this list comes from what the actions above had
    // saved.
    EXPECT_EQ(Spaces(), (std::vector<int32_t>{-1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

// Both ways of adding a gun, directly and in a box, look for a free space first; without one they
// log a message and leave the board alone.
TEST_F(Merge, AFullBoardTakesNoGunAndSaysSo) {
    Board(std::vector<int32_t>(12, 0));
    std::vector<std::string> logged;
    // The returned object must stay in a variable: log messages are caught for as long as it
    // lives.
    auto redirect = engine::Debug::Redirect([&](const engine::LogEntry& e) { logged.push_back(e.message); });
    bows->AddBow(0, true);
    bows->AddBow(0, BowsManager::PackageType::BoxMoodAdd);
    // One message per refused call, so neither overload fails silently.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "没有空闲的位置了"), 2);
    // The record is compared as well, because a gun written over an occupied entry would be lost
    // at the next start.
    EXPECT_EQ(Spaces(), std::vector<int32_t>(12, 0));
}

// A bought gun may come with an offer of a higher one. LeftId holds the level bought and RightId
// the level offered, with 0 for no offer. The chance comes from a table row chosen by how far the
// purchase lies below the top level on sale.
TEST_F(Merge, PurchasesDrawTheFreeLevelUpAboveLevelSeven) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetHaveComputeEnterGame(true);
    Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    auto* quick = engine::Resources::Load<QuickBuyPool>("Data/QuickBuyPool");
    auto* ups = engine::Resources::Load<FreeLevelUpPool>("Data/FreeLevelUpPool");
    // A draw wins when it lies below the chance, so a draw of 0 beats any positive chance. If
    // RightId still stays 0, the reason is the highest level and not bad luck.
    ScriptRealDraws([] { return 0.0f; });  // every draw wins
    s.SetMaxGunLevel(7);
    controller->RightId = 0;
    bows->AddBow(0, true);
    EXPECT_EQ(controller->RightId, 0) << "level 7: never";

    s.SetMaxGunLevel(8);
    // Rows count from zero, so index 7 is the row for highest gun level 8; its first coin entry is
    // the top level that coins can buy.
    int top = quick->quickBuyPools[7].coinsBuy[0];
    int g = top - 4;  // four below the top: the fourth row
    // With this flag on, the draw counts as halved. It is turned off so that the table's own
    // chance decides.
    controller->NeedToDouble = false;
    // Just below the chance of row 3, so the draw wins with that row. The lambda reads the table
    // at each draw, and the table outlives it.
    ScriptRealDraws([&] { return ups->freeLevelUpDatas[3].levelupchance - 0.01f; });
    bows->AddBow(g, true);
    EXPECT_EQ(controller->LeftId, g);
    // The offer is the bought level plus the row's pluslevel.
    EXPECT_EQ(controller->RightId, g + ups->freeLevelUpDatas[3].pluslevel);
    // The reserved space is named after its index, which turns its object back into a position on
    // the board.
    Draggable* placed = GunOn(std::stoi(controller->occuedSpace->gameObject().name()));
    ASSERT_NE(placed, nullptr) << "without the offer panel the bought gun is placed on the reserved space";
    // The gun placed has the level that was paid for; the higher level is an offer and is not
    // given by the purchase itself.
    EXPECT_EQ(placed->ID, g);

    // A draw just above the chance loses, unless the first two minutes halve it.
    controller->RightId = -1;
    // One and a half times the chance loses, but half of it is 0.75 times the chance and wins.
    // With a chance of 0.2 the draw is 0.3, which counts as 0.15 once halved.
    ScriptRealDraws([&] { return ups->freeLevelUpDatas[3].levelupchance * 1.5f; });
    bows->AddBow(g, true);
    // RightId was set to -1 before the purchase, so 0 shows that a lost draw writes "no offer" and
    // does not leave an old one standing.
    EXPECT_EQ(controller->RightId, 0);
    controller->NeedToDouble = true;
    bows->AddBow(g, true);
    EXPECT_EQ(controller->RightId, g + ups->freeLevelUpDatas[3].pluslevel);
}

// Gifts wait in a queue inside the record. The board takes them one by one, in the order in which
// they were added, and asks for a free space before each, so that a full board loses none.
TEST_F(Merge, TimedGiftsComeInOrderAndWaitForAFreeSpace) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetHaveComputeEnterGame(true);
    Board(std::vector<int32_t>(12, 0));
    std::vector<std::pair<int, int>> items;
    // The connection is kept in a variable for the length of the test, as the listener is needed
    // until the last gift. It notes the level and the kind of box.
    auto listen = ComEventCenter::Listen<int, int>(ComEventTypeEnum::AddItem,
                                                   EventCallBack<int, int>([&](int l, int t) {
                                                       items.push_back({l, t});
                                                   }));
    // Queued in an order that is not sorted, so the check below can tell first-in, first-out from
    // an order by level.
    for (int level : {3, 1, 2}) s.AddRewardByMode(RewardMode::BattleReward, level);
    engine::Application::StepFrames(30);
    EXPECT_TRUE(items.empty()) << "a full board: the gifts wait";
    EXPECT_TRUE(controller->isGiveBattleReward);
    // The first space freed lets one gift through; the next waits again.
    Space(4)->GetComponent<DroppableSpace>()->isOccupied = false;
    // Just the space's occupied flag was cleared, which is what the gift code looks at; the gun
    // object is still there. One second is ample for the gift, and the two others must still wait.
    engine::Application::StepFrames(60);
    EXPECT_EQ(items.size(), 1u);
    // Two spaces for the two gifts still waiting, so the queue can run empty.
    Space(7)->GetComponent<DroppableSpace>()->isOccupied = false;
    Space(9)->GetComponent<DroppableSpace>()->isOccupied = false;
    engine::Application::StepFrames(60);
    const int common = static_cast<int>(BowsManager::PackageType::BoxPaperCommon);
    ASSERT_EQ(items.size(), 3u);
    // The queue holds levels counted from one and the event carries indexes counted from zero, so
    // 3, 1, 2 arrive as 2, 0, 1.
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{2, common}, {0, common}, {1, common}}));
    // The flag that marks the handing-out as running must drop once the queue is empty, or it
    // would claim that gifts are still on their way.
    EXPECT_FALSE(controller->isGiveBattleReward);
    EXPECT_FALSE(s.HasRewardByMode(RewardMode::BattleReward));
    // Asking for a gun from an empty queue answers false and gives nothing.
    EXPECT_FALSE(controller->AddGun(RewardMode::Free12Weapons));
}

// The row classes are built from maps of column name to text. They split lists, turn numbers into
// values and report a column that is not there, without stopping.
TEST(MergeTables, ColumnsParseAndMissingOnesAreReported) {
    // The shop columns separate their levels with a slash. A cell with a single number becomes a
    // list of one, so code reading the lists needs no special case.
    QuickBuyData q({{"gun_level", "3"}, {"diamond_buy", "5/10/20"}, {"coin_buy", "8"}, {"AD_gift", "x"}});
    EXPECT_EQ(q.diamondBuy, (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(q.coinsBuy, std::vector<int>{8});
    EXPECT_EQ(q.AdGift, 0) << "an unparsable cell leaves 0";
    // The index and the sheet name passed after the columns are what a report about an absent
    // column would quote.
    AirDropData a(
        {{"gun_level", "1"}, {"random_level_01", "2"}, {"random_weight_01", "70"}, {"random_level_02", "3"}},
        0, "空投赠送");
    // The sheet holds the weight in percent, "70", and the object keeps it as a fraction, 0.7.
    EXPECT_FLOAT_EQ(a.randomWeight, 0.7f);
    // These lists are separated by a vertical bar, unlike the slash in the shop columns.
    BattleRewardData b({{"MaxGunLevel", "2"},
                        {"BattleRewardWeapons", "3|4|5"},
                        {"WeaponWeights", "30|30|40"},
                        {"RewardCounts", "1"},
                        {"CountWeights", "100"},
                        {"Diamonds", "9"}});
    EXPECT_EQ(b.battleRewardWeapons, (std::vector<int>{3, 4, 5}));

    std::vector<std::string> logged;
    {
        // The block ends the redirection before the tables are registered below, so the list holds
        // just the messages of the two rows built here.
        auto redirect =
            engine::Debug::Redirect([&](const engine::LogEntry& e) { logged.push_back(e.message); });
        // This row has a name but no gun_level. The level stays 0, the name is still read, and the
        // message quotes the 4 passed in as the row.
        Bow bow({{"name", "Gun 1"}}, 4);
        EXPECT_EQ(bow.level, 0);
        EXPECT_EQ(bow.name, "Gun 1");
        BattleRewardData none({}, 1);
    }
    EXPECT_EQ(logged.front(),
              "该条目不存在，请检查DataLibrarySheets表中的“单位数据”页，Level:4,条目:gun_level");
    // An empty row reports its absent columns one after another, so the message is searched for
    // instead of being expected at a fixed place.
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "该条目不存在，请检查DataLibrarySheets表中的“空投赠送”页，Level:1,条目:Diamonds"),
              logged.end());
    // A sheet that is not a list of rows and text that is not JSON are both errors that throw,
    // unlike an absent column, which is just logged.
    EXPECT_THROW(RegisterTables("{\"单位数据\": 3}"), engine::Exception);
    EXPECT_THROW(RegisterTables("not json"), engine::Exception);

    // The shipped sheet holds the rows the board indexes.
    RegisterTables(Sheets());
    // 43 rows give the gun indexes 0 to 42; the drop rule treats 42 as the top level for that
    // reason. The air drop table needs a row for each of the same levels.
    EXPECT_EQ(engine::Resources::Load<BowsPool>("Data/BowsPool")->allBows.size(), 43u);
    EXPECT_EQ(engine::Resources::Load<AirDropPool>("Data/AirDropPool")->airDropDatas.size(), 43u);
    // The purchase test reads the row at index 3, so at least four rows are needed.
    EXPECT_GE(engine::Resources::Load<FreeLevelUpPool>("Data/FreeLevelUpPool")->freeLevelUpDatas.size(), 4u);
}

// Checks the weighted pick with fixed rolls, then the payment: a panel pays what it shows once,
// and a watched ad makes it double.
TEST(MergeBattleResult, TheWeightedPickAndAPaymentOfWhatIsShown) {
    using P = BattleResultPanelMerge;
    // The weights are added up until the sum reaches the roll. The sums here are 30, 60 and 100,
    // so rolls 0 to 30 give the first gun, 31 to 60 the second and 61 to 100 the third.
    EXPECT_EQ(P::RandomWeaponByWeight({1, 2, 3}, {30, 30, 40}, 0), 1);
    EXPECT_EQ(P::RandomWeaponByWeight({1, 2, 3}, {30, 30, 40}, 30), 1);
    EXPECT_EQ(P::RandomWeaponByWeight({1, 2, 3}, {30, 30, 40}, 31), 2);
    EXPECT_EQ(P::RandomWeaponByWeight({1, 2, 3}, {30, 30, 40}, 100), 3);
    // The weights reach 60, so a roll of 61 lies past the last gun and gives -1.
    EXPECT_EQ(P::RandomWeaponByWeight({1, 2}, {30, 30}, 61), -1);
    // Lists of different lengths also give -1, even for a roll that the first weight covers.
    EXPECT_EQ(P::RandomWeaponByWeight({1, 2}, {30}, 0), -1);

    // This test has no fixture, so it starts from a reset record itself.
    SaveDataCom::ResetForTest();
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetCoinsNum(100);
    auto* panel = engine::GameObject::Create("Result")->AddComponent<P>();
    // With stage type 3 the panel pays its golds. The third panel below leaves the type at its
    // default and pays guns and diamonds.
    panel->stageType = 3;
    panel->golds = 40;
    // The amounts and this mark are set by hand in place of showWinOrLose, which needs the whole
    // layout.
    panel->shown = true;
    panel->Pay(1);
    // A second press of the button must add nothing: 100 + 40 stays 140.
    panel->Pay(1);
    EXPECT_DOUBLE_EQ(s.CoinsNum(), 140) << "receive pays the shown coins once";
    // A new panel, because the first has already paid.
    auto* doubled = engine::GameObject::Create("Result2")->AddComponent<P>();
    doubled->stageType = 3;
    doubled->golds = 40;
    doubled->shown = true;
    // Twice 40 on top of 140 makes 220.
    doubled->OnAdPlayComplete();
    EXPECT_DOUBLE_EQ(s.CoinsNum(), 220) << "a watched ad pays twice the shown coins";

    auto* guns = engine::GameObject::Create("Result3")->AddComponent<P>();
    guns->shown = true;
    // The ad doubles guns by handing out the whole list twice, so 3, 4 becomes 3, 4, 3, 4, and the
    // 5 diamonds become 10.
    guns->battleRewards = {3, 4};
    guns->diamonds = 5;
    int diamonds = s.DiamondNum();
    guns->OnAdPlayComplete();
    EXPECT_EQ(s.DiamondNum(), diamonds + 10);
    std::vector<int> handed;
    // GetRewardByMode takes the entry out of the queue as it returns it, and that is what ends
    // this loop.
    while (s.HasRewardByMode(RewardMode::BattleReward))
        handed.push_back(s.GetRewardByMode(RewardMode::BattleReward));
    EXPECT_EQ(handed, (std::vector<int>{3, 4, 3, 4}));
    // The record is a singleton and outlives this test, so the coins and diamonds paid here are
    // dropped again.
    SaveDataCom::ResetForTest();
}

// Runs the won-battle panel from its real layout: first the rewards drawn and the cells built,
// then the timing of the box, the flight and the two celebrations, and last what happens to the
// effects when the panel goes.
TEST_F(Merge, AWonBattleShowsItsRewardCellsFliesThemInCelebratesAndQualifiesTheFreeGuns) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMaxGunLevel(13);  // row 13 of the reward table; also the free twelve guns' lowest level
    s.SetHaveComputeEnterGame(true);
    // Four hours before the fixture's noon clock. Together with a count of 0 and gun level 13,
    // this lets the win below qualify for the free guns.
    s.SetlastGetFreeGunTime(At(2026, 6, 1, 8));
    s.SetFreeAddCount(0);
    // Count roll 100: the last count (two guns); gun rolls 0 and 100: the first and the last gun.
    std::vector<int> rolls = {100, 0, 100};
    std::size_t next = 0;
    // Hands out the prepared rolls in the order of the panel's draws: the number of guns first,
    // then one roll per gun. After the third it answers 0, so a further draw cannot read past the
    // list.
    ScriptWholeDraws([&] { return next < rolls.size() ? rolls[next++] : 0; });
    screens::LinkComponentTypes();  // the box's clip relay is a screens widget
    ContentClip("UIBlueprintMerge/AnimationClips/RewardBoxOpen");
    auto* panelObject = engine::Instantiate(ContentBlueprint("UIBlueprintMerge/BattleResultPanelMerge"));
    auto* panel = panelObject->GetComponent<BattleResultPanelMerge>();
    ASSERT_NE(panel, nullptr);
    auto* pool = engine::Resources::Load<BattleRewardPool>("Data/BattleRewardData");
    // Row 13 counted from one is index 12. This is a reference into the loaded table, so the
    // checks compare with the same data as the panel.
    const auto& row = pool->battleRewardData[12];
    panel->showWinOrLose({});
    // Two guns because of the count roll; a gun roll of 0 picks the front of the list and 100 the
    // back.
    EXPECT_EQ(panel->battleRewards,
              (std::vector<int>{row.battleRewardWeapons.front(), row.battleRewardWeapons.back()}));
    EXPECT_EQ(panel->diamonds, row.diamonds);
    EXPECT_EQ(panel->diamondText->text(), fmt::format("x{0}", row.diamonds));

    // One shown cell per gun, with its level; the template stays hidden.
    std::vector<std::string> levels;
    // The hidden template is a child of the same parent, so inactive children are skipped to leave
    // just the cells built for the rewards.
    for (auto* cell : panel->parentContent->transform().children())
        if (cell->gameObject().activeSelf())
            levels.push_back(cell->Find("Lv")->gameObject().GetComponent<engine::Text>()->text());
    auto* gunRows = engine::Resources::Load<BowsPool>("Data/BowsPool");
    // Rewards count levels from one, while allBows is indexed from zero.
    auto levelOf = [&](int l) {
        return std::to_string(gunRows->allBows[static_cast<std::size_t>(l - 1)].level);
    };
    EXPECT_EQ(levels,
              (std::vector<std::string>{levelOf(panel->battleRewards[0]), levelOf(panel->battleRewards[1])}));
    EXPECT_FALSE(panel->goRewardItem->activeSelf());

    // Two celebrations mirrored across the middle; the right one starts a second later.
    ASSERT_TRUE(panel->go_fx_left && panel->go_fx_right);
    const engine::Vector3 left = panel->go_fx_left->transform().localPosition();
    // The right effect takes the left one's x with the sign turned, so both stay the same distance
    // from the middle.
    EXPECT_FLOAT_EQ(panel->go_fx_right->transform().localPosition().x, -left.x);
    EXPECT_TRUE(panel->go_fx_left->activeSelf());
    EXPECT_FALSE(panel->go_fx_right->activeSelf());

    // The rewards wait unseen until the box's opening clip ends, then reach the end point at full size.
    ASSERT_TRUE(panel->boxAnimation);
    EXPECT_TRUE(panel->boxAnimation->IsPlaying(BattleResultPanelMerge::BoxOpenClip));
    engine::Transform& rewards = panel->parentContent->transform();
    EXPECT_FLOAT_EQ(rewards.localScale().x, 0);
    // Frames are counted from showWinOrLose: 18 here, 48 after the next step (0.8 s) and 68 after
    // the last (1.13 s), just past the second that the right celebration waits.
    engine::Application::StepFrames(18, 1.0f / 60.0f);  // 0.3 s: the box is still shut
    EXPECT_FLOAT_EQ(rewards.localScale().x, 0);
    engine::Application::StepFrames(30, 1.0f / 60.0f);  // 0.8 s: opened and flown in
    EXPECT_FLOAT_EQ(rewards.localScale().x, 1);
    // World positions are compared, because the local ones count from each object's own parent and
    // would not be comparable.
    EXPECT_NEAR(engine::Vector3::Distance(rewards.position(), panel->endPos->transform().position()), 0,
                1e-3);
    engine::Application::StepFrames(20, 1.0f / 60.0f);
    EXPECT_TRUE(panel->go_fx_right->activeSelf());

    EXPECT_EQ(s.frew12State(), Free12State::GetQualified);
    EXPECT_EQ(s.FreeAddCount(), 12);
    // Kept apart from the panel, which cannot be asked for its field once it is destroyed. The Ref
    // turns false when its object goes.
    engine::Ref<engine::GameObject> fx = panel->go_fx_left;
    engine::Destroy(panelObject);
    // Destruction is carried out with the next frame, so one is played before the check.
    engine::Application::StepFrames(1);
    EXPECT_FALSE(fx) << "the celebrations go with the panel";
}

// Two things survive a restart here: air-drop guns still owed are handed out when the board
// starts, and the air drop's countdown is held back by the number of levels passed.
TEST_F(Merge, TheAirDropCountsDownOnceFromTheFifthLevelAndDueAirDropGunsComeBack) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetHaveComputeEnterGame(true);
    s.SetPassedLevelID(4);
    // Set before the board is built, because the board looks at the debt when it starts.
    s.SetNeedSendGunNum(2);  // two air-drop guns were still due when the game stopped
    std::vector<int> boxes;
    // The second value of the event is the kind of box, which tells an air-drop gun from other
    // gifts.
    engine::Connection added = ComEventCenter::Listen<int, int>(
        ComEventTypeEnum::AddItem, EventCallBack<int, int>([&](int, int box) { boxes.push_back(box); }));
    int drops = 0;
    engine::Connection opened =
        ComEventCenter::Listen<>(ComEventTypeEnum::OpenAirDrop, EventCallBack<>([&] { ++drops; }));
    Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    engine::Application::StepFrames(10);
    const int moodBox = static_cast<int>(BowsManager::PackageType::BoxMoodAdd);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), moodBox), 2);
    // The debt is cleared as the guns come, or they would be given again at the next start.
    EXPECT_EQ(s.NeedSendGunNum(), 0);

    controller->OutWaitToAirDrop();
    controller->OutWaitToAirDrop();  // taken twice: still one countdown
    // 700 frames of 0.1 s are 70 seconds, longer than the whole countdown. With no drop, the time
    // before the fifth level does not count.
    engine::Application::StepFrames(70 * 10, 0.1f);
    EXPECT_EQ(drops, 0) << "held until the fifth level is passed";
    s.SetPassedLevelID(5);
    // 55 seconds are still short of sixty; the ten that follow take it to 65.
    engine::Application::StepFrames(55 * 10, 0.1f);
    EXPECT_EQ(drops, 0);
    engine::Application::StepFrames(10 * 10, 0.1f);
    // Two countdowns running side by side would have opened two air drops by now.
    EXPECT_EQ(drops, 1) << "sixty seconds from the fifth level";
    EXPECT_EQ(controller->FreshAirDropTime, 0);
}

// Follows a gift box by its height and scale over three seconds at fixed frames, then opens a
// second one by a tap during the fall. Both ways of opening must leave nothing behind that acts on
// the box later.
TEST_F(Merge, ABoxFallsOntoItsSpaceInAFifthOfASecondBobsAndOpensOnceByTapOrAfterThreeSeconds) {
    // The box starts one screen height above its landing point, so the resolution is fixed to make
    // that 1920.
    engine::Screen::SetResolution(1080, 1920);
    auto* space = engine::GameObject::Create("Space");
    auto* item = engine::GameObject::Create("Item", &space->transform());
    // The box lands at the position of this child, 200, so that is the height expected below.
    item->transform().setPosition({100, 200, 0});
    auto makeBox = [&] {
        auto* box = engine::GameObject::Create("Box")->AddComponent<BoxScript>();
        box->GetInfo(0, space, nullptr);
        return box;
    };
    // At a hundred frames a second, frame numbers read as hundredths of a second.
    const float frame = 1.0f / 100.0f;
    BoxScript* box = makeBox();
    // A Ref notices that the box is destroyed, which the plain pointer cannot.
    engine::Ref<BoxScript> alive(box);
    EXPECT_FLOAT_EQ(box->transform().position().y, 200 + 1920) << "a screen's height above its point";
    EXPECT_FLOAT_EQ(box->transform().localScale().y, 0.5f);
    // The position is checked to lie strictly between start and end, so the exact curve of the
    // fall is left open.
    engine::Application::StepFrames(12, frame);  // mid-fall (it starts again one frame in)
    const float y = box->transform().position().y;
    EXPECT_GT(y, 200);
    EXPECT_LT(y, 200 + 1920);
    // 12 + 14 = 26 frames, a little over the fifth of a second that the fall takes.
    engine::Application::StepFrames(14, frame);  // 0.26 s: landed on the point
    EXPECT_NEAR(box->transform().position().y, 200, 1e-3);
    engine::Application::StepFrames(12, frame);  // then grows to full height in 0.1 s
    EXPECT_NEAR(box->transform().localScale().y, 1, 1e-3);
    // A second at full height, a squash to 0.8 and back within a fifth of a second, and again.
    std::vector<int> squashed;  // frames at the bottom of a squash
    float lowest = 1;
    // The count goes on from the 12 + 14 + 12 = 38 frames already played and stops at 299, one
    // frame short of the three seconds, so that the box still exists whenever it is read.
    for (int f = 38; f < 299; ++f) {
        engine::Application::StepFrames(1, frame);
        const float h = box->transform().localScale().y;
        lowest = std::min(lowest, h);
        // The squash goes down to 0.8, so heights below 0.81 mark its lowest point.
        if (h < 0.81f) squashed.push_back(f);
    }
    EXPECT_NEAR(lowest, 0.8f, 0.01f);
    ASSERT_FALSE(squashed.empty());
    // The box lands at about frame 26 and then stands for a second, so the first squash cannot
    // come before frame 126.
    EXPECT_GE(squashed.front(), 26 + 100) << "not before a second at full height";
    EXPECT_LE(squashed.back() - squashed.front(), 130) << "two short squashes a bob apart, no more";
    engine::Application::StepFrames(2, frame);
    EXPECT_FALSE(alive) << "opened by itself three seconds after it came";

    BoxScript* tapped = makeBox();
    engine::Ref<BoxScript> tappedAlive(tapped);
    engine::Application::StepFrames(5, frame);
    // Tapped after 0.05 s, when the box is still on its way down: opening does not wait for the
    // landing.
    tapped->Click();  // tapped while falling
    engine::Application::StepFrames(1, frame);
    EXPECT_FALSE(tappedAlive) << "a tap opens it at once";
    // Three more seconds pass the moment at which the tapped box would have opened by itself. Its
    // timer must not touch the destroyed box.
    engine::Application::StepFrames(300, frame);  // the auto-open finds nothing left to open
}

// First checks which pair the hand points at and when it stays hidden, then times one whole round
// of its movement and the event that ends it.
TEST_F(Merge, TheHintPressesSlidesBetweenTheHighestPairFadesAndLoopsUntilTheBoardChanges) {
    // Builds the hint by hand: a hidden finger with its own alpha and a press animation. The clip
    // is static because AddClip gets its address and the clip has to outlive this lambda. Its half
    // second sets the length of the press.
    auto guide = [&] {
        auto* g = engine::GameObject::Create("Guide")->AddComponent<CompoundGuideCtrl>();
        auto* finger = engine::GameObject::Create("Finger", &g->transform());
        finger->SetActive(false);
        g->fingerTrans = finger;
        g->mCanvasGroup = finger->AddComponent<engine::CanvasGroup>();
        g->mAnimation = finger->AddComponent<engine::Animation>();
        static engine::AnimationClip press(CompoundGuideCtrl::PressClip, 0.5f);
        g->mAnimation->AddClip(&press, CompoundGuideCtrl::PressClip);
        return g;
    };
    struct Case {
        const char* name;
        bool tutorialOver;
        std::vector<int32_t> spaces;
        int shownLevel;  // -1: no hand
    };
    // In the first row levels 3 and 7 both occur twice, and 7 wins. The second has no level twice.
    // The third repeats the first board with the tutorial running, so the tutorial alone explains
    // why no hand appears.
    for (const Case& c : std::vector<Case>{
             {"two pairs: the higher one", true, {3, 7, 3, -1, 7, -1, -1, -1, -1, -1, -1, -1}, 7},
             {"no pair", true, {3, 7, 2, -1, 5, -1, -1, -1, -1, -1, -1, -1}, -1},
             {"the tutorial still runs", false, {3, 7, 3, -1, 7, -1, -1, -1, -1, -1, -1, -1}, -1},
         }) {
        SaveDataCom::ResetForTest();
        SaveDataCom::Instance().SetHaveComputeEnterGame(c.tutorialOver);
        Board(c.spaces);
        CompoundGuideCtrl* g = guide();
        g->StartGuide();
        EXPECT_EQ(g->fingerTrans->activeSelf(), c.shownLevel >= 0) << c.name;
        if (c.shownLevel >= 0) {
            ASSERT_TRUE(g->startTrans && g->endTrans) << c.name;
            // Guns are named after their level index, so both ends of the slide must carry the
            // name of the pair's level.
            EXPECT_EQ(g->startTrans->name(), std::to_string(c.shownLevel)) << c.name;
            EXPECT_EQ(g->endTrans->name(), std::to_string(c.shownLevel)) << c.name;
        }
        // Each row builds its own board, so the objects of this one are destroyed and a frame is
        // played to carry that out before the next begins.
        for (auto* o :
             {&g->gameObject(), &controller->gameObject(), &spaces_->gameObject(), &bows->gameObject()})
            engine::Destroy(o);
        engine::Application::StepFrames(1);
    }

    // One round: the press clip's length pressed at the start, a second's slide, a tenth's fade, a second's
    // wait; then again from the start at full alpha.
    SaveDataCom::ResetForTest();
    SaveDataCom::Instance().SetHaveComputeEnterGame(true);
    Board({3, 7, 3, -1, 7, -1, -1, -1, -1, -1, -1, -1});
    CompoundGuideCtrl* g = guide();
    g->StartGuide();
    const engine::Vector3 from = g->startTrans->transform().localPosition();
    const engine::Vector3 to = g->endTrans->transform().localPosition();
    // The distance is a divisor below, so the two guns must stand apart.
    ASSERT_GT(engine::Vector3::Distance(from, to), 1);
    engine::Transform& hand = g->fingerTrans->transform();
    // Takes a time counted from the start of the hint and plays the frames from the last time
    // asked for. The static keeps that last time between calls, and at(0) sets it back. Rounding
    // keeps a difference such as 0.7 s at 70 frames when the float lies slightly below.
    auto at = [&](float seconds) {
        static float now = 0;
        if (seconds == 0) now = 0;
        engine::Application::StepFrames(static_cast<int>(std::lround((seconds - now) * 100)), 0.01f);
        now = seconds;
    };
    at(0);
    at(0.3f);
    EXPECT_TRUE(g->mAnimation->IsPlaying(CompoundGuideCtrl::PressClip)) << "the press first";
    EXPECT_NEAR(engine::Vector3::Distance(hand.localPosition(), from), 0, 1e-3) << "still at the start";
    // The press lasts until 0.5 s and the slide one second more, so 1.0 s is the middle of the
    // slide.
    at(1.0f);
    const float half =
        engine::Vector3::Distance(hand.localPosition(), from) / engine::Vector3::Distance(from, to);
    EXPECT_NEAR(half, 0.5f, 0.05f) << "half way, at an even speed";
    // The slide ended at 1.5 s and the fade lasts until 1.6 s: the hand is at the second gun.
    at(1.55f);
    EXPECT_NEAR(engine::Vector3::Distance(hand.localPosition(), to), 0, 1e-3);
    at(1.7f);
    EXPECT_NEAR(g->mCanvasGroup->alpha, 0, 1e-3) << "faded out at the end";
    // A round takes 0.5 + 1 + 0.1 + 1 = 2.6 s, so this is 0.1 s into the second one, with the
    // press running again.
    at(2.7f);
    EXPECT_FLOAT_EQ(g->mCanvasGroup->alpha, 1) << "the next round";
    EXPECT_NEAR(engine::Vector3::Distance(hand.localPosition(), from), 0, 1e-3);
    EXPECT_TRUE(g->mAnimation->IsPlaying(CompoundGuideCtrl::PressClip));

    // Changes to the board broadcast this event, as the pair shown may no longer stand there.
    ComEventCenter::Broadcast(ComEventTypeEnum::StopCompoundGuid);
    EXPECT_FALSE(g->fingerTrans->activeSelf()) << "a merge, move, exchange or sale hides it";
    // More than another full round later, a loop that was still running would have shown the hand
    // again.
    at(6.0f);
    EXPECT_FALSE(g->fingerTrans->activeSelf()) << "and it stays hidden";
}

// The setting itself changes at the click, while the sounds stop when the knob arrives. The test
// therefore looks before, during and after the move, first switching off and then on.
TEST_F(Merge, TheSoundSwitchMovesItsKnobOnceStopsEverySoundAndBringsTheMusicBack) {
    // Stands in for the sound table: the panel's music number leads to the clip named BGM_Merge,
    // and other numbers have no record.
    FrameHooks::Get().sound.soundTable = [](int n) -> std::optional<Zt::Sound::SoundRecord> {
        if (n == MergeWeapon::SettingPanel::SwitchOnMusic) return Zt::Sound::SoundRecord{"BGM_Merge", 1};
        return std::nullopt;
    };
    engine::Resources::Register("Sound/BGM_Merge", std::make_shared<engine::AudioClip>("BGM_Merge", 60));
    engine::Resources::Register("Sound/BGM_Other", std::make_shared<engine::AudioClip>("BGM_Other", 60));
    // Called for its effect: the engine and its sources exist before the panel is used.
    Zt::Sound::SoundEngine::Instance();
    // The switch is set before the panel is created, so that it opens in the "ON" position.
    SoundController::setIsSoundOn(true);
    auto* panel = engine::Instantiate(ContentBlueprint("UIBlueprintMerge/SettingPanel"))
                      ->GetComponent<MergeWeapon::SettingPanel>();
    engine::Application::StepFrames(1);
    engine::Transform& knob = panel->pointSound->transform();
    // The knob rests at x 48 when the sound is on and at -48 when it is off.
    EXPECT_FLOAT_EQ(knob.localPosition().x, 48);
    EXPECT_EQ(panel->sound_Status->text(), "ON");
    auto* music = Zt::Sound::SoundEngine::Instance()->source(0);
    // Another clip than the merge music plays first. When BGM_Merge is found later, the switch
    // must have started it and not just resumed what was there.
    music->setClip(engine::Resources::Load<engine::AudioClip>("Sound/BGM_Other"));
    music->Play();

    panel->ClickSound();
    // If this click counted, the sound would be on again and the next check would fail.
    panel->ClickSound();  // during the move: ignored
    EXPECT_FALSE(SoundController::IsSoundOn());
    // Frames are a sixtieth of a second by default, so six are 0.1 s and the knob is between its
    // two ends.
    engine::Application::StepFrames(6);  // 0.1 s: half way
    EXPECT_GT(knob.localPosition().x, -48);
    EXPECT_LT(knob.localPosition().x, 48);
    EXPECT_TRUE(music->isPlaying()) << "sounds stop at the end of the move";
    engine::Application::StepFrames(10);
    EXPECT_FLOAT_EQ(knob.localPosition().x, -48);
    EXPECT_EQ(panel->sound_Status->text(), "OFF");
    // Converted to Color32, so the comparison is between whole colour bytes and not between
    // floats.
    EXPECT_EQ(static_cast<engine::Color32>(panel->pointSound->color()),
              MergeWeapon::SettingPanel::Color_Grey);
    EXPECT_FALSE(music->isPlaying()) << "every sound stopped";

    panel->ClickSound();
    EXPECT_TRUE(SoundController::IsSoundOn());
    engine::Application::StepFrames(20);
    EXPECT_FLOAT_EQ(knob.localPosition().x, 48);
    EXPECT_EQ(panel->sound_Status->text(), "ON");
    EXPECT_EQ(static_cast<engine::Color32>(panel->btnSoundFill->color()),
              MergeWeapon::SettingPanel::Color_Green);
    // Fatal when there is no clip, because the next line reads its name.
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "BGM_Merge");
    EXPECT_TRUE(music->isPlaying()) << "the music comes back, looping";
    EXPECT_TRUE(music->loop());
    // The resource registry is shared between tests, so the clips added here are taken out again.
    engine::Resources::Unregister("Sound/BGM_Merge");
    engine::Resources::Unregister("Sound/BGM_Other");
}

// Three parts of the main screen on its real layout: the turning model at two screen heights, the
// look of the buy button, and the swing of the air drop.
TEST_F(Merge, TheMainScreenTurnsTheSelectedGunsModelSwingsTheAirDropAndLooksAtTheBuyPrice) {
    // The model is looked up by the weapon's name. An empty design gets one name, for the first
    // gun in the table, and a blueprint is registered under that same name.
    auto design = tarnix::DesignData::FromRoot({});
    auto* pool = engine::Resources::Load<BowsPool>("Data/BowsPool");
    (*design->root().mutable_weapons())[pool->allBows[0].weaponId].set_name("Hunter");
    // The hook's lambda keeps its own copy of the handle, so the design lives until the hook is
    // cleared at the end.
    tarnix::DataHooks::Get().designData = [design] { return design; };
    ContentBlueprint("UIBlueprintMerge/CompoundMainPanel");
    ContentBlueprint("Gun3d/Hunter");
    engine::Resources::Register(
        "UIBlueprintMerge/AnimationClips/AddButtonAni",
        std::make_shared<engine::AnimationClip>(ComposeUIManager::BuyButtonClip, 1.0f));
    SaveDataCom::Instance().SetHaveComputeEnterGame(true);
    struct Case {
        int height;
        float modelY;  // the holder's height: lower on screens from 2001 pixels
    };
    // The two heights lie on either side of the limit: 2000 leaves the holder at 0 and 2001 lowers
    // it to -90.
    for (const Case& c : std::vector<Case>{{2000, 0}, {2001, -90}}) {
        engine::Screen::SetResolution(1080, c.height);
        Board();
        ComposeUIManager* screen = controller->composeUIManager.get();
        ASSERT_NE(screen, nullptr);
        EXPECT_FLOAT_EQ(screen->modelHolder->transform().localPosition().y, c.modelY) << c.height;
        ASSERT_TRUE(screen->curWeaponModel) << "the selected gun's model";
        auto* turn = screen->curWeaponModel->GetComponent<TouchHelp>();
        ASSERT_NE(turn, nullptr);
        // On the main screen the model turns by itself and does not answer to a finger.
        EXPECT_FALSE(turn->canRotate);
        EXPECT_TRUE(turn->autoRotate);
        EXPECT_FLOAT_EQ(screen->curWeaponModel->transform().localPosition().z, 20);
        // The flat picture is hidden while the model is shown, so the gun does not appear twice.
        EXPECT_FALSE(screen->gunImage->activeSelf());
        // The flag says whether the model is visible, not whether it is hidden: false turns it
        // off.
        ComEventCenter::Broadcast(ComEventTypeEnum::HideMianPanelModel, false);
        EXPECT_FALSE(screen->curWeaponModel->activeSelf()) << "under a panel";
        ComEventCenter::Broadcast(ComEventTypeEnum::HideMianPanelModel, true);
        EXPECT_TRUE(screen->curWeaponModel->activeSelf());
        // The board is built anew for each height, so its three objects are destroyed and a frame
        // is played before the next round.
        engine::Destroy(&controller->gameObject());
        for (auto* o : {&spaces_->gameObject(), &bows->gameObject()}) engine::Destroy(o);
        engine::Application::StepFrames(1);
    }

    engine::Screen::SetResolution(1080, 1920);
    Board();
    ComposeUIManager* screen = controller->composeUIManager.get();
    // The buy button: white and pulsing when the price is there, tinted and still when it is not.
    auto* look = screen->btnBuy->gameObject().GetComponent<engine::Image>();
    auto* pulse = screen->btnBuy->gameObject().GetComponent<engine::Animation>();
    screen->ChangeBuyButtonSprite(true);
    EXPECT_EQ(static_cast<engine::Color32>(look->color()), engine::Color32(255, 255, 255, 255));
    EXPECT_TRUE(pulse->IsPlaying(ComposeUIManager::BuyButtonClip));
    // Leaves the button enlarged, as if the pulse had been stopped half way. Turning the pulse off
    // has to put the scale back to 1.
    screen->btnBuy->transform().setLocalScale({1.1f, 1.1f, 1});
    screen->ChangeBuyButtonSprite(false);
    EXPECT_EQ(static_cast<engine::Color32>(look->color()), ComposeUIManager::BuyButtonShort);
    EXPECT_FALSE(pulse->IsPlaying(ComposeUIManager::BuyButtonClip));
    EXPECT_FLOAT_EQ(screen->btnBuy->transform().localScale().x, 1);

    // The air drop swings from its place to the end marker in three seconds and back, without end.
    ComEventCenter::Broadcast(ComEventTypeEnum::OpenAirDrop);
    engine::Transform& drop = screen->airDropButton->transform();
    const float from = screen->AirdropInitPos.x, to = screen->AirdropLastPos.x;
    // Both ends are read from the screen. If they were equal, the checks of the movement would
    // pass without any swing.
    ASSERT_NE(from, to);
    EXPECT_TRUE(screen->airDropButton->activeSelf());
    auto* crate = screen->airDropButton->GetComponent<AirDrop>();
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(crate->parachute->activeSelf() && crate->box->activeSelf()) << "a box under its parachute";
    // 180 frames of a sixtieth are the three seconds of one way, and the same again brings it
    // back.
    engine::Application::StepFrames(180, 1.0f / 60.0f);
    EXPECT_NEAR(drop.localPosition().x, to, 1);
    engine::Application::StepFrames(180, 1.0f / 60.0f);
    EXPECT_NEAR(drop.localPosition().x, from, 1) << "and back";
    ComEventCenter::Broadcast(ComEventTypeEnum::OpenAirDrop);  // shown again: one swing, from the start
    // Half of one way, so the crate must be in the middle. A start from some other place, or a
    // second swing running beside the first, would put it elsewhere.
    engine::Application::StepFrames(90, 1.0f / 60.0f);
    EXPECT_NEAR(drop.localPosition().x, (from + to) / 2, 2);
    // The hook and the registry are shared, so the design and the blueprints added here are
    // removed for later tests.
    tarnix::DataHooks::Get().designData = nullptr;
    for (const char* path : {"UIBlueprintMerge/AnimationClips/AddButtonAni",
                             "UIBlueprintMerge/CompoundMainPanel", "Gun3d/Hunter"})
        engine::Resources::Unregister(path);
}

// Runs the unlock panel twice, once taken plainly and once with a watched ad. Both select the new
// gun and close the panel; the ad adds diamonds. After that the rating button is tried by itself.
TEST_F(Merge, TheUnlockPanelShowsTheNewGunWithItsLightAndLevelAndTheRatingOpensTheStorePage) {
    auto design = tarnix::DesignData::FromRoot({});
    auto* pool = engine::Resources::Load<BowsPool>("Data/BowsPool");
    (*design->root().mutable_weapons())[pool->allBows[1].weaponId].set_name("Ranger");
    tarnix::DataHooks::Get().designData = [design] { return design; };
    ContentBlueprint("Gun3d/Ranger");
    // An empty blueprint is enough for the light, as the test checks that it exists and where it
    // hangs, not how it looks.
    engine::Resources::RegisterBlueprint("Particle/UnlockWeaponFx", [](engine::GameObject&) {});
    SaveDataCom& s = SaveDataCom::Instance();
    // Level 2 counted from one is the gun at index 1, the one given a name above.
    s.SetMaxGunLevel(2);
    Board();
    // Declared outside the loop, because the panel's ad request is answered later through this
    // object.
    AdStandIn ads;
    ads.Install();
    for (bool watched : {false, true}) {
        auto* panel = engine::Instantiate(ContentBlueprint("UIBlueprintMerge/UnlockPanel"))
                          ->GetComponent<MergeWeapon::UnlockPanel>();
        engine::Application::StepFrames(1);
        // One frame is played before the panel is entered, so its components have started by then.
        panel->OnEnter();
        ASSERT_TRUE(panel->goFx) << "the light";
        // The light hangs under the panel's own marker, and so goes when the panel goes.
        EXPECT_EQ(panel->goFx->transform().parent(), &panel->fxTrans->transform());
        ASSERT_TRUE(panel->weaponModel) << "the new gun's model";
        EXPECT_FLOAT_EQ(panel->weaponModel->transform().localPosition().y, 0.09f);
        // Recorded calls are kept as text, the name and the argument joined by a bar. The account
        // level reported is the highest gun level, 2.
        const auto& calls = tarnix::Analytics::Recording()->calls;
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SetAccountLevel|2"), calls.end());
        engine::Ref<engine::GameObject> model = panel->weaponModel;
        const int diamonds = s.DiamondNum();
        // Put back to 1 in both rounds, or the second would find the gun already selected and
        // prove nothing.
        s.SetSelectGun(1);
        if (watched) {
            panel->OnClickAd();
            ASSERT_TRUE(ads.Answer(true));
        } else {
            panel->ClickGet();
        }
        engine::Application::StepFrames(1);
        EXPECT_EQ(s.SelectGun(), 2) << "the new gun is selected";
        // The plain way out adds no diamonds; the ad adds the panel's own diamondNum.
        EXPECT_EQ(s.DiamondNum(), diamonds + (watched ? panel->diamondNum : 0));
        EXPECT_FALSE(model) << "the model goes with the panel";
    }

    auto* rating = engine::GameObject::Create("Rating")->AddComponent<CommentPanel>();
    // The list of opened addresses is shared, so the test compares its length before and after and
    // then reads the last entry.
    const std::size_t opened = engine::Device::openedUrls().size();
    rating->OnClickGo();
    ASSERT_EQ(engine::Device::openedUrls().size(), opened + 1);
    // The store page is built from the running application's identifier, so no package name has to
    // be kept in the code.
    EXPECT_EQ(engine::Device::openedUrls().back(),
              "market://details?id=" + engine::Application::identifier());
    EXPECT_TRUE(s.IsCoomentSuccess());
    tarnix::DataHooks::Get().designData = nullptr;
    for (const char* path : {"Gun3d/Ranger", "Particle/UnlockWeaponFx", "UIBlueprintMerge/UnlockPanel"})
        engine::Resources::Unregister(path);
}

// Three animations of a gun on the board, checked at chosen moments: the income text, the recycle
// button during a drag, and the two copies shown at a merge.
TEST_F(Merge, AGunsIncomeRisesAndFadesTheRecycleButtonGrowsWhileDraggingAndAMergesPicturesPart) {
    ContentBlueprint("2DBlueprints/Gun");
    SaveDataCom::Instance().SetHaveComputeEnterGame(true);
    Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    auto* recycle = engine::GameObject::Create("Recycle");
    recycle->AddComponent<engine::Image>();
    // The gun reaches the button through the controller, so this has to be set before the drag
    // begins.
    controller->recyleButtonImage = recycle;
    Draggable* gun = GunOn(0);
    ASSERT_TRUE(gun && gun->incomeText && gun->image_Gun && gun->image_Left && gun->image_Right);
    const float step = 0.01f;
    // Turns seconds into whole frames of 0.01 s; rounding avoids losing a frame when the division
    // gives slightly less than a whole number.
    auto after = [&](float seconds) {
        engine::Application::StepFrames(static_cast<int>(std::lround(seconds / step)), step);
    };
    engine::Text& label = *gun->incomeText;
    const float restY = gun->incomeRest.y;
    EXPECT_FLOAT_EQ(label.color().a, 0) << "unseen between pop-ups";
    // FlyTime is the wait before a pop-up, and this stops 0.05 s short of it. The times that
    // follow add up from here: 0.11 s, 0.51 s and 0.99 s into the pop-up.
    after(static_cast<float>(gun->FlyTime) - 0.05f);
    EXPECT_FLOAT_EQ(label.color().a, 0);
    after(0.16f);  // 0.1 s into the pop-up
    EXPECT_NEAR(gun->image_Gun->transform().localScale().x, Draggable::Pulse, 0.03f) << "the picture pulses";
    after(0.4f);  // half way
    EXPECT_NEAR(label.color().a, 1, 0.05f);
    // The whole way is 50. At an even speed the text would stand at 25 half way through, so being
    // higher shows that it starts fast and slows down.
    EXPECT_GT(label.transform().localPosition().y, restY + 25) << "rising, slowing towards the top";
    EXPECT_LT(label.transform().localPosition().y, restY + 50);
    EXPECT_FLOAT_EQ(gun->image_Gun->transform().localScale().x, 1);
    after(0.48f);  // the end
    EXPECT_NEAR(label.color().a, 0, 0.05f);
    EXPECT_NEAR(label.transform().localPosition().y, restY + 50, 2);

    engine::PointerEventData press;
    // Dragging makes the button fully opaque at once, while its growth to 1.2 takes up to 0.2 s.
    gun->OnBeginDrag(press);
    auto* look = recycle->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(look->color().a, 1);
    after(0.2f);
    EXPECT_FLOAT_EQ(recycle->transform().localScale().x, 1.2f);
    // The gun is let go over nothing, so no action follows; the button's alpha falls back at once
    // and its size within 0.15 s.
    gun->OnEndDrag(press);
    EXPECT_FLOAT_EQ(look->color().a, Draggable::RecycleIdleAlpha);
    after(0.15f);
    EXPECT_FLOAT_EQ(recycle->transform().localScale().x, 1);

    // The two copies part by 100 in 0.14 s and close again a little later.
    const float home = gun->image_Gun->transform().localPosition().x;
    // Called directly, so the animation is seen without a second gun to merge with.
    gun->ShowCompose();
    EXPECT_TRUE(gun->image_Left->gameObject().activeSelf());
    after(0.15f);
    EXPECT_NEAR(gun->image_Left->transform().localPosition().x, home - 100, 1);
    EXPECT_NEAR(gun->image_Right->transform().localPosition().x, home + 100, 1);
    // 0.35 s after the start, both copies must be back at the place of the gun's own picture.
    after(0.2f);
    EXPECT_NEAR(gun->image_Left->transform().localPosition().x, home, 1);
    EXPECT_NEAR(gun->image_Right->transform().localPosition().x, home, 1);
    engine::Resources::Unregister("2DBlueprints/Gun");
}

// Turning the effect off hands the copy back to the pool, and turning it on takes it out again.
// The cache is reached through a shared instance, so it has to be emptied when the board is
// destroyed.
TEST_F(Merge, TheFallingCoinsComeFromThePoolGoBackToItAndThePoolEmptiesWithTheBoard) {
    Board();
    engine::Resources::RegisterBlueprint("Particle/DropCoinsFx", [](engine::GameObject&) {});
    controller->DropCoinsParticle = engine::Resources::Load<engine::Blueprint>("Particle/DropCoinsFx");
    controller->PlayDropJinbi(true);
    // A Ref, so that the copy can still be asked about after the board has gone.
    engine::Ref<engine::GameObject> first = controller->dropCoins;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), controller->ParticlePool->transform().position());
    controller->PlayDropJinbi(false);
    EXPECT_FALSE(first->activeSelf()) << "back in the pool at once";
    controller->PlayDropJinbi(true);
    // The same object again shows that the copy was reused and not built a second time.
    EXPECT_EQ(controller->dropCoins.get(), first.get()) << "the same copy again";
    engine::Destroy(&controller->gameObject());
    engine::Application::StepFrames(1);
    EXPECT_FALSE(first) << "the pool's copies go with the board";
    // An entry left here would point to a destroyed copy and be handed out on the next board.
    EXPECT_TRUE(MergeWeapon::ObjectPool::Instance()->cache.empty());
    engine::Resources::Unregister("Particle/DropCoinsFx");
}

// Step is given the input and the frame time and returns the turn for that frame, so the spin can
// be tested without a scene. tempSpeed is the speed kept between steps.
TEST(MergeTurntable, DragsSpinAndSettle) {
    TouchHelp t;
    t.canRotate = false;
    t.autoRotate = true;
    // The drag of 5 is ignored because canRotate is off. The constant turn gives 0.2 in 0.02 s, a
    // rate of 10 per second, with a negative sign.
    EXPECT_FLOAT_EQ(t.Step(true, 5, false, 0.02f), -0.2f)
        << "only the constant turn, about the downward axis";
    TouchHelp both;
    both.autoRotate = true;
    both.tempSpeed = 10;
    // The two turns are added: -0.2 - 10 * 0.02 = -0.4. With opposite signs they would cancel out
    // and the model would stand still.
    EXPECT_FLOAT_EQ(both.Step(false, 0, false, 0.02f), -0.2f - 10 * 0.02f)
        << "an idle spin and the constant turn go the same way";
    TouchHelp d;
    // Twenty drags in the same direction push the speed up to its limit, 130, instead of letting
    // it grow without end.
    for (int i = 0; i < 20; ++i) d.Step(true, 5, false, 0.02f);
    EXPECT_FLOAT_EQ(d.tempSpeed, 130) << "clamped at the top speed";
    // The direction is kept apart from the speed, so the spin goes on the same way after the
    // finger is lifted.
    EXPECT_EQ(d.touchDiversion, -1);
    // 200 steps of 0.02 s are four seconds without a touch, long enough to slow from 130 to about
    // 8.
    for (int i = 0; i < 200; ++i) d.Step(false, 0, false, 0.02f);
    EXPECT_NEAR(d.tempSpeed, 8, 1) << "settles to the idle speed";
}

// Each write keeps the one before it as a second copy. When the newest file does not pass its
// check, loading falls back to that copy, so damage costs the last action and not the whole board.
TEST_F(Merge, ADamagedSaveMidPlayBringsBackTheLastGoodCopy) {
    SaveDataCom::Instance().SetHaveComputeEnterGame(true);
    Board({0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    GunOn(1)->CheckAndExecute(Space(4));  // a move: the record is written
    // The board after the first move, gun on space 4; this is the state that must come back.
    std::vector<int32_t> good = Spaces();
    GunOn(0)->CheckAndExecute(Space(6));  // another write: the move before is now the last good copy
    const std::string path = SaveDataCom::FilePath();
    std::ifstream in(path, std::ios::binary);
    // The intact newest file is read once, and each round below spoils a fresh copy of it, so
    // there is one wrong byte at a time.
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 16u);
    // The first byte, one at a third, the middle one and the last, so that damage is noticed
    // wherever it lies in the file.
    for (std::size_t at : {std::size_t{0}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
        std::string damaged = bytes;
        // XOR with a mask other than zero changes the byte whatever its value was.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5a);
        // The stream is a temporary and closes at the end of this statement, so the damaged file
        // is complete before the record is loaded again.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        SaveDataCom::ResetForTest();
        // The newest file had the second gun on space 6. Had the damage gone unnoticed, this would
        // show 6 and not the state before it.
        EXPECT_EQ(Spaces(), good) << "damage at " << at;
    }
    // A file cut in half, as after an interrupted write, must fall back in the same way as a
    // changed byte.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    SaveDataCom::ResetForTest();
    EXPECT_EQ(Spaces(), good) << "a cut file";
}

namespace {
// The speed-up panel with its buttons, bar and time text, over a board, and a stand-in ad whose answer the
// test gives.
class Speed : public Merge {
  protected:
    // The base fixture comes first, then the ad calls, the board, and last the panel, which works
    // with that board. One frame is played before OnEnter so that the new components have started.
    void SetUp() override {
        Merge::SetUp();
        economy::AdCalls calls;
        calls.isInitialized = [] { return true; };
        // The request just stores the callback. No ad plays, and the test decides when and how it
        // is answered, even after the panel has gone.
        calls.loadAndShowRewardedAd = [this](economy::AdCalls::RewardCallback cb, float) { answer = cb; };
        calls.cancelRewardedAdLoadAndPlay = [] {};
        calls.isShowing = [] { return false; };
        economy::RewardedAd::SetCalls(calls);
        Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
        auto* g = engine::GameObject::Create("SpeedPanel");
        auto child = [&](const char* n) { return engine::GameObject::Create(n, &g->transform()); };
        panel = g->AddComponent<SpeedPanel>();
        panel->btn_Diamond = child("BtnDiamond")->AddComponent<engine::Button>();
        panel->btn_Ad = child("BtnAd")->AddComponent<engine::Button>();
        panel->Slider_Time = child("SliderTime")->AddComponent<engine::Slider>();
        panel->text_ShowTime = child("ShowTime")->AddComponent<engine::Text>();
        engine::Application::StepFrames(1);
        panel->OnEnter();
    }
    // The calls hold a pointer to this fixture, so they are replaced before it goes; a later
    // request would otherwise write into a destroyed object.
    void TearDown() override {
        economy::RewardedAd::SetCalls({});
        Merge::TearDown();
    }
    // A plain pointer: a test that destroys the panel must not use it afterwards.
    SpeedPanel* panel = nullptr;
    // Empty until an ad is asked for. Tests set it back to null to see whether another click made
    // a new request.
    economy::AdCalls::RewardCallback answer;
};
}  // namespace

// Fractions of a second are cut off and not rounded, so 59.9 stays "00:59". Negative time reads as
// zero, and minutes may have three digits: 6001 = 100 * 60 + 1.
TEST(MergeSpeedPanel, TimeTextIsWholeMinutesAndSecondsUncapped) {
    struct Case {
        float left;
        const char* text;
    } cases[] = {{0, "00:00"},  {-3, "00:00"},      {59.9f, "00:59"},
                 {60, "01:00"}, {45 * 60, "45:00"}, {6001, "100:01"}};
    for (const Case& c : cases) EXPECT_EQ(SpeedPanel::TimeText(c.left), c.text) << c.left;
}

// The price is 3 diamonds. With 2 the press must change nothing at all: the diamonds, the time and
// the speed stay as they are.
TEST_F(Speed, DiamondsBuySixtySecondsOnlyAtTheFullPrice) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetDiamondNum(2);
    s.SetLastSpeedTime(0);
    panel->Diamond();
    EXPECT_EQ(s.DiamondNum(), 2);
    EXPECT_EQ(s.LastSpeedTime(), 0);
    EXPECT_EQ(s.speed(), 1);

    s.SetDiamondNum(3);
    panel->Diamond();
    EXPECT_EQ(s.DiamondNum(), 0);
    // The board's countdown takes its first second at once.
    EXPECT_GE(s.LastSpeedTime(), SpeedPanel::GrantSeconds - 1);
    // Both bounds are needed: at least GrantSeconds - 1 because a second may already be gone, and
    // at most GrantSeconds because one purchase adds one grant.
    EXPECT_LE(s.LastSpeedTime(), SpeedPanel::GrantSeconds);
    EXPECT_EQ(s.speed(), 5);

    // Above half an hour the bar is full and the minutes are not capped.
    s.SetLastSpeedTime(45 * 60);
    // The panel redraws the bar and the text from the record each frame. 45 minutes lie above the
    // bar's half hour, so it stays at 1, while the text shows the real time.
    engine::Application::StepFrames(1);
    EXPECT_FLOAT_EQ(panel->Slider_Time->normalizedValue(), 1.0f);
    EXPECT_EQ(panel->text_ShowTime->text(), "45:00");
}

// The board's countdown normally ends the speed-up. With it stopped, the open panel must notice by
// itself that the time is used up and bring the speed back from 5 to 1.
TEST_F(Speed, TheSpeedDropsToOneAtOnceWhenTheTimeRunsOutWhileOpen) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetDiamondNum(3);
    panel->Diamond();
    ASSERT_EQ(s.speed(), 5);
    controller->StopSpeedTime();  // only the panel watches the time now
    s.SetLastSpeedTime(0);
    engine::Application::StepFrames(1);
    EXPECT_EQ(s.speed(), 1);
    EXPECT_EQ(panel->text_ShowTime->text(), "00:00");
}

// While an ad is pending both buttons are off, so neither a second ad nor a purchase can start. A
// failure brings both back; a success brings back just the diamond button until the panel is
// entered again.
TEST_F(Speed, AWatchedAdGrantsOnceAndAFailedOneGivesTheButtonsBack) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetDiamondNum(0);
    s.SetLastSpeedTime(0);
    panel->OnClickAd();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(panel->btn_Ad->interactable());
    EXPECT_FALSE(panel->btn_Diamond->interactable());
    answer(false, "", 0);
    EXPECT_EQ(s.LastSpeedTime(), 0) << "a failed ad spends and grants nothing";
    EXPECT_TRUE(panel->btn_Ad->interactable());
    EXPECT_TRUE(panel->btn_Diamond->interactable());

    // Cleared, so that the next check shows a new request and not the callback already used.
    answer = nullptr;
    panel->OnClickAd();
    ASSERT_TRUE(answer);
    answer(true, "", 0);
    EXPECT_GE(s.LastSpeedTime(), SpeedPanel::GrantSeconds - 1);
    EXPECT_EQ(s.speed(), 5);
    EXPECT_EQ(s.DiamondNum(), 0);
    EXPECT_TRUE(panel->btn_Diamond->interactable());
    EXPECT_FALSE(panel->btn_Ad->interactable()) << "the ad button waits for the next entry";
    panel->OnEnter();
    EXPECT_TRUE(panel->btn_Ad->interactable());
}

// The reward belongs to the player and not to the panel. The callback writes to the shared record
// and must not depend on the destroyed panel.
TEST_F(Speed, AnAdWatchedAfterThePanelWentStillGrantsTheTime) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetLastSpeedTime(0);
    panel->OnClickAd();
    ASSERT_TRUE(answer);
    engine::Destroy(&panel->gameObject());
    engine::Application::StepFrames(1);
    answer(true, "", 0);
    EXPECT_GE(s.LastSpeedTime(), SpeedPanel::GrantSeconds - 1);
}

// IsOpen compares calendar dates, not hours passed: two minutes across midnight open it, fifty
// seconds within a day do not. A stored date ahead of the clock keeps it closed until the clock
// has passed that date.
TEST_F(Merge, SignInOpensOnALaterCalendarDayAndNeverOnAClockSetBack) {
    struct Case {
        ComDateTime last, now;
        bool open;
        const char* why;
    } cases[] = {
        {At(2026, 6, 1, 23, 59), At(2026, 6, 1, 23, 59, 50), false, "the same day"},
        {At(2026, 6, 1, 23, 59), At(2026, 6, 2, 0, 1), true, "just past midnight"},
        {At(2026, 6, 10), At(2026, 6, 5), false, "a date ahead of the clock, same year"},
        {At(2026, 6, 10), At(2026, 6, 11), true, "the day after that date"},
        {At(2027, 1, 1), At(2026, 12, 31), false, "a date ahead of the clock in the next year"},
        {At(2025, 12, 31), At(2026, 1, 1), true, "the new year"},
        {At(2025, 8, 1), At(2026, 2, 1), true, "a later year with an earlier day of the year"},
    };
    for (const Case& c : cases) {
        SaveDataCom::Instance().SetLastSignInDay(c.last);
        SetNow(c.now);
        EXPECT_EQ(SignInPanel::IsOpen(), c.open) << c.why;
    }
}

namespace {
// The sign-in panel with seven day items, over a board, and a stand-in ad whose answer the test gives.
class SignIn : public Merge {
  protected:
    // The order matters to the tests: the record is prepared here, and Open builds the panel later
    // from what it holds. The ad calls store their callback for the test to answer.
    void SetUp() override {
        Merge::SetUp();
        economy::AdCalls calls;
        calls.isInitialized = [] { return true; };
        calls.loadAndShowRewardedAd = [this](economy::AdCalls::RewardCallback cb, float) { answer = cb; };
        calls.cancelRewardedAdLoadAndPlay = [] {};
        calls.isShowing = [] { return false; };
        economy::RewardedAd::SetCalls(calls);
        Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
        table = engine::Resources::Load<SignInPool>("Data/SignInPool");
        ASSERT_NE(table, nullptr);
        // The panel has seven day items, and the tests read rows up to index 6. A failed ASSERT in
        // SetUp keeps the test body from running.
        ASSERT_EQ(table->signInDatas.size(), 7u);
        // The last minute of the day before the fixture's clock, so a sign-in is due today.
        SaveDataCom::Instance().SetLastSignInDay(At(2026, 5, 31, 23, 59));
        // Starting from no diamonds, the balance later equals the sum of the rewards paid.
        SaveDataCom::Instance().SetDiamondNum(0);
    }
    void TearDown() override {
        economy::RewardedAd::SetCalls({});
        Merge::TearDown();
    }
    // The panel as its layout builds it; created after the record is set, as on opening.
    SignInPanel* Open() {
        // Builds the objects by the names under which the panel and the checks look them up: seven
        // items, each with a day text, a diamond text and a mask, which starts hidden and marks a
        // day as taken.
        auto* g = engine::GameObject::Create("SignInPanel");
        auto child = [](const char* n, engine::GameObject* parent) {
            return engine::GameObject::Create(n, &parent->transform());
        };
        auto* p = g->AddComponent<SignInPanel>();
        p->btn_SignIn = child("BtnSignIn", g)->AddComponent<engine::Button>();
        p->btn_Double = child("BtnDouble", g)->AddComponent<engine::Button>();
        p->text_Welcome = child("Welcome", g);
        p->SignInPool = child("Days", g);
        for (int i = 0; i < 7; ++i) {
            auto* item = child(("Day" + std::to_string(i)).c_str(), p->SignInPool.get());
            child("DayText", item)->AddComponent<engine::Text>();
            child("DiamondText", item)->AddComponent<engine::Text>();
            child("Mask", item)->SetActive(false);
        }
        // One frame between building and entering lets the components start before OnEnter fills
        // the days.
        engine::Application::StepFrames(1);
        p->OnEnter();
        return p;
    }
    static bool Masked(SignInPanel* p, int i) {
        return p->SignInItem[static_cast<std::size_t>(i)]
            ->transform()
            .Find("Mask")
            ->gameObject()
            .activeSelf();
    }
    // Days count from zero here, so Reward(0) is the first day's.
    int Reward(int day) const { return table->signInDatas[static_cast<std::size_t>(day)].rewarddiamond; }
    SignInPool* table = nullptr;
    economy::AdCalls::RewardCallback answer;
};
}  // namespace

// SignInTimes is the number of days taken in the current cycle and also the index of the next
// reward. It grows by one per sign-in, whatever the gap in days, and goes back to 0 after the
// seventh.
TEST_F(SignIn, TheSevenDayCycleGoesOnAcrossMissedDaysAndStartsAgainAtDayOne) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetSignInTimes(5);
    SignInPanel* p = Open();
    EXPECT_EQ(
        p->SignInItem[0]->transform().Find("DayText")->gameObject().GetComponent<engine::Text>()->text(),
        "01");
    EXPECT_EQ(
        p->SignInItem[6]->transform().Find("DiamondText")->gameObject().GetComponent<engine::Text>()->text(),
        "x" + std::to_string(Reward(6)));
    // Five days taken are the indexes 0 to 4: the last of them is masked and the sixth day is
    // still open.
    EXPECT_TRUE(Masked(p, 4));
    EXPECT_FALSE(Masked(p, 5));
    ASSERT_TRUE(p->CanSignIn);

    p->SignIn();
    EXPECT_EQ(s.DiamondNum(), Reward(5));
    EXPECT_EQ(s.SignInTimes(), 6);
    EXPECT_TRUE(Masked(p, 5));
    EXPECT_FALSE(p->CanSignIn);
    EXPECT_TRUE(p->text_Welcome->activeSelf());
    EXPECT_FALSE(p->btn_SignIn->gameObject().activeSelf());
    // A second call on the same day must not pay, even though the button is already hidden.
    p->SignIn();  // the same day again
    EXPECT_EQ(s.DiamondNum(), Reward(5));

    // Two days missed: the next sign-in is still the seventh day, then the first.
    SetNow(At(2026, 6, 4, 9));
    // The panel stays open across the change of date, so it has to compare the dates again before
    // it accepts another sign-in.
    p->ComputeTime();
    p->SignIn();
    EXPECT_EQ(s.DiamondNum(), Reward(5) + Reward(6));
    // The seventh reward ends the cycle: the count would become 7 and starts at 0 instead, which
    // keeps it a valid index.
    EXPECT_EQ(s.SignInTimes(), 0);
    SetNow(At(2026, 6, 5, 9));
    p->ComputeTime();
    p->SignIn();
    // Back at index 0, the first day pays its reward again.
    EXPECT_EQ(s.DiamondNum(), Reward(5) + Reward(6) + Reward(0));
    EXPECT_EQ(s.SignInTimes(), 1);
}

// The ad is another way to take the same day's reward, at twice the amount. A failed ad leaves the
// day open, and a successful one uses it up just as a plain sign-in does.
TEST_F(SignIn, TheAdDoublesTheDaysRewardOnceEvenAfterThePanelWent) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetSignInTimes(2);
    SignInPanel* p = Open();
    p->OnClickAd();
    ASSERT_TRUE(answer);
    answer(false, "", 0);
    EXPECT_EQ(s.DiamondNum(), 0);
    EXPECT_TRUE(p->CanSignIn);
    EXPECT_TRUE(p->btn_Double->interactable());

    answer = nullptr;
    p->OnClickAd();
    ASSERT_TRUE(answer);
    answer(true, "", 0);
    // Two days were taken, so the day due is index 2, and its reward is paid twice.
    EXPECT_EQ(s.DiamondNum(), 2 * Reward(2));
    EXPECT_EQ(s.SignInTimes(), 3);
    EXPECT_TRUE(Masked(p, 2));
    EXPECT_FALSE(p->CanSignIn);
    // Cleared before the click, so a null afterwards means that no ad was asked for.
    answer = nullptr;
    p->OnClickAd();
    EXPECT_FALSE(answer) << "no ad once today's reward is taken";

    SetNow(At(2026, 6, 2, 9));
    // A new panel on the next day; its ad is answered after it has been destroyed, so payment,
    // count and date must all go to the record.
    SignInPanel* q = Open();
    q->OnClickAd();
    ASSERT_TRUE(answer);
    engine::Destroy(&q->gameObject());
    engine::Application::StepFrames(1);
    answer(true, "", 0);
    EXPECT_EQ(s.DiamondNum(), 2 * Reward(2) + 2 * Reward(3));
    EXPECT_EQ(s.SignInTimes(), 4);
    // The sign-in date was written too, so today's reward cannot be taken again by opening another
    // panel.
    EXPECT_FALSE(SignInPanel::IsOpen());
}

// Returned works out from the number of ad spins in use, the stored time and the current time how
// many have come back. It holds no state itself, so the caller must store both the new count and
// the moved stamp.
TEST(MergeWheel, AdSpinsComeBackByWholePeriodsAndKeepThePartAlreadyWaited) {
    using W = RotateWheelPanel;
    // The period is eight hours. The starting time is an arbitrary number; just differences from
    // it matter.
    constexpr std::int64_t h = 3600, t0 = 1'000'000;
    // left is the number of spins still in use, countdown the seconds until the next comes back,
    // and stampMoved how far the stored time moves.
    struct Case {
        int count;
        std::int64_t elapsed;
        int left, countdown;
        std::int64_t stampMoved;
    } cases[] = {
        {0, 50 * h, 0, 0, 0},           // none in use: nothing counts
        {3, 0, 3, 8 * h, 0},            // just used
        {3, 8 * h - 1, 3, 1, 0},        // one second short
        {3, 8 * h, 2, 8 * h, 8 * h},    // exactly one period
        {3, 20 * h, 1, 4 * h, 16 * h},  // two back, four hours to the third
        {1, 20 * h, 0, 0, 16 * h},      // never below none
        {2, -5 * h, 2, 8 * h, 0},       // a clock set back waits from the stamp
    };
    for (const Case& c : cases) {
        // After 20 hours two whole periods fit: 3 - 2 = 1 is in use, the stamp moves by 16 hours,
        // and 24 - 20 = 4 hours remain until the next one.
        W::FreeCount r = W::Returned(c.count, t0, t0 + c.elapsed);
        EXPECT_EQ(r.count, c.left) << c.count << " after " << c.elapsed;
        EXPECT_EQ(r.countdown, c.countdown) << c.count << " after " << c.elapsed;
        EXPECT_EQ(r.stamp, t0 + c.stampMoved) << c.count << " after " << c.elapsed;
    }
    // Reopening four hours later keeps the same return time: the third spin is back at 24 hours.
    W::FreeCount first = W::Returned(3, t0, t0 + 20 * h);
    // The stamp stood at 16 hours, so at 24 hours a full period has passed and the last spin is
    // back. Had the stamp been moved to the time of opening, 20 hours, it would be due at 28.
    W::FreeCount later = W::Returned(first.count, first.stamp, t0 + 24 * h);
    EXPECT_EQ(later.count, 0);

    std::vector<LuckyWheelData> rows;
    // The weights add up to 10, 30, 60, 60, 80 and 100. The fourth prize has weight 0 and so
    // cannot be drawn.
    for (int w : {10, 20, 30, 0, 20, 20}) {
        rows.emplace_back(SheetRow{{"id", "0"}, {"prize", "p"}, {"probability", std::to_string(w)}});
    }
    // A prize is hit when the running sum first reaches the roll: 10 is still the first prize and
    // 11 the second. Roll 61 passes over the prize without weight and lands on index 4.
    struct Pick {
        int roll, previous, prize;
    } picks[] = {{1, 4, 0}, {10, 4, 0}, {11, 4, 1}, {60, 4, 2}, {61, 0, 4}, {100, 0, 5}};
    for (const Pick& p : picks) EXPECT_EQ(W::Draw(rows, p.roll, p.previous), p.prize) << p.roll;
    rows.pop_back();  // weights of 80: a roll above them repeats the previous prize
    EXPECT_EQ(W::Draw(rows, 95, 3), 3);
    EXPECT_EQ(W::Clock(4 * 3600 + 61), "04:01:01");
}

namespace {
// The same board and stand-in ad, for the wheel.
class Wheel : public Speed {};
}  // namespace

// A spin is paid for when it starts and rewarded when it stops. In between, isRotate blocks
// further spins, and the ad spins have their own limit of three in use.
TEST_F(Wheel, SpinsOnceAtATimeAndPaysWhenItStops) {
    SaveDataCom& s = SaveDataCom::Instance();
    auto* g = engine::GameObject::Create("RotateWheelPanel");
    auto* w = g->AddComponent<RotateWheelPanel>();
    w->Wheel = engine::GameObject::Create("Wheel", &g->transform());
    w->RewardPanel = engine::GameObject::Create("RewardPanel", &g->transform());
    w->RewardPanel->SetActive(false);
    w->btn_Free = engine::GameObject::Create("BtnFree", &g->transform())->AddComponent<engine::Button>();
    engine::Application::StepFrames(1);
    w->OnEnter();
    // OnEnter loads the prize table, and the roll below is worked out from its weights.
    ASSERT_NE(w->LuckyPool, nullptr);
    // The roll lands on the diamond prize.
    int before = 0;
    for (int i = 0; i < 3; ++i)
        before += w->LuckyPool->luckyWheelDatas[static_cast<std::size_t>(i)].probability;
    // One more than the weights of the first three prizes is the lowest roll that lands on index
    // 3, whatever the table's numbers are.
    ScriptWholeDraws([before] { return before + 1; });
    ScriptRealDraws([] { return 0.5f; });

    s.SetDiamondNum(4);
    w->Rotate(false);
    // The price is 5 diamonds; with 4 nothing starts.
    EXPECT_FALSE(w->isRotate) << "too few diamonds";
    s.SetDiamondNum(5);
    w->Rotate(false);
    EXPECT_TRUE(w->isRotate);
    // The price is gone at the start of the spin, before the prize is known.
    EXPECT_EQ(s.DiamondNum(), 0);
    // Enough diamonds for two more spins, so the refusal below comes from the running spin and not
    // from the price.
    s.SetDiamondNum(10);
    w->Rotate(false);  // ignored during the spin
    EXPECT_EQ(s.DiamondNum(), 10);
    // 210 frames of a sixtieth are 3.5 seconds, longer than the spin.
    engine::Application::StepFrames(210);
    EXPECT_FALSE(w->isRotate);
    EXPECT_EQ(w->whtchReward, 3);
    // The prize adds 20 to the 10 diamonds held; it is paid when the wheel stops.
    EXPECT_EQ(s.DiamondNum(), 30);
    EXPECT_TRUE(w->RewardPanel->activeSelf());
    w->CloseRewardPanel();

    // Ad spins: each in use stamps now; a fourth is refused.
    s.SetTurntableFreeAdCount(2);
    w->OnClickAd();
    ASSERT_TRUE(answer);
    answer(true, "", 0);
    // The count goes from 2 to 3 and the time is stamped, which is the point from which the spins'
    // return is counted.
    EXPECT_EQ(s.TurntableFreeAdCount(), 3);
    EXPECT_EQ(s.LastFreeCountUpdateTime(), merge::UnixNow());
    // The spin has to end first. Otherwise the next click would be refused because the wheel is
    // turning, and the limit of three would not be tested.
    engine::Application::StepFrames(210);
    answer = nullptr;
    w->OnClickAd();
    EXPECT_FALSE(answer) << "three ad spins in use";
}

// The panel lists guns by index from zero for showing them, while the record's queue holds levels
// from one. AddRewardToList has to add one when it hands them over.
TEST_F(Wheel, GunPrizeQueuesTheTableLevelsForTheBoard) {
    SaveDataCom& s = SaveDataCom::Instance();
    auto* w = engine::GameObject::Create("RotateWheelPanel")->AddComponent<RotateWheelPanel>();
    engine::Application::StepFrames(1);
    s.SetMaxGunLevel(1);
    // Draws of 0 at the lowest highest-gun level lead to the lowest guns, where an index of 0 is
    // most likely to occur and a forgotten shift would show.
    ScriptRealDraws([] { return 0.0f; });
    w->GetRandomWeapons();
    // Puts the default draws back as soon as the guns are picked, because the rest of the test
    // needs no fixed ones.
    GameHooks::Get().random = GameRandom{};
    ASSERT_EQ(w->mRewardsList.size(), 4u);
    w->AddRewardToList();
    // The pending list holds one-based gun levels, as the board takes them; a level-1 gun must not be lost.
    for (int shown : w->mRewardsList) EXPECT_EQ(s.GetRewardByMode(RewardMode::TurntableReward), shown + 1);
    // Nothing may remain after the four, so each gun shown was queued once.
    EXPECT_FALSE(s.HasRewardByMode(RewardMode::TurntableReward));
}
