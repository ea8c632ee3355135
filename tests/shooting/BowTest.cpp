// The bow model of a bow weapon: its loader (model and skin bundles, the dressing, the blocking form and its
// failures), its flight time, and a bow level's rig built from the shipped bow with one shot landing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestField.h"
#include "config/ConfigRoot.h"
#include "config/loader/AbWriter.h"
#include "engine/Debug.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"
#include "match/BaseShootView.h"
#include "shooting/arrows/ArrowObject.h"
#include "shooting/weapons/Bow.h"
#include "shooting/weapons/BowLoader.h"
#include "targets/FieldManager.h"

using engine::Vector3;
using namespace shooting_test;

namespace {

// Builds the path the loader reads a bundle from: the root, the bow folder, the name and ".ab".
// BowLoader's own assetFilePath is the folder and name alone, so both sides meet only if the file
// is written under PersistRootPath.
std::string BowBundle(const std::string& name) {
    return Zt::Data::ConfigRoot::PersistRootPath() + "/" + BowLoader::kBowFolder + "/" + name + ".ab";
}

// The bundles of a bow: the model of a blueprint, and its skin texture.
void WriteBow(const std::string& name, const std::string& blueprint) {
    // ASSERT_TRUE needs a void function and returns from this helper alone. A failed write marks
    // the test as failed, but the calling test runs on.
    ASSERT_TRUE(Zt::Loader::AbWriter().Blueprint(name, blueprint).Write(BowBundle(name)));
    // The skin is a bundle of its own, named after the model with "_Skin" added. Record() builds
    // SkinName with the same suffix, so the two must change together.
    ASSERT_TRUE(Zt::Loader::AbWriter().Texture(name + "_Skin", 8, 8).Write(BowBundle(name + "_Skin")));
}

// A model with a mesh renderer of its own material, one inactive mesh renderer and a sprite.
void RegisterDressedModel() {
    // Static, because the renderers keep a plain pointer to it and models are built from the
    // blueprint after this function has returned. Both renderers share it, and so do the models of
    // later calls.
    static engine::Material shared("Limbs", engine::Shader::Register("Mobile/Diffuse"));
    engine::Resources::RegisterBlueprint("Tests/Bow/Dressed", [](engine::GameObject& bow) {
        engine::GameObject::Create("Limb", &bow.transform())
            ->AddComponent<engine::MeshRenderer>()
            ->setSharedMaterial(&shared);
        auto* spare = engine::GameObject::Create("Spare", &bow.transform());
        spare->AddComponent<engine::MeshRenderer>()->setSharedMaterial(&shared);
        // Switched off after it has its renderer, so a renderer search that skips inactive objects
        // would find one renderer instead of two.
        spare->SetActive(false);
    });
}

// Counts the landings reported to the view, which gives the level test something to wait for after
// it fires.
struct LandingView : BaseShootView {
    int landed = 0;
    void OnShotLanded(const std::shared_ptr<ShootData>&) override { ++landed; }
};

// The range rig of a match: the arm with its mount, the built-in bow and arrow, and a kept crosshair.
void RangeModels() {
    ContentBlueprint("Blueprints/Arrow/Arrow");
    ContentBlueprint("Blueprints/Bow/Bow");
    // A bare root with one named child stands for the arm; the test needs no mesh, just a node to
    // hang the bow on.
    engine::Resources::RegisterBlueprint("Blueprints/Arm/Arm", [](engine::GameObject& root) {
        engine::GameObject::Create("weapon_mount", &root.transform());
    });
    engine::Blueprint* cross = ContentBlueprint("Blueprints/Crosshairs/Crosshair");
    // Hands out a new crosshair instance on each request and null for the other equipment types.
    // The blueprint pointer is captured by value because the hook is called after this function
    // has ended.
    ShootingHooks::Get().keptObject = [cross](EquipType type) -> engine::GameObject* {
        return type == EquipType::Crosshair ? engine::Instantiate(cross) : nullptr;
    };
}

// A bow record whose skin name follows from its model name, as WriteBow names the bundles. It is
// an optional so that a bowConfig hook can return it directly, next to nullopt for "no record".
std::optional<Zt::Protobuf::ProBowCfg> Record(const std::string& model) {
    Zt::Protobuf::ProBowCfg r;
    r.ID = shooting_test::Bow;
    r.ResourceName = model;
    r.SkinName = model + "_Skin";
    return r;
}

}  // namespace

// The values are compared exactly: 10 units at speed 5 take 2, and no distance takes 0. A speed of
// zero gives infinity instead of being caught, and a tolerance check would fail there, since
// infinity minus infinity is not a number.
TEST(BowModel, FlightTimeIsTheDistanceOverTheSpeed) {
    struct Case {
        Vector3 start, dest;
        float velocity, time;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 5, 2},
        {{1, 2, 3}, {1, 2, 3}, 7, 0},
        {{0, 0, 0}, {0, 0, 10}, 0, std::numeric_limits<float>::infinity()},
    };
    // The leading :: picks the component class; plain Bow would clash with the weapon id of the
    // same name in shooting_test.
    for (const Case& c : cases) EXPECT_EQ(::Bow::GetTotalFlightTime(c.start, c.dest, c.velocity), c.time);
}

