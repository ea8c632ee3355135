// Pictures made in the test, and a clean screen, safe area and tips afterwards, for the picture and look
// widgets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "screens/UIManager.h"

namespace screentest {

using namespace screens;

struct Widgets : ::testing::Test {
    void TearDown() override {
        engine::Screen::ClearSafeArea();
        UIManager::ResetStatics();
        engine::Application::Reset();
    }
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::vector<engine::Ref<engine::Sprite>> Pictures(int n) {
        std::vector<engine::Ref<engine::Sprite>> out;
        for (int i = 0; i < n; ++i) {
            sprites.push_back(std::make_unique<engine::Sprite>(std::to_string(i), engine::Vector2{10, 10}));
            out.emplace_back(sprites.back().get());
        }
        return out;
    }
    static std::string Shown(const engine::Image& image) {
        return image.sprite() ? image.sprite()->name() : "-";
    }
};

}  // namespace screentest
