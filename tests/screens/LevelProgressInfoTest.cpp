// The strip of level nodes over the map.
#include <gtest/gtest.h>

#include "ContentBlueprints.h"
#include "LevelMapFixture.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/EconomyComponentTypes.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "frame/FrameComponentTypes.h"
#include "frame/boot/Global.h"
#include "match/MatchComponentTypes.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelProgressInfo.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/UIManager.h"

using namespace screens;
using namespace screentest;

namespace {

// With level 10 reached, four nodes show 9 to 12: node 0 and node 1 are reached levels, node 2 is
// the next level (11) and node 3 lies beyond it. The checks cover one node of each kind, so an
// offset of one in the strip's numbering breaks several of them at once.
TEST_F(LevelMap, TheStripMarksTheNextLevelAndGreysTheOnesAfter) {
    Reach(10);
    auto* strip = engine::GameObject::Create("Strip")->AddComponent<LevelProgressInfo>();
    for (int i = 0; i < 4; ++i) {
        auto* node = engine::GameObject::Create("Node" + std::to_string(i));
        node->transform().SetParent(&strip->transform(), false);
        auto* image = engine::GameObject::Create("Image");
        image->AddComponent<engine::Image>();
        image->transform().SetParent(&node->transform(), false);
        auto* number = engine::GameObject::Create("Number");
        number->AddComponent<engine::Text>();
        number->transform().SetParent(&image->transform(), false);
        // The strip works from this list, and node i must sit at index i. The list is filled after
        // AddComponent but before the first frame, so the labels can only be worked out during the
        // frame step below.
        strip->mTrans.emplace_back(&node->transform());
    }
    engine::Application::StepFrames(1, 0.02f);
    // Follows the nesting built above, node to image to number, by child index; another child
    // placed first would break the lookup.
    auto number = [&](int i) {
        return strip->mTrans[static_cast<std::size_t>(i)]
            ->GetChild(0)
            ->GetChild(0)
            ->gameObject()
            .GetComponent<engine::Text>();
    };
    EXPECT_EQ(number(0)->text(), "9");
    EXPECT_EQ(number(2)->text(), "11");
    // Compared exactly after a single frame, so the scale has to be set at once rather than eased
    // towards.
    EXPECT_EQ(strip->mTrans[2]->localScale().x, 1.45f) << "the next level";
    EXPECT_EQ(strip->mTrans[1]->localScale().x, 1.0f);
    EXPECT_EQ(number(1)->color().r, 1.0f) << "a level reached is not grey";
    EXPECT_NEAR(number(3)->color().r, 0.6941f, 1e-4) << "a level after the next is grey";
}

}  // namespace
