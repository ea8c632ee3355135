/*
 * Exercises the scene helpers of HostUtils on small object trees built inside each test: searches
 * by name, layer and component, reparenting, text parsing, pointer tests, rectangle sizes and
 * scene jumps. Most tests run on SceneTest, whose TearDown empties the scene hooks and resets the
 * game-play machine, so a test may install a FakeUi or a music callback and leave it in place.
 * Destruction shows only after a frame, which is why the tests that destroy something call
 * Application::Step before they look again. The last test needs none of this and loads its object
 * from a text blueprint.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "frame/FrameHooks.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/fsm/LevelChanged.h"
#include "frame/scene/Data.h"
#include "frame/scene/HostDistance.h"
#include "frame/scene/HostUtils.h"
#include "frame/scene/MaterialType.h"
#include "frame/scene/Producable.h"
#include "frame/util/NumberCulture.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Root
//   A
//     Hit        (layer 8)
//       Hit      (below a match: never reported)
//   B
//     C
//       Hit
GameObject* BuildTree() {
    // Siblings keep their creation order, so A's branch is searched before B's. Layer 8 goes only
    // to the two Hits under A. A search by name therefore has a topmost match in both branches,
    // while a search by layer has one in A's branch alone.
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    GameObject* hit1 = GameObject::Create("Hit", &a->transform());
    hit1->setLayer(8);
    GameObject::Create("Hit", &hit1->transform())->setLayer(8);
    GameObject* b = GameObject::Create("B", &root->transform());
    GameObject* c = GameObject::Create("C", &b->transform());
    GameObject::Create("Hit", &c->transform());
    return root;
}

// Holds no data: the component searches are compared by address, so several markers in one tree
// stay distinguishable.
class Marker : public engine::Component {};

// Level changes are copied out of the reference parameter so that they can be examined after the
// call has returned. The other two callbacks share one counter, and a count of zero shows that a
// jump reached OnLevelChanged alone.
class Recorder : public Zt::FSM::IGameState {
  public:
    std::vector<Zt::FSM::StateParam<Zt::FSM::GameState>> levelChanges;
    int others = 0;
    void OnLogin(Zt::FSM::StateParam<Zt::FSM::GameState>&) override { ++others; }
    void OnMuteChanged(Zt::FSM::StateParam<Zt::FSM::GameState>&) override { ++others; }
    void OnLevelChanged(Zt::FSM::StateParam<Zt::FSM::GameState>& p) override { levelChanges.push_back(p); }
};

}  // namespace

class HostUtilsTest : public SceneTest {};

// Depth first decides which of several equal names wins: the Hit under A is found before the one
// under C. The starting node is tested too, so searching for "Root" from the root gives the root
// itself. A missing name, an empty name and a null start all give null.
TEST_F(HostUtilsTest, FindChildIsDepthFirstNodeFirst) {
    GameObject* root = BuildTree();
    Transform* found = HostUtils::FindChild(&root->transform(), "Hit");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->parent()->gameObject().name(), "A");
    EXPECT_EQ(HostUtils::FindChild(&root->transform(), "Root"), &root->transform());
    EXPECT_EQ(HostUtils::FindChild(&root->transform(), "Missing"), nullptr);
    EXPECT_EQ(HostUtils::FindChild(&root->transform(), ""), nullptr);
    EXPECT_EQ(HostUtils::FindChild(nullptr, "Hit"), nullptr);
}

TEST_F(HostUtilsTest, FindChildsAndFindChildrenStopAtAMatch) {
    GameObject* root = BuildTree();
    std::vector<Transform*> byName;
    HostUtils::FindChilds(&root->transform(), "Hit", byName);
    // Three objects are called Hit, but one hangs below the first match, where the search does not
    // go, so two remain, in tree order.
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName[0]->parent()->gameObject().name(), "A");
    EXPECT_EQ(byName[1]->parent()->gameObject().name(), "C");

    std::vector<GameObject*> byLayer;
    HostUtils::FindChildren(root, 8, byLayer);
    ASSERT_EQ(byLayer.size(), 1u);
    EXPECT_EQ(byLayer[0]->transform().parent()->gameObject().name(), "A");

    // A null start leaves the output list untouched instead of clearing it, so the counts from the
    // calls above still stand.
    HostUtils::FindChilds(nullptr, "Hit", byName);
    HostUtils::FindChildren(nullptr, 8, byLayer);
    EXPECT_EQ(byName.size(), 2u);
    EXPECT_EQ(byLayer.size(), 1u);
}

TEST_F(HostUtilsTest, DeleteChildDestroysEveryTopmostMatch) {
    GameObject* root = BuildTree();
    HostUtils::DeleteChild(&root->transform(), "Hit");
    // Without this step the destroyed objects could still be found by the search that follows.
    engine::Application::Step(1.0f / 60);
    std::vector<Transform*> left;
    HostUtils::FindChilds(&root->transform(), "Hit", left);
    EXPECT_TRUE(left.empty());
    // C has lost its only child but stays: a match is removed with what hangs below it, never the
    // parent above it.
    EXPECT_NE(HostUtils::FindChild(&root->transform(), "C"), nullptr);
}

TEST_F(HostUtilsTest, ComponentSearchesBelowTheRoot) {
    GameObject* root = BuildTree();
    // The root gets a marker as well, so a search that wrongly included it would return one entry
    // too many.
    root->AddComponent<Marker>();
    Transform* a = HostUtils::FindChild(&root->transform(), "A");
    Transform* c = HostUtils::FindChild(&root->transform(), "C");
    auto* onA = a->gameObject().AddComponent<Marker>();
    // Child 0 of A is the outer Hit, and child 0 of C is the Hit in the other branch. Each branch
    // thus has one marker above another.
    auto* belowA = a->GetChild(0)->gameObject().AddComponent<Marker>();
    auto* onC = c->gameObject().AddComponent<Marker>();
    auto* belowC = c->GetChild(0)->gameObject().AddComponent<Marker>();

    // From any object of the tree: everything but the root's own.
    auto all = HostUtils::GetCompNoRoot<Marker>(&c->gameObject());
    // The call starts at C yet finds the markers under A, so it has to climb to the root before it
    // searches down. The expected order is depth first: A, its Hit, C, its Hit.
    EXPECT_EQ(all, (std::vector<Marker*>{onA, belowA, onC, belowC}));

    // Topmost per branch: A has one, so nothing below A; B has none, so C's.
    std::vector<Marker*> top;
    HostUtils::GetCompDeepTop<Marker>(&root->transform(), top);
    EXPECT_EQ(top, (std::vector<Marker*>{onA, onC}));
    EXPECT_TRUE(HostUtils::GetCompNoRoot<Marker>(nullptr).empty());
}

TEST_F(HostUtilsTest, AddChildKeepsTheLocalPoseAndTakesTheLayer) {
    GameObject* parent = GameObject::Create("Parent");
    // With the parent moved and scaled, keeping the local pose and keeping the world pose give
    // different numbers, so the checks below can tell one from the other.
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});
    parent->setLayer(9);
    GameObject* child = GameObject::Create("Child");
    GameObject* grandChild = GameObject::Create("Grand", &child->transform());
    child->transform().setLocalPosition({1, 2, 3});
    child->transform().setLocalEulerAngles({0, 90, 0});
    child->transform().setLocalScale({0.5f, 0.5f, 0.5f});

    HostUtils::AddChild(child, parent);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(child->transform().localEulerAngles().y, 90.0f, 1e-3f);
    // The kept local position goes through the parent's scale and offset: 10 + 2 * 1 = 12, 2 * 2 =
    // 4, 2 * 3 = 6.
    EXPECT_EQ(child->transform().position(), Vector3(12, 4, 6));
    EXPECT_EQ(child->layer(), 9);
    // The layer is passed down to the descendants, not just set on the object that was added.
    EXPECT_EQ(grandChild->layer(), 9);

    GameObject* other = GameObject::Create("Other");
    // With false as third argument the object is reparented but keeps its own layer, here 0.
    HostUtils::AddChild(other, parent, false);
    EXPECT_EQ(other->layer(), 0);
    // The cast gives the argument a type, which a bare nullptr lacks. A null on either side makes
    // the call do nothing, so Other keeps the parent it got before.
    HostUtils::AddChild(static_cast<GameObject*>(nullptr), parent);
    HostUtils::AddChild(other, nullptr);
    EXPECT_EQ(other->transform().parent(), &parent->transform());
}

TEST_F(HostUtilsTest, SafeDestroyIgnoresEmptyReferences) {
    // The reference tests as empty once the object is destroyed, which a raw pointer could not
    // show. What get() then returns has to be accepted by a second SafeDestroy, as does a plain
    // null.
    engine::Ref<GameObject> g(GameObject::Create("Gone"));
    HostUtils::SafeDestroy(g.get());
    engine::Application::Step(1.0f / 60);
    EXPECT_FALSE(g);
    EXPECT_NO_THROW(HostUtils::SafeDestroy(g.get()));
    EXPECT_NO_THROW(HostUtils::SafeDestroy(nullptr));
}

TEST_F(HostUtilsTest, AssetNameTexts) {
    // Both the directory and the ending are cut. A doubled ending goes completely ("a/b.ab.ab"
    // gives "b"), and a path that ends in a slash has an empty name.
    EXPECT_EQ(HostUtils::getAssetName("bundles/field_1.ab"), "field_1");
    EXPECT_EQ(HostUtils::getAssetName("field_1"), "field_1");
    EXPECT_EQ(HostUtils::getAssetName("a/b.ab.ab"), "b");
    EXPECT_EQ(HostUtils::getAssetName("dir/"), "");

    // The part after the separator comes first here, as findAssetName returns it; the part before
    // it is what findDefaultHandle returns.
    struct Case {
        const char* text;
        std::optional<std::string> second, first;
    };
    // Text splits only when it holds exactly one separator: "abc" has none and "a|b|c" two, so
    // both give no value. "a|" does split, and its second part is an empty string, which is
    // different from no value.
    const Case cases[] = {
        {"a|b", "b", "a"}, {"a|b|c", std::nullopt, std::nullopt}, {"abc", std::nullopt, std::nullopt},
        {"a|", "", "a"},   {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HostUtils::findAssetName(c.text, '|'), c.second) << c.text;
        EXPECT_EQ(HostUtils::findDefaultHandle(c.text, '|'), c.first) << c.text;
    }
}

TEST_F(HostUtilsTest, NullOrEmptyCountsNoneInAnyCasing) {
    EXPECT_TRUE(HostUtils::isNullOrEmprty(static_cast<const char*>(nullptr)));
    // The whole text is compared, ignoring case. A longer word, a shorter one or a leading space
    // makes it ordinary text, and a single space is not empty.
    for (const char* yes : {"", "none", "NONE", "NoNe"}) EXPECT_TRUE(HostUtils::isNullOrEmprty(yes)) << yes;
    for (const char* no : {" ", "nones", "non", "null", " none"})
        EXPECT_FALSE(HostUtils::isNullOrEmprty(no)) << no;
}

TEST_F(HostUtilsTest, ToVec3ReadsUpToThreeParts) {
    struct Case {
        const char* text;
        Vector3 expected;
    };
    // A part that is missing or is no number becomes 0 without shifting the others: "x,2,y" gives
    // (0, 2, 0). Spaces around a number are accepted, and a fourth part is dropped.
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}},
        {"1,2", {1, 2, 0}},
        {"", {0, 0, 0}},
        {"x,2,y", {0, 2, 0}},
        {"1.5, -2 ,3,9", {1.5f, -2, 3}},
        {",,7", {0, 0, 7}},
    };
    for (const auto& c : cases) EXPECT_EQ(HostUtils::toVec3(c.text), c.expected) << c.text;

    // In a culture with a decimal comma the point is a group separator.
    frame::util::NumberFormat comma;
    // The comma still divides the parts although it is now also the decimal separator, so the text
    // below has three parts and "1.500" reads as 1500.
    comma.decimalSeparator = ",";
    comma.groupSeparator = ".";
    frame::util::NumberCulture::SetCurrent(comma);
    EXPECT_EQ(HostUtils::toVec3("1.500,2,3"), Vector3(1500, 2, 3));
    // The culture is shared state that the fixture's TearDown does not restore, so it must be put
    // back here or later tests would parse numbers with the comma format. The check above is an
    // EXPECT, so a failure there still reaches this line.
    frame::util::NumberCulture::ResetToDefault();
}

TEST_F(HostUtilsTest, PointerTestsReadTheUserInterfaceHits) {
    GameObject* button = GameObject::Create("Button");
    GameObject* shield = GameObject::Create("Shield");
    shield->setTag("IgnoreUI");
    FakeUi ui;
    // The hook refers to a local object, which has to outlive the calls below. TearDown empties
    // the hook afterwards.
    FrameHooks::Get().scene.ui = &ui;

    EXPECT_FALSE(HostUtils::IsPointerOverUIObject());
    EXPECT_FALSE(HostUtils::IsTouchNameedUI("Button"));

    ui.hits = {shield};
    EXPECT_TRUE(HostUtils::IsPointerOverUIObject());
    // Hits that carry the given tag are left out of the decision. The shield alone then leaves
    // nothing, while the shield and the button together still leave the button.
    EXPECT_FALSE(HostUtils::IsPointerOverUIObject("IgnoreUI"));
    EXPECT_TRUE(HostUtils::IsTouchTaggedUI("IgnoreUI"));
    // An empty tag or name matches nothing, even when there are hits.
    EXPECT_FALSE(HostUtils::IsTouchTaggedUI(""));

    ui.hits = {shield, button};
    EXPECT_TRUE(HostUtils::IsPointerOverUIObject("IgnoreUI"));
    EXPECT_TRUE(HostUtils::IsTouchNameedUI("Button"));
    EXPECT_FALSE(HostUtils::IsTouchNameedUI(""));
    EXPECT_FALSE(HostUtils::IsTouchNameedUI("Missing"));

    auto* canvas = GameObject::Create("Canvas")->AddComponent<FakeCanvas>();
    ui.rects[canvas] = engine::Rect(0, 0, 100, 100);
    // This form asks about one canvas at a given point and does not use the hit list, which still
    // holds two objects: x 50 lies within 0 to 100, x 150 does not.
    EXPECT_TRUE(HostUtils::IsPointerOverUIObject(canvas, {50, 50}));
    EXPECT_FALSE(HostUtils::IsPointerOverUIObject(canvas, {150, 50}));
    EXPECT_FALSE(HostUtils::IsPointerOverUIObject(nullptr, {50, 50}));
}

TEST_F(HostUtilsTest, RectangleSizesKeepTheOtherDimension) {
    GameObject* panel = GameObject::Create("Panel");
    auto* marker = panel->AddComponent<Marker>();
    GameObject* plain = GameObject::Create("Plain");
    FakeUi ui;
    // Only Panel gets a size, so to the bridge Plain is an object without a rectangle.
    ui.sizes[panel] = {10, 20};
    FrameHooks::Get().scene.ui = &ui;

    HostUtils::Set_Width(panel, 30);
    EXPECT_EQ(ui.sizes[panel], engine::Vector2(30, 20));
    // A component stands for the object it sits on. From (10, 20) the width call gave (30, 20),
    // and this one gives (30, 40).
    HostUtils::Set_Height(marker, 40);
    EXPECT_EQ(ui.sizes[panel], engine::Vector2(30, 40));
    HostUtils::Set_Size(marker, 1, 2);
    EXPECT_EQ(ui.sizes[panel], engine::Vector2(1, 2));
    EXPECT_NO_THROW(HostUtils::Set_Size(plain, 5, 5));
    EXPECT_NO_THROW(HostUtils::Set_Size(static_cast<GameObject*>(nullptr), 5, 5));
    // count() is used because operator[] would itself add the entry whose absence is checked.
    EXPECT_FALSE(ui.sizes.count(plain));
}

TEST_F(HostUtilsTest, JumpToSceneSendsLevelChanged) {
    auto& fsm = Zt::FSM::GamePlayFSM::Instance();
    Recorder first, second;
    fsm.registerStateReceiver(&first);
    // Two receivers are registered to show that one jump reaches both, once each.
    fsm.registerStateReceiver(&second);

    HostUtils::JumpToScene(&fsm, "Splash", "Bake_Military");

    ASSERT_EQ(first.levelChanges.size(), 1u);
    ASSERT_EQ(second.levelChanges.size(), 1u);
    const auto& p = first.levelChanges[0];
    EXPECT_EQ(p.NowGameState, Zt::FSM::GameState::LevelChanged);
    // The machine had no state before the first jump. By the last jump in this test the previous
    // state is LevelChanged.
    EXPECT_EQ(p.prevGameState, Zt::FSM::GameState::None);
    // The pointer form of any_cast returns null when the payload has another type, so a wrong
    // payload fails the assertion below instead of throwing.
    const auto* record = std::any_cast<Zt::FSM::LevelChanged>(&p.obj);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->curLevel, "Splash");
    EXPECT_EQ(record->targetLevel, "Bake_Military");
    EXPECT_EQ(first.others + second.others, 0);
    EXPECT_EQ(fsm.LastScene(), "Splash");
    EXPECT_EQ(fsm.CurScene(), "Bake_Military");
    EXPECT_EQ(fsm.NowState(), Zt::FSM::GameState::LevelChanged);

    // No machine or no target: nothing is sent.
    HostUtils::JumpToScene(&fsm, "Bake_Military", "");
    HostUtils::JumpToScene(nullptr, "Bake_Military", "Game");
    // The unchanged count and scene name show that a refused jump leaves the machine as it was,
    // not merely that the receivers heard nothing.
    EXPECT_EQ(first.levelChanges.size(), 1u);
    EXPECT_EQ(fsm.CurScene(), "Bake_Military");

    // An empty current scene is still sent as it is.
    HostUtils::JumpToScene(&fsm, "", "Game");
    ASSERT_EQ(first.levelChanges.size(), 2u);
    EXPECT_EQ(std::any_cast<Zt::FSM::LevelChanged>(first.levelChanges[1].obj).curLevel, "");
    EXPECT_EQ(first.levelChanges[1].prevGameState, Zt::FSM::GameState::LevelChanged);
}

TEST_F(HostUtilsTest, EnteringTheMainSceneStartsTheTitleMusic) {
    std::vector<std::pair<int, bool>> played;
    FrameHooks::Get().scene.bgm = [&](int number, bool loop) { played.emplace_back(number, loop); };
    struct Case {
        const char* current;
        const char* next;
        bool plays;
    };
    // The music starts on a jump to "Game" from a named scene other than "Splash", and "Game" to
    // "Game" counts as well. An empty name on either side starts nothing.
    const Case cases[] = {
        {"Bake_Military", "Game", true},  {"Rec", "Game", true}, {"Splash", "Game", false},
        {"Game", "Bake_Military", false}, {"", "Game", false},   {"Game", "", false},
        {"Game", "Game", true},
    };
    for (const auto& c : cases) {
        played.clear();
        HostUtils::JumpToScene(std::string_view(c.current), std::string_view(c.next));
        if (c.plays) {
            // Comparing the whole list also catches a second start: one call is expected, with
            // number 3 and looping on.
            EXPECT_EQ(played, (std::vector<std::pair<int, bool>>{{3, true}}))
                << c.current << " -> " << c.next;
        } else {
            EXPECT_TRUE(played.empty()) << c.current << " -> " << c.next;
        }
    }
}

TEST(SceneDataComponents, AFileSetsTheirValues) {
    // A raw string keeps the line breaks and indentation that YAML depends on. HostDistance has no
    // values after its colon and must still be added as a component.
    const char* text = R"(name: Gun
components:
  - Data: { spacecount: 2 }
  - Producable: { id: 7, profitPerSecond: 1.5 }
  - MaterialType: { TypeOfMaterial: Glass }
  - HostDistance:
)";
    ASSERT_NE(engine::Blueprints::Register("Tests/Scene/DataGun", text, "DataGun.yaml"), nullptr);
    GameObject* gun = engine::Instantiate(engine::Resources::Load<engine::Blueprint>("Tests/Scene/DataGun"));
    ASSERT_NE(gun, nullptr);
    // These pointers are dereferenced below, so the test has to stop here if one is missing.
    ASSERT_TRUE(gun->GetComponent<Data>() && gun->GetComponent<Producable>() &&
                gun->GetComponent<MaterialType>());
    EXPECT_EQ(gun->GetComponent<Data>()->spacecount, 2);
    EXPECT_EQ(gun->GetComponent<Producable>()->id, 7);
    EXPECT_FLOAT_EQ(gun->GetComponent<Producable>()->profitPerSecond, 1.5f);
    EXPECT_EQ(gun->GetComponent<MaterialType>()->TypeOfMaterial, MaterialTypeEnum::Glass);
    EXPECT_NE(gun->GetComponent<HostDistance>(), nullptr);
}
