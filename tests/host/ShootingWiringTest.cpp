// The shooting engine's part of the host: the lottery prize that delays the ready state, the rig's named
// sounds on the match root's sound controller, and the light-camera fit the frame's shadow projector gets.
#include <gtest/gtest.h>

#include <memory>

#include "ShootingWiring.h"
#include "Wiring.h"
#include "economy/RewardRandomInfo.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "frame/render/RenderHooks.h"
#include "frame/sound/SoundController.h"
#include "shooting/ShootingHooks.h"
#include "shooting/camera/ShadowUtils.h"

namespace {

using economy::LotteryResults;
using economy::RewardRandomInfo;

// Stores a prize for one field at a time and asks WeaponPrizeDue about that field and a
// neighbouring one.
TEST(ShootingWiring, OnlyAStoredWeaponPrizeIsDue) {
    struct Case {
        int storedPrize;  // 0: none stored
        bool due;
    };
    // The cases sit on both ends of the due range: 1 and 99 are due, while 0 (nothing stored) and
    // 100 are not.
    const Case cases[] = {{0, false}, {1, true}, {99, true}, {100, false}, {200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedPrize);
        // Prefs outlast a pass of the loop, so they are emptied first; the case with 0 stores
        // nothing and relies on that.
        engine::PlayerPrefs::DeleteAll();
        if (c.storedPrize != 0) RewardRandomInfo::SetRewardID(LotteryResults::RewardNone, 12, c.storedPrize);
        EXPECT_EQ(host::WeaponPrizeDue(12), c.due);
        EXPECT_FALSE(host::WeaponPrizeDue(13)) << "another field's prize";
    }
    engine::PlayerPrefs::DeleteAll();
}

// The rig's hooks of the host's set, with a sound controller holding the reload sound as the match roots do.
struct ShootingWiringRigSounds : testing::Test {
    host::Services services = host::BuildServices(nullptr);
    // Refers into services, so it must stay declared after it: members are initialised in
    // declaration order.
    ShootingHooks& hooks = services.game.shooting;
    engine::AudioSource* reload = nullptr;

    void SetUp() override {
        engine::Resources::Register("Sound/clip_sidefront",
                                    std::make_shared<engine::AudioClip>("clip_sidefront", 1.5f));
        // The child object, its clip and the last part of the resource path all carry the name the
        // tests pass to the hooks.
        auto* root = engine::GameObject::Create("WeaponSounds");
        reload = engine::GameObject::Create("clip_sidefront", &root->transform())
                     ->AddComponent<engine::AudioSource>();
        // Without this the source could start by itself, and a play could no longer be put down to
        // the hook.
        reload->setPlayOnAwake(false);
        reload->setClip(engine::Resources::Load<engine::AudioClip>("Sound/clip_sidefront"));
        root->AddComponent<SoundController>();
        engine::Application::StepFrames(1);
    }
    // A time above 0 leaves out a source that counts as playing but has not advanced yet.
    bool Sounding() const { return reload->isPlaying() && reload->time() > 0; }
};

TEST_F(ShootingWiringRigSounds, ADelayedSoundPlaysAfterItsDelayOnce) {
    hooks.weaponSoundPlay("clip_sidefront", 0.5f);
    hooks.weaponSoundPlay("clip_sidefront", 0.1f);  // one is waiting: not started again
    // The counts need a default frame between 0.0125 and 0.025 s: 20 frames then pass the second
    // call's 0.1 s but not the first's 0.5 s, and 40 frames pass both. The 1.5 s clip is still
    // running at the last check.
    engine::Application::StepFrames(20);
    EXPECT_FALSE(Sounding()) << "the second call did not start a play of its own";
    engine::Application::StepFrames(20);
    EXPECT_TRUE(Sounding());
    EXPECT_EQ(reload->playCount(), 1);
}

TEST_F(ShootingWiringRigSounds, AStopDropsTheWaitingPlayAndStopsThePlayingOne) {
    hooks.weaponSoundPlay("clip_sidefront", 0.5f);
    engine::Application::StepFrames(10);
    hooks.weaponSoundStop("clip_sidefront");
    // Long enough for the 0.5 s delay to run out, yet too short for the clip to end, so a play
    // that was not dropped would still show here.
    engine::Application::StepFrames(40);
    EXPECT_FALSE(reload->isPlaying());

    hooks.weaponSoundPlay("clip_sidefront", 0);
    engine::Application::StepFrames(2);
    ASSERT_TRUE(Sounding());
    hooks.weaponSoundStop("clip_sidefront");
    // No frame is stepped after the stop, so it has to take effect within the call.
    EXPECT_FALSE(reload->isPlaying());
}

TEST(ShootingWiring, TheShadowProjectorsLightCameraIsFittedByTheShootingEngine) {
    const engine::Bounds box({3, 1, 12}, {4, 2, 6});
    // Every camera gets the same rotation, so differing results can only come from the fit.
    auto camera = [](const char* name) {
        engine::Camera* c = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
        c->transform().setRotation(engine::Quaternion::Euler(50, 30, 0));
        return c;
    };
    engine::Camera* viaHook = camera("hooked");
    engine::Camera* shooting = camera("shooting");
    engine::Camera* plain = camera("plain");
    Assets::Script::Utils::ShadowUtils::SetLightCamera(box, *shooting);
    RenderHooks::FitLightCameraToBox(box, *plain);
    // If both fits gave the same size, the comparisons below could not show which one the hook
    // ran.
    ASSERT_NE(shooting->orthographicSize(), plain->orthographicSize()) << "the box tells the fits apart";
    {
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(nullptr));
        // Called while the wiring is in scope; the results stay on the camera and are compared
        // after the block.
        RenderHooks::SetLightCamera(box, *viaHook);
    }
    EXPECT_TRUE(viaHook->orthographic());
    EXPECT_FLOAT_EQ(viaHook->orthographicSize(), shooting->orthographicSize());
    EXPECT_FLOAT_EQ(viaHook->aspect(), shooting->aspect());
    EXPECT_FLOAT_EQ(viaHook->farClipPlane(), shooting->farClipPlane());
    EXPECT_EQ(viaHook->transform().position(), shooting->transform().position());
}

}  // namespace
