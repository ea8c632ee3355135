/*
 * Creates one object and checks that it keeps its name.
 */
#include <gtest/gtest.h>
#include "engine/GameObject.h"
TEST(Smoke, Creates) { auto* g = engine::GameObject::Create("a"); EXPECT_EQ(g->name(), "a"); }
