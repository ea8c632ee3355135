// The battle match view over a stand-in world: the clip target and refills, the magazine button's guards,
// the item buff table, the player's HP and death, and the revive and stamina offers with their ads.
#include <gtest/gtest.h>

#include <map>

#include "battle/AwardRoomManager.h"
#include "battle/BattleComponentTypes.h"
#include "battle/BattleHooks.h"
#include "battle/FenceObstacleContrl.h"
#include "battle/ItemBuffTips.h"
#include "battle/PracticeShootView.h"
#include "battle/ReliveAdController.h"
#include "battle/ResurrectionPanel.h"
#include "battle/StrengthGainPanel.h"
#include "economy/EconomyHooks.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardedAd.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/boot/Global.h"
#include "frame/input/DragProcessor.h"
#include "frame/sound/SoundController.h"
#include "shooting/PlayerInfo.h"
#include "shooting/weapons/ArmController.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"
#include "targets/TargetSources.h"

namespace {

using tarnix::data::ItemData;
using PT = tarnix::data::ItemParamType;

// A rewarded-ad stand-in that keeps the pending callback until the test answers.
struct Ads {
    // Both kinds of ad have their own request count, but a cancel of either adds to the one
    // cancels counter.
    int requests = 0, fakeRequests = 0, cancels = 0;
    bool showing = false;
    // Holds only the newest request's callback. A second request overwrites it, so a test that
    // wants to answer an old request late must copy the callback first.
    economy::AdCalls::RewardCallback pending;
    std::function<void(bool)> pendingFake;
    // The lambdas capture this object, so it has to outlive the installed calls.
    // BattleView::TearDown replaces them with an empty set before the fixture and its ads go away.
    economy::AdCalls Calls() {
        economy::AdCalls a;
        a.isInitialized = [] { return true; };
        // Nothing is answered here: the callback is stored and the caller is left waiting, which
        // lets a test answer at once, twice, late or not at all.
        a.loadAndShowRewardedAd = [this](economy::AdCalls::RewardCallback cb, float) {
            ++requests;
            pending = std::move(cb);
        };
        a.loadAndShowFakeRwdAd = [this](std::function<void(bool)> cb, float) {
            ++fakeRequests;
            pendingFake = std::move(cb);
        };
        a.cancelRewardedAdLoadAndPlay = [this] { ++cancels; };
        a.cancelFakeRwdAdLoadAndPlay = [this] { ++cancels; };
        // Read at the moment of the call, so a test can put an ad on screen or take it off in the
        // middle of a wait.
        a.isShowing = [this] { return showing; };
        return a;
    }
};

// Every test gets a view whose surroundings are small lambdas over the fixture's fields. A test
// sets up a situation by writing those fields, drives the view by a method call or a message, then
// reads the same fields back.
class BattleView : public ::testing::Test {
  protected:
    // The world hooks and the ad calls are all in place before the single frame at the end is
    // stepped, so whatever the view does in that frame already finds them.
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        player.MaxHp = player.curHp = 100;
        player.currClipCapcity = 30;
        player.bulletsInClip = 30;
        arm = engine::GameObject::Create("Arm")->AddComponent<ArmController>();
        view = engine::GameObject::Create("ShootRoot")->AddComponent<PracticeShootView>();
        auto* bullets = engine::GameObject::Create("RemainBullets")->AddComponent<engine::Text>();
        view->remainBullets = bullets;
        // The view gets the address of the fixture's own player, so a test that writes to player
        // changes what the view sees on its next read, with no further call.
        view->world.player = [this] { return &player; };
        // Plain battle tests run without a target manager, and the view has to cope with the null.
        // Waves replaces this hook with a real one.
        view->world.targets = [] { return nullptr; };
        view->world.arm = [this] { return arm; };
        view->world.matchEnd = [this] { ++matchEnds; };
        view->world.canOfferRevive = [this] { return reviveOffered; };
        // Using the revive withdraws the offer, so a test can tell a spent revive from one that
        // was only shown.
        view->world.useRevive = [this] { reviveOffered = false; };
        // An unknown id gives null, which OnAddPlayerBuff has to handle. The pointers lead into a
        // std::map, whose entries stay where they are when others are added.
        view->world.item = [this](int id) -> const ItemData* {
            auto it = items.find(id);
            return it == items.end() ? nullptr : &it->second;
        };
        view->world.addCoins = [this](int n) { coins += n; };
        view->world.log = [this](const std::string& s) { logs.push_back(s); };
        economy::RewardedAd::SetCalls(ads.Calls());
        engine::Application::StepFrames(1);
    }
    // A revive offer stops the game at time scale 0 and a test may end with it still open, so the
    // scale is put back to 1 for the next test.
    void TearDown() override {
        economy::RewardedAd::SetCalls({});
        engine::Time::setTimeScale(1);
        engine::Application::Reset();
    }
    // Looks the controller up anew on each call, so it gives null once the panel has closed. A
    // pointer a test saved earlier gives no such sign and must not be used after that.
    ReliveAdController* Relive() {
        return view->relivePanel ? view->relivePanel->GetComponent<ReliveAdController>() : nullptr;
    }
    // Steps in tenths of a second. The small slack keeps the rounding error of the summed floats
    // from adding a step: 7 gives 70 steps. A length between two tenths rounds up, so 3.55 gives
    // 36 steps, or 3.6 s.
    static void RunReal(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine::Application::Step(0.1f);
    }

