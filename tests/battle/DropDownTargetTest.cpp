// Targets that fall and break, and over the same stand-in field the obstacle cue card, the fence and the
// miss catcher.
#include <gtest/gtest.h>

#include "battle/BattleComponentTypes.h"
#include "battle/DropDownController.h"
#include "battle/DropDownTarget.h"
#include "battle/FenceObstacleContrl.h"
#include "battle/MissCollider.h"
#include "battle/ObstacleInfo.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "frame/FrameHooks.h"
#include "frame/sound/MuteType.h"
#include "game/GameHooks.h"
#include "targets/BaseField.h"
#include "targets/ShatterTool.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetManager.h"
#include "targets/TargetSources.h"

namespace {

// Fixture for falling targets. Hanging() builds them in wave 0, the round that curRound reports,
// so they count as one wave to the manager that SetInstance makes global. Shots and landings are
// delivered by calling the methods directly, and the tests then read the flags on bodies,
// colliders and chunks.
class Falling : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        battle::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        TargetSources src;
        src.curRound = [] { return 0; };
        mgr = TargetManager(src);
        // The global instance points at a member of this fixture, which is why TearDown clears it
        // before anything else.
        TargetManager::SetInstance(&mgr);
        ground = engine::GameObject::Create("Ground");
        ground->setLayer(engine::LayerMask::NameToLayer("Ground"));
        groundCollider = ground->AddComponent<engine::BoxCollider>();
    }
    void TearDown() override {
        TargetManager::SetInstance(nullptr);
        engine::Application::Reset();
    }
    // A hanging target of life 1 with two chunks, and its breaking sound when asked.
    DropDownTarget& Hanging(const std::string& name, bool withSound = false) {
        auto* go = engine::GameObject::Create(name);
        // The source goes on before DropDownTarget is added: the sound test expects the drawn
        // pitch on it as soon as the target has been made.
        if (withSound) go->AddComponent<engine::AudioSource>()->setClip(&breakClip);
        auto* body = go->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity is what hanging means in these tests; a fall shows as both
        // flags flipping.
        body->setIsKinematic(true);
        body->setUseGravity(false);
        auto* collider = go->AddComponent<engine::BoxCollider>();
        go->AddComponent<tarnix::TargetController>()->entities.push_back({collider, 10});
        auto* falling = go->AddComponent<DropDownTarget>();
        for (int i = 0; i < 2; ++i) {
            auto* chunk = engine::GameObject::Create("Chunk", &go->transform());
            // Chunks start inactive, kinematic and with their collider off, so Flying is false for
            // each of them until the target breaks.
            chunk->AddComponent<engine::BoxCollider>()->setEnabled(false);
            chunk->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
            chunk->SetActive(false);
            falling->Chunks.emplace_back(chunk);
        }
        auto t = std::make_shared<TargetObject>(go, 4);
        t->mTargetMgr = &mgr;
        // With a single point of life, one point of damage is enough to kill.
        t->MaxLife = 1;
        t->setLife(1);
        // A raw pointer: the shared pointer handed to the manager on the next line has to keep the
        // object alive, since `t` ends with this method.
        falling->targetObj = t.get();
        mgr.Add(0, t);
        return *falling;
    }
    void Land(DropDownTarget& t) {
        // Only the collider is filled in. No physics step runs, so a target can land without
        // having moved.
        engine::Collision c;
        c.collider = groundCollider;
        t.OnCollisionEnter(c);
    }
    static bool Flying(const engine::GameObject& chunk) {
        // The chunk needs a Rigidbody, since the result of GetComponent is used unchecked; Hanging
        // gives one to every chunk it makes.
        return chunk.activeSelf() && !chunk.GetComponent<engine::Rigidbody>()->isKinematic();
    }

    TargetManager mgr;
    // Sources made by Hanging hold this clip's address. TearDown resets the engine's objects while
    // the fixture's members still exist, so the clip outlives them.
    engine::AudioClip breakClip{"SE_WOOD_BREAK", 1.0f};
    engine::GameObject* ground = nullptr;
    engine::BoxCollider* groundCollider = nullptr;
};