TEST(BowLoader, TheSkinComesFirstAndDressesEveryMeshRendererInBothForms) {
    RegisterDressedModel();
    WriteBow("dressed", "Tests/Bow/Dressed");
    for (bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "loadSync" : "loadAsync");
        engine::GameObject* hand = engine::GameObject::Create("Hand");
        // A new loader for each form, so that the texture and renderers checked below come from
        // this round's load.
        BowLoader loader;
        loader.init("dressed", "dressed_Skin", EquipType::Bow);
        EXPECT_EQ(loader.assetFilePath(), std::string(BowLoader::kBowFolder) + "/dressed");
        engine::GameObject* got = nullptr;
        int calls = 0;
        if (blocking) {
            got = loader.loadSync(&hand->transform());
        } else {
            // The callback writes to locals by reference, so the frames that deliver it are
            // stepped inside this block while they still exist.
            loader.loadAsync(&hand->transform(), [&](engine::GameObject* g) {
                ++calls;
                got = g;
            });
            engine::Application::StepFrames(10);
            // One call exactly: a second callback within the ten frames would fail here, as would
            // none.
            EXPECT_EQ(calls, 1);
        }
        ASSERT_NE(got, nullptr);
        // The loaded model carries the plain asset name, without the "(Clone)" that the built-in
        // bow shows in the fallback test.
        EXPECT_EQ(got->name(), "dressed");
        EXPECT_EQ(got->transform().parent(), &hand->transform());
        ASSERT_NE(loader.texture(), nullptr);
        ASSERT_EQ(loader.skinnedRenderers().size(), 2u) << "the inactive renderer too";
        // Comparing pointers shows that the renderers carry the loader's own texture, not just one
        // that looks the same.
        for (auto& r : loader.skinnedRenderers()) EXPECT_EQ(r->material()->mainTexture(), loader.texture());
    }
}

TEST(BowLoader, WithoutASkinTheModelKeepsItsMaterialsAndNothingLoadsWithoutAPath) {
    RegisterDressedModel();
    WriteBow("dressed", "Tests/Bow/Dressed");
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    BowLoader plain;
    plain.init("dressed", "", EquipType::Bow);
    engine::GameObject* got = plain.loadSync(&hand->transform());
    ASSERT_NE(got, nullptr);
    auto* limb = got->transform().Find("Limb")->gameObject().GetComponent<engine::MeshRenderer>();
    // The empty skin name leaves the model undressed, so the shared material still has no texture.
    EXPECT_EQ(limb->sharedMaterial()->mainTexture(), nullptr);
    EXPECT_TRUE(plain.skinnedRenderers().empty());

    BowLoader empty;  // never given a model
    int calls = 0;
    EXPECT_EQ(empty.loadSync(&hand->transform()), nullptr);
    // Without a path the callback is not called even with null, so code that waits for it gets no
    // sign of the failure.
    empty.loadAsync(&hand->transform(), [&](engine::GameObject*) { ++calls; });
    engine::Application::StepFrames(5);
    EXPECT_EQ(calls, 0);

    BowLoader missing;
    missing.init("nothing", "", EquipType::Bow);
    EXPECT_EQ(missing.loadModelSync(&hand->transform()), nullptr);
    // The whole text is compared. It ends in the path and the asset name, both built from the name
    // given to init.
    EXPECT_EQ(
        missing.LoadErrorText(),
        "Android Load Bow AssetBundle Error.asset_file_pathReadWritePath/Blueprints/Bow/nothing;asset_names "
        "= nothing");
}

