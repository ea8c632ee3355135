// The follow camera's path as it takes it, the scope's clips and switch, and where the cameras stand on a
// field.
#include <gtest/gtest.h>

#include "TestField.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/rendering/Camera.h"
#include "shooting/weapons/CrosshairsMonitor.h"

using engine::Vector3;
using namespace shooting_test;
using Method = LocalMoveCamera::TrackMethod;

namespace {

// Draws fixed for a test: every path index is `index`, every side offset the low end of its range.
void FixedDraws(int index) {
    // The bounds are ignored, so the index must lie within the list that the draw is made for.
    GameRandom::Get().whole = [index](int, int) { return index; };
    GameRandom::Get().real = [](float lo, float) { return lo; };
}

// A scope camera with its two clips, and the scope picture, on the shooter.
struct ScopeRig {
    // AddClip is given plain pointers, so the rig keeps the clips alive; it must stay in scope as
    // long as the animation is used.
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    engine::Camera* scope = nullptr;
    engine::Animation* anim = nullptr;
    engine::GameObject* picture = nullptr;
};

ScopeRig AddScope(Shooter& s) {
    ScopeRig r;
    engine::GameObject* g = engine::GameObject::Create("ScopeCamera");
    r.scope = g->AddComponent<engine::Camera>();
    r.anim = g->AddComponent<engine::Animation>();
    for (const char* name : {"ScopeFireAni", "ScopeReloadAni"}) {
        r.clips.push_back(std::make_shared<engine::AnimationClip>(name, 1.0f));
        r.anim->AddClip(r.clips.back().get(), name);
    }
    r.picture = engine::GameObject::Create("ScopScreen");
    // The shooter gets its scope parts straight from here, without going through SetPlayer.
    s.scopeCam = r.scope;
    s.mScopRender = r.picture;
    return r;
}

}  // namespace

