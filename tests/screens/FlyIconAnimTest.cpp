// The coin burst.
#include <gtest/gtest.h>

#include <any>

#include "battle/BattleRoomManager.h"
#include "data/SaveDataCom.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "frame/FrameComponentTypes.h"
#include "frame/core/HostFacade.h"
#include "merge/ComposeGameController.h"
#include "screens/FlyIconAnim.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/UIEventListener.h"
#include "services/ContrastTest.h"

using namespace screens;

// Plays a burst of ten icons to its end on simulated time and checks that Complete runs once, with
// flyUpComplete set on every entry of DataList. The burst gets what it needs by hand before Play:
// an inactive icon to clone, a start and an end transform, and the count. The icons are examined
// inside the callback, because that is the moment the promise is about.
TEST(FlyIconAnim, CompletesWhenTheLastIconHasArrived) {
    engine::GameObject* g = engine::GameObject::Create("Burst");
    auto* burst = g->AddComponent<FlyIconAnim>();
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    icon->AddComponent<engine::Image>();
    icon->SetActive(false);
    burst->ImgClone = icon;
    burst->posStart = &engine::GameObject::Create("Start")->transform();
    burst->posEnd = &engine::GameObject::Create("End")->transform();
    burst->posEnd->setPosition({0, 5, 0});
    int completed = 0;
    bool allThere = false;
    burst->Complete = [&] {
        ++completed;
        // Starts from true and ands in each flag, so a single icon still in flight turns it false.
        allThere = true;
        for (auto& d : burst->DataList) allThere = allThere && d.flyUpComplete;
    };
    burst->Count = 10;
    burst->Play();
    EXPECT_EQ(burst->DataList.size(), 10u);
    // 400 frames of 0.02 s give the burst 8 s; one that needed longer would leave `completed` at
    // 0.
    engine::Application::StepFrames(400, 0.02f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(allThere) << "no icon is still flying when the burst ends";
    EXPECT_FALSE(burst->IsUpdate);
}
