// The match's lottery hand-over and its bonus offer for a fake rewarded ad, with the wider spread's cross
// hair.
#include "EconomyFixture.h"
#include "economy/RewardInfoContrl.h"
#include "economy/RewardRandomInfo.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "shooting/ShootingComponentTypes.h"
#include "shooting/weapons/CrosshairObject.h"
#include "targets/FieldLoadSources.h"
#include "targets/StaticObjectManager.h"
#include "targets/TargetComponentTypes.h"

using economy::Enum_RewardItemType;
using economy::LotteryResults;
using economy::RewardInfoContrl;
using economy::RewardRandomInfo;
using ecotest::Economy;
using ecotest::ScriptedProvider;
using tarnix::Player;
namespace pd = tarnix::data;

namespace {
// The match view as the offer reaches it: the bullets it was given.
class RecordingView : public ShootView {
  public:
    // Added up rather than overwritten, so a second payment would show as a larger total.
    int bullets = 0;
    float seconds = 0;
    void OnRewardBulltes(int n) override { bullets += n; }
    void OnRewardTime(float s) override { seconds += s; }
};

// Runs RewardInfoContrl against a recording view, a real pause control and the real weapon swap.
// SetUp links the types and loads the blueprints that the swap draws its models from. Tests build
// an offer with Make, may change its public fields, and then call its handlers directly.
class MatchReward : public Economy {
  protected:
    void SetUp() override {
        Economy::SetUp();
        shooting::LinkComponentTypes();
        targets::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        StaticObjectManager::Reset();
        // Reads swapLoads at each call, so a test can let one swap fail and the next succeed on
        // the same offer. The missing path stands for a model that does not load.
        StaticObjectManager::Sources().weaponSrc = [this](int) {
            return std::string(swapLoads ? "Blueprints/Gun_Hunter" : "Blueprints/Gun_Missing");
        };
    }
    void TearDown() override {
        StaticObjectManager::Reset();
        Economy::TearDown();
    }
    // The design data has no rows for levels such as 27 or 30, so Init gets level 1, a rifle
    // level, for those above 3. The asked level then goes into currLevel, which the level gate is
    // tested with. view points to the view of the latest offer.
    RewardInfoContrl* Make(int level, bool timed = false, int rounds = 1) {
        auto* go = engine::GameObject::Create("ShootView");
        view = go->AddComponent<RecordingView>();
        auto* c = go->AddComponent<RewardInfoContrl>();
        c->Init(level <= 3 ? level : 1, timed, rounds);
        c->currLevel = level;
        c->view = engine::Ref<ShootView>(view);
        c->pauseCtrl = &pause;
        return c;
    }
    bool paused = false;
    // The hook copies the view's pause state into paused, so tests can check both what the view
    // was told and the control's own Pause flag.
    TargetPause pause{[this] {
        TargetPauseHooks h;
        h.viewPause = [this](bool p) { paused = p; };
        return h;
    }()};
    RecordingView* view = nullptr;
    bool swapLoads = false;
};
}  // namespace

// A rifle gets bullets even with a timer and rounds. For a shotgun the timer is looked at first,
// then the rounds: 2 rounds without a timer give the wider spread, 0 rounds give bullets. The
// sniper gets none and an error in the log.
TEST_F(MatchReward, BonusKindByWeaponAndLevel) {
    struct Case {
        pd::WeaponType fitted;
        bool timed;
        int rounds;
        Enum_RewardItemType kind;
    } cases[] = {{pd::Riflt, true, 3, Enum_RewardItemType::Bullet},
                 {pd::Shotgun, true, 0, Enum_RewardItemType::Time},
                 {pd::Shotgun, false, 2, Enum_RewardItemType::AttackRange},
                 {pd::Shotgun, false, 0, Enum_RewardItemType::Bullet},
                 {pd::Sniper, false, 2, Enum_RewardItemType::none}};
    engine::LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(RewardInfoContrl::BonusKind(c.fitted, c.timed, c.rounds), c.kind) << c.fitted << c.timed;
    EXPECT_TRUE(log.Has(engine::LogType::Error, "weapon type error"));
}