    PlayerInfo player;
    ArmController* arm = nullptr;
    PracticeShootView* view = nullptr;
    std::map<int, ItemData> items;
    Ads ads;
    // matchEnds counts the calls rather than noting that one came, so a match that ended twice
    // would show.
    int matchEnds = 0, coins = 0;
    bool reviveOffered = false;
    std::vector<std::string> logs;
};

// ClipTarget is static and needs only a PlayerInfo, so this runs without the fixture.
TEST(ClipTarget, ARefillNeverPassesTheRoundsLeftAndNeverGoesBelowNone) {
    struct Case {
        int capacity, granted, used, target;
    } cases[] = {
        {30, 100, 95, 5},  {30, 100, 10, 30}, {30, 0, 500, 30},  // no grant: no limit
        {30, -1, 0, 30},   {30, 1, 0, 1},     {30, 100, 100, 0},
        {30, 100, 105, 0},  // more used than granted: nothing, not a negative clip
    };
    // The target is the smaller of the capacity and granted minus used, and at least 0: 100 - 95
    // leaves 5, 100 - 10 leaves 90 and is held to the capacity of 30, 100 - 105 gives -5 and
    // becomes 0. A grant of 0 or below sets no limit, so 500 used still gives 30.
    for (auto c : cases) {
        PlayerInfo p;
        p.currClipCapcity = c.capacity;
        p.initedArrowCnt = c.granted;
        p.curArrow = c.used;
        EXPECT_EQ(PracticeShootView::ClipTarget(p), c.target)
            << c.granted << " granted, " << c.used << " used";
    }
}

TEST_F(BattleView, AnEmptyClipRefillsToWhatIsLeftOrAtOnceWithAnInfiniteCartridge) {
    player.initedArrowCnt = 100;
    player.curArrow = 95;
    player.bulletsInClip = 0;
    view->ShootFinished();
    EXPECT_EQ(player.bulletsInClip, 5);
    EXPECT_FALSE(view->IsReloading) << "a refill, not the per-shot reload";

    // Five rounds over the grant leave nothing to refill with, so the clip has to stay at 0 and
    // must not turn negative.
    player.curArrow = 105;
    player.bulletsInClip = 0;
    view->ShootFinished();
    EXPECT_EQ(player.bulletsInClip, 0);

    // With no rounds used the target is the full 30 either way, so the infinite cartridge shows
    // itself here by IsReloading, which the plain refill above left false.
    player.curArrow = 0;
    player.bulletsInClip = 0;
    player.isInfiniteCartridge = true;
    view->ShootFinished();
    EXPECT_EQ(player.bulletsInClip, 30);
    EXPECT_TRUE(view->IsReloading) << "the per-shot reload follows at once";
}

// A gun on the old arm model (the merge board's gun taken into a battle) plays no fill whose end could come:
// the refill of an empty clip, and the one before a room change, end at once and give the aim back.
TEST_F(BattleView, ARefillOfAGunWithoutTheArmsStateMachineEndsAtOnce) {
    // The bare arm of the fixture must be on the old model, or the checks below would say nothing
    // about the case in question.
    ASSERT_FALSE(arm->NewModel());
    player.bulletsInClip = 0;
    view->ShootFinished();
    EXPECT_EQ(player.bulletsInClip, 30);
    EXPECT_FALSE(view->stopShoot);

    // ManualChangeClip answers whether the caller may go on. With 12 of 30 in the clip it refills
    // and says no, and with a full clip it says yes, so a caller has to ask again after a no.
    player.bulletsInClip = 12;
    EXPECT_FALSE(view->ManualChangeClip()) << "the refill comes first";
    EXPECT_EQ(player.bulletsInClip, 30);
    EXPECT_FALSE(view->stopShoot) << "and it is over";
    EXPECT_TRUE(view->ManualChangeClip()) << "so the room change goes on";
}

