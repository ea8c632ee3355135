// The level lottery: its tables and class shares, the draws with a seeded source, the stored number and
// prize, the reel and spin of its widget, and the level card's free draw from its blueprint.
#include "EconomyFixture.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/LotteryDraw.h"
#include "economy/PhysicalContrl.h"
#include "economy/RandomDrawManager.h"
#include "economy/RandomRewardExhibition.h"
#include "economy/RewardRandomInfo.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "game/GameRandom.h"
#include "screens/EnterViewPanel.h"
#include "screens/ScreenComponentTypes.h"

using economy::LotteryDraw;
using economy::LotteryResults;
using economy::RandomDrawManager;
using economy::RewardRandomInfo;
using economy::RewardType;
using ecotest::Economy;
using tarnix::Player;
namespace pd = tarnix::data;

using Lottery = Economy;

// Follows a level lottery from its tables to the stored prize. LotteryDraw picks a prize and a
// display item by the lottery number, the level's fitted weapon and GameRandom; RandomDrawManager
// lays them out on a reel and spins it. When the spin ends, the prize is stored in PlayerPrefs
// under the level and the lottery number goes up by one. Number and prize therefore carry over
// from one draw to the next within a test, and several tests clear or set them before drawing.
TEST_F(Lottery, TablesAndTheClassSharesOf101Draws) {
    const auto& rifle = RewardRandomInfo::RandomInfoRifle();
    const auto& shotgun = RewardRandomInfo::RandomInfoShotGun();
    ASSERT_EQ(rifle.size(), 5u);
    ASSERT_EQ(shotgun.size(), 5u);
    EXPECT_EQ(rifle.at(1).rewardInfoDic.at(RewardType::HighWeapon).rewardList, std::vector<int>{30});
    EXPECT_EQ(rifle.at(3).rewardInfoDic.at(RewardType::HighWeapon).rewardList,
              (std::vector<int>{30, 32, 34}));
    EXPECT_EQ(shotgun.at(4).rewardInfoDic.at(RewardType::MiddleWeapon).rewardList,
              (std::vector<int>{29, 37}));
    EXPECT_EQ(shotgun.at(2).rewardInfoDic.at(RewardType::HighCurrency).rewardList, std::vector<int>{200});
    EXPECT_TRUE(rifle.at(5).rewardInfoDic.at(RewardType::LowWeapon).rewardList.empty());

    // Columns are the number of draws that fall to classes 0 to 4, and a row adds up to 101
    // because the draw runs from 0 to 100 inclusive. Number 2: 21 + 63 + 0 + 2 + 15 = 101. Class 0
    // gets 21 there since its bound of 20 is inclusive and 0 counts too.
    struct Case {
        int number;
        int shares[5];
    } cases[] = {{1, {101, 0, 0, 0, 0}},
                 {2, {21, 63, 0, 2, 15}},
                 {3, {44, 40, 0, 2, 15}},
                 {4, {39, 40, 0, 2, 20}},
                 {5, {38, 36, 0, 2, 25}}};
    for (const Case& c : cases) {
        int got[5] = {};
        for (int r = 0; r <= 100; ++r) ++got[LotteryDraw::ClassFor(rifle.at(c.number), r)];
        for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], c.shares[k]) << "number " << c.number << " class " << k;
    }
    EXPECT_EQ(LotteryDraw::ClassFor(rifle.at(2), 20), 0) << "a draw on the bound goes to the earlier class";
    EXPECT_EQ(LotteryDraw::ClassFor(rifle.at(2), 21), 1);
}