TEST_F(MatchReward, TheOfferAppearsFromLevel27OnceAFakeAdIsLoaded) {
    ad->fakeLoaded = true;
    struct Case {
        int level;
        // Level 26 is one short of the gate. At 27 an untimed match shows the offer, but a timed
        // one whose timer is not running holds it back; with the timer running it appears at level
        // 40.
        bool timed, timerRunning, shown;
    } cases[] = {
        {26, false, true, false}, {27, false, true, true}, {27, true, false, false}, {40, true, true, true}};
    for (const Case& c : cases) {
        auto* offer = Make(c.level, c.timed);
        // Set before the first frame, so the offer does not see the view's default value first.
        view->timerEnable = c.timerRunning;
        Seconds(0.55f);
        EXPECT_EQ(offer->btnADShown, c.shown) << c.level << " timed " << c.timed;
        engine::Destroy(&offer->gameObject());
        // A frame for the destroyed offer to go before the next row makes its own.
        engine::Application::StepFrames(1, 0.05f);
    }

    // A failed ad logs and leaves the button; a watched one opens the window, pauses, and pays once.
    auto* offer = Make(30);
    Seconds(0.55f);
    // The provider answers inside OnClickAD, so the log, the button and the pause can be checked
    // right after the click.
    ad->outcome = ScriptedProvider::Fail;
    {
        engine::LogCapture log;
        offer->OnClickAD();
        EXPECT_TRUE(log.Has(engine::LogType::Error, "can not get ad"));
    }
    EXPECT_TRUE(offer->btnADShown);
    EXPECT_FALSE(paused);
    ad->outcome = ScriptedProvider::Complete;
    offer->OnClickAD();
    EXPECT_FALSE(offer->btnADShown);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(pause.Pause) << "the match's own pause control holds the match";
    offer->OnReceive();
    // A second tap on receive must not pay again: the total stays at 2 bullets, not 4.
    offer->OnReceive();
    EXPECT_EQ(view->bullets, 2);
    EXPECT_EQ(view->seconds, 0);
    EXPECT_FALSE(paused);
    // Longer than the 0.55 s that was enough for the button to appear the first time, so a second
    // offer would have shown up by now.
    Seconds(1.0f);
    EXPECT_FALSE(offer->btnADShown) << "one offer per match";
}

// No animation is attached to this offer, so it tests the swap without the announcement. The prize
// is cleared once the swap has succeeded, which makes a stored prize of 0 the sign to wait for.
TEST_F(MatchReward, TrialWeaponPrizeIsSpentOnlyAfterTheSwap) {
    Player& p = Player::instance();
    (*p.mutableInfo().mutable_weaponsinuse())[pd::Riflt] = 3;
    p.SaveInfo();
    RewardRandomInfo::SetRewardID(LotteryResults::RewardWeapon, 1, 30);
    auto* offer = Make(1);
    // The model swap runs for real: a model that does not load keeps the prize for another try.
    offer->OnObtainsTheReward();
    // Waits until the swap has finished; checking earlier would pass just because the attempt was
    // still running.
    ASSERT_TRUE(engine::Application::StepUntil([] { return !StaticObjectManager::isSwaping; }, 300));
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(1), 30) << "a failed swap keeps the prize";
    swapLoads = true;
    offer->OnObtainsTheReward();
    ASSERT_TRUE(
        engine::Application::StepUntil([] { return RewardRandomInfo::GetRewardItemID(1) == 0; }, 300));
    EXPECT_TRUE(p.IsWeaponInUse(30)) << "the match is shot with the trial weapon";
    // Two separate records: the trial weapon 30 is in use for the match, while the weapon to
    // return to stays 3.
    EXPECT_EQ(screens::UIManager::CurrUseWeapon(), 3)
        << "the player's own weapon is kept for after the match";

    // Replaces the weapon prize with multiplier 200 under the same level. Claiming it shows the
    // picture but leaves the stored id in place, unlike a weapon prize.
    RewardRandomInfo::SetRewardID(LotteryResults::RewardBuff, 1, 200);
    screens::UIManager::isOpenBackPack = false;
    offer->OnObtainsTheReward();
    EXPECT_EQ(offer->buffShown, "buff_2");
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(1), 200) << "the settlement spends a multiplier";
}

TEST_F(MatchReward, TheTrialWeaponComesToHandOnlyAfterItsAnnouncement) {
    Player& p = Player::instance();
    (*p.mutableInfo().mutable_weaponsinuse())[pd::Riflt] = 3;
    p.SaveInfo();
    swapLoads = true;
    RewardRandomInfo::SetRewardID(LotteryResults::RewardWeapon, 1, 30);
    auto* offer = Make(1);
    // The announcement: a 1 s clip, then the picture's 0.3 s flight to the weapon button.
    auto shown = std::make_shared<engine::AnimationClip>("rewardWeaponAni", 1.0f);
    auto closing = std::make_shared<engine::AnimationClip>("rewardWeaponCloseAni", 0.5f);
    auto* anim = offer->gameObject().AddComponent<engine::Animation>();
    // Nothing may start by itself, so that a playing clip below proves the offer started it. The
    // picture starts inactive for the same reason.
    anim->setPlayAutomatically(false);
    anim->AddClip(shown.get(), "rewardWeaponAni");
    anim->AddClip(closing.get(), "rewardWeaponCloseAni");
    offer->rewardAni = engine::Ref<engine::Animation>(anim);
    auto* picture = engine::GameObject::Create("Weapon", &offer->transform());
    picture->SetActive(false);
    offer->weapon = engine::Ref<engine::Image>(picture->AddComponent<engine::Image>());
    auto* place = engine::GameObject::Create("PosWeapon", &offer->transform());
    place->transform().setPosition({4, 2, 0});
    offer->posWeapon = engine::Ref<engine::Transform>(&place->transform());

    offer->OnObtainsTheReward();
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_TRUE(anim->IsPlaying("rewardWeaponAni"));
    // 1.2 s is past the 1 s clip but inside the 0.3 s flight, which ends at about 1.3 s, so the
    // swap must not have happened yet.
    Seconds(1.2f);
    EXPECT_FALSE(p.IsWeaponInUse(30)) << "not while the prize is announced";
    EXPECT_EQ(RewardRandomInfo::GetRewardItemID(1), 30);
    ASSERT_TRUE(
        engine::Application::StepUntil([] { return RewardRandomInfo::GetRewardItemID(1) == 0; }, 300));
    EXPECT_TRUE(p.IsWeaponInUse(30));
    // The place was put at x = 4, so the picture has to have finished its flight, not merely
    // started it.
    EXPECT_NEAR(picture->transform().position().x, 4, 1e-3) << "the picture flew to the weapon button";
    EXPECT_TRUE(anim->IsPlaying("rewardWeaponCloseAni"));
}

