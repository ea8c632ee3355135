// The key bar and a dropped key's flight.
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
#include "screens/ChallengeManager.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelKeyInfo.h"
#include "screens/Panels.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/UIManager.h"

using namespace screens;
using namespace screentest;

namespace {

// Drops a key on a bar of three slots, once with one key owned and once with three. Each row
// builds its own bar, steps 300 frames of 0.02 s, 6 s in all, and reads the slots and the trace
// lines gathered by the LevelMap fixture. The bar is destroyed and a frame stepped before the next
// row, because both bars are named "Keys" and are searched by that path.
TEST_F(LevelMap, ADroppedKeyFliesToTheNextFreeSlotUnlessTheBarIsFull) {
    struct Case {
        int owned;
        bool flies;
    } cases[] = {{1, true}, {3, false}};
    for (const Case& c : cases) {
        tarnix::Player::instance().SetKeys(c.owned);
        auto* bar = engine::GameObject::Create("Keys")->AddComponent<LevelKeyInfo>();
        for (int i = 0; i < 3; ++i) {
            auto* slot = engine::GameObject::Create("Slot" + std::to_string(i));
            slot->transform().SetParent(&bar->transform(), false);
            // Slots start hidden, so one found active was switched on by the bar.
            slot->SetActive(false);
            bar->mList.emplace_back(&slot->transform());
        }
        bar->OnFallKey({0, 0, 0});
        engine::Application::StepFrames(300, 0.02f);
        // The number owned is also the index of the first free slot: one key fills slot 0 and
        // leaves slot 1. For three it lies past the end, so it is used in the flying case only.
        const std::size_t next = static_cast<std::size_t>(c.owned);
        if (c.flies) {
            EXPECT_TRUE(bar->mList[0]->gameObject().activeSelf()) << "the key owned";
            EXPECT_TRUE(bar->mList[next]->gameObject().activeSelf()) << "the key landed";
            EXPECT_TRUE(Traced("level map: a key landed on slot 1"));
        } else {
            EXPECT_TRUE(Traced("level map: a key dropped with every slot full (3)"));
            EXPECT_EQ(engine::GameObject::Find("Keys/Key(Clone)"), nullptr);
        }
        engine::Destroy(&bar->gameObject());
        engine::Application::Step(0.02f);
    }
}

}  // namespace