// A finger that lands on a pressable button presses it and does not aim; anywhere else it aims.
TEST_F(BattleView, AFingerOnAButtonDoesNotAim) {
    auto* canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* buttonObject =
        engine::GameObject::Create<engine::RectTransform>("Take", &canvasObject->transform());
    dynamic_cast<engine::RectTransform&>(buttonObject->transform()).setSizeDelta({400, 200});
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    engine::Application::StepFrames(1);
    // The button lies around this point. The second point keeps x and moves only y, by 760, far
    // more than half the button's height of 200.
    const engine::Vector2 centre{540, 960};
    EXPECT_TRUE(PracticeShootView::OverButton(centre));
    EXPECT_FALSE(PracticeShootView::OverButton({540, 200})) << "the field";
    // Only the interactable flag changes while the button stays in place, so the different answer
    // at the same point comes from that flag alone.
    button->setInteractable(false);
    EXPECT_FALSE(PracticeShootView::OverButton(centre))
        << "a button that cannot be pressed is not in the way";
}

TEST_F(BattleView, TheScopedArmsReadyMessageOpensTheFireGate) {
    // This call closes the fire gate. Dragging is then switched off by hand, so that finding it on
    // at the end proves the message did it.
    view->OnCheckFireAnimUpdate();
    Zt::Util::DragProcessor::IsActivated = false;
    ASSERT_TRUE(view->stopShoot);
    // A message of the same arm that must not open the gate goes first. Were both treated alike,
    // the check after it would fail.
    engine::Messenger::Broadcast("ON_END_TOUCH_TO_IDLE");
    EXPECT_TRUE(view->stopShoot) << "the finger leaving the arm opens nothing";
    engine::Messenger::Broadcast("ON_READY_TO_AIM");
    EXPECT_FALSE(view->stopShoot);
    EXPECT_TRUE(Zt::Util::DragProcessor::IsActivated);
}

// A refill needs a living player, a running game, an open fire gate and a clip that is not full.
// Each blocked case breaks just one of these, so a failure names the guard at fault.
TEST_F(BattleView, TheMagazineButtonRefillsOnlyWhenItMay) {
    struct Case {
        const char* why;
        int hp;
        bool paused, blocked;
        int clip;
        int after;
    } cases[] = {
        {"fires", 100, false, false, 12, 30},  {"paused", 100, true, false, 12, 12},
        {"blocked", 100, false, true, 12, 12}, {"dead", 0, false, false, 12, 12},
        {"full", 100, false, false, 30, 30},
    };
    for (auto c : cases) {
        // Every input is written afresh for each case, as the refill of an earlier case changes
        // the clip and may touch the gate.
        player.curHp = c.hp;
        player.bulletsInClip = c.clip;
        view->isPause = c.paused;
        view->stopShoot = c.blocked;
        view->OnChangeMagazine();
        EXPECT_EQ(player.bulletsInClip, c.after) << c.why;
    }
}

TEST_F(BattleView, ItemBuffsActByTheirParameter) {
    // Stores the item under its id and overwrites an earlier one. Without the replace flag the
    // value is added to what the player has.
    auto make = [this](int id, PT type, float value, bool replace = false, const char* display = "") {
        ItemData d;
        d.set_id(id);
        d.set_paramtype(type);
        d.set_paramvalue(value);
        d.set_paramusetype(replace ? tarnix::data::ReplaceValue : tarnix::data::AddValue);
        d.set_displaymodelblueprint(display);
        items[id] = d;
    };
    // The three damage items build on each other, so their order matters: 10 + 5 (5.9 truncated)
    // is 15, the replacing item sets 7, and half of 7 is 3.5, rounded up to 4, which makes 11.
    arm->currHitDamage = 10;
    make(1, PT::AttackValue, 5.9f);
    make(2, PT::AttackValue, 7, true);
    make(3, PT::AttackPercent, 50);
    make(4, PT::Crit, 10);
    make(5, PT::AddHpValue, 0.5f, false, "Heart");
    make(6, PT::AddHpPercent, 20, false, "Heart");
    make(7, PT::AddGold, 12.7f);
    make(8, PT::AddBullet, 50);

    view->OnAddPlayerBuff(1);
    EXPECT_EQ(arm->currHitDamage, 15) << "added, truncated";
    view->OnAddPlayerBuff(2);
    EXPECT_EQ(arm->currHitDamage, 7) << "replaced";
    view->OnAddPlayerBuff(3);
    EXPECT_EQ(arm->currHitDamage, 11) << "ceil of half of 7 added";
    // The gain is capped at 60, so the expected value is worked out from the arm's own starting
    // rate and holds whether or not the cap is reached.
    float crit = arm->currCritRate;
    view->OnAddPlayerBuff(4);
    EXPECT_FLOAT_EQ(arm->currCritRate, std::min(60.0f, crit + 10));

    // A flat HP gain truncates while a percentage gain rounds up. The flat 0.5 therefore heals 0,
    // yet the tip is still recorded, with the value 0.
    player.curHp = 50;
    view->OnAddPlayerBuff(5);
    EXPECT_EQ(player.curHp, 50) << "0.5 truncates to nothing";
    EXPECT_EQ(view->lastHeartTip, 0) << "the heart tip still shows";
    // The percentage is of the maximum, not of the current HP: 20 % of 11 is 2.2, which rounds up
    // to 3 and takes 5 to 8.
    player.MaxHp = 11;
    player.curHp = 5;
    view->OnAddPlayerBuff(6);
    EXPECT_EQ(player.curHp, 8) << "20 % of 11 rounds up to 3";
    EXPECT_EQ(view->lastHeartTip, 3);

    view->OnAddPlayerBuff(7);
    EXPECT_EQ(coins, 12);

    // The bullet item's 50 is a percentage of the capacity: 30 grows by 15 to 45. The clip is then
    // filled to the new capacity whatever it held, and the label follows.
    player.currClipCapcity = 30;
    player.bulletsInClip = 2;
    view->OnAddPlayerBuff(8);
    EXPECT_EQ(player.currClipCapcity, 45);
    EXPECT_EQ(player.bulletsInClip, 45);
    EXPECT_EQ(view->remainBullets->text(), "45");

    // This item is recognised by its item type and carries no parameter. It fills the clip to 45,
    // the capacity the bullet item above left behind.
    ItemData fill;
    fill.set_id(9);
    fill.set_itemtype(tarnix::data::NoWeaponFill);
    items[9] = fill;
    player.bulletsInClip = 3;
    view->OnAddPlayerBuff(9);
    EXPECT_TRUE(player.isInfiniteCartridge);
    EXPECT_EQ(player.bulletsInClip, 45);

    view->OnAddPlayerBuff(99);
    view->OnAddPlayerBuff(0);
    // Stops the test when the lines are not there, because logs.size() - 2 would otherwise wrap
    // round to a huge index.
    ASSERT_GE(logs.size(), 2u);
    EXPECT_EQ(logs[logs.size() - 2], "PracticeShootView OnAddPlayerBuff itemID is not exist:99");
    EXPECT_EQ(logs.back(), "PracticeShootView OnAddPlayerBuff itemID is not exist:0");
}

