// The health bar's quad: its mesh, its row of the texture and its fill.
#include <gtest/gtest.h>

#include "battle/BarsFixture.h"
#include "battle/MeshItem.h"
#include "engine/GameObject.h"

using bartest::Bars;
using tarnix::UI::MeshItem;

namespace {

TEST_F(Bars, TheQuadTakesItsRowOfTheTextureAndItsFillMovesTheRightEdge) {
    auto* item = engine::GameObject::Create("bar")->AddComponent<MeshItem>();
    // The first two arguments are half extents: 1 and 0.1 put the corners at x = ±1 and y = ±0.1,
    // so barLength is 2. Row 2 takes v from 2 × 0.25 = 0.5 up to 0.75, and u stops at the middle
    // of the texture.
    item->CreateBar(1, 0.1f, 2);
    const auto& v = item->mh->vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], (engine::Vector3{-1, -0.1f, 0}));
    EXPECT_EQ(v[1], (engine::Vector3{-1, 0.1f, 0}));
    EXPECT_EQ(v[2], (engine::Vector3{1, 0.1f, 0}));
    EXPECT_EQ(v[3], (engine::Vector3{1, -0.1f, 0}));
    EXPECT_EQ(item->mh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    const auto& uv = item->mh->uv();
    EXPECT_EQ(uv[0], (engine::Vector2{0, 0.5f}));
    EXPECT_EQ(uv[1], (engine::Vector2{0, 0.75f}));
    EXPECT_EQ(uv[2], (engine::Vector2{0.5f, 0.75f}));
    EXPECT_EQ(uv[3], (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(item->barLength, 2);

    // The fill is measured from the fixed left edge: -1 + 0.25 × 2 = -0.5 for both right corners,
    // while their y stays.
    item->SetBarRate(0.25f);
    EXPECT_FLOAT_EQ(item->mh->vertices()[2].x, -0.5f);
    EXPECT_FLOAT_EQ(item->mh->vertices()[3].x, -0.5f);
    EXPECT_FLOAT_EQ(item->mh->vertices()[3].y, -0.1f);
    EXPECT_FLOAT_EQ(item->mh->vertices()[0].x, -1) << "the left edge never moves";
}

}  // namespace
