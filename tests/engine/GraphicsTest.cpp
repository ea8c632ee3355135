/*
 * Checks that Graphics::Blit counts its calls and keeps a record of the latest, and that
 * Application::Reset clears both.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/rendering/Graphics.h"

using namespace engine;

TEST(GraphicsTest, BlitsAreRecordedUntilReset) {
    RenderTexture source(64, 64), target(64, 64);
    Material mat("Fade", nullptr);
    Application::Step(1.0f / 60);
    Graphics::Blit(&source, &target, &mat);
    // No material or real destination is passed, so the record must read null there and not keep
    // the first blit's.
    Graphics::Blit(&source, nullptr);
    EXPECT_EQ(Graphics::blitCount(), 2);
    const BlitRecord& last = Graphics::lastBlit();
    EXPECT_EQ(last.source.get(), &source);
    EXPECT_EQ(last.destination.get(), nullptr);
    EXPECT_EQ(last.material.get(), nullptr);
    EXPECT_EQ(last.frame, Time::frameCount());

    Application::Reset();
    EXPECT_EQ(Graphics::blitCount(), 0);
    EXPECT_EQ(Graphics::lastBlit().source.get(), nullptr);
}
