// The world's own records kept up to date as objects come and go: update lists, routines per owner, roots,
// kept world poses, kept scene searches, broadcasts and body parts. Each test checks against a plain model
// or a fresh computation of the same answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"

using namespace engine;

namespace {

// Ids in the order Update was called. The Ticker objects all write here, so the test clears it
// just before the frame it measures.
std::vector<int> g_updates;

struct Ticker : Component {
    // The order comes in through the constructor, so ExecutionOrder() gives its final value as
    // soon as the component exists. The id is filled in afterwards.
    explicit Ticker(int o) : order(o) {}
    int id = 0;
    int order;
    void Update() override { g_updates.push_back(id); }
    int ExecutionOrder() const override { return order; }
};

// A long run of random spawns, destroys, switches and (de)activations, frame after frame: the update pass
// must call exactly the runnable components, by execution order then creation, as a plain model says.
TEST(UpdateLists, FollowAModelThroughChurn) {
    // What the model knows of one ticker. order and id are copies because the expectation is built
    // after the frame, when ticker and object of a dying entry already point to freed memory.
    struct Entry {
        Ticker* ticker;
        GameObject* object;
        int order;
        int id;
        bool enabled = true, active = true, dying = false;
    };
    std::vector<Entry> live;
    // The fixed seed gives the same sequence on every run, so a failure at a given frame can be
    // repeated.
    std::mt19937 rng(7);
    int nextId = 0;
    for (int frame = 0; frame < 120; ++frame) {
        int ops = static_cast<int>(rng() % 6);
        for (int k = 0; k < ops; ++k) {
            // 0 and 1 spawn, 2 destroys, 3 switches the component, 4 and 5 switch the object. An
            // empty list turns whatever was drawn into a spawn.
            int what = static_cast<int>(rng() % 6);
            if (what <= 1 || live.empty()) {
                auto* g = GameObject::Create("t");
                // Gives -1, 0 or 1. The cast comes before the subtraction, because an unsigned 0
                // minus 1 would wrap around.
                auto* t = g->AddComponent<Ticker>(static_cast<int>(rng() % 3) - 1);
                t->id = nextId++;
                live.push_back({t, g, t->order, t->id});
                continue;
            }
            std::size_t i = rng() % live.size();
            Entry& e = live[i];
            // A dying entry keeps the flags it had when it was destroyed, since the coming frame
            // still updates it if those allow. Skipping it also avoids destroying it twice.
            if (e.dying) continue;
            if (what == 2) {
                // Destroyed at the end of the coming frame, it still updates in it.
                if (rng() % 2) {
                    Destroy(e.object);
                    e.dying = true;
                } else {
                    DestroyImmediate(e.object);
                    // Gone at once, so the model forgets it before the frame. e refers into the
                    // vector and must not be used after this erase.
                    live.erase(live.begin() + static_cast<long>(i));
                }
            } else if (what == 3) {
                e.enabled = !e.enabled;
                e.ticker->setEnabled(e.enabled);
            } else {
                e.active = !e.active;
                e.object->SetActive(e.active);
            }
        }
        g_updates.clear();
        Application::Step(0.016f);
        // Model: a component starts, then updates, in each frame it begins enabled on an active object.
        std::vector<const Entry*> expect;
        // expect points into live, so live may not change until the comparison is done.
        for (Entry& e : live)
            if (e.enabled && e.active) expect.push_back(&e);
        // Ids grow with creation, so they settle ties. Ids 4, 5 and 6 with orders 0, -1 and 0 must
        // update as 5, 4, 6.
        std::stable_sort(expect.begin(), expect.end(), [](const Entry* a, const Entry* b) {
            return a->order != b->order ? a->order < b->order : a->id < b->id;
        });
        std::vector<int> want;
        for (const Entry* e : expect) want.push_back(e->id);
        ASSERT_EQ(g_updates, want) << "frame " << frame;
        // The dying are dropped after the check and not before, as they were still due an update
        // in the frame just run.
        live.erase(std::remove_if(live.begin(), live.end(), [](const Entry& e) { return e.dying; }),
                   live.end());
    }
}

// ---------------------------------------------------------------- routines

struct Host : Component {
    // Must be set before a routine is started, because Tick dereferences it without a check.
    std::vector<std::string>* log = nullptr;
    // name is taken by value so that the coroutine frame owns it. A reference to a temporary such
    // as "a" + std::to_string(i) would dangle after the first suspension. The loop has no end, so
    // such a routine runs until it is stopped.
    Routine Tick(std::string name) {
        for (;;) {
            log->push_back(name);
            co_yield nullptr;
        }
    }
};

// The frame keeps only a reference to log, which must outlive the routine. With steps = 2, two
// resumes each add a line and the third runs off the end.
Routine Finite(std::vector<std::string>& log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log.push_back(name);
        co_yield nullptr;
    }
}

