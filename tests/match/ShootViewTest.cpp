// The target-range view with its mediator: a drag released over a target fires through the shooter's eye, the
// landed shot is scored, shown and decided on; the finger is recorded in play and a record's finger aims in a
// replay; a timed level's clock ends it.
#include <gtest/gtest.h>

#include "config/records/ProBtnRec.h"
#include "config/records/ProMatch.h"
#include "config/records/ProTouch.h"
#include "data/PlayerProxy.h"
#include "economy/PhysicalContrl.h"
#include "economy/RewardRandomInfo.h"
#include "economy/WeaponSystermEnter.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/input/DragProcessor.h"
#include "match/CountDownStart.h"
#include "match/CountdownSettlement.h"
#include "match/PauseCtrl.h"
#include "match/ShootMediator.h"
#include "match/ShootView.h"
#include "match/UIShootResult.h"
#include "match/WatchMatchExporter.h"
#include "match/WatchMatchImporter.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "shooting/weapons/ArmController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using AimEnd = ShootView::AimEnd;
constexpr auto Count = Enum_ConstraintType::Count;
constexpr auto Time = Enum_ConstraintType::Time;

// A range of one round: the shooter and its eye at the origin looking down +z, the view on its own root, and
// a one-ring board (score 10, felled by one hit) ten metres ahead, put into the view's target manager once
// the match has begun.
struct Range {
    Zt::Data::PlayerProxy proxy;
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    engine::GameObject* shooter = nullptr;
    engine::GameObject* root = nullptr;
    ShootView* view = nullptr;
    engine::Camera* eye = nullptr;
    std::shared_ptr<TargetObject> board;
    std::unique_ptr<ShootMediator> m;
    std::shared_ptr<engine::AnimationClip> startClip;
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    UIShootResult* ring = nullptr;
    engine::RectTransform *topBar = nullptr, *weaponButton = nullptr;
    engine::Button* weaponButtonPress = nullptr;
    engine::GameObject* box = nullptr;

    LocalMoveCamera* followCam = nullptr;

