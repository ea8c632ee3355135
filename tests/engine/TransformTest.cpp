/*
 * Checks rotations, matrices, bounds and scalar helpers on their own, then the parent and child
 * poses that Transform derives from them. Expected values are worked out by hand or got by a
 * second route, such as an inverse or a product of single-axis turns. Vectors go through
 * ExpectNear, since float rounding rules out exact equality.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Math.h"

using namespace engine;

namespace {
// Compares axis by axis with an absolute tolerance, so a failure shows which axis is off, though
// it is reported at a line in here and not at the caller's.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(MathTypes, EulerRoundTripsAndAppliesZThenXThenY) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {80, 170, 5}, {300, 45, 270}, {0, 90, 0}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        // Rotations are compared, not angles, because different angle triples can describe the
        // same rotation.
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_TRUE(q == back) << e;
    }
    Quaternion q = Quaternion::Euler(30, 40, 50);
    // The rightmost factor acts first: 50 about Z, then 30 about X, then 40 about Y.
    Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) *
                          Quaternion::AngleAxis(30, Vector3::right()) *
                          Quaternion::AngleAxis(50, Vector3::forward());
    EXPECT_TRUE(q == composed);
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}

TEST(MathTypes, FromToAndLookRotation) {
    const Vector3 dirs[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {1, 2, 3}, {-0.3f, -1, 0.2f}};
    for (Vector3 d : dirs) {
        ExpectNear(Quaternion::FromToRotation(Vector3::forward(), d) * Vector3::forward(), d.normalized());
        ExpectNear(Quaternion::LookRotation(d) * Vector3::forward(), d.normalized());
    }
    // Looking along +X keeps up as +Y.
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::up(), Vector3::up());
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0.0f, 1e-2f);
}

TEST(MathTypes, MatrixInverseAndBounds) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    EXPECT_TRUE(m * m.inverse() == Matrix4x4::identity());
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({5, 6, 7})), {5, 6, 7});
    Bounds b({0, 0, 0}, {2, 2, 2});
    // The second constructor argument is the full size, so the box spans -1 to 1. The new point
    // moves just the upper x, from 1 to 3.
    b.Encapsulate(Vector3{3, 0, 0});
    ExpectNear(b.min(), {-1, -1, -1});
    ExpectNear(b.max(), {3, 1, 1});
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    // The factor 2 is held to 1, which gives the end value.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
}

TEST(Transforms, ParentingKeepsWorldOrLocalPose) {
    auto* p = GameObject::Create("p");
    p->transform().setPosition({10, 0, 0});
    p->transform().setRotation(Quaternion::Euler(0, 90, 0));
    p->transform().setLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c");
    c->transform().setPosition({10, 0, 5});

    c->transform().SetParent(&p->transform(), true);
    ExpectNear(c->transform().position(), {10, 0, 5});
    ExpectNear(c->transform().lossyScale(), {1, 1, 1});
    // The world offset is (0, 0, 5). Undoing the parent's quarter turn makes it (-5, 0, 0), and
    // dividing by its scale of 2 gives -2.5.
    ExpectNear(c->transform().localPosition(), {-2.5f, 0, 0});

    auto* d = GameObject::Create("d");
    d->transform().setLocalPosition({0, 0, 1});
    d->transform().SetParent(&p->transform(), false);
    ExpectNear(d->transform().localPosition(), {0, 0, 1});
    // Here the local pose is kept instead: (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0)
    // and moved by 10 to x = 12.
    ExpectNear(d->transform().position(), {12, 0, 0});

    Vector3 world = p->transform().TransformPoint({1, 2, 3});
    ExpectNear(p->transform().InverseTransformPoint(world), {1, 2, 3});
    ExpectNear(p->transform().localToWorldMatrix().MultiplyPoint3x4({1, 2, 3}), world);

    // Without the second argument the world pose is kept, as with true above.
    c->transform().SetParent(nullptr);
    ExpectNear(c->transform().position(), {10, 0, 5});
    EXPECT_EQ(c->transform().parent(), nullptr);
}

TEST(Transforms, LookAtSiblingOrderAndCycles) {
    auto* a = GameObject::Create("a");
    a->transform().setPosition({0, 0, 0});
    a->transform().LookAt(Vector3{5, 0, 5});
    ExpectNear(a->transform().forward(), Vector3{1, 0, 1}.normalized());

    auto* x = GameObject::Create("x", &a->transform());
    auto* y = GameObject::Create("y", &a->transform());
    EXPECT_EQ(y->transform().GetSiblingIndex(), 1);
    y->transform().SetAsFirstSibling();
    EXPECT_EQ(a->transform().GetChild(0), &y->transform());
    // Moving y to the front pushes x from index 0 to 1.
    EXPECT_EQ(x->transform().GetSiblingIndex(), 1);

    a->transform().SetParent(&x->transform());  // a cannot go under its own child
    EXPECT_EQ(a->transform().parent(), nullptr);
}