TEST(RoutinesOfAnOwner, StopsReachExactlyTheirOwnRoutines) {
    std::vector<std::string> log;
    auto* a = GameObject::Create("a")->AddComponent<Host>();
    auto* b = GameObject::Create("b")->AddComponent<Host>();
    a->log = b->log = &log;
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 5; ++i) handles.push_back(a->StartCoroutine(a->Tick("a" + std::to_string(i))));
    RoutineHandle shortOne = a->StartCoroutine(Finite(log, "short", 2));
    RoutineHandle other = b->StartCoroutine(b->Tick("b"));
    a->StopCoroutine(handles[1]);
    Application::Step(0.016f);  // "short" ends here: it leaves its owner's list by itself
    Application::Step(0.016f);
    EXPECT_FALSE(shortOne.IsRunning());
    // By now "a1" was stopped and "short" has finished, so the owner's records have changed twice
    // and must still lead to the right routine.
    a->StopCoroutine(handles[3]);
    a->StopCoroutine(other);  // another owner's routine: nothing happens
    // Clearing leaves the lines of one frame to compare, in the order the routines were started.
    log.clear();
    Application::Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a2", "a4", "b"}));
    a->StopAllCoroutines();
    for (const auto& h : handles) EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    log.clear();
    Application::Step(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

// Routines started by the hooks that run while an object is destroyed end with it; with DestroyImmediate
// and with the end-of-frame destroy alike.
TEST(RoutinesOfAnOwner, HooksOfADyingObjectCannotLeaveRoutinesBehind) {
    // Starts endless routines from the hooks of an object already on its way out, which is where
    // one could slip past the clean-up.
    struct Restarter : Host {
        void OnDisable() override { StartCoroutine(Tick("from OnDisable")); }
        void OnDestroy() override { StartCoroutine(Tick("from OnDestroy")); }
    };
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        std::vector<std::string> log;
        auto* g = GameObject::Create("r");
        auto* r = g->AddComponent<Restarter>();
        r->log = &log;
        r->StartCoroutine(r->Tick("own"));
        if (immediate)
            DestroyImmediate(g);
        else
            Destroy(g);
        Application::Step(0.016f);
        // Lines written up to and including the destroying frame are allowed. The three frames
        // after it must add none.
        log.clear();
        for (int i = 0; i < 3; ++i) Application::Step(0.016f);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(log.empty()) << log.front();
    }
}

TEST(RoutinesOfAnOwner, APredicateMayStopItsOwnRoutine) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    RoutineHandle self;
    int polls = 0;
    bool resumed = false;
    // A coroutine made from a lambda reaches its captures through the closure object. body is
    // therefore a named local that outlives the routine; a temporary closure would leave the
    // captures dangling.
    auto body = [&]() -> Routine {
        // keep puts a value on the heap that the predicate owns. If stopping the routine destroyed
        // the predicate at once, reading *keep afterwards would touch freed memory.
        auto pred = [&, keep = std::make_shared<int>(1)] {
            ++polls;
            h->StopCoroutine(self);  // the predicate's own frame must outlive this call
            // True, so the wait would be over, yet resumed stays false: the stop made during the
            // poll wins over the met condition.
            return *keep == 1;
        };
        co_yield WaitUntil(pred);
        resumed = true;
    };
    self = h->StartCoroutine(body());
    Application::Step(0.016f);
    Application::Step(0.016f);
    EXPECT_EQ(polls, 1);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(self.IsRunning());
}