TEST_F(Lottery, FirstLotteriesWithASeededSource) {
    struct Case {
        int level, prize;
        std::vector<int> displays;
    } cases[] = {{1, 30, {33}}, {2, 26, {29, 37}}};
    // The prize must be the same for 20 seeds; chance may change just the display item, and at
    // level 2 it has two candidates.
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            // Without a stored number the lottery reads as number 1, so clearing the prefs makes
            // each seed a first lottery.
            engine::PlayerPrefs::DeleteAll();
            GameRandom::Get().Seed(seed);
            LotteryDraw d;
            d.SetExhibitionInfo(c.level);
            EXPECT_EQ(d.rewardItemId, c.prize) << c.level << " seed " << seed;
            EXPECT_NE(std::find(c.displays.begin(), c.displays.end(), d.displayItemId), c.displays.end())
                << c.level << " seed " << seed << " display " << d.displayItemId;
            // Still 1 after the draw: picking a prize does not advance the number, the finished
            // spin does.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(RewardRandomInfo::lotteryNumber), 1);
        }
    }
}

TEST_F(Lottery, OwningEveryWeaponFallsThroughToTheMultipliers) {
    Player& p = Player::instance();
    // With these rifles owned, the draws for rifle level 1 have no weapon left to give, so both
    // prize and display must come from 100 and 200.
    for (int id : {30, 32, 33, 34}) p.weapons()[id] = pd::Own;
    p.SaveInfo();
    for (int number : {1, 2, 5}) {
        for (int seed = 1; seed <= 30; ++seed) {
            GameRandom::Get().Seed(seed);
            // Set before the draw because the number chooses the table entry. Number 1 sends its
            // whole range to one weapon class, while 2 and 5 also reach later classes.
            RewardRandomInfo::SetRandomCount(number);
            LotteryDraw d;
            d.SetExhibitionInfo(1);
            EXPECT_TRUE(d.displayItemId == 100 || d.displayItemId == 200) << d.displayItemId;
            EXPECT_EQ(RewardRandomInfo::GetRewardType(d.rewardItemId), LotteryResults::RewardBuff);
            // A weapon-class prize is the other multiplier; only a currency-class one may equal the display.
            if (number == 1) {
                EXPECT_NE(d.rewardItemId, d.displayItemId) << seed;
            }
        }
    }
}

TEST_F(Lottery, StoredNumberAndPrizes) {
    struct Number {
        // A missing number reads as 1 but a stored 0 stays 0, so the two cases differ. Values
        // above the five table entries are cut to 5: both 6 and 9 read as 5.
        bool stored;
        int value, reads;
    } numbers[] = {{false, 0, 1}, {true, 4, 4}, {true, 6, 5}, {true, 9, 5}, {true, 0, 0}};
    for (const Number& n : numbers) {
        engine::PlayerPrefs::DeleteAll();
        if (n.stored) RewardRandomInfo::SetRandomCount(n.value);
        EXPECT_EQ(RewardRandomInfo::RandomCount(), n.reads) << n.value;
    }
    // Number 0 selects no entry: nothing drawn, and the stored prize reads as none.
    LotteryDraw none;
    // Relies on the last row of the loop, which left 0 stored as the number.
    none.SetExhibitionInfo(1);
    EXPECT_EQ(none.rewardItemId, 0);
    // Claiming with nothing drawn must not leave something that later reads as a prize.
    none.OnClickRewardAd();
    EXPECT_EQ(RewardRandomInfo::CheckReward(1), LotteryResults::RewardNone);

    // The kind follows from the id's range: 0 and below is no prize, 1 to 99 a weapon, 100 and up
    // a multiplier. A weapon id of 100 or more would be taken for a multiplier.
    struct Kind {
        int id;
        LotteryResults kind;
    } kinds[] = {{0, LotteryResults::RewardNone},   {-3, LotteryResults::RewardNone},
                 {1, LotteryResults::RewardWeapon}, {99, LotteryResults::RewardWeapon},
                 {100, LotteryResults::RewardBuff}, {200, LotteryResults::RewardBuff}};
    for (const Kind& k : kinds) EXPECT_EQ(RewardRandomInfo::GetRewardType(k.id), k.kind) << k.id;

    // The key is the level followed by REWARD and the value is the id as text. The kind is not
    // part of that text; CheckReward gets it back from the id, here 200.
    RewardRandomInfo::SetRewardID(LotteryResults::RewardBuff, 7, 200);
    EXPECT_EQ(engine::PlayerPrefs::GetString("7REWARD"), "200");
    EXPECT_EQ(RewardRandomInfo::CheckReward(7), LotteryResults::RewardBuff);
    RewardRandomInfo::Reset(7);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("7REWARD"));
    engine::PlayerPrefs::SetString("8REWARD", "3x");
    // The whole text has to be a number: the leading 3 of "3x" is not accepted as weapon 3.
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(8), 0) << "a damaged prize reads as none";

    // Levels whose weapon has no table draw nothing.
    engine::PlayerPrefs::DeleteAll();
    // The prefs were just cleared, so the number reads 1 and the empty result comes from the
    // sniper level, not from a number of 0.
    LotteryDraw sniper;
    sniper.SetExhibitionInfo(3);
    EXPECT_TRUE(sniper.RandomInfo.empty());
    EXPECT_EQ(sniper.rewardItemId, 0);
}

