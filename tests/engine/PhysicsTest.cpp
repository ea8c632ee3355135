/*
 * Checks physics through ray and capsule queries, rigid bodies, triggers, a navigation agent and a
 * 2D polygon. The two case tables run a list of queries against the colliders made by Shapes,
 * whose near faces line up so that one expected distance fits them all, and Application::Reset
 * empties the scene between cases. Queries must see a moved or switched collider at once, while
 * bodies move and report contacts during Application::Step. CollisionLog gathers those contact
 * reports for the tests to read. Distances are compared with a tolerance, but bodies that must
 * stay put are compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"

using namespace engine;

namespace {

// A closed cube of side 2 with outward (clockwise-from-outside) faces.
std::shared_ptr<Mesh> CubeMesh() {
    auto m = std::make_shared<Mesh>("cube");
    std::vector<Vector3> v;
    // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is binary
    // 101, so it lies at (1, -1, 1). The triangle indices below depend on this numbering.
    for (int i = 0; i < 8; ++i)
        v.push_back({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f});
    m->setVertices(v);
    // Each face as two triangles, wound clockwise seen from outside.
    m->setTriangles({0, 2, 3, 0, 3, 1,    // -z
                     4, 5, 7, 4, 7, 6,    // +z
                     0, 4, 6, 0, 6, 2,    // -x
                     1, 3, 7, 1, 7, 5,    // +x
                     0, 1, 5, 0, 5, 4,    // -y
                     2, 6, 7, 2, 7, 3});  // +y
    return m;
}

// make adds one kind of collider to the given object and returns it as a Collider, so the same
// test body can run over different shapes.
struct ShapeMaker {
    const char* name;
    std::function<Collider*(GameObject&)> make;
};

// Every shape spans x and y in [-1, 1] around (0, 0, 10) and has its face toward the origin at z = 9.
std::vector<ShapeMaker> Shapes(std::shared_ptr<Mesh>& mesh) {
    // The mesh is handed out through the reference, while the makers capture only a raw pointer.
    // The caller's shared_ptr therefore has to live as long as the makers are used.
    mesh = CubeMesh();
    Mesh* m = mesh.get();
    return {
        {"box",
         [](GameObject& g) {
             auto* b = g.AddComponent<BoxCollider>();
             // The size is the full edge length, so 2 puts the faces 1 away from the centre, and
             // the near one at z = 9.
             b->setSize({2, 2, 2});
             return b;
         }},
        {"sphere",
         [](GameObject& g) {
             auto* s = g.AddComponent<SphereCollider>();
             s->setRadius(1);
             return s;
         }},
        {"capsule",
         [](GameObject& g) {
             auto* c = g.AddComponent<CapsuleCollider>();
             c->setRadius(1);
             c->setHeight(4);
             c->setDirection(0);  // along x: the ray meets the round side
             return c;
         }},
        {"mesh",
         [m](GameObject& g) {
             auto* c = g.AddComponent<MeshCollider>();
             c->setSharedMesh(m);
             return c;
         }},
        {"convex mesh",
         [m](GameObject& g) {
             auto* c = g.AddComponent<MeshCollider>();
             c->setSharedMesh(m);
             // The cube is its own convex hull, so the hull has to give the same answers as the
             // triangles do.
             c->setConvex(true);
             return c;
         }},
    };
}

// One row of a query table. A trigger is missed only when trigger is set and hitTriggers is not,
// so a row for a solid collider gives the same result with either value of the switch.
struct QueryCase {
    const char* name;
    Vector3 origin;
    float maxDistance;
    int layerMask;
    bool trigger;      // the collider is a trigger
    bool hitTriggers;  // Physics::queriesHitTriggers
    bool expectHit;
    float expectDistance;  // checked when positive
};

// Names the two layers whose bits, 1 << 8 and 1 << 9, serve as masks in these tests.
void SetUpLayers() {
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Wall");
}

const float kInf = Mathf::Infinity;

}  // namespace

TEST(PhysicsLayers, NamesAndMasks) {
    SetUpLayers();
    // Opened before the refused names below, so that it counts their two errors.
    LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Ground");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // NameToLayer gives -1 for "Nope", which is no bit position, so the mask has to skip unknown
    // names and hold bits 8 and 9 alone.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Wall", "Nope"}), (1 << 8) | (1 << 9));
    // Layer 0 already has a fixed name, and 32 is past the end, as an int mask has bits 0 to 31.
    // Both are refused with an error, and "Default" stays as it was.
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Mine"));
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

// Runs every query against every shape. Each pair builds its object anew at z = 10 on layer 9, so
// a mask with only the ground bit misses it and a mask with the wall bit finds it.
TEST(PhysicsRaycast, EachShapeAgainstTheCaseTable) {
    SetUpLayers();
    const int wall = 1 << 9, ground = 1 << 8;
    // The grazing hit has 0 as its distance, which means it isn't checked, because the shapes
    // differ there. At y = 0.95 the box is met at z = 9, but the sphere only at 10 - sqrt(1 -
    // 0.9025), about 9.69.
    const QueryCase cases[] = {
        {"hit", {0, 0, 0}, kInf, Physics::DefaultRaycastLayers, false, true, true, 9.0f},
        {"miss to the side", {3, 0, 0}, kInf, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"grazing inside the rim", {0, 0.95f, 0}, kInf, Physics::DefaultRaycastLayers, false, true, true, 0},
        {"grazing outside the rim",
         {0, 1.05f, 0},
         kInf,
         Physics::DefaultRaycastLayers,
         false,
         true,
         false,
         0},
        {"starting inside", {0, 0, 10}, kInf, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"shape behind the origin", {0, 0, 20}, kInf, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"beyond the distance", {0, 0, 0}, 8.5f, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"within the distance", {0, 0, 0}, 9.5f, Physics::DefaultRaycastLayers, false, true, true, 9.0f},
        {"masked out", {0, 0, 0}, kInf, ground, false, true, false, 0},
        {"masked in", {0, 0, 0}, kInf, wall | ground, false, true, true, 9.0f},
        {"trigger, triggers ignored", {0, 0, 0}, kInf, Physics::DefaultRaycastLayers, true, false, false, 0},
        {"trigger, triggers hit", {0, 0, 0}, kInf, Physics::DefaultRaycastLayers, true, true, true, 9.0f},
    };
    std::shared_ptr<Mesh> mesh;
    for (const auto& shape : Shapes(mesh)) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(shape.name) + ": " + c.name);
            // Without this the collider of the previous case would still stand in the ray's path
            // and answer for the new one.
            Application::Reset();
            auto* g = GameObject::Create(shape.name);
            g->transform().setPosition({0, 0, 10});
            g->setLayer(9);
            Collider* col = shape.make(*g);
            col->setIsTrigger(c.trigger);
            // Set for each case after the reset, so that no case depends on the switch of the one
            // before.
            Physics::setQueriesHitTriggers(c.hitTriggers);
            RaycastHit hit;
            bool got = Physics::Raycast(c.origin, Vector3::forward(), hit, c.maxDistance, c.layerMask);
            ASSERT_EQ(got, c.expectHit);
            // After a miss there is no hit to look at, so the remaining checks apply to hits
            // alone.
            if (!got) continue;
            EXPECT_EQ(hit.collider.get(), col);
            EXPECT_EQ(hit.transform(), &g->transform());
            // The checked rays start at z = 0 and run along +z, so the distance and the z of the
            // hit point are the same number. The normal points back at the origin.
            if (c.expectDistance > 0) {
                EXPECT_NEAR(hit.distance, c.expectDistance, 2e-3f);
                EXPECT_NEAR(hit.point.z, c.expectDistance, 2e-3f);
                EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
            }
            // The all-hits form agrees with the closest form on a lone collider.
            RaycastHit buffer[30];
            EXPECT_EQ(
                Physics::RaycastNonAlloc(c.origin, Vector3::forward(), buffer, c.maxDistance, c.layerMask),
                1);
        }
    }
}

TEST(PhysicsRaycast, TriggerInteractionOverridesTheSwitch) {
    auto* g = GameObject::Create("t");
    g->transform().setPosition({0, 0, 5});
    g->AddComponent<SphereCollider>()->setIsTrigger(true);
    // The global switch is set against the argument both times: off while the call asks for
    // Collide, then on while it asks for Ignore. The argument must win in each.
    Physics::setQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), kInf, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
    Physics::setQueriesHitTriggers(true);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), kInf, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
}

TEST(PhysicsRaycast, AllHitsComeNearestFirstWithTiesByCreation) {
    // Made out of distance order; two colliders share the face at z = 14.
    auto make = [](const char* name, float z) {
        auto* g = GameObject::Create(name);
        g->transform().setPosition({0, 0, z});
        // The box keeps its default edge of 1, so its near face lies 0.5 in front of the centre:
        // 4.5 for the one at 5, 14 for the two at 14.5 and 19.5 for the one at 20.
        return g->AddComponent<BoxCollider>();
    };
    Collider* far = make("far", 20);
    Collider* tieFirst = make("tie first", 14.5f);
    Collider* near = make("near", 5);
    Collider* tieSecond = make("tie second", 14.5f);
    Collider* ignored = make("ignored", 8);
    // The call below passes no mask, and the default one leaves this layer out. That is why it
    // finds four colliders and not five.
    ignored->gameObject().setLayer(2);  // "Ignore Raycast"

    RaycastHit buffer[30];
    int n = Physics::RaycastNonAlloc({0, 0, 0}, Vector3::forward(), buffer);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(buffer[0].collider.get(), near);
    EXPECT_EQ(buffer[1].collider.get(), tieFirst);
    EXPECT_EQ(buffer[2].collider.get(), tieSecond);
    EXPECT_EQ(buffer[3].collider.get(), far);
    EXPECT_NEAR(buffer[0].distance, 4.5f, 1e-3f);
    EXPECT_NEAR(buffer[3].distance, 19.5f, 1e-3f);

    // A short buffer keeps the nearest.
    RaycastHit two[2];
    // Returns the number of hits stored, 2, and not the 4 on the ray. The second entry is the
    // earlier made of the two tied boxes, so the tie rule holds for a short buffer too.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, Vector3::forward(), two), 2);
    EXPECT_EQ(two[1].collider.get(), tieFirst);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, Vector3::forward()).size(), 4u);
}

TEST(PhysicsRaycast, CollidersFollowTheirObjects) {
    auto* g = GameObject::Create("moving");
    g->AddComponent<BoxCollider>();
    g->transform().setPosition({0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // Moved and scaled in a later frame: the next query sees it.
    Application::Step(1.0f / 60);
    // No step follows the move, so the query itself has to pick up the new transform. With z
    // scaled by 4 the box is 2 deep on either side of z = 8, and its face is at 6.
    g->transform().setPosition({0, 0, 8});
    g->transform().setLocalScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);

    // Disabled, then on an inactive object: no hit; back on: hit.
    g->GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
    g->GetComponent<BoxCollider>()->setEnabled(true);
    g->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
    g->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward()));

    // Destroyed: gone, and the query does not touch freed memory.
    DestroyImmediate(g);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
}

TEST(PhysicsRaycast, BadInputHitsNothing) {
    auto* box = GameObject::Create("box")->AddComponent<BoxCollider>();
    RaycastHit direct;
    // Asks this one collider directly. The ray from z = -5 meets the face at -0.5 after 4.5, so a
    // limit of 10 finds it and a limit of 4 does not.
    ASSERT_TRUE(box->Raycast(Ray({0, 0, -5}, Vector3::forward()), direct, 10));
    EXPECT_NEAR(direct.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(box->Raycast(Ray({0, 0, -5}, Vector3::forward()), direct, 4));
    // A zero direction gives no line to follow and a negative distance no length, so both are
    // misses even though the box lies straight ahead.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, Vector3::zero()));
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, Vector3::forward(), -1.0f));
    // A mesh collider without a mesh takes part in nothing.
    auto* g = GameObject::Create("empty mesh");
    g->transform().setPosition({0, 0, 20});
    g->AddComponent<MeshCollider>();
    // Opened before the first query over all colliders since the empty one was added, as the
    // warning is logged from here on.
    LogCapture log;
    // The one hit is the box at the origin. The empty mesh collider further along the ray adds
    // nothing.
    EXPECT_EQ(Physics::RaycastAll({0, 0, -5}, Vector3::forward()).size(), 1u);
    EXPECT_TRUE(
        log.Contains("MeshCollider on 'empty mesh' has no mesh with triangles; it takes part in nothing."));
    // Asked directly, it reports no hit.
    RaycastHit hit;
    EXPECT_FALSE(g->GetComponent<MeshCollider>()->Raycast(Ray({0, 0, 0}, Vector3::forward()), hit, 100));
}

// Follows one collider through four states of its mesh: none, one without triangles, a solid one,
// and the solid one emptied. The warning count must rise by one at each new empty state and stay
// level through all the steps in between.
TEST(PhysicsRaycast, AnEmptyMeshColliderWarnsOncePerMesh) {
    const std::string warning =
        "MeshCollider on 'empty mesh' has no mesh with triangles; it takes part in nothing.";
    struct Case {
        const char* name;
        bool convex;
        bool body;  // a body makes the hull convex too
    } cases[] = {{"concave", false, false}, {"convex", true, false}, {"on a body", false, true}};
    auto cube = CubeMesh();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        LogCapture log;
        // Counts warnings that match the whole line, so the object has to be named "empty mesh"
        // for the text to fit.
        auto warnings = [&] {
            auto lines = log.messages(LogType::Warning);
            return std::count(lines.begin(), lines.end(), warning);
        };
        auto* g = GameObject::Create("empty mesh");
        g->transform().setPosition({0, 0, 10});
        // With gravity the body would fall out of the ray's path during the hundreds of steps, and
        // the hit expected further down would be lost.
        if (c.body) g->AddComponent<Rigidbody>()->setUseGravity(false);
        auto* mc = g->AddComponent<MeshCollider>();
        mc->setConvex(c.convex);
        // A hundred frames, each with a query: a warning repeated per frame or per query would
        // show up as a count near 100 and not 1.
        auto steps = [] {
            for (int i = 0; i < 100; ++i) {
                Application::Step(0.02f);
                Physics::Raycast({0, 0, 0}, Vector3::forward());
            }
        };
        steps();
        EXPECT_EQ(warnings(), 1);
        // A new scale rebuilds the shape; the mesh is still the same empty one.
        g->transform().setLocalScale({2, 2, 2});
        steps();
        EXPECT_EQ(warnings(), 1);
        // Another empty mesh is worth saying again.
        auto empty = std::make_shared<Mesh>("no triangles");
        // Three vertices but no triangles, which still counts as empty. It is a different mesh
        // from before, so one new warning is due.
        empty->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mc->setSharedMesh(empty.get());
        steps();
        EXPECT_EQ(warnings(), 2);
        // A mesh with triangles takes part; emptied later, it warns once more.
        auto solid = std::make_shared<Mesh>("solid");
        // Copies the cube's data into a mesh of its own, because the triangles are removed below
        // and the next cases still need the cube whole.
        solid->setVertices(cube->vertices());
        solid->setTriangles(cube->triangles());
        mc->setSharedMesh(solid.get());
        steps();
        EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
        // The mesh is edited in place and the collider's pointer to it stays the same, so the
        // change has to be noticed from the mesh's content.
        solid->setTriangles({});
        steps();
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward()));
        EXPECT_EQ(warnings(), 3);
        // The collider goes before the shared pointers of this pass let go of their meshes.
        DestroyImmediate(g);
    }
}

// The same scheme as the ray table with a swept capsule, and with the all-hits form checked next
// to the closest-hit form. The two must agree except when the sweep starts inside the shape.
TEST(PhysicsCapsuleCast, EachShapeAgainstTheCaseTable) {
    SetUpLayers();
    const int wall = 1 << 9, ground = 1 << 8;
    // A capsule of radius 0.5 standing along y, swept along +z: it meets the z = 9 face after 8.5.
    const QueryCase cases[] = {
        {"hit", {0, 0, 0}, kInf, Physics::DefaultRaycastLayers, false, true, true, 8.5f},
        {"miss to the side", {3, 0, 0}, kInf, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"grazing inside the rim", {0, 1.9f, 0}, kInf, Physics::DefaultRaycastLayers, false, true, true, 0},
        {"grazing outside the rim", {0, 2.1f, 0}, kInf, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"starting inside", {0, 0, 10}, kInf, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"shape behind the origin", {0, 0, 20}, kInf, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"beyond the distance", {0, 0, 0}, 8.0f, Physics::DefaultRaycastLayers, false, true, false, 0},
        {"masked out", {0, 0, 0}, kInf, ground, false, true, false, 0},
        {"masked in", {0, 0, 0}, kInf, wall, false, true, true, 8.5f},
        {"trigger, triggers ignored", {0, 0, 0}, kInf, Physics::DefaultRaycastLayers, true, false, false, 0},
        {"trigger, triggers hit", {0, 0, 0}, kInf, Physics::DefaultRaycastLayers, true, true, true, 8.5f},
    };
    std::shared_ptr<Mesh> mesh;
    for (const auto& shape : Shapes(mesh)) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(shape.name) + ": " + c.name);
            Application::Reset();
            auto* g = GameObject::Create(shape.name);
            g->transform().setPosition({0, 0, 10});
            g->setLayer(9);
            Collider* col = shape.make(*g);
            col->setIsTrigger(c.trigger);
            Physics::setQueriesHitTriggers(c.hitTriggers);
            // The segment ends lie 0.5 above and below the origin and the radius adds another 0.5,
            // so the capsule reaches 1 up and down. The shape reaches 1 as well, so they touch up
            // to an offset of 2: 1.9 hits and 2.1 misses.
            Vector3 p1 = c.origin + Vector3{0, -0.5f, 0}, p2 = c.origin + Vector3{0, 0.5f, 0};
            RaycastHit hit;
            bool got =
                Physics::CapsuleCast(p1, p2, 0.5f, Vector3::forward(), hit, c.maxDistance, c.layerMask);
            ASSERT_EQ(got, c.expectHit);
            if (got) {
                EXPECT_EQ(hit.collider.get(), col);
                if (c.expectDistance > 0) {
                    // Held to 0.02, ten times looser than the 2e-3 used for rays.
                    EXPECT_NEAR(hit.distance, c.expectDistance, 0.02f);
                }
            }
            auto all = Physics::CapsuleCastAll(p1, p2, 0.5f, Vector3::forward(), c.maxDistance, c.layerMask);
            // The closest-hit form leaves out a shape that the capsule already overlaps, so the
            // table expects no hit, while the all-hits form must still list it.
            if (std::string(c.name) == "starting inside") {
                // The all-hits form reports the start overlap at distance 0, the normal against the sweep.
                ASSERT_EQ(all.size(), 1u);
                EXPECT_EQ(all[0].distance, 0.0f);
                EXPECT_EQ(all[0].point, Vector3::zero());
                EXPECT_EQ(all[0].normal, Vector3::back());
            } else {
                EXPECT_EQ(all.size(), c.expectHit ? 1u : 0u);
            }
        }
    }
}

TEST(PhysicsCapsuleCast, AllHitsInOrderIntoABuffer) {
    auto make = [](const char* name, Vector3 p) {
        auto* g = GameObject::Create(name);
        g->transform().setPosition(p);
        // The sphere keeps its default radius of 0.5, so with the sweep's radius of 1 it is
        // touched when its centre is within 1.5 of the axis. At 0.8 sideways it is hit, at 3 it is
        // not.
        return g->AddComponent<SphereCollider>();
    };
    Collider* b = make("b", {0, 0, 12});
    Collider* a = make("a", {0.8f, 0, 6});  // off the axis, still inside the sweep
    Collider* start = make("start", {0, 0, 0.5f});
    make("outside", {3, 0, 8});
    RaycastHit buffer[30];
    // Both segment ends are the same point, which makes the capsule a sphere of radius 1. The
    // sphere at z = 0.5 overlaps it from the start and so comes first, and the one at 12 is met
    // after 12 - 1 - 0.5 = 10.5.
    int n = Physics::CapsuleCastNonAlloc({0, 0, 0}, {0, 0, 0}, 1.0f, Vector3::forward(), buffer, 100.0f);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(buffer[0].collider.get(), start);
    EXPECT_EQ(buffer[1].collider.get(), a);
    EXPECT_EQ(buffer[2].collider.get(), b);
    EXPECT_NEAR(buffer[2].distance, 10.5f, 0.02f);
}

TEST(PhysicsCamera, ScreenPointRayFindsTheObjectUnderIt) {
    // Fixes the screen size that the pixel positions below rely on: (540, 960) is the middle of
    // 1080 by 1920.
    Screen::SetResolution(1080, 1920);
    auto* cam = GameObject::Create("Main Camera");
    // Camera::main looks for this tag, so without it the lookup below would find no camera.
    cam->setTag("MainCamera");
    cam->AddComponent<Camera>();
    auto* left = GameObject::Create("Btn_Left");
    left->transform().setPosition({-2, 0, 10});
    left->AddComponent<BoxCollider>();
    Camera* c = Camera::main();
    ASSERT_NE(c, nullptr);
    // Goes from the world to the screen, then back through ScreenPointToRay, so the ray only meets
    // the small box if the two conversions are inverse to each other.
    Vector3 screen = c->WorldToScreenPoint({-2, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c->ScreenPointToRay(screen), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Btn_Left");
    // The ray through the middle of the screen runs along x = 0, while the box covers x from -2.5
    // to -1.5.
    EXPECT_FALSE(Physics::Raycast(c->ScreenPointToRay({540, 960, 0}), hit));
}

namespace {
// Counts the contact reports its object receives and keeps the speed and the other object's name
// from the latest enter. A test puts one on each side of a contact to compare the two views.
struct CollisionLog : Component, CollisionReceiver {
    int enters = 0, exits = 0, triggers = 0;
    Vector3 relativeVelocity;
    std::string other;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        relativeVelocity = c.relativeVelocity;
        // The other side may come without an object, in which case the name is left empty.
        other = c.gameObject() ? c.gameObject()->name() : "";
    }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider&) override { ++triggers; }
};
}  // namespace

TEST(PhysicsBodies, FallingBodyReportsOneCollisionWithItsImpactVelocity) {
    auto* ground = GameObject::Create("Ground");
    ground->AddComponent<BoxCollider>()->setSize({20, 1, 20});  // top at y = 0.5
    auto* groundLog = ground->AddComponent<CollisionLog>();
    auto* ball = GameObject::Create("ball");
    ball->transform().setPosition({0, 5.5f, 0});
    ball->AddComponent<SphereCollider>()->setRadius(0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    auto* log = ball->AddComponent<CollisionLog>();

    // 180 frames of 1/50 s are 3.6 s, while the fall takes about one. The ball then lies on the
    // ground for the remaining time, which must bring neither a second enter nor an exit.
    Application::StepFrames(180, 1.0f / 50);
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->exits, 0);
    EXPECT_EQ(log->other, "Ground");
    EXPECT_EQ(groundLog->enters, 1);
    // Fallen 4 units: about sqrt(2 g h) = 8.86, reported from the ground's side of the contact.
    EXPECT_NEAR(log->relativeVelocity.y, 8.86f, 0.6f);
    // Each side measures the other against itself, so the two vertical speeds are equal and
    // opposite.
    EXPECT_NEAR(groundLog->relativeVelocity.y, -log->relativeVelocity.y, 1e-4f);
    // At rest the centre is one radius above the ground's top: 0.5 + 0.5 = 1.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.05f);
}

TEST(PhysicsBodies, KinematicAndGravityAndConstraints) {
    // Makes a frame of 0.02 s hold exactly one physics step, which the expected speeds for the
    // force modes rely on.
    Time::setFixedDeltaTime(0.02f);
    auto make = [](const char* name, float x) {
        auto* g = GameObject::Create(name);
        // The bodies stand 5 apart along x and their spheres are small, so they cannot touch each
        // other.
        g->transform().setPosition({x, 10, 0});
        g->AddComponent<SphereCollider>();
        return g->AddComponent<Rigidbody>();
    };
    Rigidbody* falling = make("falling", 0);
    Rigidbody* kinematic = make("kinematic", 5);
    kinematic->setIsKinematic(true);
    Rigidbody* floating = make("floating", 10);
    floating->setUseGravity(false);
    Rigidbody* frozen = make("frozen", 15);
    frozen->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    Application::StepFrames(50, 0.02f);  // one second
    // The tolerance leaves room for stepwise motion. Adding up 50 steps, each with its speed
    // updated first, gives a fall of about 5.0 where the formula gives 4.905.
    EXPECT_NEAR(falling->transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
    // Compared exactly, as these three must not have moved at all.
    EXPECT_EQ(kinematic->transform().position().y, 10.0f);
    EXPECT_EQ(floating->transform().position().y, 10.0f);
    EXPECT_EQ(frozen->transform().position().y, 10.0f);

    // Forces of each mode, one fixed step each, on a body of mass 2.
    floating->setMass(2);
    floating->setVelocity(Vector3::zero());
    struct ModeCase {
        ForceMode mode;
        float expectedVelocityX;
    } modes[] = {{ForceMode::Force, 10 * 0.02f / 2},
                 {ForceMode::Acceleration, 10 * 0.02f},
                 {ForceMode::Impulse, 10.0f / 2},
                 {ForceMode::VelocityChange, 10.0f}};
    for (auto& m : modes) {
        // Clears the speed left by the previous mode, so that each one is measured alone.
        floating->setVelocity(Vector3::zero());
        floating->AddForce({10, 0, 0}, m.mode);
        Application::Step(0.02f);
        EXPECT_NEAR(floating->velocity().x, m.expectedVelocityX, 1e-4f) << static_cast<int>(m.mode);
    }
    // Kinematic bodies ignore forces; the kinematic one follows its transform.
    kinematic->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    kinematic->transform().setPosition({5, 3, 0});
    Application::Step(0.02f);
    EXPECT_EQ(kinematic->transform().position(), Vector3(5, 3, 0));
    EXPECT_EQ(kinematic->velocity(), Vector3::zero());
}

TEST(PhysicsBodies, TorquesSpinWithinTheMaximum) {
    auto* g = GameObject::Create("spinner");
    g->AddComponent<SphereCollider>();
    auto* body = g->AddComponent<Rigidbody>();
    body->setUseGravity(false);
    // Drag would eat into the spin during the step and blur the values checked below.
    body->setAngularDrag(0);
    // Asks for a spin of 100, which the body has to cut down to its maximum of 7.
    body->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    Application::Step(0.02f);
    EXPECT_NEAR(body->angularVelocity().y, 7.0f, 1e-3f);  // the default maximum
    body->setMaxAngularVelocity(50);
    // Stops the spin left from the first part. Otherwise the old turn about world y would still be
    // there when y is expected to be 0.
    body->setAngularVelocity(Vector3::zero());
    g->transform().setRotation(Quaternion::Euler(0, 0, 90));  // local y is world -x
    body->AddRelativeTorque({0, 2, 0}, ForceMode::VelocityChange);
    Application::Step(0.02f);
    EXPECT_NEAR(body->angularVelocity().x, -2.0f, 1e-3f);
    EXPECT_NEAR(body->angularVelocity().y, 0.0f, 1e-3f);
}

TEST(PhysicsBodies, ExplosionPushesNearbyBodiesAwayAndLeavesDistantOnes) {
    struct Placed {
        // The blast has its centre at the origin and a radius of 5. Distances of 2, 3 and 4.9 lie
        // inside it, 5.5 and 20 outside.
        Vector3 at;
        bool pushed;
    } placed[] = {{{2, 0, 0}, true},
                  {{0, 0, -3}, true},
                  {{0, 4.9f, 0}, true},
                  {{20, 0, 0}, false},
                  {{0, 0, 5.5f}, false}};
    std::vector<Rigidbody*> bodies;
    for (auto& p : placed) {
        auto* g = GameObject::Create("piece");
        g->transform().setPosition(p.at);
        g->AddComponent<BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
        auto* b = g->AddComponent<Rigidbody>();
        b->setUseGravity(false);
        // The call acts on this body alone, so each piece needs its own. The speeds are read after
        // the step below.
        b->AddExplosionForce(500, Vector3::zero(), 5, 0, ForceMode::Impulse);
        bodies.push_back(b);
    }
    Application::Step(0.02f);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        Vector3 v = bodies[i]->velocity();
        if (placed[i].pushed) {
            EXPECT_GT(Vector3::Dot(v, placed[i].at.normalized()), 0.0f);
            // With an upwards value of 0 the push has to point straight away from the centre,
            // within half a degree.
            EXPECT_NEAR(Vector3::Angle(v, placed[i].at), 0.0f, 0.5f);
        } else {
            EXPECT_EQ(v, Vector3::zero());
        }
    }
    // Nearer is pushed harder; the upwards modifier lifts a body level with the blast.
    EXPECT_GT(bodies[0]->velocity().magnitude(), bodies[1]->velocity().magnitude());
    auto* g = GameObject::Create("lifted");
    g->transform().setPosition({2, 0, 0});
    // This body has no collider, so no contact can add to its speed.
    auto* b = g->AddComponent<Rigidbody>();
    b->setUseGravity(false);
    b->AddExplosionForce(500, Vector3::zero(), 5, 1, ForceMode::Impulse);
    Application::Step(0.02f);
    // The line from the centre to (2, 0, 0) has no y part and gravity is off, so any upward speed
    // must come from the upwards value of 1.
    EXPECT_GT(b->velocity().y, 0.0f);
}

TEST(PhysicsBodies, TriggersReportEnterWithoutStoppingTheBody) {
    auto* zone = GameObject::Create("zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->setSize({4, 1, 4});
    box->setIsTrigger(true);
    auto* zoneLog = zone->AddComponent<CollisionLog>();
    auto* ball = GameObject::Create("ball");
    ball->transform().setPosition({0, 3, 0});
    ball->AddComponent<SphereCollider>()->setRadius(0.25f);
    ball->AddComponent<Rigidbody>();
    // 60 frames of 0.02 s are 1.2 s, a free fall of about 7 units from y = 3. A zone that stopped
    // the ball would hold it at 0.75, well above the -1 checked below.
    Application::StepFrames(60, 0.02f);
    // The ball spends several steps inside the zone, but enter is reported once, and as a trigger
    // contact instead of a collision.
    EXPECT_EQ(zoneLog->triggers, 1);
    EXPECT_EQ(zoneLog->enters, 0);
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST(PhysicsTimeScale, ZeroFreezesBodies) {
    auto* g = GameObject::Create("ball");
    g->transform().setPosition({0, 10, 0});
    g->AddComponent<Rigidbody>();
    Time::setTimeScale(0);
    // At the normal scale these 0.6 s would drop the body by more than a unit and a half.
    Application::StepFrames(30, 0.02f);
    EXPECT_EQ(g->transform().position().y, 10.0f);
}

TEST(PhysicsNavigation, AgentWalksStraightToItsDestination) {
    auto* g = GameObject::Create("walker");
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->setSpeed(2);
    EXPECT_TRUE(agent->SetDestination({0, 0, 10}));
    // The path stays pending until a frame has run, even though the destination was accepted.
    EXPECT_TRUE(agent->pathPending());
    Application::StepFrames(50, 0.05f);  // 2.5 s
    EXPECT_FALSE(agent->pathPending());
    // 50 frames of 0.05 s at speed 2 cover 5 units, half of the way.
    EXPECT_NEAR(g->transform().position().z, 5.0f, 0.01f);
    EXPECT_NEAR(agent->velocity().z, 2.0f, 1e-4f);
    EXPECT_NEAR(agent->remainingDistance(), 5.0f, 0.01f);
    // Stopping must keep the destination, because the agent is later released without being given
    // it again.
    agent->setIsStopped(true);
    Application::StepFrames(10, 0.05f);
    EXPECT_NEAR(g->transform().position().z, 5.0f, 0.01f);
    agent->setIsStopped(false);
    // These 5 s would cover 10 units with only 5 left. The agent therefore has to end exactly on
    // the destination without running past it, and its speed has to drop to zero.
    Application::StepFrames(100, 0.05f);
    EXPECT_EQ(g->transform().position(), Vector3(0, 0, 10));
    EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST(PhysicsPolygon2D, OverlapPointTable) {
    auto* g = GameObject::Create("CustomerImage");
    // The polygon's points are local, but OverlapPoint takes world positions. The query (105, 55)
    // is thus the local point (5, 5).
    g->transform().setPosition({100, 50, 0});
    auto* poly = g->AddComponent<PolygonCollider2D>();
    // An L shape.
    poly->setPoints({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {{{105, 55}, true}, {{115, 55}, true}, {{115, 65}, false}, {{105, 65}, true},
                 {{99, 55}, false}, {{100, 50}, true}, {{110, 60}, true},  {{121, 51}, false}};
    for (auto& c : cases) EXPECT_EQ(poly->OverlapPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    // Two points enclose no area. They replace the L, so the corner that was inside before is now
    // outside.
    poly->setPoints({{0, 0}, {1, 1}});
    EXPECT_FALSE(poly->OverlapPoint({100, 50}));
}

TEST(PhysicsBodies, RaysHitTheCollidersOfBodies) {
    auto mesh = CubeMesh();
    struct Case {
        const char* name;
        std::function<Collider*(GameObject&)> make;
    } cases[] = {
        {"box", [](GameObject& g) { return g.AddComponent<BoxCollider>(); }},
        {"sphere", [](GameObject& g) { return g.AddComponent<SphereCollider>(); }},
        // Added without a mesh: it takes the filter's, and a body makes it convex.
        {"mesh from the filter", [](GameObject& g) { return g.AddComponent<MeshCollider>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        auto* g = GameObject::Create("piece");
        g->transform().setPosition({0, 0, 10});
        // Put on before the collider, so that a mesh collider added without a mesh finds one to
        // take.
        g->AddComponent<MeshFilter>()->setSharedMesh(mesh.get());
        // Gravity is off, so that the later change in distance comes from the velocity set below
        // and from nothing else.
        g->AddComponent<Rigidbody>()->setUseGravity(false);
        Collider* col = c.make(*g);
        ASSERT_NE(col->attachedRigidbody(), nullptr);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
        EXPECT_EQ(hit.collider.get(), col);
        EXPECT_EQ(hit.rigidbody(), col->attachedRigidbody());
        // The cube mesh reaches 1 from its centre, which puts its face at 9. The box and the
        // sphere have their default half size of 0.5 and are met at 9.5.
        float face = std::string(c.name) == "mesh from the filter" ? 9.0f : 9.5f;
        EXPECT_NEAR(hit.distance, face, 2e-3f);
        // The body moves; the ray follows it after the step.
        col->attachedRigidbody()->setVelocity({0, 0, 10});
        Application::Step(0.02f);
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
        EXPECT_NEAR(hit.distance, face + 0.2f, 5e-3f);
    }
}