// A value of an unknown type is kept with its type; yields of the same type overwrite it in place, and a
// yield of another kind replaces it.
TEST(RoutineYields, AValueOfTheSameTypeIsOverwrittenInPlace) {
    // A local type that the yield machinery cannot know, so its values arrive as YieldOther.
    struct Marker {
        int n;
    };
    auto first = std::make_shared<Marker>(Marker{1});
    auto second = std::make_shared<Marker>(Marker{2});
    auto body = [&]() -> Routine {
        co_yield first;
        co_yield second;
        co_yield 3;
        Marker fourth{4};
        co_yield fourth;
        co_yield first;
    };
    Routine r = body();
    // Turns the current yield into a number: -1 for one that is not a YieldOther, n for a shared
    // pointer, 100 + n for a plain Marker, and -2 for another held type.
    auto marker = [&]() -> int {
        auto* other = std::get_if<YieldOther>(&r.Current());
        if (!other) return -1;
        if (auto* sp = std::any_cast<std::shared_ptr<Marker>>(&other->value)) return (*sp)->n;
        if (auto* m = std::any_cast<Marker>(&other->value)) return 100 + m->n;
        return -2;
    };
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(marker(), 1);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(marker(), 2);
    // body captures first by reference and holds no copy, so a count of 1 means the routine has
    // released its own.
    EXPECT_EQ(first.use_count(), 1);  // the overwritten wait let go of it
    ASSERT_TRUE(r.MoveNext());
    // An int is an alternative of its own, so the YieldOther has been replaced and not
    // overwritten.
    EXPECT_EQ(std::get<int>(r.Current()), 3);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(marker(), 104);
    // Copied into a string because the next MoveNext replaces the yield it is read from.
    std::string markerName(std::get<YieldOther>(r.Current()).typeName);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(marker(), 1);
    EXPECT_NE(YieldTypeName(r.Current()), markerName);  // a shared pointer is a type of its own
    EXPECT_NE(markerName.find("Marker"), std::string::npos);
}

// ---------------------------------------------------------------- roots and sibling order

std::vector<std::string> RootNames() {
    std::vector<std::string> out;
    for (GameObject* g : SceneManager::GetActiveScene().GetRootGameObjects()) out.push_back(g->name());
    return out;
}

TEST(SceneRoots, KeepTheirOrderThroughRemovalsAndMoves) {
    std::map<std::string, GameObject*> g;
    for (const char* n : {"a", "b", "c", "d", "e", "f"}) g[n] = GameObject::Create(n);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> roots;
    };
    // The steps build on each other, each starting from the roots the previous one left. Pointers
    // to destroyed objects stay in g, but the checks look up only names still listed as roots.
    const Step steps[] = {
        {"destroy b", [&] { DestroyImmediate(g["b"]); }, {"a", "c", "d", "e", "f"}},
        {"c under a", [&] { g["c"]->transform().SetParent(&g["a"]->transform()); }, {"a", "d", "e", "f"}},
        {"f first", [&] { g["f"]->transform().SetAsFirstSibling(); }, {"f", "a", "d", "e"}},
        {"c back to a root", [&] { g["c"]->transform().SetParent(nullptr); }, {"f", "a", "d", "e", "c"}},
        {"new g", [&] { g["g"] = GameObject::Create("g"); }, {"f", "a", "d", "e", "c", "g"}},
        {"destroy f and d at frame end",
         [&] {
             // One from the front and one from the middle go in the same frame. Destroy is
             // deferred, so the step must run before the roots are compared.
             Destroy(g["f"]);
             Destroy(g["d"]);
             Application::Step(0.016f);
         },
         {"a", "e", "c", "g"}},
        {"e third", [&] { g["e"]->transform().SetSiblingIndex(2); }, {"a", "c", "e", "g"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // For "e third", a, e, c, g becomes a, c, e, g: the index counts the place after the move.
        s.act();
        EXPECT_EQ(RootNames(), s.roots);
        EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), static_cast<int>(s.roots.size()));
        // The position in the root list and the sibling index must agree for each root, not just
        // for the one that moved.
        for (std::size_t i = 0; i < s.roots.size(); ++i)
            EXPECT_EQ(g[s.roots[i]]->transform().GetSiblingIndex(), static_cast<int>(i));
    }
}

// ---------------------------------------------------------------- kept world poses