TEST_F(MatchReward, TheWiderSpreadLandsOnTheCrossHairAndRedrawsIt) {
    ad->outcome = ScriptedProvider::Complete;
    auto* offer = Make(30);
    // Init chose the bonus for a rifle level, which is bullets, so the kind is replaced by hand
    // before the ad is watched.
    offer->Type = Enum_RewardItemType::AttackRange;
    // The view's canvas at its reference size, the token on it, and the shooter's cross hair ahead of the
    // camera, up and to the right of its middle.
    offer->gameObject().AddComponent<engine::CanvasScaler>()->referenceResolution = {1000, 2000};
    auto* ball = engine::GameObject::Create("Ball", &offer->transform());
    ball->SetActive(false);
    offer->go_ball = engine::Ref<engine::GameObject>(ball);
    auto* window = engine::GameObject::Create("Window", &offer->transform());
    offer->rewardBG = engine::Ref<engine::GameObject>(window);
    auto* cam = engine::GameObject::Create("Eye")->AddComponent<engine::Camera>();
    offer->uiCamera = engine::Ref<engine::Camera>(cam);
    auto* shooterGo = engine::GameObject::Create("Shooter");
    auto* shooter = shooterGo->AddComponent<Shooter>();
    auto* cross = engine::GameObject::Create("Crosshair", &shooterGo->transform());
    cross->transform().setPosition({1, 2, 10});
    shooter->crosshairCtrl = engine::Ref<CrosshairObject>(cross->AddComponent<CrosshairObject>());
    for (const char* name : {"RingSprite", "Point"})
        shooter->crosshairCtrl->list.emplace_back(
            engine::GameObject::Create(name, &cross->transform())->AddComponent<engine::SpriteRenderer>());
    offer->shooter = engine::Ref<Shooter>(shooter);
    // The checks compare addresses, so the cross hair must end up with these very sprites. They
    // stay alive for the rest of the test.
    engine::Sprite circle("circle", {10, 10}), point("point", {10, 10});
    offer->crosshairCircle = &circle;
    offer->crosshairPoint = &point;
    const engine::Vector3 v = cam->WorldToViewportPoint({1, 2, 10});
    // Guards the setup: off the middle on both axes, the expected offsets are not zero, and a
    // token that never left the centre would fail.
    ASSERT_GT(v.x, 0.5f);
    ASSERT_GT(v.y, 0.5f);

    offer->OnClickAD();
    ASSERT_TRUE(paused);
    offer->OnReceive();
    Seconds(0.25f);
    // Viewport positions run from 0 to 1 with the middle at 0.5, while the canvas counts from its
    // middle. A viewport x of 0.6 would give (0.6 - 0.5) * 1000 = 100, and a y of 0.6 would give
    // 200.
    EXPECT_NEAR(ball->transform().localPosition().x, (v.x - 0.5f) * 1000, 0.5f);
    EXPECT_NEAR(ball->transform().localPosition().y, (v.y - 0.5f) * 2000, 0.5f);
    EXPECT_TRUE(paused) << "the match waits while the token shrinks";
    // At 0.25 s the token has arrived but the ring is still empty; the sprites come after the
    // shrinking, together with the end of the pause.
    EXPECT_EQ(shooter->crosshairCtrl->list[0]->sprite(), nullptr);
    Seconds(0.4f);
    EXPECT_EQ(shooter->crosshairCtrl->list[0]->sprite(), &circle) << "the ring takes the circle";
    EXPECT_EQ(shooter->crosshairCtrl->list[1]->sprite(), &point);
    EXPECT_FLOAT_EQ(Player::instance().info().shotgunrangeratio(), 3);
    EXPECT_FALSE(paused);
    EXPECT_FALSE(window->activeSelf());

    // Without a cross hair the spread still widens and the match goes on.
    Player::instance().SetShotgunRangeRatio(1);
    // This offer gets no shooter, token or camera, so there is no flight to wait for: within 0.1 s
    // the spread must be 3 and the pause lifted.
    auto* bare = Make(30);
    bare->Type = Enum_RewardItemType::AttackRange;
    bare->OnClickAD();
    ASSERT_TRUE(paused);
    bare->OnReceive();
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Player::instance().info().shotgunrangeratio(), 3);
    EXPECT_FALSE(paused);
}
