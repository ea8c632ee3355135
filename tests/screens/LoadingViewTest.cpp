// The loading overlay's bar and digits.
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
#include "screens/LoadManager.h"
#include "screens/LoadingMediator.h"
#include "screens/LoadingSlide.h"
#include "screens/LoadingView.h"
#include "screens/NewGuidance.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/TutorialPanel.h"
#include "screens/UIEventListener.h"
#include "services/ContrastTest.h"

using namespace screens;

namespace {

// A loading overlay with ten digit pictures "0" to "9" and its mediator on the facade.
struct Overlay {
    // Not owned here: the view belongs to the game object it was added to.
    LoadingView* view = nullptr;
    // Keeps the pictures alive, since the images below are handed raw pointers. Growth of the
    // vector moves the shared pointers but not the sprites, so those pointers stay valid.
    std::vector<std::shared_ptr<engine::Sprite>> digits;
    Overlay() {
        engine::GameObject* root = engine::GameObject::Create("KpLoadingRoot");
        view = root->AddComponent<LoadingView>();
        view->goPoint = engine::GameObject::Create("Point", &root->transform());
        // Starts hidden, so that a later active state can only come from an "in" notification.
        view->goPoint->SetActive(false);
        view->progressImg =
            engine::GameObject::Create("Bar", &root->transform())->AddComponent<engine::Image>();
        view->progressImg->setFillAmount(0);
        auto image = [&](const char* name) {
            return engine::GameObject::Create(name, &root->transform())->AddComponent<engine::Image>();
        };
        view->number_percentile = image("Hundreds");
        view->number_tenths = image("Tens");
        view->number_theunit = image("Units");
        engine::GameObject* numbers = engine::GameObject::Create("Numbers", &root->transform());
        view->numberPoint = &numbers->transform();
        // Child n is both named n and carries the picture named n, so its index, its name and its
        // sprite's name all agree. Shown relies on those sprite names to read the digits back.
        for (int n = 0; n < 10; ++n) {
            digits.push_back(std::make_shared<engine::Sprite>(std::to_string(n), engine::Vector2{20, 30}));
            auto* img = engine::GameObject::Create(std::to_string(n), &numbers->transform())
                            ->AddComponent<engine::Image>();
            img->setSprite(digits.back().get());
        }
        // Registered last, when the view's fields are all set, because notifications can reach the
        // view from here on.
        ZtCore::HostFacade::Instance().RegisterMediator(
            std::make_shared<LoadingMediator>(LoadingMediator::NAME, root));
    }
    // The facade is a singleton that outlives the fixture, so the mediator has to be taken off it
    // before another test registers one under the same name.
    ~Overlay() { ZtCore::HostFacade::Instance().RemoveMediator(LoadingMediator::NAME); }
    // What the digits show: "" for a hidden image.
    std::string Shown() const {
        // Joins hundreds, tens and units in reading order. The hundreds image is given no digit
        // picture here and counts as "1" whenever it is active; the other two give their sprite's
        // name, so a number must have been set first. At 50 the hundreds are hidden and the result
        // is "5" + "0".
        std::string s;
        for (auto* img :
             {view->number_percentile.get(), view->number_tenths.get(), view->number_theunit.get()})
            if (img->gameObject().activeSelf())
                s += img == view->number_percentile.get() ? "1" : img->sprite()->name();
        return s;
    }
};

// std::any keeps the exact type it is given, so callers pass std::string("mute") and 0.5f; a plain
// literal would be stored as const char* and 0.5 as double.
void Send(const std::string& name, std::any body, const std::string& type = {}) {
    ZtCore::HostFacade::Instance().SendNotification(name, std::move(body), type);
}

}  // namespace

// Walks one overlay through a whole run: shown, eased to a partial report, filled, held full, then
// hidden and emptied. The order matters, as each step starts from the bar the one before it left.
TEST(Loading, BarEasesToTheReportAndSnapsFullFromNinetyPercent) {
    Overlay o;
    Send("loading", std::string("mute"), "");
    EXPECT_FALSE(o.view->goPoint->activeSelf()) << "an empty type is ignored";
    Send("loading", std::string("mute"), "in");
    EXPECT_TRUE(o.view->goPoint->activeSelf());
    EXPECT_EQ(o.Shown(), "0");

    Send("loadpro", 0.5f);
    // One step of 0.1 s lands in the middle of the easing, so the bar must be strictly between its
    // old fill and the report.
    engine::Application::Step(0.1f);
    float early = o.view->progressImg->fillAmount();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f);
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_FLOAT_EQ(o.view->progressImg->fillAmount(), 0.5f) << "the easing run ends on the report";
    EXPECT_EQ(o.Shown(), "50");

    Send("loadpro", 2.0f);  // restarts the clock only
    // Read with no frame in between: a report above 1 must not replace the last progress of 0.5.
    EXPECT_FLOAT_EQ(o.view->curProgress, 0.5f);

    // A held room scene waits for the full bar.
    auto room = engine::AsyncOperation::Start(1000, [] {});
    // With activation held back here, the flag can only turn true if the full bar releases it.
    room->allowSceneActivation = false;
    BattleRoomManager::Instance().operation = room;
    // Unlike the 0.5 report, where the bar stopped at the report, 0.9 must carry it on to 1 and
    // bring up the hundreds digit.
    Send("loadpro", 0.9f);
    engine::Application::StepFrames(25, 0.02f);
    EXPECT_FLOAT_EQ(o.view->progressImg->fillAmount(), 1.0f);
    EXPECT_EQ(o.Shown(), "100");
    EXPECT_TRUE(room->allowSceneActivation);
    // The manager is a singleton, so the operation is cleared to keep it from reaching later
    // tests.
    BattleRoomManager::Instance().operation = nullptr;

    Send("loadpro", 0.3f);  // a full bar stays full until "out"
    // These 0.6 s are longer than the 0.5 s in which the bar filled, so an easing back towards 0.3
    // would have shown by now.
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_FLOAT_EQ(o.view->progressImg->fillAmount(), 1.0f);
    Send("loading", std::string("mute"), "out");
    EXPECT_FALSE(o.view->goPoint->activeSelf());
    EXPECT_FLOAT_EQ(o.view->progressImg->fillAmount(), 0.0f);
    EXPECT_TRUE(o.view->isUpdate);
}