// After each change anywhere in a chain, every world pose equals the one computed afresh from the locals.
TEST(WorldPoses, FollowEveryChangeAboveThem) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", &root->transform());
    auto* leaf = GameObject::Create("leaf", &mid->transform());
    auto* other = GameObject::Create("other");
    leaf->transform().setLocalPosition({1, 2, 3});
    mid->transform().setLocalPosition({0, 1, 0});
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The steps are cumulative. The leaf spends part of them under other, so both the parent it
    // left and the one it joined get moved while it is there.
    const Step steps[] = {
        {"root moves",
         [&] {
             root->transform().setPosition({5, 0, 0});
         }},
        {"root turns",
         [&] {
             root->transform().setLocalEulerAngles({0, 90, 0});
         }},
        {"mid scales",
         [&] {
             mid->transform().setLocalScale({2, 1, 3});
         }},
        {"mid turns in world", [&] { mid->transform().setRotation(Quaternion::Euler(30, 0, 10)); }},
        {"leaf moves itself",
         [&] {
             leaf->transform().Translate({0, 0, 1});
         }},
        {"leaf changes parent, keeping its place", [&] { leaf->transform().SetParent(&other->transform()); }},
        {"the new parent moves",
         [&] {
             other->transform().setLocalPosition({-3, 4, 0});
         }},
        {"the old chain moves (leaf unaffected)",
         [&] {
             root->transform().setLocalPosition({9, 9, 9});
         }},
        {"leaf back under mid, keeping its locals",
         [&] { leaf->transform().SetParent(&mid->transform(), false); }},
        {"root rotates about a point",
         [&] {
             root->transform().RotateAround({1, 0, 0}, {0, 0, 1}, 45);
         }},
    };
    // The matrix applied to the origin gives the world position, which is then compared with what
    // position() returns.
    auto fresh = [](const Transform& t) { return t.localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()); };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Read first, so a pose kept from before the change would show.
        (void)leaf->transform().position();
        (void)mid->transform().rotation();
        s.act();
        for (Transform* t :
             {&root->transform(), &mid->transform(), &leaf->transform(), &other->transform()}) {
            Vector3 want = fresh(*t), got = t->position();
            EXPECT_NEAR((want - got).magnitude(), 0.0f, 1e-4f) << t->gameObject().name();
            Quaternion chain = t->localRotation();
            // Parents multiply from the left, so for the leaf under mid this gives root * mid *
            // leaf. Scale plays no part in it.
            for (Transform* p = t->parent(); p; p = p->parent()) chain = p->localRotation() * chain;
            EXPECT_NEAR(Quaternion::Angle(chain, t->rotation()), 0.0f, 1e-2f) << t->gameObject().name();
        }
    }
}

// ---------------------------------------------------------------- kept scene searches

TEST(KeptSearches, MainCameraFollowsTheScene) {
    auto* first = GameObject::Create("first");
    first->setTag("MainCamera");
    Camera* a = first->AddComponent<Camera>();
    auto* second = GameObject::Create("second");
    Camera* b = second->AddComponent<Camera>();
    Camera* third = nullptr;
    struct Step {
        const char* what;
        std::function<void()> act;
        // A pointer to the pointer, read when the step is checked: third is still null while the
        // table is built and is filled in by the last step.
        Camera* const* main;
    };
    Camera* none = nullptr;
    // The expected camera must be tagged, enabled and on an active object. While both cameras
    // qualify, the first one wins, also after it has been away.
    const Step steps[] = {
        {"only the first is tagged", [] {}, &a},
        {"the second gets the tag", [&] { second->setTag("MainCamera"); }, &a},
        {"the first camera is switched off", [&] { a->setEnabled(false); }, &b},
        {"the first object is deactivated and the camera on again",
         [&] {
             a->setEnabled(true);
             first->SetActive(false);
         },
         &b},
        {"the first is back", [&] { first->SetActive(true); }, &a},
        {"the first loses its tag", [&] { first->setTag("Untagged"); }, &b},
        {"the second is destroyed", [&] { DestroyImmediate(second); }, &none},
        {"a new tagged camera",
         [&] {
             auto* g = GameObject::Create("third");
             g->setTag("MainCamera");
             third = g->AddComponent<Camera>();
         },
         &third},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(Camera::main(), *s.main);
        EXPECT_EQ(Camera::main(), *s.main);  // asked twice: the kept answer
    }
}

// ---------------------------------------------------------------- broadcasts