// A buff taken in a fight room shows in the buff list (once, and only one shown at the top) and on the
// banner; gold shows nowhere and an HP gain only in the list.
// A glove item's texture goes onto the arm's glove once its load is done; no name, or a name that loads
// nothing, leaves the glove as it was.
TEST_F(BattleView, AGloveItemDressesTheArmsGloveInItsTexture) {
    auto* glove =
        engine::GameObject::Create("glove", &arm->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    glove->setSharedMaterial(engine::Resources::Load<engine::Material>("Blueprints/Arm/Glove"));
    ASSERT_NE(glove->sharedMaterial(), nullptr);
    arm->glove = glove;
    // Reads the material the renderer uses now and gives "none" when a link is missing, so a lost
    // texture shows as a plain mismatch and not as a crash.
    auto wears = [&] {
        engine::Texture* t = glove->material() ? glove->material()->mainTexture() : nullptr;
        return t ? t->name() : std::string("none");
    };
    EXPECT_EQ(wears(), "Glove_Default");
    struct Case {
        const char* texture;
        const char* worn;
    } cases[] = {{"", "Glove_Default"}, {"NoSuchGlove", "Glove_Default"}, {"Glove_Hunter", "Glove_Hunter"}};
    // The two names that change nothing come first, while the default is still on. After
    // Glove_Hunter their expected value would no longer hold.
    for (const auto& c : cases) {
        ItemData d;
        d.set_id(14);
        d.set_itemtype(tarnix::data::Glove);
        d.set_glovetexname(c.texture);
        items[14] = d;
        view->OnAddPlayerBuff(14);
        // The texture is not expected on the glove as soon as the buff call returns, so a few
        // frames are stepped for its load to finish.
        engine::Application::StepFrames(5);
        EXPECT_EQ(wears(), c.worn) << c.texture;
    }
}

TEST_F(BattleView, BuffsTakenShowInTheListAndOnTheBanner) {
    auto* award = engine::GameObject::Create("Award", &view->transform())->AddComponent<AwardRoomManager>();
    award->buffList =
        engine::GameObject::Create("BuffList", &award->transform())->AddComponent<engine::CanvasGroup>();
    // Starts hidden, so that the alpha of 1 at the end can only come from a buff being listed.
    award->buffList->alpha = 0;
    auto* banner = engine::GameObject::Create("Banner", &view->transform())->AddComponent<ItemBuffTips>();
    engine::Application::StepFrames(1);
    // The order counts. The second case takes item 1 again: the list must not grow, but the banner
    // tells it once more. Item 2 is not marked for the top and so reaches only the banner.
    struct Case {
        int id;
        PT type;
        bool top;
        bool listed, bannered;
    } cases[] = {{1, PT::AttackValue, true, true, true},
                 {1, PT::AttackValue, true, false, true},
                 {2, PT::Crit, false, false, true},
                 {3, PT::AddGold, true, false, false},
                 {4, PT::AddHpValue, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ItemData d;
        d.set_id(c.id);
        d.set_itemname("item " + std::to_string(c.id));
        d.set_paramtype(c.type);
        d.set_displayintop(c.top);
        items[c.id] = d;
        const std::size_t icons = award->buffList->transform().childCount();
        // The first two cases share an id and so the same log texts. Without this the second would
        // find the lines of the first.
        logs.clear();
        view->OnAddPlayerBuff(c.id);
        // Compares the growth in icons, not the total, since the icons of earlier cases stay in
        // the list.
        EXPECT_EQ(award->buffList->transform().childCount() - icons, c.listed ? 1u : 0u);
        auto said = [&](const std::string& l) {
            return std::find(logs.begin(), logs.end(), l) != logs.end();
        };
        EXPECT_EQ(said("battle: the banner tells item " + std::to_string(c.id)), c.bannered);
        EXPECT_EQ(said("battle: the buff list shows item " + std::to_string(c.id)), c.listed);
    }
    EXPECT_EQ(award->buffList->alpha, 1) << "the list shows from its first icon";
    EXPECT_NE(banner, nullptr);
}

TEST_F(BattleView, AKillingHitShowsNoHpBelowNoneAndEndsTheMatchOnce) {
    // The stored HP is not clamped: 5 - 15 gives -10. The second hit would take it to -25 and end
    // the match again if a dead player could still be hit.
    player.curHp = 5;
    engine::Messenger::Broadcast("HIT_PLAYER", 15, false);
    EXPECT_EQ(player.curHp, -10);
    EXPECT_EQ(matchEnds, 1);
    EXPECT_EQ(view->relivePanel, nullptr) << "no offer: dead at once";
    engine::Messenger::Broadcast("HIT_PLAYER", 15, false);
    EXPECT_EQ(player.curHp, -10) << "a hit after death changes nothing";
    EXPECT_EQ(matchEnds, 1);
}

TEST_F(BattleView, AHitTakenAndTheDeathSoundATenthOfASecondLaterOnlyWithSoundOn) {
    std::vector<std::string> played;
    BattleHooks::Get().playSound = [&](const std::string& s) { played.push_back(s); };
    view->playerHitSound = "hit";
    view->playerDeadSound = "dead";
    // One switch value is tested after the other on the same player, who dies in the first round.
    // Setting the HP back to 20 is what lets the second round's hits count.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        SoundController::setIsSoundOn(on);
        played.clear();
        player.curHp = 20;
        engine::Messenger::Broadcast("HIT_PLAYER", 10, true);
        EXPECT_TRUE(played.empty()) << "not at once";
        engine::Application::StepFrames(10);
        // The first hit left 10 HP, so this one kills. The exact list also shows that a killing
        // hit plays the death sound alone, without a second hit sound.
        engine::Messenger::Broadcast("HIT_PLAYER", 15, false);
        engine::Application::StepFrames(10);
        const std::vector<std::string> heard = {"hit", "dead"};
        EXPECT_EQ(played, on ? heard : std::vector<std::string>());
    }
    SoundController::setIsSoundOn(true);
    // The hook is shared by the whole program and its lambda refers to a local vector, so it must
    // be gone before this test returns. The sound switch is shared in the same way and is turned
    // back on.
    BattleHooks::Get().playSound = nullptr;
}

TEST_F(BattleView, TheReviveCountdownRunsOnRealTimeWithTheGameStopped) {
    reviveOffered = true;
    view->OnPlayerBeAttack(200, true);
    ReliveAdController* relive = Relive();
    ASSERT_NE(relive, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(view->stopShoot);
    EXPECT_EQ(relive->countDown->text(), "10");
    // Runs 3.6 s in tenths, so three whole seconds have gone and 10 becomes 7. The length stays
    // clear of a full second, where rounding could tip the count either way.
    RunReal(3.55f);
    EXPECT_EQ(relive->countDownTime, 7);
    EXPECT_EQ(relive->countDown->text(), "7");
    // In all 15.6 s have now passed, well over the 10 offered, so a countdown without a floor
    // would be below 0 here.
    RunReal(12);
    EXPECT_EQ(relive->countDownTime, 0);
    EXPECT_NE(Relive(), nullptr) << "the panel stays at 0";
    EXPECT_EQ(matchEnds, 0);
}

TEST_F(BattleView, AWatchedReviveAdRevivesOnceAndTwoPressesAskOnce) {
    reviveOffered = true;
    view->OnPlayerBeAttack(200, false);
    ReliveAdController* relive = Relive();
    ASSERT_NE(relive, nullptr);
    relive->mBtnRelive->onClick.Invoke();
    relive->mBtnRelive->onClick.Invoke();
    EXPECT_EQ(ads.requests, 1);
    EXPECT_TRUE(relive->goLoading->activeSelf());
    EXPECT_FALSE(relive->mBtnRelive->interactable());
    // A copy, so that the same answer can be given twice whatever becomes of the stored one.
    auto answer = ads.pending;
    // A reward undoes all that the offer did: the HP returns from -100 to the full 100, time runs
    // again and the fire gate opens.
    answer(true, "", 0);
    EXPECT_EQ(player.curHp, 100);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(view->stopShoot);
    answer(true, "", 0);  // a repeated answer
    // The panel is looked for only after two more frames, as it need not vanish within the answer
    // itself.
    engine::Application::StepFrames(2);
    EXPECT_EQ(Relive(), nullptr);
    EXPECT_EQ(matchEnds, 0);
    EXPECT_FALSE(reviveOffered) << "the revive is used up";
}

TEST_F(BattleView, AReviveAdThatNeverAnswersEndsAtTheWatchdogAndALateAnswerIsDropped) {
    reviveOffered = true;
    view->OnPlayerBeAttack(200, false);
    ReliveAdController* relive = Relive();
    relive->mBtnRelive->onClick.Invoke();
    // Kept before the second request further down replaces the pending callback.
    auto late = ads.pending;
    ads.showing = true;
    RunReal(7);
    EXPECT_TRUE(relive->goLoading->activeSelf()) << "an ad on screen is being watched: no give-up";
    ads.showing = false;
    // Giving up closes the request, not the offer: the button works again, one tip is counted and
    // the ad is cancelled. The player stays dead with the panel open.
    RunReal(1.5f);
    EXPECT_FALSE(relive->goLoading->activeSelf()) << "the time-out runs on real time at time scale 0";
    EXPECT_TRUE(relive->mBtnRelive->interactable());
    EXPECT_EQ(relive->noAdTips, 1);
    EXPECT_EQ(ads.cancels, 1);
    late(true, "", 0);
    EXPECT_LT(player.curHp, 1) << "an answer after the give-up revives nothing";
    EXPECT_NE(Relive(), nullptr) << "the player may try again or close";

    // A fresh request is accepted after a give-up. Unlike the time-out, an answer of false closes
    // the offer for good, so the match ends and time runs again.
    relive->mBtnRelive->onClick.Invoke();
    EXPECT_EQ(ads.requests, 2);
    ads.pending(false, "", 0);
    EXPECT_EQ(relive->noAdTips, 2);
    EXPECT_EQ(matchEnds, 1) << "a failed ad ends the offer as a loss";
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(BattleView, TheStaminaAdThatNeverAnswersEndsLikeAnyUnansweredAd) {
    int hp = 0;
    EconomyHooks::Get().playerHp = [&hp] { return hp; };
    EconomyHooks::Get().setPlayerHp = [&hp](int v) { hp = v; };
    // The clock stands at the very time saved as the last change, so no waiting time has built up
    // and the stamina stays at 0 until an ad pays out.
    EconomyHooks::Get().staminaNow = [] { return 100000; };
    engine::PlayerPrefs::SetInt(Global::timeStampChange, 100000);
    auto* global = engine::GameObject::Create("Global");
    auto* stamina = global->AddComponent<PhysicalContrl>();
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/PhysicalVauleCountDownNew");
    ASSERT_NE(bp, nullptr);
    // The Ref turns false once the panel is destroyed, which lets the last check ask about it
    // safely where a plain pointer would dangle.
    engine::Ref<StrengthGainPanel> panel(engine::Instantiate(bp)->GetComponent<StrengthGainPanel>());
    engine::Application::StepFrames(1);
    EXPECT_EQ(panel->mPhyValueCtrl, stamina);
    panel->btnPlay->onClick.Invoke();
    EXPECT_EQ(ads.fakeRequests, 1);
    EXPECT_TRUE(panel->btnFlagLoading->activeSelf());
    auto late = ads.pendingFake;
    // The 105 steps of real time pass the watchdog. The callback of this first request was copied
    // above, since the second press replaces it.
    RunReal(10.5f);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->btnFlagLoading->activeSelf()) << "the spinner stops at the watchdog";
    EXPECT_EQ(panel->noAdTips, 1);
    late(true);
    EXPECT_EQ(PhysicalContrl::physicalVaule, 0) << "a late answer is dropped";

    // The second try shows that the time-out left the panel usable. The reward sets both the
    // static stamina value and the player's HP to the standard amount.
    panel->btnPlay->onClick.Invoke();
    ads.pendingFake(true);
    EXPECT_EQ(PhysicalContrl::physicalVaule, Global::physicalStandard);
    EXPECT_EQ(hp, Global::physicalStandard);
    engine::Application::StepFrames(1);
    EXPECT_FALSE(panel) << "the panel closes after the refill";
    // The stamina is held in statics that outlive the component, so a later test would start with
    // this one's refill.
    PhysicalContrl::ResetStatics();
}

}  // namespace

namespace {

// Waves over a real target manager: two grunts a wave, three waves, at most two live monsters at once.
class Waves : public BattleView {
  protected:
    // The base fixture goes first because it creates the view. The monsters, the stage and the
    // target hook are added on top, after the view has already run its first frame.
    void SetUp() override {
        BattleView::SetUp();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        ProTargetDataCfg r;
        r.ID = 2001;
        r.ResourceName = "Monster_Grunt";
        r.Life = 5;
        r.Attrib = 2;
        r.Scale = 1;
        record = r;
        TargetSources s;
        // Whatever id is asked for, the same record comes back, so the monsters of all waves are
        // alike.
        s.record = [this](int) { return &record; };
        s.targetRoot = [this] { return &root->transform(); };
        s.curRound = [this] { return player.curRound; };
        root = engine::GameObject::Create("TargetGroup");
        mgr = TargetManager(s);
        // Gives six active monsters, two in each of waves 0, 1 and 2.
        for (int wave = 0; wave < 3; ++wave)
            for (int k = 0; k < 2; ++k) mgr.LoadTree(nullptr, record, nullptr, wave, "")->Activate();
        stage.set_wavesteptime(3);
        // The cap equals the size of one wave, so an untouched first wave alone is enough to hold
        // back the second.
        stage.set_sametimemaxmonstercount(2);
        view->world.targets = [this] { return &mgr; };
        view->world.stage = [this] { return &stage; };
        // The wave timer is set by hand, as the stage hook was not there yet when the view's first
        // frame ran.
        view->mChangeRoundTime = stage.wavesteptime();
        // This is the index of the last wave, not the number of waves: three waves end at 2.
        player.maxRoundIndex = 2;
    }
    // Marks up to n living monsters of the wave as dead and sends no message. The view notices at
    // its next timed check, or at once when the test broadcasts CHECK_MATCHEND.
    void Kill(int wave, int n) {
        for (auto& t : mgr.GetRoundTargets(wave))
            if (n > 0 && !t->IsDead) {
                t->IsDead = true;
                --n;
            }
    }
    // Steps 20 frames to the second. The added half rounds to the nearest count, so a float
    // product just under a whole number does not lose a frame: 3.2 s gives 64.
    static void Seconds(float s) { engine::Application::StepFrames(static_cast<int>(s * 20 + 0.5f), 0.05f); }

    using ProTargetDataCfg = Zt::Protobuf::ProTargetDataCfg;
    ProTargetDataCfg record;
    engine::GameObject* root = nullptr;
    TargetManager mgr;
    tarnix::data::StageData stage;
};

TEST_F(Waves, AFullSceneHoldsTheNextWaveAndTheIntervalBecomesFiveSeconds) {
    // Passes the 3 s step with two monsters alive, which meets the cap of 2, so the wave is
    // refused and the wait grows to 5 s.
    Seconds(3.2f);
    EXPECT_EQ(player.curRound, 0) << "two live monsters: the cap holds the wave back";
    EXPECT_FLOAT_EQ(view->mChangeRoundTime, PracticeShootView::checkMonsterCountInterval);
    Kill(0, 1);
    // The timer is not restarted by the refused check: 3.2 + 1 is 4.2 s, still short of 5, and the
    // next second brings it to 5.2.
    Seconds(1);
    EXPECT_EQ(player.curRound, 0) << "the check now waits for 5 s";
    Seconds(1);
    EXPECT_EQ(player.curRound, 1);
    EXPECT_EQ(mgr.GetRoundTargets(0).size(), 1u) << "only the dead stay behind";
    // The wave's own two and the survivor make three. The cap is compared with the monsters alive
    // before the release, so the scene may hold more than two afterwards.
    EXPECT_EQ(mgr.GetRoundTargets(1).size(), 3u) << "the live monster joins the new wave";
    EXPECT_FLOAT_EQ(view->mChangeRoundTime, 5) << "for the rest of the match";
}

TEST_F(Waves, ClearingAWaveReleasesTheNextOnTheNextFrameAndTheLastOneLeavesTheRoom) {
    int changes = 0;
    view->onChangeRoom = [&] { ++changes; };
    Kill(0, 2);
    engine::Messenger::Broadcast("CHECK_MATCHEND");
    // Only one frame of 0.05 s has passed since the start, far from the 3 s step, so the cleared
    // wave and not the timer brings on the next one.
    engine::Application::StepFrames(1, 0.05f);
    EXPECT_EQ(player.curRound, 1) << "whatever the timer showed";
    Kill(1, 2);
    engine::Messenger::Broadcast("CHECK_MATCHEND");
    engine::Application::StepFrames(1, 0.05f);
    EXPECT_EQ(player.curRound, 2);
    EXPECT_FALSE(view->mIsMatching);
    // The message raises mIsMatching at once, but the room change waits for the next frame, which
    // also lowers the flag again. A change made twice would show in the count.
    Kill(2, 2);
    engine::Messenger::Broadcast("CHECK_MATCHEND");
    EXPECT_TRUE(view->mIsMatching) << "the last wave of a common room";
    engine::Application::StepFrames(1, 0.05f);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(view->mIsMatching);
}

}  // namespace

namespace {

// Built on Waves because the view reaches the fence through the target manager, which the plain
// fixture does not have.
TEST_F(Waves, TheRoomsFenceTakesTheHitsOfAnUnlimitedStageAndFallsWithThePlayer) {
    auto* fence =
        engine::Instantiate(engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/Fence_Short"));
    mgr.fenceObstacleContrl = fence->GetComponent<FenceObstacleContrl>();
    auto* anim = fence->GetComponent<engine::Animation>();
    struct Case {
        tarnix::data::StageDisplayType stage;
        bool shakes;
    };
    for (const Case k :
         {Case{tarnix::data::CommonStage, false}, Case{tarnix::data::UnlimitedFirepower, true}}) {
        stage.set_stagetype(k.stage);
        // Stops whatever an earlier hit left playing, so that IsPlaying speaks for this hit alone.
        anim->Stop();
        view->OnPlayerBeAttack(10, false);
        EXPECT_EQ(anim->IsPlaying("Door_Hit"), k.shakes) << k.stage;
    }
    // The two hits above took 100 down to 80, so this one kills, and with no revive on offer the
    // death is final at once.
    view->OnPlayerBeAttack(200, false);
    EXPECT_EQ(matchEnds, 1);
    EXPECT_TRUE(anim->IsPlaying("Door_Die"));
    EXPECT_NE(std::find(logs.begin(), logs.end(), "battle: the room's fence falls"), logs.end());

    // Without a fence the same hits and death go as before.
    mgr.fenceObstacleContrl = nullptr;
    // Brings the player back to life, because a hit on a dead one is ignored and would end no
    // second match.
    player.curHp = 100;
    view->OnPlayerBeAttack(200, false);
    EXPECT_EQ(matchEnds, 2);
}

class BulletsOffer : public BattleView {
  protected:
    // Builds the panel by hand with just its two labels, lets one frame pass and then shows it, so
    // each test starts with the offer open and the countdown at 10.
    ResurrectionPanel* Make() {
        auto* p = engine::GameObject::Create("Resurrection")->AddComponent<ResurrectionPanel>();
        p->text_BulletCount = engine::GameObject::Create("count")->AddComponent<engine::Text>();
        p->countDown = engine::GameObject::Create("down")->AddComponent<engine::Text>();
        // The first callback is for a watched ad and the second for giving up. Counting both lets
        // a test see a reward paid twice or an offer ended wrongly.
        p->OnFail([this] { ++extra; }, [this] { ++quits; });
        engine::Application::StepFrames(1);
        p->OnShow();
        return p;
    }
    int extra = 0, quits = 0;
};

TEST_F(BulletsOffer, AlwaysOffersThreeAndCountsDownOnGameTime) {
    ResurrectionPanel* p = Make();
    EXPECT_EQ(p->text_BulletCount->text(), "+3");
    EXPECT_EQ(p->countDown->text(), "10");
    // 65 frames of 0.05 s are 3.25 s, so three whole seconds are off the 10. The 300 frames after
    // that add 15 s, and the count has to stop at 0.
    engine::Application::StepFrames(65, 0.05f);
    EXPECT_EQ(p->countDown->text(), "7");
    engine::Application::StepFrames(300, 0.05f);
    EXPECT_EQ(p->countDown->text(), "0");
    EXPECT_EQ(quits, 0) << "nothing happens at 0";
}

TEST_F(BulletsOffer, AWatchedAdGivesTheBulletsOnceAFailedOneGivesUp) {
    int refreshes = 0;
    auto refresh = engine::Messenger::Listen("REFRESH_LAST_AD_TIME", [&] { ++refreshes; });
    ResurrectionPanel* p = Make();
    p->PlayMotivationalAds();
    auto answer = ads.pending;
    // The first answer pays the bullets, sends the refresh message and hides the panel. The second
    // must do none of this again, so both counts stay at 1.
    answer(true, "", 0);
    answer(true, "", 0);
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(p->gameObject().activeSelf());

    // Showing the same panel again opens a new offer although the last one was answered. This time
    // the ad fails, which calls the give-up callback and pays nothing.
    p->OnShow();
    p->PlayMotivationalAds();
    ads.pending(false, "", 0);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(extra, 1);
}

TEST_F(BulletsOffer, AnUnansweredAdEndsAtTheWatchdogAndALateAnswerGivesNothing) {
    ResurrectionPanel* p = Make();
    p->PlayMotivationalAds();
    auto late = ads.pending;
    // 320 frames of 0.05 s make 16 s, long enough for the watchdog to give up. The request is
    // dropped but the panel stays open.
    engine::Application::StepFrames(16 * 20, 0.05f);
    EXPECT_EQ(p->noAdTips, 1);
    late(true, "", 0);
    EXPECT_EQ(extra, 0);
    EXPECT_TRUE(p->gameObject().activeSelf()) << "the player may try again or give up";
}

}  // namespace
