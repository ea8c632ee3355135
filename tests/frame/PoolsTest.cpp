/*
 * Checks reuse in three kinds of pool (scene object copies made from a blueprint, floating text
 * items held per kind, plain C++ objects) and in a cache over bundles and their assets. The usual
 * path is get, hand back, get again, where comparing pointers tells a reused object from a newly
 * made one. Blueprints, loaders and some of the pools are reached through static calls and so
 * outlive a test, which is why the fixtures install what they need in SetUp and take it away in
 * TearDown. Destruction, scene loads, failed lookups and clears are then put in the middle of that
 * path to see what is forgotten and what is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "frame/CachedManager.h"
#include "frame/ObjectPool.h"
#include "frame/ObjectPools.h"
#include "frame/ReusedPool.h"

using engine::Application;
using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Quaternion;
using engine::Ref;
using engine::SceneManager;
using engine::Vector3;
using tarnix::ObjectPools;

namespace {

class ObjectPoolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        blueprint = engine::Resources::RegisterBlueprint(
            "Tests/Casing", [](GameObject& root) { GameObject::Create("Shell", &root.transform()); });
    }
    void TearDown() override { engine::Resources::Unregister("Tests/Casing"); }
    engine::Blueprint* blueprint = nullptr;
};

TEST_F(ObjectPoolsTest, AReturnedCopyIsHandedOutAgainUnderTheNewParentAndPose) {
    // With no parent or pose given, the copy lands at the top of the scene, and its name is the
    // last part of the blueprint path plus "(Clone)".
    GameObject* copy = ObjectPools::GetObject(blueprint);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Casing(Clone)");
    EXPECT_EQ(copy->transform().parent(), nullptr);
    ObjectPools* pool = ObjectPools::Instance();
    EXPECT_EQ(pool->gameObject().name(), "Object Pool");

    // Handing back does not destroy the object: it is switched off and moved under the pool's own
    // transform, so the pool's children are its idle copies. The preload test counts them that
    // way.
    ObjectPools::Destroy(copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &pool->transform());

    GameObject* holder = GameObject::Create("Holder");
    // The holder is moved off the origin so that a local pose can be told from a world pose. Taken
    // as a world position, {1, 2, 3} under a holder at x = 5 would give a local x of 1 - 5 = -4
    // and fail the check below.
    holder->transform().setPosition({5, 0, 0});
    Quaternion turn = Quaternion::Euler({0, 90, 0});
    GameObject* again = ObjectPools::GetObject(blueprint, {1, 2, 3}, turn, &holder->transform());
    EXPECT_EQ(again, copy);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), &holder->transform());
    EXPECT_TRUE((again->transform().localPosition() - Vector3{1, 2, 3}).magnitude() < 1e-5f);
    EXPECT_TRUE(Quaternion::Angle(again->transform().localRotation(), turn) < 0.01f);

    // A second copy while the first is out is a new one.
    EXPECT_NE(ObjectPools::GetObject(blueprint), copy);
}

TEST_F(ObjectPoolsTest, CopiesDestroyedWhilePooledAreSkipped) {
    GameObject* a = ObjectPools::GetObject(blueprint);
    GameObject* b = ObjectPools::GetObject(blueprint);
    ObjectPools::Destroy(a);
    ObjectPools::Destroy(b);
    // The pool is a stack, so b, returned last, would be next out. With b dead, the get has to
    // pass over it and reach a underneath.
    engine::DestroyImmediate(b);  // the most recently returned one
    EXPECT_EQ(ObjectPools::GetObject(blueprint), a);

    // Now the one idle copy is dead, so nothing usable is left on the stack and the pool must make
    // a copy instead of giving null.
    ObjectPools::Destroy(a);
    engine::DestroyImmediate(a);
    GameObject* fresh = ObjectPools::GetObject(blueprint);
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_TRUE(fresh->activeSelf());
}

TEST_F(ObjectPoolsTest, HandingBackWhatThePoolDidNotHandOutIsRefused) {
    // The step moves the game clock to 1.5, and the expected message ends with that time.
    Application::Step(1.5f);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* stray = GameObject::Create("Stray", &parent->transform());
    LogCapture log;
    ObjectPools::Destroy(stray);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Unable to pool Stray (instance " + std::to_string(stray->GetInstanceID()) +
                            "): the SceneObject was not instantiated with ObjectPool.Instantiate 1.5"));
    // A refusal leaves the object as it was: still active and under its own parent.
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_EQ(stray->transform().parent(), &parent->transform());

    // A copy handed back twice is refused the second time.
    GameObject* copy = ObjectPools::GetObject(blueprint);
    ObjectPools::Destroy(copy);
    // Drops the message about Stray, so the count of 1 below belongs to the second return alone.
    log.Clear();
    ObjectPools::Destroy(copy);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(ObjectPoolsTest, AfterItsSceneIsUnloadedANewPoolRefusesTheOldPoolsCopies) {
    SceneManager::Register("PoolFirst", [](engine::Scene) {});
    SceneManager::Register("PoolSecond", [](engine::Scene) {});
    SceneManager::LoadScene("PoolFirst");
    GameObject* keeper = GameObject::Create("Keeper");
    // The keeper outlives the scene load and the copy is made as its child, so the copy survives
    // while the pool that made it goes down with its scene.
    engine::DontDestroyOnLoad(keeper);
    // A Ref turns false when its target is destroyed, so the old pool can still be asked about
    // after the load; a raw pointer could not tell.
    Ref<ObjectPools> oldPool = ObjectPools::Instance();
    GameObject* copy = ObjectPools::GetObject(blueprint, {}, Quaternion::identity(), &keeper->transform());

    SceneManager::LoadScene("PoolSecond");
    EXPECT_FALSE(oldPool);
    LogCapture log;
    // The current pool has no record of this copy, so it is treated like a stray: one error, and
    // the copy stays active.
    ObjectPools::Destroy(copy);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(copy->activeSelf());
    ObjectPools* newPool = ObjectPools::Instance();
    EXPECT_NE(newPool, nullptr);
    EXPECT_EQ(newPool->gameObject().scene().name(), "PoolSecond");
}

TEST_F(ObjectPoolsTest, APoolDestroyedOutsideASceneUnloadIsNotHandedOut) {
    ObjectPools* first = ObjectPools::Instance();
    // No scene is unloaded here, so the next Instance call has to notice for itself that the
    // object it knew is dead and make another.
    engine::DestroyImmediate(&first->gameObject());
    ObjectPools* second = ObjectPools::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_NE(ObjectPools::GetObject(blueprint), nullptr);
}

TEST_F(ObjectPoolsTest, PreloadFillsTheStackWithInactiveCopies) {
    ObjectPools* pool = ObjectPools::Instance();
    pool->InitPreloadObj();  // nothing set: nothing happens
    EXPECT_EQ(pool->transform().childCount(), 0);

    // Entries with a null blueprint or a zero count add nothing, so the total is 3 + 0 + 0 = 3
    // children.
    pool->m_PreloadedBlueprints =
        std::vector<tarnix::PreloadedBlueprint>{{blueprint, 3}, {nullptr, 2}, {blueprint, 0}};
    pool->InitPreloadObj();
    ASSERT_EQ(pool->transform().childCount(), 3);
    // Gathered before the first get, because a get moves the copy out from under the pool and
    // changes the list of children.
    std::vector<GameObject*> preloaded;
    for (engine::Transform* t : pool->transform().children()) {
        EXPECT_FALSE(t->gameObject().activeSelf());
        preloaded.push_back(&t->gameObject());
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* g = ObjectPools::GetObject(blueprint);
        EXPECT_NE(std::find(preloaded.begin(), preloaded.end(), g), preloaded.end());
    }
    // Three gets have used up the three preloaded copies, so the fourth must be one that is not in
    // the list.
    EXPECT_EQ(std::find(preloaded.begin(), preloaded.end(), ObjectPools::GetObject(blueprint)),
              preloaded.end());
}

// ---------------------------------------------------------------- floating text items

class TextItemPool : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pool is one shared object, so items or remembered failures left by another test
        // would change the results; it is cleared on both sides of each test.
        ObjectPool::GetInstance()->OnClear();
        // GetObj puts "UnPack/" before the name it is given, so "TextItem" is found here. The
        // blueprint has to carry a TextItem component because RecycleObj takes that component and
        // not the game object.
        engine::Resources::RegisterBlueprint("UnPack/TextItem",
                                             [](GameObject& root) { root.AddComponent<TextItem>(); });
    }
    void TearDown() override {
        engine::Resources::Unregister("UnPack/TextItem");
        ObjectPool::GetInstance()->OnClear();
    }
    ObjectPool& pool = *ObjectPool::GetInstance();
};

TEST_F(TextItemPool, ItemsComeBackInTheOrderTheyWereReturnedWhateverTheName) {
    using tarnix::data::Coin;
    using tarnix::data::Diamond;
    GameObject* x = pool.GetObj(Coin, "TextItem");
    GameObject* y = pool.GetObj(Coin, "TextItem");
    EXPECT_EQ(x->name(), "TextItem");
    ASSERT_NE(x->GetComponent<TextItem>(), nullptr);
    EXPECT_NE(x, y);

    // Items wait in a queue for each kind: x goes in first and comes out first, unlike the stack
    // of ObjectPools above.
    pool.RecycleObj(Coin, x->GetComponent<TextItem>());
    pool.RecycleObj(Coin, y->GetComponent<TextItem>());
    EXPECT_FALSE(x->activeSelf());
    EXPECT_NE(pool.GetObj(Diamond, "TextItem"), x) << "another kind makes its own";
    // The name matters when an item has to be made. Here x is waiting under Coin, so
    // "SomeOtherName", which has no blueprint, is not looked up.
    GameObject* first = pool.GetObj(Coin, "SomeOtherName");
    EXPECT_EQ(first, x);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pool.GetObj(Coin, "TextItem"), y);
}

TEST_F(TextItemPool, AMissingBlueprintFailsAndIsRememberedUntilCleared) {
    EXPECT_THROW(pool.GetObj(tarnix::data::Dollar, "NoSuchItem"), engine::Exception);
    engine::Resources::RegisterBlueprint("UnPack/NoSuchItem",
                                         [](GameObject& root) { root.AddComponent<TextItem>(); });
    // The blueprint exists by now, yet the call still throws, because the failed lookup was
    // stored. OnClear drops that record and the next call looks again.
    EXPECT_THROW(pool.GetObj(tarnix::data::Dollar, "NoSuchItem"), engine::Exception);
    pool.OnClear();
    EXPECT_NE(pool.GetObj(tarnix::data::Dollar, "NoSuchItem"), nullptr);
    // TearDown unregisters just "UnPack/TextItem", so this extra blueprint has to be removed here.
    engine::Resources::Unregister("UnPack/NoSuchItem");
}

TEST_F(TextItemPool, AnItemReturnedAfterAClearIsPooledAgain) {
    GameObject* x = pool.GetObj(tarnix::data::RewardAdView, "TextItem");
    pool.OnClear();
    EXPECT_TRUE(x->activeSelf()) << "clearing leaves the items' objects alone";
    // The clear dropped the pool's lists while x was still out. Returning x has to start a new
    // list for its kind, and the next get then finds it there.
    pool.RecycleObj(tarnix::data::RewardAdView, x->GetComponent<TextItem>());
    EXPECT_EQ(pool.GetObj(tarnix::data::RewardAdView, "TextItem"), x);
}

// ---------------------------------------------------------------- reusable plain objects

struct Reusable : Zt::Util::IReusedObj {
    int resets = 0;
    void Reset() override { ++resets; }
};

TEST(ReusedPool, NewResetsOnlyReusedObjectsAndAutoResizeCutsBackAtTwiceTheBuffer) {
    Zt::Util::ReusedPool<Reusable> pool(4);
    auto fresh = pool.New();
    EXPECT_EQ(fresh->resets, 0);
    // The address is taken before the move, since Store takes over ownership and leaves the
    // unique_ptr empty.
    Reusable* raw = fresh.get();
    pool.Store(std::move(fresh));
    // A null is ignored, so the count stays at 1 and New cannot later hand out an empty pointer.
    pool.Store(nullptr);
    EXPECT_EQ(pool.Count(), 1);
    auto reused = pool.New();
    EXPECT_EQ(reused.get(), raw);
    EXPECT_EQ(reused->resets, 1);

    // With a buffer of 4 the limit is 2 * 4 = 8. Seven stored objects stay seven, while eight and
    // nine are both cut back to 4, so reaching the limit exactly already triggers the cut.
    for (int stored : {7, 8, 9}) {
        Zt::Util::ReusedPool<Reusable> p(4);
        for (int i = 0; i < stored; ++i) p.Store(std::make_unique<Reusable>());
        p.AutoResize();
        EXPECT_EQ(p.Count(), stored >= 8 ? 4 : stored) << stored << " stored";
    }
}

// ---------------------------------------------------------------- bundle and asset cache

class CachedManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Counts each request per file and knows a single bundle; other names give null, as a
        // missing file would. The lambda holds the fixture's address, so TearDown must take it out
        // before the fixture goes.
        CachedManager::InstallBundleLoader([this](const std::string& file) -> engine::AssetBundle* {
            ++loads[file];
            if (file != "TargetsEtc/fx") return nullptr;
            return engine::AssetBundle::FromAssets(
                file, {{"Clip", std::make_shared<engine::TextAsset>("Clip", "clip data")}});
        });
    }
    void TearDown() override { CachedManager::InstallBundleLoader(nullptr); }
    std::map<std::string, int> loads;
    CachedManager cache;
};

TEST_F(CachedManagerTest, LoadsEachBundleAndAssetOnceUntilCleared) {
    engine::Object* clip = cache.loadAsset("TargetsEtc/fx", "Clip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(cache.loadAsset("TargetsEtc/fx", "Clip"), clip);
    // An asset the bundle lacks gives null without opening the bundle again, so the load count
    // stays at 1.
    EXPECT_EQ(cache.loadAsset("TargetsEtc/fx", "Missing"), nullptr);
    EXPECT_EQ(loads["TargetsEtc/fx"], 1);

    cache.clearAll();
    EXPECT_TRUE(clip->IsAlive()) << "assets taken from an unloaded bundle stay";
    EXPECT_NE(cache.loadAsset("TargetsEtc/fx", "Clip"), nullptr);
    EXPECT_EQ(loads["TargetsEtc/fx"], 2);
}

TEST_F(CachedManagerTest, AMissingBundleIsRememberedUntilCleared) {
    EXPECT_EQ(cache.loadAsset("TargetsEtc/none", "Clip"), nullptr);
    // A different asset of the same absent bundle does not reach the loader either, because the
    // failure is stored for the bundle and not for the asset.
    EXPECT_EQ(cache.loadAsset("TargetsEtc/none", "Other"), nullptr);
    EXPECT_EQ(loads["TargetsEtc/none"], 1);
    cache.clearAll();
    EXPECT_EQ(cache.loadAsset("TargetsEtc/none", "Clip"), nullptr);
    EXPECT_EQ(loads["TargetsEtc/none"], 2);
}

TEST(CachedManager, TheDefaultLoaderOpensTheBundleFileInThePersistentFolder) {
    // Static so that a lambda without captures can reach it, and therefore emptied at the start of
    // the test.
    static std::vector<std::string> opened;
    opened.clear();
    engine::AssetBundle::InstallFileReader([](const std::string& path) -> engine::AssetBundle* {
        opened.push_back(path);
        return nullptr;
    });
    CachedManager cache;
    EXPECT_EQ(cache.loadAsset("TargetsEtc/fx", "Clip"), nullptr);
    engine::AssetBundle::InstallFileReader(nullptr);
    // The bundle name is placed between the persistent folder and the ".ab" ending, and the file
    // is tried once.
    EXPECT_EQ(opened, (std::vector<std::string>{Application::persistentDataPath() + "/TargetsEtc/fx.ab"}));
}

}  // namespace