// A listener that loads a scene (which drops the channel) or empties and re-types the channel in the middle
// of a broadcast: the rest of that broadcast calls nothing of the old channel, and the new one works.
TEST(Broadcasts, ChannelsDroppedWhileTheyBroadcast) {
    SceneManager::Register("BroadcastDrop", [](Scene) {});
    std::vector<std::string> calls;
    std::vector<int> ids;
    // The load inside this handler drops the channel it was called from, so the handler's captures
    // must live on until it returns. The listener added afterwards belongs to the new channel.
    ids.push_back(Messenger::AddListener("drop", [&] {
        calls.push_back("loads");
        SceneManager::LoadScene("BroadcastDrop");
        Messenger::AddListener("drop", [&] { calls.push_back("after"); });
    }));
    ids.push_back(Messenger::AddListener("drop", [&] { calls.push_back("dropped"); }));
    Messenger::Broadcast("drop");
    // "dropped" went with the old channel, and "after" joined too late for this broadcast, so one
    // call is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"loads"}));
    calls.clear();
    Messenger::Broadcast("drop");
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));

    // The ids are known only once AddListener returns, so the handler captures these variables by
    // reference and reads them when it runs.
    int self = 0, peer = 0;
    self = Messenger::AddListener("retype", [&](int) {
        calls.push_back("int");
        Messenger::RemoveListener("retype", self);
        // With both int listeners removed the channel is empty, which lets the next AddListener
        // give the same name a string signature.
        Messenger::RemoveListener("retype", peer);
        Messenger::AddListener("retype", [&](const std::string& s) { calls.push_back(s); });
        Messenger::Broadcast("retype", "nested");  // the new signature, inside the old broadcast
    });
    peer = Messenger::AddListener("retype", [&](int) { calls.push_back("peer"); });
    calls.clear();
    Messenger::Broadcast("retype", 1);
    Messenger::Broadcast("retype", "again");
    // The first broadcast gives "int" and, from inside it, "nested"; peer was removed before its
    // turn. The second reaches just the string listener.
    EXPECT_EQ(calls, (std::vector<std::string>{"int", "nested", "again"}));
    EXPECT_EQ(Messenger::ListenerCount("retype"), 1);
}

// ---------------------------------------------------------------- body parts

TEST(BodyParts, AColliderAddedOrRemovedChangesOnlyWhatTheRaysSee) {
    auto* body = GameObject::Create("body");
    // Kinematic, so gravity does not move the bodies away from the spots the rays are aimed at.
    body->AddComponent<Rigidbody>()->setIsKinematic(true);
    auto* box = body->AddComponent<BoxCollider>();
    box->setSize({1, 1, 1});
    auto* neighbour = GameObject::Create("neighbour");
    neighbour->transform().setPosition({5, 0, 0});
    neighbour->AddComponent<Rigidbody>()->setIsKinematic(true);
    neighbour->AddComponent<BoxCollider>();
    Application::Step(0.02f);
    // Casts along +z from z = -10 and returns null on a miss. The box at the origin reaches from
    // -0.5 to 0.5 in y, so a ray at y = 3 passes above it.
    auto hitAt = [](Vector3 from) -> Collider* {
        RaycastHit hit;
        return Physics::Raycast(from, Vector3::forward(), hit, 50) ? hit.collider.get() : nullptr;
    };
    EXPECT_EQ(hitAt({0, 0, -10}), box);
    EXPECT_EQ(hitAt({0, 3, -10}), nullptr);
    auto* high = body->AddComponent<BoxCollider>();
    high->setCenter({0, 3, 0});
    // Each change to the colliders is followed by a step before rays are cast again.
    Application::Step(0.02f);
    EXPECT_EQ(hitAt({0, 3, -10}), high);
    EXPECT_EQ(hitAt({0, 0, -10}), box);
    // The neighbour was not touched, so it must still be hit after the other body's parts have
    // changed.
    EXPECT_NE(hitAt({5, 0, -10}), nullptr);
    // Removes this one component; the body and its high collider stay.
    Destroy(box);
    Application::Step(0.02f);
    EXPECT_EQ(hitAt({0, 0, -10}), nullptr);
    EXPECT_EQ(hitAt({0, 3, -10}), high);
    EXPECT_NE(hitAt({5, 0, -10}), nullptr);
    // The nearest hit is the first of all hits, ties to the earlier collider.
    auto* twin = GameObject::Create("twin");
    twin->transform().setPosition({0, 3, 0});
    // The twin sits exactly where high is, so both are hit at the same distance and the order
    // rests on the tie rule alone.
    twin->AddComponent<BoxCollider>()->setSize({1, 1, 1});
    Application::Step(0.02f);
    auto all = Physics::RaycastAll({0, 3, -10}, Vector3::forward(), 50);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(hitAt({0, 3, -10}), all.front().collider.get());
    EXPECT_EQ(all.front().collider.get(), high);
}

}  // namespace
