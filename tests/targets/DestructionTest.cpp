// The break-apart pieces of target blueprints: the chunks' break, the swap for the broken version, the spin;
// and the HP strand over a target with several lives.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "frame/scene/HostUtils.h"
#include "game/GameHooks.h"
#include "targets/AnimationPlayer.h"
#include "targets/BreakFruit.h"
#include "targets/Destruction.h"
#include "targets/HaemalStrandInfo.h"
#include "targets/IIIDB_Destroyer.h"
#include "targets/RoleHaemalStrandCtrl.h"
#include "targets/Rotate.h"
#include "targets/TargetComponentTypes.h"

namespace {

// Follows one break from the hit to the removal of the object: the whole model, collider and body
// are switched off, the chunks and the effect switched on, and the object is destroyed once its
// time is over.
TEST(Destruction, AHitBreaksTheChunksApartAndTheObjectGoesAfterItsTime) {
    // Stands in for the random source: the middle of the range plus 0.1. A range of -1 to 1 gives
    // 0.1, so a symmetric range does not cancel to zero.
    GameHooks::Get().random.real = [](float min, float max) { return (min + max) / 2 + 0.1f; };
    GameHooks::Get().targets.muteType = [] { return 0; };
    auto* go = engine::GameObject::Create("crate");
    go->AddComponent<engine::BoxCollider>();
    auto* body = go->AddComponent<engine::Rigidbody>();
    auto* d = go->AddComponent<destruction>();
    // Leaves the hit as the only cause of the break.
    d->AutoDestroy = false;
    d->time = 1;
    auto* whole = engine::GameObject::Create("whole");
    auto* fx = engine::GameObject::Create("fx");
    fx->SetActive(false);
    d->HidingObjs = {whole};
    d->FX = fx;
    std::vector<engine::Ref<engine::GameObject>> chunks;
    for (int i = 0; i < 2; ++i) {
        auto* c = engine::GameObject::Create("chunk" + std::to_string(i));
        c->SetActive(false);
        // Only the first chunk has a body, and it is frozen: the break has to release it, and has
        // to cope with the second chunk having none.
        if (i == 0) {
            auto* rb = c->AddComponent<engine::Rigidbody>();
            rb->setIsKinematic(true);
            rb->setUseGravity(false);
        }
        chunks.push_back(c);
    }
    d->Chunks = chunks;
    engine::Application::StepFrames(1);
    EXPECT_FLOAT_EQ(d->hit(nullptr, nullptr, 1), 1);
    EXPECT_FALSE(whole->activeSelf());
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_FALSE(go->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(body->isKinematic());
    for (auto& c : chunks) EXPECT_TRUE(c->activeSelf()) << "a chunk without a body is shown too";
    auto* rb = chunks[0]->GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(rb->useGravity());
    // The push shows up as velocity only after physics has stepped.
    engine::Application::StepFrames(2);
    EXPECT_GT(rb->velocity().z, 0) << "pushed forward";
    // Death after the break breaks nothing twice; the object goes after its time.
    EXPECT_FLOAT_EQ(d->death(nullptr, nullptr), 1);
    // The reference turns false when the object is destroyed, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> ref = go;
    // 70 frames are about 1.17 s, just past the one second set in `time`.
    engine::Application::StepFrames(70);
    EXPECT_FALSE(ref);
}

// Leaves AutoDestroy at its default, so the test also relies on that default being on.
TEST(Destruction, AutoDestroyBreaksOnItsOwnAfterItsDelay) {
    GameHooks::Get().targets.muteType = [] { return 2; };
    auto* d = engine::GameObject::Create("crate")->AddComponent<destruction>();
    d->AutoDestTime = 0.5f;
    // Keeps the object after the break, so `d` can still be asked below.
    d->DestroyAftertime = false;
    // 20 frames are 0.33 s, before the delay of 0.5 s; the next 20 reach 0.67 s, after it.
    engine::Application::StepFrames(20);
    EXPECT_FALSE(d->crushed());
    engine::Application::StepFrames(20);
    EXPECT_TRUE(d->crushed());
}

// The break's sound keeps quiet only when the mute bits silence the effects: music alone, no switch and an
// undefined value leave it on.
TEST(Destruction, TheBreakIsSilentOnlyWhenEffectsAreMuted) {
    auto clip = std::make_shared<engine::AudioClip>("SE_CRATE", 1);
    struct Case {
        std::optional<int> bits;
        bool plays;
    };
    // 2 and 3 silence the break. 7 has the same low bits set and still plays, so the value cannot
    // be tested by masking one bit alone.
    for (const Case& c : {Case{std::nullopt, true}, Case{0, true}, Case{1, true}, Case{2, false},
                          Case{3, false}, Case{7, true}}) {
        SCOPED_TRACE(c.bits.value_or(-1));
        // An unset hook is a case of its own: the break must not call it and must play the sound.
        if (c.bits)
            GameHooks::Get().targets.muteType = [bits = *c.bits] { return bits; };
        else
            GameHooks::Get().targets.muteType = nullptr;
        auto* go = engine::GameObject::Create("crate");
        auto* audio = go->AddComponent<engine::AudioSource>();
        audio->setClip(clip.get());
        auto* d = go->AddComponent<destruction>();
        d->AutoDestroy = false;
        d->Crushing();
        EXPECT_EQ(audio->isPlaying(), c.plays);
        // Removed at once, so no crate or playing source carries over into the next case.
        engine::DestroyImmediate(go);
    }
}

// A click replaces the object with its broken version at the same place and size. With
// OnMouseClick off, the same call leaves the object standing and creates nothing.
TEST(Destruction, TheDestroyerSwapsForItsBrokenVersionOnce) {
    targets::LinkComponentTypes();
    engine::Resources::RegisterBlueprint("Blueprints/Test/Broken",
                                         [](engine::GameObject& root) { root.setName("Broken"); });
    struct Case {
        const char* blueprint;
        bool click;
        int brokenCopies;
    };
    for (const Case& c : {Case{"Blueprints/Test/Broken", true, 1}, Case{"", true, 0},
                          Case{"Blueprints/Test/Broken", false, 0}}) {
        auto* go = engine::GameObject::Create("vase");
        go->transform().setPosition({1, 2, 3});
        go->transform().setLocalScale({2, 2, 2});
        auto* destroyer = go->AddComponent<IIIDB_Destroyer>();
        destroyer->DestroyedBlueprint = c.blueprint;
        destroyer->OnMouseClick = c.click;
        engine::Ref<engine::GameObject> ref = go;
        destroyer->OnMouseDown();
        // Gives a destruction put off to the end of the frame time to happen before the reference
        // is read.
        engine::Application::StepFrames(1);
        EXPECT_EQ(!ref, c.click) << c.blueprint;
        // The copy may carry the engine's clone suffix or the bare name its blueprint sets, so
        // both are looked up.
        engine::GameObject* broken = engine::GameObject::Find("Broken(Clone)");
        if (!broken) broken = engine::GameObject::Find("Broken");
        EXPECT_EQ(broken != nullptr, c.brokenCopies == 1) << c.blueprint;
        if (broken) {
            EXPECT_EQ(broken->transform().position(), engine::Vector3(1, 2, 3));
            EXPECT_EQ(broken->transform().localScale(), engine::Vector3(2, 2, 2));
            // Must go before the next case, whose search by name would otherwise find this copy.
            engine::DestroyImmediate(broken);
        }
        if (ref) engine::DestroyImmediate(ref.get());
    }
    engine::Resources::Unregister("Blueprints/Test/Broken");
}

// 60 frames are one second, so y goes from 20 to about 120. The tolerance of 2 covers one frame
// more or less, about 1.67 degrees; x must not move.
TEST(Destruction, RotateSpinsAHundredDegreesASecond) {
    auto* go = engine::GameObject::Create("fan");
    go->transform().setEulerAngles({10, 20, 0});
    auto* r = go->AddComponent<Rotate>();
    engine::Application::StepFrames(60);
    EXPECT_NEAR(r->angle_y, 20 + 100, 2);
    EXPECT_NEAR(r->angle_x, 10, 1e-3);
}

// The shipped destructible: its blueprint wires the break, and the target's hit plays it.
TEST(Destruction, TheShippedDestructibleBreaksOnAHit) {
    // The component types are linked before the folder is loaded, since the blueprints name
    // components that have to be found.
    targets::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    auto* bp = engine::Resources::Load<engine::Blueprint>("Blueprints/Targets/Target_Destructible");
    ASSERT_TRUE(bp);
    engine::GameObject* go = engine::Instantiate(bp);
    auto* d = go->GetComponent<destruction>();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Chunks.size(), 2u);
    // 2.5 s without a hit, to catch a break that starts by itself.
    engine::Application::StepFrames(150);
    EXPECT_FALSE(d->crushed()) << "a target does not break on its own";
    // The third argument is 0 and the result 3, so the return value is not that argument handed
    // back.
    EXPECT_FLOAT_EQ(d->hit(nullptr, nullptr, 0), 3);
    for (auto& c : d->Chunks) EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_FALSE(HostUtils::FindChild(&go->transform(), "whole")->gameObject().activeSelf());
}

// The simpler fruit: its hidden pieces come loose once, leave the fruit and get bodies and convex, inflated
// colliders; being held on or hit again breaks nothing more.
TEST(Destruction, AFruitBreaksIntoLoosePiecesOnlyOnce) {
    // One piece starts with a body and one without. The break must add a body only where it is
    // missing, which the counts at the end check.
    auto* go = engine::GameObject::Create("pear");
    go->transform().setPosition({0, 1, 10});
    auto* fruit = go->AddComponent<BreakFruit>();
    auto* parts = engine::GameObject::Create("parts");
    parts->transform().SetParent(&go->transform(), false);
    std::vector<engine::GameObject*> pieces;
    for (int i = 0; i < 2; ++i) {
        auto* p = engine::GameObject::Create("half" + std::to_string(i));
        p->transform().SetParent(&parts->transform(), false);
        if (i == 0) p->AddComponent<engine::Rigidbody>();
        pieces.push_back(p);
    }
    fruit->parts = parts;
    // The pieces are hidden by the fruit itself as it starts, not by this test.
    engine::Application::StepFrames(1);
    EXPECT_FALSE(parts->activeSelf()) << "hidden until the break";
    EXPECT_FLOAT_EQ(fruit->hit(nullptr, nullptr, 1), 0);
    EXPECT_TRUE(parts->activeSelf());
    EXPECT_EQ(parts->transform().parent(), nullptr) << "the pieces leave the fruit";
    ASSERT_TRUE(fruit->breakable);
    for (auto* p : pieces) {
        ASSERT_TRUE(p->GetComponent<engine::Rigidbody>());
        auto* mesh = p->GetComponent<engine::MeshCollider>();
        ASSERT_TRUE(mesh) << p->name();
        EXPECT_TRUE(mesh->convex());
        EXPECT_TRUE(mesh->inflateMesh());
    }
    // Run is what being held on calls. Three runs and a death after the hit must add no second
    // body or collider.
    for (int i = 0; i < 3; ++i) fruit->Run();
    EXPECT_FLOAT_EQ(fruit->death(nullptr, nullptr), 0);
    for (auto* p : pieces) {
        EXPECT_EQ(p->GetComponents<engine::Rigidbody>().size(), 1u) << "one break only";
        EXPECT_EQ(p->GetComponents<engine::MeshCollider>().size(), 1u);
    }
}

// The shipped bar: a target of four lives shows three segments over a background widened by three spacings;
// a hit empties the segment of the life left, the last one also bursts and hides the bar half a second later.
TEST(HaemalStrand, TheShippedBarLosesOneSegmentPerHit) {
    // Takes the shipped bar through its life: hidden at first, shown by a hit, one segment emptied
    // per hit, then the burst and the hiding. The waits are counted in frames of 1/60 s.
    targets::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    auto* target = engine::GameObject::Create("target");
    target->transform().setPosition({4, 0, 20});
    auto* head = engine::GameObject::Create("head");
    head->transform().SetParent(&target->transform(), false);
    head->transform().setLocalPosition({0, 1.5f, 0});
    auto* ctrl = target->AddComponent<RoleHaemalStrandCtrl>();
    ctrl->haemalStrandPos = &target->transform();
    ctrl->bonePoint = &head->transform();
    auto* bg = engine::Resources::Load<engine::Blueprint>(RoleHaemalStrandCtrl::path);
    ASSERT_TRUE(bg);
    ctrl->Init(4);
    HaemalStrandInfo* bar = ctrl->haemalStrandInfo.get();
    ASSERT_TRUE(bar);
    // The blueprint holds five segments, but four lives show only three of them: the bar counts
    // the lives left after a first hit.
    ASSERT_EQ(bar->mTrans.size(), 5u);
    EXPECT_EQ(bar->currHP, 3);
    EXPECT_FALSE(bar->shown()) << "hidden until the first hit";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->mTrans[i]->gameObject().activeSelf(), i < 3) << i;
    // 8 plus three spacings of 16 gives 56.
    EXPECT_FLOAT_EQ(bar->mContentBG->sizeDelta().x, 8 + 48);