TEST(BowLevel, TheBowOfItsOwnRecordCarriesTheArrowAndItsShotLands) {
    TestField f;
    RangeModels();
    ContentBlueprint("Blueprints/Bow/Bow_Recurve");
    // The shipped bow has another name than the built-in one, Blueprints/Bow/Bow, so the name
    // checks below can tell which of them was loaded.
    WriteBow("Bow_Recurve", "Blueprints/Bow/Bow_Recurve");
    ShootingHooks::Get().bowConfig = [](int weaponId) {
        return weaponId == shooting_test::Bow ? Record("Bow_Recurve") : std::nullopt;
    };
    auto plate = f.ControllerTarget("plate", {0, 0, 50}, 7, 16 | 4);
    Shooter* s = f.MakeShooter(shooting_test::Bow);
    s->armCtrl = s->gameObject().AddComponent<ArmController>();
    s->armCtrl->InitWeaponInfo(shooting_test::Bow, f.player);
    s->eyeCamera = engine::GameObject::Create("eye")->AddComponent<engine::Camera>();
    s->eyeCamera->transform().setPosition({0, 0, -1});
    auto* field = engine::GameObject::Create("field")->AddComponent<FieldManager>();
    auto* view = engine::GameObject::Create("view")->AddComponent<LandingView>();
    // Set up before SetPlayer so that the load message falls within the capture.
    engine::LogCapture log;
    s->SetPlayer(GameType::TargetPractice, f.player, field, view, nullptr);
    // The rig is put together over several frames, so the checks wait for VisionOk, with a limit
    // of 20 steps.
    ASSERT_TRUE(engine::Application::StepUntil([&] { return s->VisionOk(); }, 20));

    // The shipped bow, on the arm's mount, holding the arrow and the crosshair.
    ASSERT_TRUE(s->Go_Bow);
    EXPECT_EQ(s->Go_Bow->name(), "Bow_Recurve");
    EXPECT_EQ(s->Go_Bow->transform().parent(), s->m_transBowPos.get());
    ::Bow* bow = s->Go_Bow->GetComponent<::Bow>();
    ASSERT_TRUE(bow && bow->trans_CrossFire());
    EXPECT_EQ(bow->trans_CrossFire()->gameObject().name(), "crosshair_dummy");
    EXPECT_TRUE(s->Go_Crosshair->transform().IsChildOf(*bow->trans_CrossFire()));
    ASSERT_TRUE(s->curArrowObj());
    EXPECT_EQ(bow->arrowObj.get(), s->curArrowObj());
    EXPECT_TRUE(s->Go_Arrow->transform().IsChildOf(s->Go_Bow->transform()));
    EXPECT_TRUE(
        log.Contains("shooter: bow Bow_Recurve loaded from ReadWritePath/Blueprints/Bow/Bow_Recurve, "
                     "skin ReadWritePath/Blueprints/Bow/Bow_Recurve_Skin"));

    // Bound again, the shooter keeps its bow rather than loading a second one.
    engine::Ref<engine::GameObject> first = s->Go_Bow;
    s->SetPlayer(GameType::TargetPractice, f.player, field, view, nullptr);
    engine::Application::StepFrames(10);
    EXPECT_EQ(s->Go_Bow.get(), first.get());
    // A second bow would raise this to 2 even if Go_Bow still pointed to the first.
    EXPECT_EQ(s->m_transBowPos->childCount(), 1);

    auto post = [s](std::shared_ptr<ShootData> shot) { s->PostFire(std::move(shot)); };
    // Fire is a coroutine, so the shot moves on only as frames are stepped. The Bow given here is
    // the weapon type, neither the weapon id nor the component class.
    s->StartCoroutine(s->Fire({0, 0, 0}, tarnix::data::Bow, post));
    ASSERT_TRUE(engine::Application::StepUntil([&] { return view->landed > 0; }, 120));
    auto shot = f.player->curShoot();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->listResults.size(), 1u);
    EXPECT_EQ(shot->listResults[0]->id, plate->ID());
    // The entries are positions in listResults, so the shot's single result is reported as 0.
    EXPECT_EQ(plate->reportedHits, std::vector<int>{0});

    // The bow goes with its shooter; the kept arm (taken off the rig at the match's end) and the kept
    // crosshair the bow carried stay for the next match.
    engine::Ref<engine::GameObject> model = s->Go_Bow, crosshair = s->Go_Crosshair, arm = s->Go_Arm;
    // The arm is taken out of the shooter's hierarchy first, because destroying the shooter takes
    // its children along.
    arm->transform().SetParent(nullptr, true);
    engine::DestroyImmediate(&s->gameObject());
    engine::Application::StepFrames(1);
    EXPECT_TRUE(arm);
    EXPECT_FALSE(model);
    ASSERT_TRUE(crosshair);
    // The crosshair hung below the bow, so it must have been moved out before the bow went; having
    // no parent shows that it was.
    EXPECT_EQ(crosshair->transform().parent(), nullptr);
}

TEST(BowLevel, ABowWhoseBundleIsMissingFallsBackToTheBuiltInRig) {
    TestField f;
    RangeModels();
    // Gives a record for whatever weapon id is asked, but no bundle named Bow_Gone is written, so
    // the load has to fail.
    ShootingHooks::Get().bowConfig = [](int) { return Record("Bow_Gone"); };
    Shooter* s = f.MakeShooter(shooting_test::Bow);
    engine::LogCapture log;
    s->SetPlayer(GameType::TargetPractice, f.player, nullptr, nullptr, nullptr);
    // Waits for both parts, since the arrow is checked as a child of the bow.
    ASSERT_TRUE(engine::Application::StepUntil([&] { return s->Go_Bow && s->Go_Arrow; }, 20));
    EXPECT_EQ(s->Go_Bow->name(), "Bow(Clone)");
    EXPECT_TRUE(s->Go_Arrow->transform().IsChildOf(s->Go_Bow->transform()));
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        "shooter: the bow ReadWritePath/Blueprints/Bow/Bow_Gone did "
                        "not load from its bundle; the built-in rig is used"));
}
