// Puts the render and scene hooks back after each test, and names the shadow layer as the game's project
// settings do.
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "frame/FrameHooks.h"
#include "frame/render/RenderHooks.h"
#include "frame/scene/SceneHooks.h"

class RenderTest : public ::testing::Test {
  protected:
    static constexpr int kShadowLayer = 20;

    void SetUp() override { engine::LayerMask::SetLayerName(kShadowLayer, "ShadowCaster"); }
    void TearDown() override {
        FrameHooks::Get().render = {};
        FrameHooks::Get().scene = {};
    }
};