    // `countDown`: the seconds of a start count-down on the root (none without); `followCamera`: the shot
    // camera beside the shooter, as the match roots have it; `lastRound`: the level's rounds run 0 to it (the
    // board stands in round 0); `weaponSystem`: the weapon button is the match's weapon-system button.
    explicit Range(Enum_ConstraintType type, int shots = 3, GameMode mode = GameMode::Play,
                   float countDown = 0, bool followCamera = false, int lastRound = 0,
                   bool weaponSystem = false) {
        PhysicalContrl::physicalVaule = 3;
        // The rig's models: the arm with its weapon mount, the gun with its arrow root, the arrow.
        engine::Resources::RegisterBlueprint("Blueprints/Arm/Arm", [](engine::GameObject& arm) {
            engine::GameObject::Create("weapon_mount", &arm.transform());
        });
        engine::Resources::RegisterBlueprint("Blueprints/Bow/Bow", [](engine::GameObject& bow) {
            engine::GameObject::Create("arrow_root", &bow.transform());
        });
        engine::Resources::RegisterBlueprint("Blueprints/Arrow/Arrow", [](engine::GameObject&) {});
        shooter = engine::GameObject::Create("Shooter");
        engine::GameObject* aim = engine::GameObject::Create("AimController", &shooter->transform());
        eye = engine::GameObject::Create("EyeCamera", &aim->transform())->AddComponent<engine::Camera>();
        shooter->AddComponent<Shooter>()->armCtrl = shooter->AddComponent<ArmController>();
        if (followCamera) {
            engine::GameObject* cam = engine::GameObject::Create("FollowCamera", &shooter->transform());
            cam->AddComponent<engine::Camera>();
            followCam = cam->AddComponent<LocalMoveCamera>();
        }
        root = engine::GameObject::Create("ShootRootPanel");
        view = root->AddComponent<ShootView>();
        view->mTransShooter = &shooter->transform();
        root->AddComponent<PauseCtrl>();
        // The ring widget: its score and miss texts and its two clips.
        auto* ringGo = engine::GameObject::Create("Ring", &root->transform());
        ring = ringGo->AddComponent<UIShootResult>();
        ring->animCtrl = ringGo->AddComponent<engine::Animation>();
        for (auto [name, length] :
             {std::pair{"ShootResult_Show", 0.8f}, std::pair{"ShootResult_achievement", 1.2f}}) {
            clips.push_back(std::make_shared<engine::AnimationClip>(name, length));
            ring->animCtrl->AddClip(clips.back().get(), name);
        }
        ring->common = engine::GameObject::Create("Common", &ringGo->transform());
        ring->combo = engine::GameObject::Create("Combo", &ringGo->transform());
        auto text = [](const char* name, engine::GameObject* parent) {
            return engine::GameObject::Create(name, &parent->transform())->AddComponent<engine::Text>();
        };
        ring->txt_Result_Common = text("Score", ring->common);
        ring->txt_Miss_Result = text("Miss", ring->common);
        ring->comboCount = text("Count", ring->combo);
        ring->comboScore = text("Score", ring->combo);
        // The controls that leave as the match ends, and a timed level's currency box.
        topBar = engine::GameObject::Create<engine::RectTransform>("TopBar", &root->transform())
                     ->GetComponent<engine::RectTransform>();
        topBar->setAnchoredPosition({10, 0});
        // The weapon button sits in its holder on the match's upper canvas.
        auto* pauseCanvas =
            engine::GameObject::Create<engine::RectTransform>("PauseCanvas", &root->transform());
        auto* weaponHolder =
            engine::GameObject::Create<engine::RectTransform>("WeaponSys", &pauseCanvas->transform());
        weaponButton =
            engine::GameObject::Create<engine::RectTransform>("BtnWeapon", &weaponHolder->transform())
                ->GetComponent<engine::RectTransform>();
        weaponButton->setAnchoredPosition({0, -560});
        if (weaponSystem) {
            weaponButtonPress = weaponButton->gameObject().AddComponent<engine::Button>();
            weaponButton->gameObject().AddComponent<WeaponSystermEnter>();
        }
        box = engine::GameObject::Create<engine::RectTransform>("Box", &root->transform());
        if (countDown > 0) {
            auto* cd = engine::GameObject::Create("CountDownStart", &root->transform());
            auto* ani = cd->AddComponent<engine::Animation>();
            startClip = std::make_shared<engine::AnimationClip>(CountDownStart::StartClip, countDown);
            ani->AddClip(startClip.get(), CountDownStart::StartClip);
            cd->AddComponent<CountDownStart>()->ani = ani;
        }
        Zt::Protobuf::ProChallengeData c;
        c.ID = 1;
        c.Condition = Zt::Protobuf::NullableString("10#20#30");
        c.ConstraintType = type;
        tarnix::data::Level level;
        (*level.mutable_roundtargetids())[100] = 0;
        if (lastRound > 0) (*level.mutable_roundtargetids())[101] = lastRound;
        player->initedArrowCnt = shots;
        player->initedSecord = 5;
        player->mode = mode;
        m = std::make_unique<ShootMediator>(ShootMediator::NAME, root, view, player, c, level, &proxy);
        m->OnInit();
        // The board: a numbered ring collider tagged as a target under a scoring object.
        engine::GameObject* go = engine::GameObject::Create("Board");
        go->transform().setPosition({0, 0, 10});
        engine::GameObject::Create("score", &go->transform());
        engine::GameObject* ringOne = engine::GameObject::Create("1", &go->transform());
        ringOne->setTag("target");
        ringOne->AddComponent<engine::BoxCollider>()->setSize({2, 2, 0.2f});
        // Attribute 4: a target a hit fells; one hit point.
        board = std::make_shared<TargetObject>(go, 4);
        board->scores = {10};
        board->setLife(1);
        TargetManager::Instance()->Add(0, board);
        board->Activate();
    }
    ~Range() {
        if (root) engine::DestroyImmediate(root);
        engine::DestroyImmediate(shooter);
    }
    // Where the board is on the screen.
    Vector2 Centre() const {
        const Vector3 p = eye->WorldToScreenPoint({0, 0, 10});
        return {p.x, p.y};
    }
    // A drag to `to`, held until the shooter aims and released there; the frames until the shot's flight
    // has landed.
    AimEnd Drag(Vector2 to) {
        // The shooter loads its rig and takes the finger a few frames after the match begins.
        engine::Application::StepUntil([this] { return view->readyToAim(); }, 30);
        view->AimBegin({to.x, to.y - 300});
        view->AimMove({to.x, to.y - 100});
        auto* s = shooter->GetComponent<Shooter>();
        engine::Application::StepUntil([s] { return s->Status() == Shooter::Shoot_Status::Aiming; }, 120);
        engine::Application::StepFrames(5);  // held a moment in the aim, as a player does
        view->AimMove(to);
        AimEnd end = view->AimRelease(to);
        engine::Application::StepFrames(30);
        return end;
    }
    bool ended() const { return proxy.shootParam().phase != Zt::Data::ShootPhase::None; }
};