// A reel has seven places with the prize at index 3, the middle one. The other places mix the
// display item and the multipliers, and the prize may show up there again: for display 100 and
// prize 30, the 30 stands at indexes 1, 3 and 6.
TEST_F(Lottery, ReelOrders) {
    struct Case {
        int d, r;
        std::vector<int> reel;
    } cases[] = {{33, 30, {100, 33, 200, 30, 100, 33, 200}},
                 {33, 200, {33, 100, 33, 200, 100, 33, 200}},
                 {100, 30, {100, 30, 200, 30, 100, 100, 30}},
                 {100, 200, {100, 200, 100, 200, 100, 100, 200}}};
    for (const Case& c : cases) {
        EXPECT_EQ(RandomDrawManager::ReelOrder(c.d, c.r), c.reel) << c.d << "/" << c.r;
        EXPECT_EQ(RandomDrawManager::ReelOrder(c.d, c.r)[3], c.r);
    }
    // The New ending needs both the backpack flag and a multiplier id: 100 gets it, weapon 30 does
    // not, and 200 loses it once the flag is off.
    screens::UIManager::isOpenBackPack = true;
    EXPECT_EQ(RandomDrawManager::ReelName(100), "Weapon/RandomDrawWeaponIcon/100New");
    EXPECT_EQ(RandomDrawManager::ReelName(30), "Weapon/RandomDrawWeaponIcon/30");
    screens::UIManager::isOpenBackPack = false;
    EXPECT_EQ(RandomDrawManager::ReelName(200), "Weapon/RandomDrawWeaponIcon/200");
}

TEST_F(Lottery, TheSpinStoresThePrizeOnlyWhenTheCardLasts) {
    GameRandom::Get().Seed(5);
    auto* card = engine::GameObject::Create("EnterViewPanel");
    auto* w = card->AddComponent<RandomDrawManager>();
    w->randomExhibition = card->AddComponent<economy::RandomRewardExhibition>();
    // Level 1 as a first lottery gives prize 30, so the middle picture and the stored prize can be
    // checked against a known id.
    w->SetExhibitionInfo(1);
    ASSERT_EQ(w->mSprits.size(), 7u);
    EXPECT_EQ(w->mSprits[3], RandomDrawManager::ReelName(30));
    w->PlayRandomAni();
    // The store falls between 3 and 4 seconds. Before that, the prize is known to the widget but
    // not yet saved.
    Seconds(3.0f);
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(1), 0) << "still spinning";
    Seconds(1.0f);
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(1), 30);
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 2);
    EXPECT_EQ(w->randomExhibition->shownPicture, "Weapon/WeaponDiagram/30");

    // A second card closed during its spin stores nothing and keeps the number.
    auto* second = engine::GameObject::Create("EnterViewPanel");
    auto* w2 = second->AddComponent<RandomDrawManager>();
    w2->SetExhibitionInfo(2);
    w2->PlayRandomAni();
    Seconds(2.5f);
    // Closed 2.5 s into the spin, before the prize is due; the 3 s that follow run past the point
    // where it would have been stored.
    engine::Destroy(second);
    Seconds(3.0f);
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(2), 0);
    // The 2 comes from the first card's finished spin, so the abandoned one has not used up a
    // lottery.
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 2);

    engine::LogCapture log;
    // A result of no prize is logged as an error, yet the widget still swaps itself for the reward
    // display.
    w->OnHaveBeenRewarded(LotteryResults::RewardNone, 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "===========State is wrong"));
    EXPECT_FALSE(w->selfShown);
    EXPECT_TRUE(w->rewardDisplayShown);
}