// Runs each of the three offered paths to its end and checks the first point, the last point and
// the log. Index 0 must give the half follow, 1 the follow and 2 the look, so a change in the
// order of candidates fails here.
TEST(FollowCamera, ThePathTakenStartsWhereTheChosenRoutinePutsTheCameraAndIsLoggedAtTheEnd) {
    // A wooden hit at depth 60 offers FollowHalf, Follow and Look, in that order.
    struct Case {
        int index;
        const char* routine;
        Vector3 first;  // the shot flies straight down +z, so the routines' offsets are world offsets
    } cases[] = {
        {0, "follow half", {-8, 2, -10}},
        {1, "follow", {3, 1, -20}},
        {2, "look", {-1, 1, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        TestField f;
        FixedDraws(c.index);
        std::vector<std::string> logged;
        // The sink writes to this round's local list, which is why it is taken off again at the
        // end of the round.
        engine::Debug::SetSink([&](const engine::LogEntry& e) { logged.push_back(e.message); });
        auto target = f.ControllerTarget("deer", {0, 0, 60}, 5);
        LocalMoveCamera* cam = FollowCamera();
        auto shot = ShootData::GetData({0, 0, 0}, {0, 0, 60}, {0, 0, 60}, {0, 0, 30}, 0.5f,
                                       EnvMaterials::wood, HitObjectType::Target, 0);
        shot->listResults.push_back(
            ShootResult::GetData(target->ID(), {}, {0, 0, 59.75f}, 0.5f, -1, 5, nullptr, 0, false));
        engine::GameObject* head = engine::GameObject::Create("head");
        int finished = 0;
        cam->CameraTrackFinished = [&] { ++finished; };
        cam->OnTrackEx(shot, &head->transform(), &f.targets, target.get(), true);
        // The first point is recorded within OnTrackEx itself, as no frame has been stepped yet.
        ASSERT_FALSE(cam->pathTaken.empty());
        EXPECT_EQ(cam->pathRoutine, c.routine);
        EXPECT_NEAR((cam->pathTaken.front() - c.first).magnitude(), 0, 1e-3f);
        // Lets the path run out before the collision is reported, so the stop starts from a camera
        // that its routine no longer moves.
        engine::Application::StepUntil([&] { return !cam->CorTrack.IsRunning(); }, 120);
        cam->OnCollision(target.get(), nullptr, shot, &f.targets);
        engine::Application::StepUntil([&] { return finished > 0; }, 240);
        ASSERT_EQ(finished, 1);
        // Every move is in the path, so it ends where the camera stands.
        EXPECT_NEAR((cam->pathTaken.back() - cam->transform().position()).magnitude(), 0, 1e-4f);
        int lines = 0;
        // The whole line is compared with the summary taken after the end, so one logged before
        // the path was complete would not match. Other messages may be logged as well.
        for (const auto& l : logged)
            if (l == "camera: " + cam->PathSummary()) ++lines;
        EXPECT_EQ(lines, 1);
        engine::Debug::SetSink(nullptr);
    }
}

TEST(FollowCamera, TheGroundLineStaysAboveTheGroundAndAMachineGunBulletLogsNothing) {
    TestField f;
    FixedDraws(0);
    LocalMoveCamera* cam = FollowCamera();
    // This overload takes the points directly, without a shot, and chooses its routine without the
    // candidate list.
    cam->OnTrackEx(60, 3, nullptr, {0, 0, 0}, {0, 0, 60}, {0, 0, 60}, 1000);
    EXPECT_EQ(cam->pathRoutine, "ground line");
    EXPECT_NEAR((cam->pathTaken.front() - Vector3(0, 0, 0)).magnitude(), 0, 1e-4f) << "it starts at startPos";
    engine::Application::StepUntil([&] { return !cam->CorTrack.IsRunning(); }, 240);
    // Makes sure that the loop below has points to check.
    ASSERT_GT(cam->pathTaken.size(), 2u);
    // Starts at 1 because the first point is the start itself, at height 0; from the next one on
    // the camera stays at 5 or higher, less a small tolerance.
    for (std::size_t i = 1; i < cam->pathTaken.size(); ++i) EXPECT_GE(cam->pathTaken[i].y, 5 - 1e-4f);

    std::vector<std::string> logged;
    // Put in place after the ground line has run, so that its messages are not counted against the
    // bullet.
    engine::Debug::SetSink([&](const engine::LogEntry& e) { logged.push_back(e.message); });
    LocalMoveCamera* mgCam = FollowCamera();
    auto bullet = ShootData::GetData({0, 0, 0}, {0, 0, 60}, {0, 0, 60}, {0, 0, 30}, 0.5f, EnvMaterials::wood,
                                     HitObjectType::Ground, 0);
    bullet->weaponType = tarnix::data::Machinegun;
    int finished = 0;
    mgCam->CameraTrackFinished = [&] { ++finished; };
    mgCam->OnTrackEx(bullet, nullptr, &f.targets, nullptr, true);
    // The stop still runs and calls CameraTrackFinished; a bullet differs in having no path to
    // log.
    mgCam->OnCollision(nullptr, nullptr, bullet, &f.targets);
    engine::Application::StepUntil([&] { return finished > 0; }, 120);
    EXPECT_EQ(finished, 1);
    for (const auto& l : logged) EXPECT_EQ(l.find("camera:"), std::string::npos) << l;
    engine::Debug::SetSink(nullptr);
}

TEST(ShooterScope, TheScopeMessagesPlayTheClipsAtTheArmsSpeedsAndSwitchThePicture) {
    struct Case {
        int weapon;
        bool needReload;
        // The fire clip plays for both weapons, while the reload clip needs a scoped weapon and an
        // arm that has to reload.
        bool fireClip, reloadClip;  // what plays after "SCOPE_ANI_FIRE" and then "SCOPE_ANI_RELOAD"
    } cases[] = {
        {ScopedRifle, true, true, true},
        {ScopedRifle, false, true, false},
        {Rifle, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        TestField f;
        Shooter* s = f.MakeShooter(c.weapon);
        // Added by hand since SetPlayer is not called; the speeds compared below are read from it.
        s->armCtrl = s->gameObject().AddComponent<ArmController>();
        s->armCtrl->needReload = c.needReload;
        ScopeRig r = AddScope(*s);
        // The message takes effect within the call: the clip is checked without stepping a frame.
        engine::Messenger::Broadcast("SCOPE_ANI_FIRE");
        EXPECT_EQ(r.anim->IsPlaying("ScopeFireAni"), c.fireClip);
        if (c.fireClip) {
            EXPECT_FLOAT_EQ(r.anim->GetState("ScopeFireAni")->speed(), s->armCtrl->ScopeFireAniSpeed);
        }
        // Ends the fire clip first, so that the reload check starts from an animation at rest.
        r.anim->Stop();
        engine::Messenger::Broadcast("SCOPE_ANI_RELOAD");
        EXPECT_EQ(r.anim->IsPlaying("ScopeReloadAni"), c.reloadClip);
        if (c.reloadClip) {
            EXPECT_FLOAT_EQ(r.anim->GetState("ScopeReloadAni")->speed(), s->armCtrl->ScopeReloadAniSpeed);
        }

        // The weapon animation's scope event opens the picture of a scoped weapon, with the spreading
        // crosshair hidden; a release closes it and shows the crosshair again, except while the magazine
        // fills.
        auto* monitor = engine::GameObject::Create("Crosshairs")->AddComponent<CrosshairsMonitor>();
        const bool scoped = c.weapon == ScopedRifle;
        // Switched off so that an open picture can only come from the message.
        r.picture->SetActive(false);
        engine::Messenger::Broadcast("ON_SWITCH_SCOPE", true);
        EXPECT_EQ(r.picture->activeSelf(), scoped);
        // A rifle without a scope keeps its crosshair, since the same message opens nothing for
        // it.
        EXPECT_EQ(monitor->CrossHairState(), scoped ? CrossHairStateType::Hide : CrossHairStateType::Show);
        // While the magazine fills, the release closes the picture but leaves the crosshair
        // hidden. The same message sent again after the flag is cleared brings it back.
        s->isFillingBullets = true;
        engine::Messenger::Broadcast("ON_SWITCH_SCOPE", false);
        EXPECT_FALSE(r.picture->activeSelf());
        EXPECT_EQ(monitor->CrossHairState(), scoped ? CrossHairStateType::Hide : CrossHairStateType::Show);
        s->isFillingBullets = false;
        engine::Messenger::Broadcast("ON_SWITCH_SCOPE", false);
        EXPECT_EQ(monitor->CrossHairState(), CrossHairStateType::Show);
    }
}

TEST(ShooterScope, TheScopeCameraTakesTheDesignDataPlaceAndFieldOfView) {
    TestField f;
    f.root.mutable_crosshairtrans()->mutable_position()->set_x(0.25f);
    f.root.mutable_crosshairtrans()->mutable_position()->set_y(-0.5f);
    // Differs from the 15 that an ArmController writes into the design data; no arm is created
    // here, so the 12 stands.
    f.root.set_scopefov(12);
    Shooter* s = f.MakeShooter(ScopedRifle);
    ScopeRig r = AddScope(*s);
    // The 9s must be replaced by the design data's x and y, while z stays as the camera had it:
    // (9, 9, 2.23) becomes (0.25, -0.5, 2.23).
    r.scope->transform().setLocalPosition({9, 9, 2.23f});
    s->UpdateScopeCam();
    EXPECT_NEAR((r.scope->transform().localPosition() - Vector3(0.25f, -0.5f, 2.23f)).magnitude(), 0, 1e-5f);
    EXPECT_FLOAT_EQ(r.scope->fieldOfView(), 12);
}

// Checks SetPos for three field names. "field" gives a far clip of 3000, and "fields" gives 1300
// like the harbor, so a name that merely begins the same does not count.
TEST(ShooterScope, FieldPlacementSetsTheFarClipThePlayersPlaceAndTheHeight) {
    struct Case {
        const char* field;
        const char* place;  // the field record's DefaultPlayerPos; null for none
        float farClip;
        // The stand is raised by 5 from wherever it is placed: (1, 0, 0) ends at (1, 5, 0), and
        // the record's 0,1.5,-2 ends at (0, 6.5, -2). An empty or unreadable place leaves x and z
        // as they were.
        Vector3 stand;  // where the eye's parent ends
    } cases[] = {
        {"field", nullptr, 3000, {1, 5, 0}},
        {"Field_Harbor", "0,1.5,-2", 1300, {0, 6.5f, -2}},
        {"Field_Harbor", "", 1300, {1, 5, 0}},
        {"fields", "not a place", 1300, {1, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + (c.place ? c.place : "(none)"));
        TestField f;
        Shooter* s = f.MakeShooter(Rifle);
        // The eye hangs below this node, and SetPos moves the node, so the eye camera is carried
        // along.
        engine::GameObject* stand = engine::GameObject::Create("AimController", &s->transform());
        stand->transform().setPosition({1, 0, 0});
        s->eyeCamera =
            engine::GameObject::Create("EyeCamera", &stand->transform())->AddComponent<engine::Camera>();
        LocalMoveCamera* follow = FollowCamera();
        follow->transform().setPosition({0, 1, -3});
        s->followCam = follow;
        Zt::Protobuf::ProFieldDataCfg record;
        if (c.place) record.DefaultPlayerPos = c.place;
        s->SetPos(c.field, &record);
        EXPECT_FLOAT_EQ(s->eyeCamera->farClipPlane(), c.farClip);
        EXPECT_FLOAT_EQ(follow->curCamera()->farClipPlane(), c.farClip);
        EXPECT_NEAR((stand->transform().position() - c.stand).magnitude(), 0, 1e-5f);
        // The follow camera gets the rise of 5 alone, from y 1 to 6; the record's place does not
        // move it, even in the case that moves the stand.
        EXPECT_NEAR((follow->transform().position() - Vector3(0, 6, -3)).magnitude(), 0, 1e-5f);
    }
}

TEST(ShooterScope, TheShooterTakesTheFollowCameraOfItsMatchRootAndResetsItWithItsPose) {
    TestField f;
    engine::GameObject* root = engine::GameObject::Create("ShootScene");
    Shooter* s = f.MakeShooter(Rifle);
    // Shooter and camera become siblings under one root, and SetPlayer has to find the camera from
    // there, as followCam is not set by hand.
    s->transform().SetParent(&root->transform(), false);
    engine::GameObject* camObj = engine::GameObject::Create("FollowCamera", &root->transform());
    camObj->AddComponent<engine::Camera>();
    auto* follow = camObj->AddComponent<LocalMoveCamera>();
    s->SetPlayer(GameType::TargetPractice, f.player, nullptr, nullptr, nullptr);
    EXPECT_EQ(s->followCam.get(), follow);

    // The pose reset before the next shot puts the follow camera back too, so that it tracks that shot.
    const Vector3 home = camObj->transform().position();
    // Imitates a camera left behind by a finished shot: focused, far from home and switched on.
    // The reset has to undo all three.
    follow->curStatus = LocalMoveCamera::status::Focus;
    camObj->transform().setPosition({3, 4, 50});
    follow->curCamera()->setEnabled(true);
    s->ResetAvatarPose();
    EXPECT_EQ(follow->curStatus, LocalMoveCamera::status::None);
    EXPECT_NEAR((camObj->transform().position() - home).magnitude(), 0, 1e-5f);
    EXPECT_FALSE(follow->curCamera()->enabled());
}
