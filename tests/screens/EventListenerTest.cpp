// The touch listeners' reuse and their callbacks.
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
#include "screens/ButtonTouchHandler.h"
#include "screens/EventListener.h"
#include "screens/MorlenUIEventListener.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/UIEventListener.h"
#include "services/ContrastTest.h"

using namespace screens;

// Two kinds of listener are tested at two depths. The first test calls the pointer handlers
// directly with a default event, so it needs no canvas or touch. The second lays two images on a
// canvas and sends touches through engine::Input, so the recorded order depends on the event
// system's hit testing as well as on the listener. Callbacks added through an event's Add are held
// by a connection for as long as the test listens.
TEST(TouchListeners, GetReusesTheListenerAndUnsetCallbacksAreIgnored) {
    engine::GameObject* g = engine::GameObject::Create("Widget");
    EventListener* l = EventListener::Get(*g);
    EXPECT_EQ(EventListener::Get(*g), l);
    engine::PointerEventData e;
    l->OnPointerClick(e);  // nothing set: nothing happens
    std::string heard;
    // The event passed in is a default one, so "Widget" can only have come from the object the
    // listener sits on.
    l->onClick = [&](engine::GameObject& who, engine::PointerEventData&) { heard = who.name(); };
    l->OnPointerClick(e);
    EXPECT_EQ(heard, "Widget");
    morlen::UIEventListener* u = morlen::UIEventListener::Get(*g);
    EXPECT_EQ(morlen::UIEventListener::Get(*g), u);
    int downs = 0;
    engine::Connection c = u->OnPressDown.Add([&](engine::GameObject&) { ++downs; });
    u->OnPointerDown(e);
    EXPECT_EQ(downs, 1);
}

// The five callbacks through the event system, told the listener's object: a finger pressed on A wanders onto
// B and back before it lifts; a removed callback and a second listener on the same object.
TEST(TouchListeners, UIEventListenerCallsEachCallbackWithItsObject) {
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    static_cast<engine::RectTransform&>(canvas->transform()).setSizeDelta({1080, 1920});
    std::vector<std::string> heard;
    engine::Connections kept;
    auto widget = [&](const char* name, float x) {
        engine::GameObject* g = engine::GameObject::Create<engine::RectTransform>(name, &canvas->transform());
        auto& rt = static_cast<engine::RectTransform&>(g->transform());
        rt.setSizeDelta({200, 200});
        rt.setAnchoredPosition({x, 0});
        g->AddComponent<engine::Image>();
        auto* l = g->AddComponent<UIEventListener>();
        // `what` is copied as a pointer to a string literal, which outlives the lambda. `heard` is
        // shared by reference, so the events of both widgets land in one list and their relative
        // order can be compared.
        auto put = [&heard](const char* what) {
            return [&heard, what](engine::GameObject& who) { heard.push_back(who.name() + "." + what); };
        };
        kept += l->OnClick.Add(put("click"));
        kept += l->OnMouseEnter.Add(put("enter"));
        kept += l->OnMouseExit.Add(put("exit"));
        kept += l->OnMouseDown.Add(put("down"));
        kept += l->OnMouseUp.Add(put("up"));
        return l;
    };
    UIEventListener* a = widget("A", -300);
    widget("B", 300);
    // Positions count from the canvas centre (540, 960), so A has its middle at x 240 and B at
    // 840. At 200 wide they cover 140 to 340 and 740 to 940, and no touch here can hit both.
    const engine::Vector2 onA{540 - 300, 960}, onB{540 + 300, 960};
    engine::Input::TouchDown(0, onA);
    engine::Input::TouchMove(0, onB);
    engine::Input::TouchMove(0, onA);
    engine::Input::TouchUp(0, onA);
    engine::Application::StepFrames(6);
    // B is entered and left but hears no down or up, since the press belongs to A. Lifting back on
    // A still counts as a click, and A's exit comes last, after the finger is gone.
    EXPECT_EQ(heard, (std::vector<std::string>{"A.enter", "A.down", "A.exit", "B.enter", "B.exit", "A.enter",
                                               "A.up", "A.click", "A.exit"}));

    // A second listener on the object hears the press too; a callback added and removed again is silent.
    heard.clear();
    engine::Connection click = a->OnClick.Add([&](engine::GameObject&) { heard.push_back("extra click"); });
    // It is added after the first listener and has a down callback only, so it shows up once,
    // right behind "A.down".
    auto* second = a->gameObject().AddComponent<UIEventListener>();
    EXPECT_NE(second, a) << "each add makes a new listener";
    kept +=
        second->OnMouseDown.Add([&](engine::GameObject& who) { heard.push_back("second " + who.name()); });
    click.disconnect();
    engine::Input::Tap(onA);
    engine::Application::StepFrames(3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"A.enter", "A.down", "second A", "A.up", "A.click", "A.exit"}));
    // Runs while `heard` and `kept` still exist, so a callback fired by the teardown would not
    // write into a dead vector.
    engine::Application::Reset();
}
