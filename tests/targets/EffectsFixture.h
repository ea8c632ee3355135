// The target effects' tests: the blueprints of content/ and a few sound clips registered by name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetFx.h"

namespace effecttest {

// Links the component types, loads the blueprints and registers seven named clips before each
// test, then resets the application after it, so that a test can play effects and count what they
// made.
class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        targets::LinkComponentTypes();
        engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
        for (const char* name : {"A", "B", "C", "SE_HIT_1", "SE_HIT_01", "SE_HIT_PLATE", "UI_POPUP"})
            engine::Resources::Register(std::string("Sound/") + name,
                                        std::make_shared<engine::AudioClip>(name, 1.5f));
    }
    void TearDown() override { engine::Application::Reset(); }
    // A null list counts as 0, and entries that test false are skipped: three entries with one
    // empty give 2.
    static int Count(const TargetFx::Objects* list) {
        int n = 0;
        if (list)
            for (auto& o : *list) n += o ? 1 : 0;
        return n;
    }
};

}  // namespace effecttest