    // The part that drains is the image on a segment's first child, not the segment itself.
    auto fill = [&](int i) {
        return bar->mTrans[i]->GetChild(0)->gameObject().GetComponent<engine::Image>();
    };
    engine::Application::StepFrames(1);
    // x is half a unit left of the target's 4; y is 2 above the bone's 1.5.
    EXPECT_EQ(ctrl->hPTrans->position(), engine::Vector3(3.5f, 3.5f, 20))
        << "beside the centre, over the bone";

    ctrl->OnBeingHit(0);
    EXPECT_FALSE(bar->shown()) << "no life left to show";
    // The argument is the number of lives left, and the segment emptied is one below it: 3 empties
    // index 2.
    ctrl->OnBeingHit(3);
    EXPECT_TRUE(bar->shown());
    engine::Application::StepFrames(24);  // 0.4 s: the fill waits half a second
    EXPECT_FLOAT_EQ(fill(2)->fillAmount(), 1);
    // 54 frames since the hit, 0.9 s: the wait is over and the segment empty, while its neighbour
    // is still full.
    engine::Application::StepFrames(30);
    EXPECT_FLOAT_EQ(fill(2)->fillAmount(), 0);
    EXPECT_FLOAT_EQ(fill(1)->fillAmount(), 1);
    EXPECT_TRUE(bar->shown()) << "segments are left";
    EXPECT_FALSE(bar->fxCopy);

    // Jumps from three lives to one. Index 0 empties although index 1 was never hit, so the burst
    // depends on the lives left, not on the number of hits.
    ctrl->OnBeingHit(1);
    engine::Application::StepFrames(48);  // 0.8 s: the fill has emptied, the burst plays
    EXPECT_FLOAT_EQ(fill(0)->fillAmount(), 0);
    ASSERT_TRUE(bar->fxCopy);
    EXPECT_EQ(bar->fxCopy->transform().position(), bar->shield->position());
    EXPECT_TRUE(bar->fxCopy->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(bar->shown());
    // 84 frames since the last hit, 1.4 s: the wait, the emptying and the half second before
    // hiding have all passed.
    engine::Application::StepFrames(36);
    EXPECT_FALSE(bar->shown()) << "hidden half a second after the last segment emptied";
    engine::Application::Reset();
}

}  // namespace
