#include <memory>

#include "LoaderFixture.h"
#include "config/loader/EquipBlueprintLoader.h"
#include "config/loader/EquipLoader.h"
#include "engine/Debug.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/Texture.h"
#include "frame/FrameHooks.h"
#include "frame/render/RendererGather.h"

using namespace loadertest;
using Zt::Loader::EquipBlueprintLoader;
using Zt::Loader::EquipLoader;
using Zt::Loader::EquipType;
using Zt::Loader::Material_Feature;

namespace {

class EquipTest : public LoaderTest {
  protected:
    void SetUp() override {
        LoaderTest::SetUp();
        static engine::Material shared("BowMat", engine::Shader::Register("Mobile/Diffuse"));
        add("Models/longbow", [] {
            engine::Resources::RegisterBlueprint("Models/longbow", [](engine::GameObject& bow) {
                auto* limb = engine::GameObject::Create("Limb", &bow.transform());
                limb->AddComponent<engine::MeshRenderer>()->setSharedMaterial(&shared);
                auto* hidden = engine::GameObject::Create("Spare", &bow.transform());
                hidden->AddComponent<engine::MeshRenderer>()->setSharedMaterial(&shared);
                hidden->SetActive(false);
                engine::GameObject::Create("Glow", &bow.transform())->AddComponent<engine::SpriteRenderer>();
            });
        });
        Zt::Loader::AbWriter()
            .Blueprint("longbow", "Models/longbow")
            .Write(bundlePath("Blueprints/Bow/longbow"));
        Zt::Loader::AbWriter().Texture("gold", 8, 8).Write(bundlePath("Blueprints/Bow/gold"));
        Zt::Loader::AbWriter().Text("plain", "not a texture").Write(bundlePath("Blueprints/Bow/plain"));
        root = engine::GameObject::Create("Hand");
    }
    engine::GameObject* root = nullptr;
};

}  // namespace

TEST(EquipPaths, EachKindHasItsFolder) {
    struct Case {
        EquipType type;
        const char* path;
    };
    for (Case c : {Case{EquipType::Arm, "Blueprints/Arm/M"}, Case{EquipType::Bow, "Blueprints/Bow/M"},
                   Case{EquipType::Arrow, "Blueprints/Arrow/M"},
                   Case{EquipType::Crosshair, "Blueprints/Crosshairs/M"}}) {
        SCOPED_TRACE(c.path);
        EquipLoader l;
        l.init("M", "", c.type);
        EXPECT_EQ(l.assetFilePath(), c.path);
        EXPECT_FALSE(l.requiresSkin());
        EquipBlueprintLoader b;
        b.init("M", Material_Feature::PBR, c.type);
        EXPECT_EQ(b.blueprintPath(), c.path);
    }
    EquipLoader l;
    l.init("M", "K", EquipType::Arrow);
    EXPECT_TRUE(l.requiresSkin());
    EXPECT_EQ(l.skinFilePath(), "Blueprints/Arrow/K");
}

TEST_F(EquipTest, AsyncModelLoadPlacesTheModelAndItsSkin) {
    EquipLoader l;
    l.init("longbow", "gold", EquipType::Bow);
    int calls = 0;
    engine::GameObject* got = nullptr;
    l.loadAsync(&root->transform(), [&](engine::GameObject* g) {
        ++calls;
        got = g;
    });
    engine::Application::StepFrames(10);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "longbow");
    EXPECT_EQ(got->transform().parent(), &root->transform());
    // Mesh renderers take the skin, inactive ones too; other renderers do not.
    ASSERT_EQ(l.skinnedRenderers().size(), 2u);
    for (auto& r : l.skinnedRenderers()) {
        ASSERT_NE(r->material()->mainTexture(), nullptr);
        EXPECT_EQ(r->material()->mainTexture()->name(), "gold");
    }
}

TEST_F(EquipTest, SkinOfAnotherTypeLeavesNoTexture) {
    EquipLoader l;
    l.init("longbow", "plain", EquipType::Bow);
    engine::GameObject* got = nullptr;
    l.loadAsync(&root->transform(), [&](engine::GameObject* g) { got = g; });
    engine::Application::StepFrames(10);
    ASSERT_NE(got, nullptr);
    ASSERT_FALSE(l.skinnedRenderers().empty());
    EXPECT_EQ(l.skinnedRenderers()[0]->material()->mainTexture(), nullptr);
}