TEST(Loading, PercentageDigits) {
    Overlay o;
    struct Case {
        // One value for each count of digits: 7 leaves only the units visible, 42 adds the tens,
        // and 100 shows all three images.
        int value;
        const char* shown;
    } cases[] = {{7, "7"}, {42, "42"}, {100, "100"}};
    for (const Case& c : cases) {
        // Without the reset, images switched on by one case could carry over into the next.
        o.view->OnReset();
        o.view->SetPercentageNumber(c.value);
        EXPECT_EQ(o.Shown(), c.shown) << c.value;
    }
}

TEST(Loading, TheShownOverlayTakesThePressesMeantForTheScreenUnderIt) {
    LinkComponentTypes();
    Zt::Framework::LinkComponentTypes();
    // Capturing starts before the blueprints are loaded, so errors logged while parsing are
    // collected too.
    engine::LogCapture capture;
    // The folder holds other subsystems' files too: only the overlay's are parsed, at their load.
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR, engine::Blueprints::Parsing::OnFirstLoad);
    // A screen made first, whose button lies over its own background: the usual main screen.
    engine::GameObject* screen = engine::GameObject::Create<engine::RectTransform>("Screen");
    screen->AddComponent<engine::Canvas>();
    screen->AddComponent<engine::Image>();
    screen->GetComponent<engine::RectTransform>()->setSizeDelta({1080, 1920});
    engine::GameObject* btn = engine::GameObject::Create<engine::RectTransform>("Btn", &screen->transform());
    btn->AddComponent<engine::Image>();
    btn->GetComponent<engine::RectTransform>()->setSizeDelta({200, 100});
    int presses = 0;
    engine::Connection pressed = btn->AddComponent<engine::Button>()->onClick.AddListener([&] { ++presses; });
    for (const char* layout : {"Dungeon", "DungeonPorTrait"}) {
        SCOPED_TRACE(layout);
        auto* bp =
            engine::Resources::Load<engine::Blueprint>(std::string("UnPack/") + layout + "/KpLoadingRoot");
        // Stops the whole test on a missing blueprint, since the lines below would use the null
        // pointer, and prints the captured errors as the likely cause.
        ASSERT_NE(bp, nullptr) << ::testing::PrintToString(capture.messages(engine::LogType::Error));
        engine::GameObject* root = engine::Instantiate(bp);
        ZtCore::HostFacade::Instance().RegisterMediator(
            std::make_shared<LoadingMediator>(LoadingMediator::NAME, root));
        engine::Application::StepFrames(2, 0.02f);
        presses = 0;
        Send("loading", std::string(), "in");
        // PressPath reports true here and also with the overlay hidden, so its result doesn't tell
        // whether the button got the press; only the counter does.
        EXPECT_TRUE(engine::EventSystem::current().PressPath("Screen/Btn"));
        engine::Application::StepFrames(3, 0.02f);
        EXPECT_EQ(presses, 0) << "a press under the shown overlay";
        Send("loading", std::string(), "out");
        EXPECT_TRUE(engine::EventSystem::current().PressPath("Screen/Btn"));
        engine::Application::StepFrames(3, 0.02f);
        // The counter isn't cleared between the two presses, so exactly 1 also proves that the
        // blocked press wasn't merely delayed.
        EXPECT_EQ(presses, 1) << "the hidden overlay lets presses through";
        // The mediator was made with this root, so it goes first. The root is then destroyed at
        // once, so that it can't cover the screen when the next layout is tried.
        ZtCore::HostFacade::Instance().RemoveMediator(LoadingMediator::NAME);
        engine::DestroyImmediate(root);
    }
    // Each error logged during the run becomes its own failure, even if all the presses behaved.
    for (const std::string& line : capture.messages(engine::LogType::Error)) ADD_FAILURE() << line;
    engine::Application::Reset();
}