TEST_F(Lottery, TheCardsFreeDrawEndsOnAPrizeScreenThatEntersTheLevel) {
    // The component types are linked before the blueprints load, so that instances made from them
    // carry the panel components looked up below.
    economy::LinkComponentTypes();
    screens::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    GameRandom::Get().Seed(5);
    PhysicalContrl::physicalVaule = 3;
    std::vector<int> entered;
    // Opens a card for one level, with an entry callback that notes the level id. It returns a Ref
    // so the test can see later whether the card was destroyed.
    auto open = [&entered](int level) {
        auto* bp = engine::Resources::Load<engine::Blueprint>(screens::EnterViewPanel::BlueprintPath);
        EXPECT_TRUE(bp);
        auto* card = engine::Instantiate(bp)->GetComponent<screens::EnterViewPanel>();
        auto record = std::make_shared<Zt::Protobuf::ProChallengeData>();
        record->ID = level;
        card->showEnterView(
            record, [&entered](const screens::EnterViewPanel::Record& r) { entered.push_back(r->ID); });
        return engine::Ref<screens::EnterViewPanel>(card);
    };

    engine::Ref<screens::EnterViewPanel> card = open(13);
    ASSERT_TRUE(card && card->randomManager && card->randomManager->randomExhibition);
    RandomDrawManager& lottery = *card->randomManager;
    economy::RandomRewardExhibition& prize = *lottery.randomExhibition;
    EXPECT_FALSE(card->btnPlay->gameObject().activeSelf()) << "the free level is played through its draw";
    EXPECT_FALSE(card->btnAD->interactable()) << "the draw waits for the intro";
    // The intro has to be over before the draw button works; 0.6 s is enough for it.
    Seconds(0.6f);
    EXPECT_TRUE(card->btnAD->interactable());
    EXPECT_TRUE(lottery.go_Hand->activeSelf());

    // The button locks on the first press, which keeps one card from starting a second spin.
    card->btnAD->onClick.Invoke();
    EXPECT_FALSE(card->btnAD->interactable()) << "one draw a card";
    EXPECT_FALSE(lottery.go_Hand->activeSelf());
    Seconds(3.0f);
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(13), 0) << "still spinning";
    EXPECT_FALSE(prize.gameObject().activeSelf());
    // Brings the total to 3.6 s from the press. Prize, raised number and prize screen are then all
    // in place, while at 3.0 s the prize was neither stored nor shown.
    Seconds(0.6f);
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(13), 30);
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 2);
    EXPECT_TRUE(prize.gameObject().activeSelf());
    EXPECT_TRUE(prize.reward->gameObject().activeSelf()) << "a weapon prize shows the weapon picture";
    EXPECT_FALSE(prize.buffImg->gameObject().activeSelf());
    prize.btn_enter->onClick.Invoke();
    EXPECT_EQ(entered, std::vector<int>{13}) << "the prize screen enters the level";

    // Back on the card later, the stored prize is shown in place of the reel and play is offered at once;
    // the prize screen's close takes its card away.
    engine::Ref<screens::EnterViewPanel> again = open(13);
    EXPECT_TRUE(again->isHasTrial);
    EXPECT_TRUE(again->randomManager->rewardDisplay->activeSelf());
    EXPECT_FALSE(again->randomManager->gameObject().activeSelf());
    EXPECT_TRUE(again->btnPlay->gameObject().activeSelf());
    prize.btn_close->onClick.Invoke();
    // Two frames for the card's removal to take effect before the Refs are read.
    Seconds(0.1f);
    EXPECT_FALSE(card);
    EXPECT_TRUE(again);
}