TEST_F(EquipTest, BlockingModelLoadAndMissingBundles) {
    EquipLoader l;
    l.init("longbow", "", EquipType::Bow);
    engine::GameObject* got = l.loadSync(&root->transform());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "longbow");
    EXPECT_EQ(got->transform().parent(), &root->transform());

    EquipLoader missing;
    missing.init("nothing", "", EquipType::Bow);
    EXPECT_EQ(missing.loadSync(&root->transform()), nullptr);
    int calls = 0;
    engine::GameObject* asyncGot = root;
    missing.loadAsync(&root->transform(), [&](engine::GameObject* g) {
        ++calls;
        asyncGot = g;
    });
    engine::Application::StepFrames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(asyncGot, nullptr);

    EquipLoader empty;  // never given a model
    EXPECT_EQ(empty.loadSync(&root->transform()), nullptr);
    empty.loadAsync(&root->transform(), [&](engine::GameObject*) { ++calls; });
    engine::Application::StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(EquipTest, BlueprintLoaderPlacesTheCopyWithTheDeviceTier) {
    // The model wears the kind's mobile diffuse material; the other tiers sit in the kind's folder.
    static engine::Material diffuse("Arrow_MOBILEDIFF", nullptr);
    add("Blueprints/Arrow/a1", [] {
        engine::Resources::RegisterBlueprint("Blueprints/Arrow/a1", [](engine::GameObject& r) {
            r.transform().setLocalPosition({1, 2, 3});
            auto* mesh =
                engine::GameObject::Create("Mesh", &r.transform())->AddComponent<engine::MeshRenderer>();
            mesh->setSharedMaterial(&diffuse);
            r.AddComponent<RendererGather>()->Fit_Renderer = mesh;
        });
    });
    std::vector<std::shared_ptr<engine::Material>> tiers;
    for (const char* name : {"Arrow_PBR", "Arrow_MOBILESPEC"}) {
        tiers.push_back(std::make_shared<engine::Material>(name, nullptr));
        engine::Resources::Register(std::string("Blueprints/Arrow/") + name, tiers.back());
    }
    FrameHooks::Get().render.equipPath = [](EquipType kind, const std::string& asset) {
        return EquipBlueprintLoader::pathGenerator.at(kind)->assetPath(asset);
    };
    struct Case {
        int performanceClass;
        const char* worn;
    };
    for (const Case c : {Case{2, "Arrow_PBR"}, Case{0, "Arrow_MOBILEDIFF"}, Case{1, "Arrow_MOBILESPEC"}}) {
        SCOPED_TRACE(c.performanceClass);
        EquipBlueprintLoader l;
        l.init("a1", EquipBlueprintLoader::FeatureOf(c.performanceClass), EquipType::Arrow);
        engine::GameObject* got = nullptr;
        l.LoadAsync(&root->transform(), [&](engine::GameObject* g) { got = g; });
        engine::Application::StepFrames(4);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->transform().parent(), &root->transform());
        EXPECT_EQ(got->transform().localPosition(), engine::Vector3(0, 0, 0));
        engine::Material* worn = got->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial();
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->name(), c.worn);
    }
    EXPECT_TRUE(tiers[1]->IsKeywordEnabled("METALLIC_ON")) << "the mobile specular tier lights its metal";
    FrameHooks::Get().render.equipPath = nullptr;
    for (const char* name : {"Arrow_PBR", "Arrow_MOBILESPEC"})
        engine::Resources::Unregister(std::string("Blueprints/Arrow/") + name);
}

TEST_F(EquipTest, MissingBlueprintCompletesWithNullAndALogLine) {
    engine::LogCapture log;
    EquipBlueprintLoader l;
    l.init("none", Material_Feature::PBR, EquipType::Arrow);
    int calls = 0;
    engine::GameObject* got = root;
    l.LoadAsync(&root->transform(), [&](engine::GameObject* g) {
        ++calls;
        got = g;
    });
    engine::Application::StepFrames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "res(Blueprints/Arrow/none,) load result is null"));
    try {
        l.skip("any");
        FAIL();
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Do NOT SUPPORT CHANGE SKIN RIGHT NOW!");
    }
}

TEST_F(EquipTest, ALoaderGoneBeforeItsLoadEndsHearsNothing) {
    int calls = 0;
    {
        auto l = std::make_unique<EquipLoader>();
        l->init("longbow", "", EquipType::Bow);
        l->loadAsync(&root->transform(), [&](engine::GameObject*) { ++calls; });
    }
    engine::Application::StepFrames(6);
    EXPECT_EQ(calls, 0);
}