TEST(RangeView, ADragReleasedOverATargetFiresThroughTheEyeAndIsScored) {
    struct Row {
        const char* what;
        Vector2 offset;  // from the screen's centre
        int score;
        bool down, ended;
        const char* ring;  // what the ring widget shows
    };
    const Row rows[] = {
        {"on the board", {0, 0}, 10, true, true, "10"},
        {"beside the board", {400, 0}, 0, false, false, "MISS"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Range r(Count);
        ASSERT_TRUE(engine::Application::StepUntil([&] { return r.view->readyToAim(); }, 30));
        EXPECT_EQ(r.Drag(r.Centre() + row.offset), AimEnd::Loosing);
        EXPECT_EQ(r.player->curArrow, 1) << "one shot used";
        EXPECT_EQ(r.player->curScore, row.score);
        EXPECT_EQ(r.board->IsDead, row.down);
        // The ring widget shows the shot's own result.
        const engine::Text* shown = row.score > 0 ? r.ring->txt_Result_Common : r.ring->txt_Miss_Result;
        EXPECT_TRUE(shown->gameObject().activeSelf());
        EXPECT_EQ(shown->text(), row.ring);
        // The score widget: copper is 10, the bar's first third full.
        EXPECT_EQ(r.view->scoreView.copperLit, row.score >= 10);
        EXPECT_FLOAT_EQ(r.view->scoreView.barTarget, row.score >= 10 ? 1.0f / 3 : 0.0f);
        // A cleared round of a level without rounds ends it; otherwise the next drag is taken.
        EXPECT_EQ(r.ended(), row.ended);
        EXPECT_EQ(r.view->readyToAim(), !row.ended);
    }
}

TEST(RangeView, WithAShotCameraTheRoundWaitsForTheCamerasEnd) {
    struct Row {
        const char* what;
        Vector2 offset;  // from the screen's centre
        int score;
        // From the stop to the camera's end: half a second on a board the shot passes through, 0.6 s on a
        // miss.
        float cameraSeconds;
    };
    const Row rows[] = {
        {"on the board", {0, 0}, 10, 0.5f},
        {"beside the board", {400, 0}, 0, 0.6f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Range r(Count, 3, GameMode::Play, 0, true);
        ASSERT_TRUE(engine::Application::StepUntil([&] { return r.view->readyToAim(); }, 30));
        auto* s = r.shooter->GetComponent<Shooter>();
        ASSERT_EQ(s->followCam.get(), r.followCam) << "the shooter found the camera beside it";
        ASSERT_TRUE(
            engine::Application::StepUntil([s] { return s->Status() == Shooter::Shoot_Status::Idle; }, 60));
        r.view->AimBegin(r.Centre() + row.offset - Vector2{0, 300});
        ASSERT_TRUE(engine::Application::StepUntil(
            [s] { return s->Status() == Shooter::Shoot_Status::Aiming; }, 120));
        ASSERT_EQ(r.view->AimRelease(r.Centre() + row.offset), AimEnd::Loosing);
        // The flight lands within a few frames; the camera then holds the round for its stop.
        ASSERT_TRUE(engine::Application::StepUntil(
            [&] { return r.followCam->curStatus == LocalMoveCamera::status::Focus; }, 30));
        EXPECT_EQ(r.board->IsDead, row.score > 0) << "the hit itself is delivered at the landing";
        engine::Application::StepFrames(static_cast<int>(row.cameraSeconds * 60) - 6);
        EXPECT_EQ(r.player->curScore, 0) << "not scored while the camera is still on the shot";
        EXPECT_FALSE(r.ended());
        EXPECT_FALSE(r.view->readyToAim()) << "no next drag before the camera's end";
        engine::Application::StepFrames(12);
        EXPECT_EQ(r.player->curScore, row.score) << "scored once the camera is done";
        EXPECT_FALSE(r.followCam->pathTaken.empty() && r.followCam->pathRoutine.empty())
            << "the camera went its way for the shot";
        // A hit on the only target ends the level; a miss takes the next drag.
        EXPECT_EQ(r.ended(), row.score > 0);
        EXPECT_EQ(r.view->readyToAim(), row.score == 0);
    }
}

TEST(RangeView, TheRingWidgetShowsEachResultForItsClipsLength) {
    struct Row {
        const char* what;
        int score, targets;
        bool achievement, miss;
        const char* count;  // the combo's count, or null for the plain score
        const char* score_text;
        float seconds;
    };
    const Row rows[] = {
        {"a miss", 0, 0, false, true, nullptr, "MISS", 0.8f},
        {"a single hit", 9, 0, false, false, nullptr, "9", 0.8f},
        {"two targets at once", 20, 2, true, false, "x 2", "20", 1.2f},
        {"four targets at once", 40, 4, true, false, "x 4", "40", 1.2f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Range r(Count);
        const float seconds =
            row.miss ? r.view->ShowMiss() : r.view->ShowRingNum(row.score, row.targets, row.achievement);
        EXPECT_FLOAT_EQ(seconds, row.seconds);
        EXPECT_EQ(r.ring->combo->activeSelf(), row.count != nullptr);
        if (row.count) {
            EXPECT_EQ(r.ring->comboCount->text(), row.count);
            EXPECT_EQ(r.ring->comboScore->text(), row.score_text);
        } else {
            const engine::Text* t = row.miss ? r.ring->txt_Miss_Result : r.ring->txt_Result_Common;
            EXPECT_TRUE(t->gameObject().activeSelf());
            EXPECT_EQ(t->text(), row.score_text);
        }
    }
    // Without the widget nothing is shown and the match waits for nothing.
    Range bare(Count);
    bare.view->ringUI = nullptr;
    EXPECT_EQ(bare.view->ShowMiss(), 0);
    EXPECT_EQ(bare.view->ShowRingNum(10, 0, false), 0);
}

TEST(RangeView, NoShotWithoutAnAimAndNoneAfterTheLevelEnds) {
    Range r(Count, 2);
    EXPECT_FALSE(r.view->readyToAim()) << "the rig is still loading";
    r.view->AimBegin(r.Centre());
    EXPECT_EQ(r.view->AimRelease(r.Centre()), AimEnd::None) << "a touch before the rig is there";
    ASSERT_TRUE(engine::Application::StepUntil([&] { return r.view->readyToAim(); }, 30));
    EXPECT_EQ(r.view->AimRelease(r.Centre()), AimEnd::None) << "a release without its touch";
    // Released while the shooter still draws: the draw is called off and the finger may land again.
    auto* s = r.shooter->GetComponent<Shooter>();
    s->armCtrl->ZoomInCallDelay = 0.5f;
    r.view->AimBegin(r.Centre());
    EXPECT_EQ(s->Status(), Shooter::Shoot_Status::Drawing);
    EXPECT_EQ(r.view->AimRelease(r.Centre()), AimEnd::Canceling);
    EXPECT_TRUE(r.view->readyToAim());
    s->armCtrl->ZoomInCallDelay = 0;
    engine::Application::StepFrames(40);
    EXPECT_EQ(r.player->curArrow, 0);
    EXPECT_FALSE(r.board->IsDead);
    r.Drag(r.Centre() + Vector2{400, 0});
    r.Drag(r.Centre() + Vector2{400, 0});
    ASSERT_TRUE(r.ended()) << "the two shots are used up";
    EXPECT_FALSE(r.view->readyToAim());
    EXPECT_EQ(r.Drag(r.Centre()), AimEnd::None);
    EXPECT_EQ(r.player->curArrow, 2);
}

TEST(RangeView, TheFingerIsRecordedInPlayAndARecordsFingerAimsInAReplay) {
    auto& rec = Zt::Record::WatchMatchExporter::getInstance();
    rec.ResetSources();
    rec.runAsync = [](std::function<void()>) { return true; };
    std::shared_ptr<Zt::Protobuf::ProMatch> record;
    Vector2 aimed;
    {
        Range r(Count);
        r.m->wmExporter = &rec;
        r.m->OnSceneLoadFinished();
        r.view->OnPause(true);
        r.view->OnPause(true);
        r.view->OnPause(false);
        aimed = r.Centre();
        r.Drag(aimed);
        ASSERT_TRUE(r.ended());
        record = rec.OneMatch;
    }
    ASSERT_TRUE(record && record->rec);
    // The drag's screen track, and one pause press however often the pause is asked for.
    ASSERT_TRUE(record->trec);
    ASSERT_EQ(record->trec->size(), 1u);
    ASSERT_TRUE((*record->trec)[0]->m);
    EXPECT_FALSE((*record->trec)[0]->m->empty());
    ASSERT_TRUE(record->brec);
    ASSERT_EQ(record->brec->size(), 1u);
    EXPECT_EQ((*record->brec)[0]->b, Zt::Protobuf::ProBtnEnum::BTN_PAUSE);
    int touches = 0;
    for (const auto& e : *record->rec)
        if (auto* t = dynamic_cast<const Zt::Protobuf::ProTouch*>(e.get())) {
            ++touches;
            EXPECT_FLOAT_EQ(t->end.pos.x, aimed.x);
            EXPECT_FLOAT_EQ(t->end.pos.y, aimed.y);
        }
    EXPECT_EQ(touches, 1);

    // The replay: nobody touches; the record's finger fires the same shot.
    auto& importer = Zt::Record::WatchMatchImporter::getInstance();
    importer.match = record;
    Range replay(Count, 3, GameMode::Watch);
    EXPECT_FALSE(replay.view->readTouches);
    // The record's finger draws, holds until the shooter aims, and lets go as the player did.
    engine::Application::StepUntil([&] { return replay.player->curArrow > 0; }, 240);
    engine::Application::StepFrames(30);
    EXPECT_EQ(replay.player->curArrow, 1);
    EXPECT_EQ(replay.player->curScore, 10);
    EXPECT_TRUE(replay.board->IsDead);
    EXPECT_EQ(PhysicalContrl::physicalVaule, 3);
    importer.match.reset();
    rec.ResetSources();
}

TEST(RangeView, ATimedLevelsClockEndsItPastItsSeconds) {
    Range r(Time);
    // This root has no start count-down: the clock starts on the next frame.
    EXPECT_FALSE(r.view->timerEnable);
    engine::Application::StepFrames(1, 0.02f);
    ASSERT_TRUE(r.view->timerEnable);
    engine::Application::StepFrames(240, 0.02f);  // 4.8 s of the 5 granted
    EXPECT_TRUE(r.view->readyToAim());
    EXPECT_EQ(r.view->countDown.text, "00:01");
    EXPECT_FALSE(r.view->countDown.isWarning) << "the warning came with the last five seconds";
    engine::Application::StepFrames(20, 0.02f);
    EXPECT_FALSE(r.view->timerEnable) << "the clock stops past the granted seconds";
    EXPECT_FALSE(r.view->readyToAim());
    engine::Application::StepFrames(60, 0.02f);
    EXPECT_TRUE(r.ended()) << "and the result follows a second later";
    // Nothing was scored: the clock ran out under the copper score, a loss charged as one.
    EXPECT_EQ(r.proxy.shootParam().winLose, Zt::Data::WinOrLose::Lose);
    EXPECT_EQ(r.proxy.shootParam().phase, Zt::Data::ShootPhase::Fail);
    EXPECT_EQ(PhysicalContrl::physicalVaule, 2);
}

TEST(RangeView, TheClockStartsAfterTheCountDownAndAPauseHoldsBothAndTheShooter) {
    Range r(Time, 3, GameMode::Play, 3.0f);
    auto seconds = [](float s) { engine::Application::StepFrames(static_cast<int>(s * 50), 0.02f); };
    EXPECT_FALSE(r.view->timerEnable);
    EXPECT_EQ(r.view->countDown.text, "00:05");
    seconds(1);
    EXPECT_FALSE(r.view->timerEnable) << "the count-down is still on";
    EXPECT_FALSE(r.view->readyToAim()) << "nothing to shoot before the start";
    // A pause within the count-down holds it; the resume leaves the clock to the count-down's end.
    ASSERT_TRUE(r.view->pauseCtrl);
    r.view->pauseCtrl->PauseOrStart(true);
    seconds(3);
    EXPECT_FALSE(r.view->timerEnable);
    r.view->pauseCtrl->PauseOrStart(false);
    EXPECT_FALSE(r.view->timerEnable) << "the resume does not start the clock early";
    seconds(1.9f);
    EXPECT_FALSE(r.view->timerEnable);
    seconds(0.2f);
    EXPECT_TRUE(r.view->timerEnable) << "the clock starts when the count-down is over";
    EXPECT_TRUE(r.view->readyToAim());
    seconds(1.1f);
    EXPECT_EQ(r.view->countDown.text, "00:04");

    // A draw under way when the pause comes is called off; the paused shooter takes no finger and the clock
    // stands.
    r.view->AimBegin(r.Centre() - Vector2{0, 300});
    r.view->pauseCtrl->PauseOrStart(true);
    EXPECT_FALSE(r.view->readyToAim());
    EXPECT_EQ(r.view->AimRelease(r.Centre()), AimEnd::None);
    const float elapsed = r.view->elapsedTime;
    seconds(3);
    EXPECT_FLOAT_EQ(r.view->elapsedTime, elapsed);
    EXPECT_EQ(r.view->countDown.text, "00:04");
    EXPECT_EQ(r.player->curArrow, 0);
    r.view->pauseCtrl->PauseOrStart(false);
    EXPECT_TRUE(r.view->timerEnable);
    seconds(1);
    EXPECT_EQ(r.view->countDown.text, "00:03") << "the clock goes on from where it stood";
}

TEST(RangeViewSettlement, WhichSettlementAMatchEndPlays) {
    using Phase = Zt::Data::ShootPhase;
    using S = ShootView::Settle;
    const auto Free = static_cast<Enum_ConstraintType>(0);
    struct Row {
        const char* what;
        int id;
        Enum_ConstraintType type;
        tarnix::data::WeaponType weapon;
        Phase phase;
        int combo;
        bool obstacleDied;
        S settle;
    };
    const Row rows[] = {
        {"a timed level, even in the crown phase", 10, Time, tarnix::data::Riflt, Phase::Crown, 99, false,
         S::Countdown},
        {"a rifle crown level where no obstacle fell", 10, Count, tarnix::data::Riflt, Phase::Crown, 0, false,
         S::Crown},
        {"a rifle crown level where an obstacle fell", 10, Count, tarnix::data::Riflt, Phase::Crown, 0, true,
         S::Win},
        {"a shotgun level at its crown power", 10, Free, tarnix::data::Shotgun, Phase::Crown, 40, true,
         S::Crown},
        {"a shotgun level below its crown power", 10, Free, tarnix::data::Shotgun, Phase::Crown, 39, false,
         S::Win},
        {"not the crown phase", 10, Count, tarnix::data::Riflt, Phase::Gold, 0, false, S::Win},
        {"level 3 has no crown", 3, Count, tarnix::data::Riflt, Phase::Crown, 0, false, S::Win},
        {"level 434 has no crown", 434, Count, tarnix::data::Riflt, Phase::Crown, 0, false, S::Win},
        {"level 433 has one", 433, Count, tarnix::data::Riflt, Phase::Crown, 0, false, S::Crown},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            ShootView::SettleFor(row.id, row.type, row.weapon, row.phase, row.combo, 40, row.obstacleDied),
            row.settle)
            << row.what;
}

TEST(RangeViewSettlement, TheWinSettlementComesASecondLaterAndAMissingPanelGoesOn) {
    // Other tests of this program may have registered the content's panel.
    engine::Resources::Unregister(ShootView::WinSettlePath);
    Range r(Count);
    int called = 0;
    Zt::Data::PlayerShootParam param;
    param.phase = Zt::Data::ShootPhase::Gold;
    r.view->QuitBattleAni(param, false, [&] { ++called; });
    EXPECT_FALSE(r.view->readyToAim()) << "the controls leave at once";
    engine::Application::StepFrames(20, 0.02f);
    EXPECT_FLOAT_EQ(r.topBar->anchoredPosition().y, 0) << "the top bar waits half a second";
    engine::Application::StepFrames(25, 0.02f);
    EXPECT_EQ(called, 0);
    engine::Application::StepFrames(10, 0.02f);
    EXPECT_EQ(called, 1) << "no win settlement panel here: the match goes on without it";
    // Both have left as the second ends, keeping their other coordinate.
    EXPECT_EQ(r.topBar->anchoredPosition(), (Vector2{10, ShootView::TopBarOutY}));
    EXPECT_EQ(r.weaponButton->anchoredPosition(), (Vector2{ShootView::WeaponButtonOutX, -560}));
    EXPECT_FALSE(r.view->settlement());
}

TEST(RangeViewSettlement, ATimedLevelShowsTimesUpThenItsCountDownSettlement) {
    engine::Resources::RegisterBlueprint(ShootView::CountdownSettlePath, [](engine::GameObject& root) {
        auto* s = root.AddComponent<CountdownSettlement>();
        // The spot the view's currency box flies to.
        s->parents = &root.transform();
        s->rectTrans = &engine::GameObject::Create("Box", &root.transform())->transform();
        s->rectTrans->setPosition({5, 6, 0});
    });
    Range r(Time, 3, GameMode::Play, 3.0f);
    auto* countDown = r.root->GetComponentInChildren<CountDownStart>();
    ASSERT_TRUE(countDown);
    auto timeOut = std::make_shared<engine::AnimationClip>(CountDownStart::TimeOutClip, 1.0f);
    countDown->ani->AddClip(timeOut.get(), CountDownStart::TimeOutClip);
    countDown->goTimeOut = engine::GameObject::Create("TimeOut", &countDown->transform());
    countDown->goTimeOut->SetActive(false);
    int called = 0;
    Zt::Data::PlayerShootParam param;
    param.phase = Zt::Data::ShootPhase::Gold;
    r.view->QuitBattleAni(param, false, [&] { ++called; });
    EXPECT_TRUE(countDown->goTimeOut->activeSelf()) << "TIME'S UP at once";
    engine::Application::StepFrames(70, 0.02f);
    EXPECT_FALSE(r.view->settlement()) << "the banner's clip, then the weapon button's half second";
    engine::Application::StepFrames(10, 0.02f);
    ASSERT_TRUE(r.view->settlement());
    EXPECT_TRUE(r.view->settlement()->GetComponentInChildren<CountdownSettlement>());
    EXPECT_FALSE(countDown->goTimeOut->activeSelf()) << "the banner goes as the settlement comes";
    EXPECT_EQ(called, 0) << "the settlement's take ends the match, not the view";
    // The currency box joins the settlement, flies onto its box in 0.3 s and goes; the top bar leaves.
    EXPECT_EQ(r.box->transform().parent(), &r.view->settlement()->transform());
    EXPECT_TRUE(r.box->activeSelf());
    engine::Application::StepFrames(16, 0.02f);
    EXPECT_EQ(r.box->transform().position(), (Vector3{5, 6, 0}));
    EXPECT_FALSE(r.box->activeSelf());
    engine::Application::StepFrames(16, 0.02f);
    EXPECT_FLOAT_EQ(r.topBar->anchoredPosition().y, ShootView::TopBarOutY);
    engine::DestroyImmediate(r.view->settlement());
    engine::Resources::Unregister(ShootView::CountdownSettlePath);
}

// A level of rounds arms each round: its targets come up only once the player has taken aim (the shooter's
// aim is done), the first round and the round after a cleared one. The weapon can be changed from a wave's
// tip until its aim is taken.
TEST(RangeView, ARoundOfALevelOfRoundsComesUpAsThePlayerTakesAim) {
    Range r(Count, 3, GameMode::Play, 0, false, 1, true);
    auto* second = engine::GameObject::Create("Second");
    engine::GameObject::Create("score", &second->transform());
    auto target = std::make_shared<TargetObject>(second, 4);
    TargetManager::Instance()->Add(1, target);
    target->SetShown(false);
    auto* s = r.shooter->GetComponent<Shooter>();
    auto aim = [&] {
        engine::Application::StepUntil([&] { return r.view->readyToAim(); }, 60);
        r.view->AimBegin(r.Centre() - Vector2{0, 300});
        r.view->AimMove(r.Centre() - Vector2{0, 100});
        engine::Application::StepUntil([&] { return s->aimStatus() == Shooter::Aiming_Status::Aim_End; },
                                       120);
    };
    engine::Application::StepUntil([&] { return r.view->readyToAim(); }, 30);
    EXPECT_TRUE(r.view->readyForRoundStart) << "round 0 waits for the first aim";
    // The fixture's board stands already; a shot fells it and clears round 0.
    ASSERT_EQ(r.Drag(r.Centre()), AimEnd::Loosing);
    ASSERT_EQ(r.player->curRound, 1) << "the board down clears round 0";
    EXPECT_TRUE(r.view->readyForRoundStart) << "the next round is armed in its turn";
    EXPECT_TRUE(r.weaponButtonPress->interactable())
        << "round 0's aim locked it; the next wave's tip frees it";
    EXPECT_FALSE(second->activeSelf()) << "nothing of round 1 before its aim";
    aim();
    EXPECT_TRUE(second->activeSelf()) << "the aim taken, round 1 comes up";
    EXPECT_FALSE(r.view->readyForRoundStart);
    EXPECT_FALSE(r.weaponButtonPress->interactable()) << "no change of weapon in the wave";
}

// A weapon won in the level's lottery is shown first: a timed level's start count-down waits 2 s for it.
TEST(RangeView, AWeaponPrizeHoldsATimedLevelsCountDownTwoSeconds) {
    for (const bool prize : {false, true}) {
        economy::RewardRandomInfo::Reset(1);
        if (prize) economy::RewardRandomInfo::SetRewardID(economy::LotteryResults::RewardWeapon, 1, 5);
        Range r(Time, 3, GameMode::Play, 3.0f);
        const float start = prize ? 5.0f : 3.0f;
        engine::Application::StepFrames(static_cast<int>((start - 0.1f) * 50), 0.02f);
        EXPECT_FALSE(r.view->timerEnable) << "prize " << prize;
        engine::Application::StepFrames(10, 0.02f);
        EXPECT_TRUE(r.view->timerEnable) << "prize " << prize;
    }
    economy::RewardRandomInfo::Reset(1);
}

// The clip between shots: a shot that leaves bullets in it is followed by a reload; the last one by a refill
// to the clip's size, or to the shots left when fewer, and no drag is taken until the refill is over.
TEST(RangeView, AnEmptyClipIsRefilledBeforeTheNextDrag) {
    struct Row {
        const char* what;
        int clip, shots;
        int afterTwoMisses;  // the bullets in the clip once the second miss is decided
    };
    const Row rows[] = {
        {"bullets left in the clip", 5, 4, 3},
        {"the clip emptied", 2, 5, 2},
        {"fewer shots left than the clip holds", 2, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Range r(Count, row.shots);
        r.player->currClipCapcity = row.clip;
        r.player->bulletsInClip = row.clip;
        r.Drag(r.Centre() + Vector2{400, 0});
        EXPECT_EQ(r.player->bulletsInClip, row.clip - 1);
        // The second miss: decided and refilled where needed in the frames after its landing.
        engine::Application::StepUntil([&] { return r.view->readyToAim(); }, 30);
        r.view->AimBegin(r.Centre() + Vector2{400, -300});
        auto* s = r.shooter->GetComponent<Shooter>();
        engine::Application::StepUntil([s] { return s->Status() == Shooter::Shoot_Status::Aiming; }, 120);
        r.view->AimRelease(r.Centre() + Vector2{400, 0});
        ASSERT_TRUE(engine::Application::StepUntil([&] { return r.player->curArrow == 2; }, 60));
        if (row.clip == 2) {
            EXPECT_FALSE(r.view->readyToAim()) << "no drag while the arm refills";
        }
        engine::Application::StepFrames(2);
        EXPECT_EQ(r.player->bulletsInClip, row.afterTwoMisses);
        EXPECT_TRUE(r.view->readyToAim()) << "the next drag is taken";
    }
}

// A new round refills the clip to its size (or the shots left) and gives the finger back once the arm rests;
// the level's end takes the finger away for good.
TEST(RangeView, ANewRoundRefillsTheClipAndTheLevelsEndTakesTheFinger) {
    Range r(Count, 4, GameMode::Play, 0, false, 1);
    auto* second = engine::GameObject::Create("Second");
    engine::GameObject::Create("score", &second->transform());
    TargetManager::Instance()->Add(1, std::make_shared<TargetObject>(second, 4));
    r.player->currClipCapcity = 3;
    r.player->bulletsInClip = 3;
    ASSERT_EQ(r.Drag(r.Centre()), AimEnd::Loosing);
    ASSERT_EQ(r.player->curRound, 1);
    EXPECT_EQ(r.player->bulletsInClip, 3) << "refilled to the clip's size, three shots being left";
    EXPECT_TRUE(r.view->readyToAim());
    r.view->OnLevelEnd(1);
    EXPECT_FALSE(Zt::Util::DragProcessor::IsActivated);
    EXPECT_FALSE(r.view->readyToAim());
}

// The hand button gives the shooter the right hand again.
TEST(RangeView, TheHandButtonTakesTheRightHand) {
    Range r(Count);
    auto* s = r.shooter->GetComponent<Shooter>();
    ASSERT_TRUE(
        engine::Application::StepUntil([s] { return s->Status() == Shooter::Shoot_Status::Idle; }, 60));
    r.player->curHand = Hand::LeftHand;
    r.view->OnHandClick();
    EXPECT_EQ(r.player->curHand, Hand::RightHand);
}

// A full clip gives a machine gun its fire back: at once, aiming, while the finger is still down; once the
// arm rests when it was lifted. Other guns wait for their own idle and are not stopped or started here.
TEST(RangeView, AFullClipGivesTheMachineGunItsFireBack) {
    struct Row {
        const char* what;
        tarnix::data::WeaponType type;
        bool held;
        bool aiming, stopped, dragging;  // right after the clip is full
    };
    const Row rows[] = {
        {"a machine gun, the finger held", tarnix::data::Machinegun, true, true, false, true},
        {"a machine gun, the finger lifted", tarnix::data::Machinegun, false, false, false, true},
        {"a rifle, the finger held", tarnix::data::Riflt, true, false, true, false},
    };
    auto& hooks = ShootingHooks::Get();
    const auto press = hooks.isPress;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Range r(Count, 6);
        ASSERT_TRUE(engine::Application::StepUntil([&] { return r.view->readyToAim(); }, 30));
        tarnix::data::Weapon gun;
        gun.set_weapontype(row.type);
        r.player->setWeapon(gun);
        auto* s = r.shooter->GetComponent<Shooter>();
        s->isStopShoot = true;
        Zt::Util::DragProcessor::IsActivated = false;
        hooks.isPress = [held = row.held] { return held; };
        r.view->OnFillBulletsEnd();
        EXPECT_EQ(s->Status() == Shooter::Shoot_Status::Aiming, row.aiming);
        EXPECT_EQ(s->isStopShoot, row.stopped);
        EXPECT_EQ(Zt::Util::DragProcessor::IsActivated, row.dragging);
        engine::Application::StepFrames(2);
        EXPECT_EQ(s->isStopShoot, row.stopped) << "as the arm rests";
    }
    hooks.isPress = press;
    Zt::Util::DragProcessor::IsActivated = true;
}

// A wave change taken at once: the shooter aims and takes drags at once; the armed round begins three seconds
// later, so a second aim no longer starts it.
TEST(RangeView, AWaveChangeAimsAtOnceAndBeginsTheArmedRoundThreeSecondsLater) {
    Range r(Count, 4, GameMode::Play, 0, false, 1);
    ASSERT_TRUE(engine::Application::StepUntil([&] { return r.view->readyToAim(); }, 30));
    ASSERT_TRUE(r.view->readyForRoundStart) << "the first round waits for the aim";
    auto* s = r.shooter->GetComponent<Shooter>();
    s->isFillingBullets = true;
    Zt::Util::DragProcessor::IsActivated = false;
    r.view->OnNewRoundStart();
    EXPECT_EQ(s->Status(), Shooter::Shoot_Status::Aiming);
    EXPECT_FALSE(s->isFillingBullets);
    EXPECT_TRUE(Zt::Util::DragProcessor::IsActivated);
    engine::Application::StepFrames(150);
    EXPECT_TRUE(r.view->readyForRoundStart) << "still armed 2.5 s on";
    engine::Application::StepFrames(40);
    EXPECT_FALSE(r.view->readyForRoundStart) << "the round has begun";
}

}  // namespace