TEST_F(Falling, AHangingTargetShotBringsTheRestOfItsWaveDown) {
    DropDownTarget& shot = Hanging("Shot");
    DropDownTarget& other = Hanging("Other");
    // Shot while it still hangs, the target breaks and also releases its neighbour. The neighbour
    // only starts to fall here and dies later, when it lands.
    shot.targetObj->Killed(0, 0, 1);
    ASSERT_TRUE(shot.targetObj->IsDead);
    for (auto& chunk : shot.Chunks) EXPECT_TRUE(Flying(*chunk));
    auto* body = other.GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic()) << "the other one falls";
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(other.targetObj->IsDead);

    // Landed, it dies with its whole life and throws its chunks with the fall's force.
    Land(other);
    EXPECT_TRUE(other.targetObj->IsDead);
    EXPECT_FLOAT_EQ(other.ExplosionForce, 500);
    for (auto& chunk : other.Chunks) EXPECT_TRUE(Flying(*chunk));
    // A marker value: if the second landing ran the break again, the force would be back at 500.
    other.ExplosionForce = 1;
    Land(other);
    EXPECT_FLOAT_EQ(other.ExplosionForce, 1) << "a second landing does nothing";
}

TEST_F(Falling, ATargetShotAfterLandingBringsNothingDown) {
    DropDownTarget& first = Hanging("First");
    DropDownTarget& other = Hanging("Other");
    // This target lands without having been shot. It dies as in the test above, but its neighbour
    // must stay kinematic: the landing kill does not pass the fall on.
    Land(first);
    ASSERT_TRUE(first.targetObj->IsDead) << "the landing kills";
    EXPECT_TRUE(other.GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(Falling, MutedEffectsSilenceTheBreakButTheChunksStillFly) {
    // The hook hands over the mute state as a plain integer, so it may be a value MuteType does
    // not define. SoundEff comes back as 2, while the undefined 7 further down becomes 0.
    FrameHooks::Get().sound.muteState = [] { return static_cast<int>(Zt::Sound::MuteType::SoundEff); };
    EXPECT_EQ(DropDownTarget::muteType(), 2);
    DropDownTarget& t = Hanging("Muted");
    // This target was made without an AudioSource, so the call also shows that death works on a
    // target with no sound of its own.
    t.death(nullptr, nullptr);
    for (auto& chunk : t.Chunks) EXPECT_TRUE(Flying(*chunk));
    EXPECT_FALSE(t.GetComponent<engine::BoxCollider>()->enabled());
    FrameHooks::Get().sound.muteState = [] { return 7; };
    EXPECT_EQ(DropDownTarget::muteType(), 0) << "an undefined value mutes nothing";
    // The hooks are global and outlive the test, so the whole sound group goes back to its
    // defaults.
    FrameHooks::Get().sound = {};
}

TEST_F(Falling, TheBreakSoundPlaysAtThePitchDrawnWhenMadeUnlessEffectsAreMuted) {
    // The lower bound tells the draws apart: the one that starts at 0.7 is the pitch and gets
    // 0.95, any other gets the middle of its range, for example 0.5 between 0 and 1.
    GameHooks::Get().random.real = [](float min, float max) { return min == 0.7f ? 0.95f : (min + max) / 2; };
    struct Case {
        int mute;
        bool plays;
    };
    // Nothing muted, effects muted, music muted. Only the second silences the break, and the
    // chunks must fly in all three.
    for (const Case k : {Case{0, true}, Case{static_cast<int>(Zt::Sound::MuteType::SoundEff), false},
                         Case{static_cast<int>(Zt::Sound::MuteType::BG), true}}) {
        // Captures `k` by value, because the global hook is still installed when the loop variable
        // is gone.
        FrameHooks::Get().sound.muteState = [k] { return k.mute; };
        DropDownTarget& t = Hanging("Sounding", true);
        auto* audio = t.GetComponent<engine::AudioSource>();
        EXPECT_FLOAT_EQ(audio->pitch(), 0.95f);
        // Here the break comes through hit, while the muted test above goes through death; both
        // have to throw the chunks.
        t.hit(nullptr, nullptr, 1);
        EXPECT_EQ(audio->isPlaying(), k.plays) << k.mute;
        for (auto& chunk : t.Chunks) EXPECT_TRUE(Flying(*chunk)) << k.mute;
    }
    FrameHooks::Get().sound = {};
}

TEST_F(Falling, AShatterToolSplitsATargetInTwoUntilItsGenerationLimit) {
    DropDownTarget& plain = Hanging("Plain");
    plain.Shatter({0, 1, 5});
    // A frame has to pass before looking. A target that was split is expected to be gone only
    // after a step, so without it the check below would prove nothing.
    engine::Application::Step(1.0f / 60);
    EXPECT_NE(engine::GameObject::Find("Plain"), nullptr) << "without the tool nothing happens";

    DropDownTarget& t = Hanging("Sign");
    // A limit of 2 allows one cut: "Sign" splits into Sign_a and Sign_b, and these are then at the
    // limit and refuse the next.
    t.gameObject().AddComponent<ShatterTool>()->generationLimit = 2;
    t.Shatter({0, 1, 5});  // a cut along the shot: the pieces part sideways
    engine::Application::Step(1.0f / 60);
    EXPECT_EQ(engine::GameObject::Find("Sign"), nullptr) << "the whole target gives way to its pieces";
    engine::GameObject* a = engine::GameObject::Find("Sign_a");
    engine::GameObject* b = engine::GameObject::Find("Sign_b");
    ASSERT_TRUE(a && b);
    // The pieces move 0.1 to either side in x and keep their z, at right angles to the line of the
    // shot.
    EXPECT_NEAR(a->transform().position().x, -0.1f, 1e-5f);
    EXPECT_NEAR(b->transform().position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(a->transform().position().z, 0, 1e-5f);
    // Each piece must be a target in its own right, with its own DropDownTarget and ShatterTool,
    // or the second shot could not be tried on it.
    ASSERT_NE(a->GetComponent<DropDownTarget>(), nullptr);
    a->GetComponent<DropDownTarget>()->Shatter({0, 1, 5});
    engine::Application::Step(1.0f / 60);
    EXPECT_NE(engine::GameObject::Find("Sign_a"), nullptr) << "a piece at the limit stays whole";
    EXPECT_FALSE(a->GetComponent<ShatterTool>()->Shatter({0, 1, 0}, {0, 1, 0})) << "no cut without a line";
}

TEST_F(Falling, TheShippedFallingTargetsBreakFromTheirBlueprints) {
    auto* crate = engine::Instantiate(
        engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/Target_CrateShell"));
    auto* shell = crate->GetComponent<DropDownController>();
    ASSERT_NE(shell, nullptr);
    // The planks are recorded in the first frame and not on creation. Without this step
    // mOrigPositions would be empty and the loop below would check nothing.
    engine::Application::Step(1.0f / 60);  // its first frame records the planks
    ASSERT_EQ(shell->mOrigPositions.size(), 2u);
    EXPECT_FLOAT_EQ(shell->hit(nullptr, nullptr, 1), 2);
    // The break swaps two roots: the whole crate is hidden and the loose planks are shown in its
    // place.
    EXPECT_FALSE(shell->partsOuterRoot->activeSelf());
    EXPECT_TRUE(shell->partsInnerRoot->activeSelf());
    for (auto& [plank, pos] : shell->mOrigPositions) {
        EXPECT_TRUE(plank->gameObject().GetComponent<engine::Rigidbody>()->useGravity());
        EXPECT_FALSE(plank->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_TRUE(plank->gameObject().GetComponent<engine::Collider>()->enabled());
    }

    auto* sign =
        engine::Instantiate(engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/Target_Hanging"));
    auto* hanging = sign->GetComponent<DropDownTarget>();
    ASSERT_NE(hanging, nullptr);
    // Asserted before use: HidingObjs[0] is read below, and an empty chunk list would let the last
    // loop pass without checking anything.
    ASSERT_EQ(hanging->Chunks.size(), 3u);
    ASSERT_EQ(hanging->HidingObjs.size(), 1u);
    EXPECT_TRUE(hanging->HidingObjs[0]->activeSelf());
    auto* body = sign->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic()) << "it hangs";
    // Flips the same two body flags that the wave test sees on the neighbour of a shot target.
    hanging->OpenRigiAndDropDown();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_FLOAT_EQ(hanging->death(nullptr, nullptr), 8);
    // The extra parts go inactive on death, not when the fall starts; the chunks take their place.
    EXPECT_FALSE(hanging->HidingObjs[0]->activeSelf());
    for (auto& chunk : hanging->Chunks) EXPECT_TRUE(Flying(*chunk));
    EXPECT_NE(sign->GetComponent<ShatterTool>(), nullptr);
}

// Builds on Falling for the linked component types, the loaded blueprints and the global target
// manager, and adds cue cards and the obstacles they present.
class Cue : public Falling {
  protected:
    ObstacleInfo& Card() {
        auto* go = engine::GameObject::Create("Cue");
        auto* card = go->AddComponent<ObstacleInfo>();
        card->animation = go->AddComponent<engine::Animation>();
        // The Animation is given a raw pointer, so `clips` owns the clip. Holding shared pointers
        // keeps each address valid when the vector grows.
        clips.push_back(std::make_shared<engine::AnimationClip>("ObstacleCueAni", 0.6f));
        card->animation->AddClip(clips.back().get(), "ObstacleCueAni");
        return *card;
    }
    tarnix::TargetController& Controller(ObstacleType type, TargetPromptType prompt) {
        // The component belongs to its GameObject, so the returned reference is good until
        // TearDown resets the engine.
        auto* c = engine::GameObject::Create("Obstacle")->AddComponent<tarnix::TargetController>();
        c->TcType = type;
        c->promptType = prompt;
        return *c;
    }
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
};

TEST_F(Cue, TheModelShowsAfterTheCardsClipOrAtOnceWithoutOne) {
    struct Case {
        TargetPromptType prompt;
        int framesHidden;
    };
    // An obstacle without a prompt shows its model at once. With ForbidAttack it starts hidden and
    // is looked at again after 25 + 10 = 35 frames.
    for (const Case& k : {Case{TargetPromptType::None, 0}, Case{TargetPromptType::ForbidAttack, 25}}) {
        ObstacleInfo& card = Card();
        card.ShowObstacleCue("Bee", &Controller(ObstacleType::Bee, k.prompt), nullptr);
        ASSERT_TRUE(card.go_Obstacle);
        EXPECT_EQ(card.go_Obstacle->activeSelf(), k.framesHidden == 0);
        engine::Application::StepFrames(k.framesHidden + 10);
        EXPECT_TRUE(card.go_Obstacle->activeSelf());
        engine::Application::StepFrames(30);
        // By now 40 frames have passed without a prompt and 65 with one, enough in both cases for
        // the slide to reach x = 0.
        EXPECT_NEAR(card.go_Obstacle->transform().localPosition().x, 0, 1e-4f) << "it slides in";
    }
}

TEST_F(Cue, ABeeCardClosesAtOnceAWomansAfterTheHeartHasFlown) {
    int done = 0;
    ObstacleInfo& bee = Card();
    bee.ShowObstacleCue("Bee", &Controller(ObstacleType::Bee, TargetPromptType::None), [&] { ++done; });
    // No frame is stepped between the close and the check, so the bee card must call back from
    // inside OnCloseExhibition.
    bee.OnCloseExhibition();
    EXPECT_EQ(done, 1);

    ObstacleInfo& woman = Card();
    // Only this card gets a heart; its callback has to wait for the flight.
    woman.heart3D = engine::Resources::Load<engine::Blueprint>("Blueprints/Obstacle/Woman");
    woman.ShowObstacleCue("Woman", &Controller(ObstacleType::Woman, TargetPromptType::None), [&] { ++done; });
    woman.OnCloseExhibition();
    // Half a second after the close the callback is still due; after a full second it has come.
    // Both cards share `done`, so the woman's call takes it from 1 to 2.
    engine::Application::StepFrames(30);
    EXPECT_EQ(done, 1) << "the heart is still on its way";
    engine::Application::StepFrames(30);
    EXPECT_EQ(done, 2);
}

TEST_F(Cue, TheFenceShakesOnlyWhenItIsNotFallingAndTheCatcherIsOne) {
    auto* go = engine::GameObject::Create("Fence");
    auto* anim = go->AddComponent<engine::Animation>();
    for (const char* name : {"Door_Hit", "Door_Die"}) {
        clips.push_back(std::make_shared<engine::AnimationClip>(name, 1.0f));
        anim->AddClip(clips.back().get(), name);
    }
    auto* fence = go->AddComponent<FenceObstacleContrl>();
    fence->Awake();
    fence->OnDie();
    // The order matters: a hit that arrives after the death must not replace Door_Die with
    // Door_Hit.
    fence->OnAttacked();
    EXPECT_TRUE(anim->IsPlaying("Door_Die"));
    EXPECT_FALSE(anim->IsPlaying("Door_Hit"));

    MissCollider* catcher = MissCollider::ctorOne();
    ASSERT_TRUE(catcher);
    // A second call hands back the existing catcher and does not make another.
    EXPECT_EQ(MissCollider::ctorOne(), catcher);
    auto* parent = engine::GameObject::Create("Targets");
    parent->transform().setPosition({0, 0, 10});
    // The catcher stands at world z 200, which is 70 + 130. The parent's own 10 is not added,
    // which would give 210.
    catcher->SetEnvs(70, 130, &parent->transform());
    EXPECT_FLOAT_EQ(catcher->transform().position().z, 200) << "its place in the world is kept";
    EXPECT_EQ(catcher->transform().parent(), &parent->transform());
}

}  // namespace
