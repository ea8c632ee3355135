// The screens: the panel stack's hooks, the UI hub's stored counters and battle start, the main screen's
// answer to "ready", the level entry card, the offline panel's collect paths and ad, the rating milestones.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "ContentBlueprints.h"
#include "battle/BattleRoomManager.h"
#include "config/ConfigFixture.h"
#include "config/DataCore.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "economy/EconomyComponentTypes.h"
#include "economy/PhysicalContrl.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ServiceLog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/ComEventCenter.h"
#include "frame/FrameComponentTypes.h"
#include "frame/FrameHooks.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/fsm/FramerateController.h"
#include "frame/splash/UIEnum.h"
#include "frame/util/Clock.h"
#include "game/GameHooks.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeComponentTypes.h"
#include "screens/AlertTips.h"
#include "screens/ChallengeItem.h"
#include "screens/ChallengeManager.h"
#include "screens/ChallengePage.h"
#include "screens/ChallengeView.h"
#include "screens/ChartsPanel.h"
#include "screens/EnterViewPanel.h"
#include "screens/ErrorView.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMediator.h"
#include "screens/GameView.h"
#include "screens/KpGameView.h"
#include "screens/Layers.h"
#include "screens/LevelStart.h"
#include "screens/OfflinePanel.h"
#include "screens/PanelBase.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "screens/PrventMultipleCall.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/ToEvaluate.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"
#include "services/AdManager.h"
#include "services/IronsrcAdProvider.h"

using namespace screens;

namespace {

// Puts the screens through their paces without a whole game around them: panels, cards, prompts
// and menus are made in code or from the shipped blueprints, time is moved by stepping the engine,
// and results are read from records. The fixture keeps those records: panel hooks arrive through
// `journal`, which points to the running test's log and is null between tests, trace lines through
// SetTrace, and match starts through the loading notification. Much of the screens' state is
// static, so the fixture resets it before and after a test.
std::vector<std::string>* journal = nullptr;

// Writes down its hooks as object name and hook, so a test can compare the exact order. Enter and
// exit go on to the base versions after the note; pause and resume do no more than take note.
class RecordingPanel : public PanelBase {
  public:
    void OnEnter() override { Note("enter"), PanelBase::OnEnter(); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnExit() override { Note("exit"), PanelBase::OnExit(); }

  private:
    void Note(const char* hook) {
        if (journal) journal->push_back(gameObject().name() + " " + hook);
    }
};

// Puts the panel under the path the manager looks in for a type of that name; instances then carry
// the name with (Clone) behind it.
void RegisterPanel(const std::string& name) {
    engine::Resources::RegisterBlueprint("UIBlueprintMerge/" + name,
                                         [](engine::GameObject& g) { g.AddComponent<RecordingPanel>(); });
}

// Starts each test with fresh statics, a new match proxy and empty records, and leaves no callback
// behind that refers to them.
class Screens : public ::testing::Test {
  protected:
    void SetUp() override {
        journal = &log;
        SetTrace([this](const std::string& l) { traced.push_back(l); });
        tarnix::AdManager::Reset();
        // Each start shows the loading overlay once, with the match parameters already filled.
        watcher = ZtCore::HostFacade::Instance().AddWatcher([this](const ZtCore::Notification& n) {
            // Other notifications pass by, the overlay's other types included, so one entry in
            // `loads` stands for one match start.
            if (n.Name() != "loading" || n.Type() != "in") return;
            // Read while the notification is being sent: parameters filled in later would not be
            // seen here.
            auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
            loads.push_back({proxy->param().choosenFieldID, static_cast<int>(proxy->param().gameType)});
        });
        UIManager::ResetStatics();
        KpGameView::ResetFace();
        PrventMultipleCall::reset();
        PhysicalContrl::ResetStatics();
        // A new proxy keeps the match type and result of one test out of the next.
        Zt::Data::DataCore::Instance().registerNetworkProxy(std::make_shared<Zt::Data::PlayerProxy>());
    }
    void TearDown() override {
        // Cut first, so that a panel hook run during the engine's reset does not write to a log
        // that is about to go.
        journal = nullptr;
        // Before the reset, since the facade it is attached to goes with it.
        watcher.disconnect();
        SetTrace(nullptr);
        tarnix::AdManager::Reset();
        UIManager::ResetStatics();
        PrventMultipleCall::reset();
        PhysicalContrl::ResetStatics();
        // The facade and the data core go with the engine's reset.
        engine::Application::Reset();
    }
    std::vector<std::string> log, traced;
    // Chosen field and match type of each load: {20, 0} is target level 20 and {1, 1} a battle
    // with field id 1.
    std::vector<std::pair<int, int>> loads;
    engine::Connection watcher;
};

}  // namespace

TEST_F(Screens, PanelStackRunsTheHooksInOrderAndMakesEachPanelOnce) {
    engine::GameObject::Create("PopUpWindows");
    RegisterPanel("OfflinePanel");
    RegisterPanel("RewardPanel");
    PanelManager* m = PanelManager::Instance();
    m->PushPanel(ComPanelType::OfflinePanel, false);
    // The covered panel is paused before the new one enters, and on the way back the top exits
    // before the one below resumes.
    m->PushPanel(ComPanelType::RewardPanel, false);
    m->PopPanel();
    m->PopPanel();
    EXPECT_EQ(log, (std::vector<std::string>{"OfflinePanel(Clone) enter", "OfflinePanel(Clone) pause",
                                             "RewardPanel(Clone) enter", "RewardPanel(Clone) exit",
                                             "OfflinePanel(Clone) resume", "OfflinePanel(Clone) exit"}));
    // GetUI still knows the panel after both pops, which is how a later push can use the same
    // object.
    PanelBase* first = m->GetUI(ComPanelType::OfflinePanel);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "a popped panel is hidden, not destroyed";

    // The same type twice: one panel, stacked twice; one pop exits it and resumes it at once.
    log.clear();
    m->PushPanel(ComPanelType::OfflinePanel, false);
    m->PushPanel(ComPanelType::OfflinePanel, false);
    EXPECT_EQ(m->GetPanel(ComPanelType::OfflinePanel), first);
    EXPECT_EQ(m->Stack().size(), 2u);
    // The log ends with exit then resume on the same object: the pop takes off the upper entry and
    // wakes the panel for the lower one, so two pops are needed to empty the stack.
    m->PopPanel();
    EXPECT_EQ(log.back(), "OfflinePanel(Clone) resume");
    EXPECT_EQ(log[log.size() - 2], "OfflinePanel(Clone) exit");
    m->PopPanel();

    // `once` shows and stacks without the enter hook; its pop exits as usual.
    log.clear();
    m->PushPanel(ComPanelType::RewardPanel, true);
    EXPECT_TRUE(m->GetUI(ComPanelType::RewardPanel)->gameObject().activeSelf());
    EXPECT_TRUE(log.empty());
    m->PopPanel();
    EXPECT_EQ(log, std::vector<std::string>{"RewardPanel(Clone) exit"});
    EXPECT_NE(std::find(traced.begin(), traced.end(), "UIBlueprintMerge/RewardPanel: exit"), traced.end());
}

TEST_F(Screens, TheMergeScenesPanelListComesBeforeThePanelPaths) {
    engine::GameObject::Create("PopUpWindows");
    RegisterPanel("RewardPanel");
    RegisterPanel("OfflinePanel");
    engine::Blueprint* listed =
        engine::Resources::RegisterBlueprint("MergeScene/RewardPanel", [](engine::GameObject& g) {
            // Without the tag, the panels of the two RewardPanel blueprints could not be told
            // apart.
            g.setTag("Listed");
            g.AddComponent<RecordingPanel>();
        });
    auto* controller = engine::GameObject::Create("Controller")->AddComponent<ComposeGameController>();
    // One listed panel is enough for both ways: RewardPanel has a blueprint in the list and at its
    // path, OfflinePanel just at its path.
    controller->PanelList = {listed};
    PanelManager* m = PanelManager::Instance();
    m->PushPanel(ComPanelType::RewardPanel, false);
    m->PushPanel(ComPanelType::OfflinePanel, false);
    EXPECT_EQ(m->GetUI(ComPanelType::RewardPanel)->gameObject().tag(), "Listed");
    EXPECT_EQ(log.back(), "OfflinePanel(Clone) enter")
        << "a panel the list does not name is found by its path";
    engine::Resources::Unregister("MergeScene/RewardPanel");
}

TEST_F(Screens, APanelWithoutBlueprintIsLoggedAndLeavesTheTopPaused) {
    engine::GameObject::Create("PopUpWindows");
    RegisterPanel("OfflinePanel");
    PanelManager* m = PanelManager::Instance();
    m->PushPanel(ComPanelType::OfflinePanel, false);
    // StorePanel has no blueprint here. The push pauses the top before the look-up fails, so the
    // stack keeps its one entry while the last hook noted is that entry's pause.
    m->PushPanel(ComPanelType::StorePanel, false);
    EXPECT_EQ(m->Stack().size(), 1u);
    EXPECT_EQ(log.back(), "OfflinePanel(Clone) pause");
    EXPECT_NE(std::find(traced.begin(), traced.end(), "UIBlueprintMerge/StorePanel: missing"), traced.end());
    m->PopPanel();
    m->PopPanel();  // an empty stack does nothing
    EXPECT_TRUE(m->Stack().empty());
}

TEST_F(Screens, DatedCounterStartsAfreshOnANewDay) {
    // The day comes from the screens' clock; by default that is the game's clock, which the host moves
    // with its clock offset.
    struct Case {
        // Each case moves one of the two clocks and leaves the other alone, so the default link
        // from the screens' clock to the game's is covered as well.
        const char* clock;
        std::time_t firstDay;
        bool gameClock;
    } cases[] = {{"the screens' clock", 1700000000, false}, {"the game's clock", 1710000000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        std::time_t day = c.firstDay;
        if (c.gameClock)
            frame::util::Clock::setUtcNow([&] { return std::chrono::system_clock::from_time_t(day); });
        else
            GameHooks::Get().screens.now = [&] { return day; };
        // Stored under a key made for the current day; CURRDATATIME holds the name of that key,
        // which is how the old value can be looked up below.
        UIManager::setRewardExhibitionCount(3);
        EXPECT_EQ(UIManager::RewardExhibitionCount(), 3);
        std::string yesterday = engine::PlayerPrefs::GetString("CURRDATATIME");
        // One day on, reading the count is enough to move to a new key that starts at 0; the 3
        // remains under the old one.
        day += 24 * 3600;
        EXPECT_EQ(UIManager::RewardExhibitionCount(), 0);
        EXPECT_NE(engine::PlayerPrefs::GetString("CURRDATATIME"), yesterday);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(yesterday), 3) << "old days keep their keys";
        // Both clocks go back to their defaults before `day` leaves its scope, because the lambdas
        // refer to it.
        GameHooks::Get().screens.now = ScreenHooks::GameClock;
        frame::util::Clock::UseRealClocks();
    }
}

TEST_F(Screens, TempCurrencyIsPaidOnceIntoDollarsAndDiamonds) {
    tarnix::Player& p = tarnix::Player::instance();
    p.SetDollars(100);
    p.SetDiamonds(5);
    UIManager::HandleTempCurrency();
    EXPECT_EQ(p.dollars(), 100) << "nothing pending changes nothing";
    UIManager::setTempCoins(40);
    UIManager::setTempDiamonds(2);
    UIManager::HandleTempCurrency();
    // The second call finds the pending amounts already taken: 100 + 40 and 5 + 2 are paid, not
    // 180 and 9.
    UIManager::HandleTempCurrency();
    EXPECT_EQ(p.dollars(), 140);
    EXPECT_EQ(p.diamonds(), 7);
    EXPECT_FALSE(UIManager::HasTempCurrency());
    // Pending currency past the largest balance saturates there rather than wrapping to a debt.
    p.SetDollars(std::numeric_limits<int32_t>::max() - 5);
    // Five below the largest balance with 1000 pending: a plain 32-bit sum would overflow.
    UIManager::setTempCoins(1000);
    UIManager::HandleTempCurrency();
    EXPECT_EQ(p.dollars(), std::numeric_limits<int32_t>::max());
}

TEST_F(Screens, ASecondBattleStartWhileLoadingDoesNothingAtAll) {
    // Counts the level-entry reports in the service log, one for each battle start that really
    // went through.
    auto enters = [] {
        int n = 0;
        for (const auto& l : engine::ServiceLog::Lines("social"))
            if (l.find("EVT_KP_LEVEL_ENTER_") != std::string::npos) ++n;
        return n;
    };
    // The UI hub has to hear ENTER_BATTLE_SCENE; the step gives the new object its first frame
    // before the message is sent.
    engine::GameObject::Create("ui")->AddComponent<UIManager>();
    engine::Application::Step(0.02f);
    engine::Messenger::Broadcast("ENTER_BATTLE_SCENE");
    BattleRoomManager::Instance().ChangeRoom();  // the run under way has moved on
    BattleRoomManager::Instance().ChangeRoom();
    engine::Messenger::Broadcast("ENTER_BATTLE_SCENE");
    // A start draws the rooms afresh from index 0, so 2 shows that the second message did not get
    // that far.
    EXPECT_EQ(BattleRoomManager::Instance().curRoomIndex(), 2) << "the running load keeps its rooms";
    EXPECT_EQ(enters(), 1) << "and its report";
    engine::Application::StepFrames(5, 0.02f);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (std::pair<int, int>{1, 1}));
    // Without a match root the start ends once the overlay is down; the next one draws its rooms afresh.
    engine::Application::StepFrames(100, 0.02f);
    // PrventMultipleCall holds off further starts while a load runs, so it must be off again
    // before the third message can count.
    EXPECT_FALSE(PrventMultipleCall::running());
    engine::Messenger::Broadcast("ENTER_BATTLE_SCENE");
    EXPECT_EQ(BattleRoomManager::Instance().curRoomIndex(), 0);
    EXPECT_EQ(enters(), 2);
}

TEST_F(Screens, ReadyOpensTheResultForAnyPhaseAndTheMainPanelOtherwise) {
    using Zt::Data::GameType;
    // `opened` lists trace fragments that must turn up in this order; the result panels have no
    // blueprint here, so the attempt to open one is seen as a "missing" line.
    struct Case {
        GameType type;
        Zt::Data::ShootPhase phase;
        Zt::Data::WinOrLose result;
        std::vector<const char*> opened;
    } cases[] = {// A battle's result is its coin panel; while it is not there, the main panel comes back.
                 {GameType::ActualCombat,
                  Zt::Data::ShootPhase::Gold,
                  Zt::Data::WinOrLose::Win,
                  {"UnPack/PraBattleResultPanel: missing", "ComposeGameController"}},
                 {GameType::ActualCombat,
                  Zt::Data::ShootPhase::Fail,
                  Zt::Data::WinOrLose::Lose,
                  {"UnPack/PraBattleResultPanel: missing", "ComposeGameController"}},

                 // A target-range result has its own panel; while it is not there, the main panel comes back.
                 {GameType::TargetPractice,
                  Zt::Data::ShootPhase::Gold,
                  Zt::Data::WinOrLose::Win,
                  {"Unpack/WinOrFai_lPanel: missing", "ComposeGameController"}},
                 {GameType::TargetPractice,
                  Zt::Data::ShootPhase::None,
                  Zt::Data::WinOrLose::Win,
                  {"ComposeGameController"}}};
    for (const Case& c : cases) {
        traced.clear();
        auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
        // The match type goes in first, then the phase and result, as "ready" picks its screen
        // from what the proxy holds; phase None stands for no result to show.
        proxy->create(1, 100, 100, 100, 1, Zt::Data::Hand::RightHand, Zt::Data::GameMode::Play, c.type);
        Zt::Data::PlayerShootParam r;
        r.phase = c.phase;
        r.winLose = c.result;
        proxy->setShootParam(r);
        engine::GameObject* root = engine::GameObject::Create("root");
        root->AddComponent<KpGameView>();
        auto mediator = std::make_shared<GameMediator>(GameMediator::NAME, root);
        ZtCore::HostFacade::Instance().RegisterMediator(mediator);
        ZtCore::HostFacade::Instance().SendNotification("ready");
        engine::Application::StepFrames(3, 0.02f);
        std::string all;
        for (auto& t : traced) all += t + "\n";
        std::size_t at = 0;
        for (const char* o : c.opened) {
            // The search goes on from the last match, which checks the order as well. After a miss
            // `at` is npos, so the later fragments fail too.
            at = all.find(o, at);
            EXPECT_NE(at, std::string::npos) << o << " missing or out of order in\n" << all;
        }
        EXPECT_EQ(proxy->shootParam().phase, Zt::Data::ShootPhase::None) << "a result is shown once";
        // The next case registers a mediator under the same NAME and makes a new root, so both are
        // taken away at once rather than at the end of a frame.
        ZtCore::HostFacade::Instance().RemoveMediator(GameMediator::NAME);
        engine::DestroyImmediate(root);
    }
}

namespace {
// Builds a card by hand from plain objects, with the two buttons, the lock mark and the loading
// mark it needs. Starting a level through it writes the level's id to `entered`, which is held by
// reference and has to outlive the card.
EnterViewPanel* MakeCard(int level, std::vector<int>& entered) {
    engine::GameObject* g = engine::GameObject::Create("card");
    auto add = [g](const char* name) {
        engine::GameObject* c = engine::GameObject::Create(name, &g->transform());
        return c;
    };
    EnterViewPanel* card = g->AddComponent<EnterViewPanel>();
    card->btnPlay = add("play")->AddComponent<engine::Button>();
    card->btnAD = add("ad")->AddComponent<engine::Button>();
    card->goUnlock = add("locked");
    card->loading = add("loading");
    card->loading->SetActive(false);
    auto record = std::make_shared<Zt::Protobuf::ProChallengeData>();
    record->ID = level;
    card->showEnterView(record, [&entered](const EnterViewPanel::Record& r) { entered.push_back(r->ID); });
    return card;
}
}  // namespace

TEST_F(Screens, LevelCardByLevel) {
    std::vector<int> entered;
    // 12 lies just below the lottery level and 13 on it.
    EnterViewPanel* locked = MakeCard(12, entered);
    EXPECT_TRUE(locked->goUnlock->activeSelf());
    locked->OnClickAd();
    EXPECT_EQ(locked->adRequests(), 0) << "below the lottery level the ad button only replays the tip";

    EnterViewPanel* lottery = MakeCard(13, entered);
    EXPECT_FALSE(lottery->btnPlay->gameObject().activeSelf()) << "play waits for the lottery";
    lottery->OnClickAd();
    EXPECT_TRUE(lottery->btnPlay->gameObject().activeSelf());

    // The key is the level number followed by REWARD, so this counts for level 13 cards alone.
    engine::PlayerPrefs::SetString("13REWARD", "101");
    EXPECT_TRUE(MakeCard(13, entered)->btnPlay->gameObject().activeSelf())
        << "a stored trial shows play at once";

    PhysicalContrl::physicalVaule = 0;
    // A Ref turns false once its object is destroyed, so the card can still be asked about after
    // it is gone; a plain pointer could not.
    engine::Ref<EnterViewPanel> broke(MakeCard(20, entered));
    broke->OnClickEnter();
    engine::Application::Step(0.02f);
    EXPECT_TRUE(entered.empty());
    EXPECT_FALSE(broke) << "without stamina the card gives way to the stamina screen";
    // The stamina screen has no blueprint here, so the attempt to open it shows as a "missing"
    // line.
    EXPECT_NE(std::find(traced.begin(), traced.end(), "UnPack/PhysicalVauleCountDownNew: missing"),
              traced.end());

    // With stamina, the main screen's action starts the level once however often play is pressed.
    PhysicalContrl::physicalVaule = 3;
    EnterViewPanel* card = MakeCard(20, entered);
    // Swaps the recording callback for the main screen's own action, so a press now starts a real
    // match load and shows in `loads`.
    card->showEnterView(card->challenge(), EnterViewPanel::TargetLevelAction());
    // The ad service hears the entry as a screen kind, not a bare number.
    std::vector<tarnix::UIEnum> opened;
    engine::Connection uiOpen =
        engine::Messenger::Listen("UI_OPEN", [&opened](tarnix::UIEnum ui) { opened.push_back(ui); });
    // Both presses are announced, yet one load follows: the guard sits in the start of the match,
    // not in the button.
    card->OnClickEnter();
    card->OnClickEnter();
    engine::Application::StepFrames(5, 0.02f);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (std::pair<int, int>{20, 0}));
    EXPECT_EQ(opened, (std::vector<tarnix::UIEnum>{tarnix::UIEnum::Battle, tarnix::UIEnum::Battle}));
}

namespace {
// The ad facade over the engine's ad stand-in, ready once the stand-in has started.
engine::LocalAdMediation& StartAds() {
    engine::LocalAdMediation& local = *engine::PlatformServices::localAds();
    tarnix::AdManager::Instance()->Init(std::make_shared<tarnix::IronsrcAdProvider>());
    engine::Application::StepFrames(3, 0.02f);
    return local;
}
}  // namespace

TEST_F(Screens, LevelCardAdTappedTwiceWhileLoadingAsksOnce) {
    StartAds();
    std::vector<int> entered;
    EnterViewPanel* card = MakeCard(20, entered);
    card->OnClickAd();
    // The second press falls into the running request and is dropped; the card counts one request.
    card->OnClickAd();
    EXPECT_EQ(card->adRequests(), 1);
    EXPECT_TRUE(card->loading->activeSelf());
    // 300 frames are 6 s, long enough for the request to end; after that the card must be usable
    // again, with the loading mark gone and play pressable.
    engine::Application::StepFrames(300, 0.02f);  // the time-out answers
    EXPECT_FALSE(card->loading->activeSelf());
    EXPECT_TRUE(card->btnPlay->interactable());
}

TEST_F(Screens, OfflinePanelCollectsOnceThriceForDiamondsAndTwiceForAnAd) {
    engine::GameObject::Create("PopUpWindows");
    // One object carries panel, button and loader, enough for the paths tested here; the two icons
    // are children so that they can be shown and hidden by themselves.
    engine::Resources::RegisterBlueprint("UIBlueprintMerge/OfflinePanel", [](engine::GameObject& g) {
        auto* p = g.AddComponent<OfflinePanel>();
        p->btn_Free = g.AddComponent<engine::Button>();
        p->adLoadUICtrl = g.AddComponent<AdLoadUICtrl>();
        p->adLoadUICtrl->goAdPoint = engine::GameObject::Create("AdIcon", &g.transform());
        p->adLoadUICtrl->goLoadPoint = engine::GameObject::Create("Loading", &g.transform());
    });
    double coins = 0;
    engine::Connections board;  // the merge controller's side
    // The panel has no income of its own: it asks for the amount, here 100, and reports what was
    // collected, so `coins` counts the payouts in multiples of 100.
    board += OfflinePanel::AskIncome.Add([](OfflinePanel::Income& income) { income.money = 100; });
    board += OfflinePanel::Collect.Add([&](double v) { coins += v; });
    auto* tips = engine::GameObject::Create("tips")->AddComponent<UITips>();
    tips->tipWords = tips->gameObject().AddComponent<engine::Text>();
    UIManager::uiTips = tips;
    PanelManager* m = PanelManager::Instance();
    // Opens through the manager, so that the panel's own Close can pop it; the cast is right as
    // long as the blueprint above is the one registered.
    auto open = [&] {
        m->PushPanel(ComPanelType::OfflinePanel, false);
        return static_cast<OfflinePanel*>(m->GetUI(ComPanelType::OfflinePanel));
    };

    open()->Close();
    EXPECT_EQ(coins, 100);
    // The diamonds go through the merge wallet, which also tells the diamond counters.
    int diamondRefreshes = 0;
    engine::Connection refresh = ComEventCenter::Listen<>(ComEventTypeEnum::FreshDiamond,
                                                          EventCallBack<>([&] { ++diamondRefreshes; }));
    SaveDataCom::Instance().SetDiamondNum(10);
    // Three times 100 for 10 diamonds: `coins` goes from 100 to 400 and the diamonds from 10 to 0.
    open()->Get();
    EXPECT_EQ(coins, 400);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum(), 0);
    EXPECT_EQ(diamondRefreshes, 1);
    // With no diamonds left the press pays nothing and keeps the panel open, which the first ad
    // case then uses.
    OfflinePanel* p = open();
    p->Get();  // fewer than 10 diamonds: nothing
    EXPECT_EQ(coins, 400);
    EXPECT_TRUE(m->Stack().size() == 1u);

    // The stand-in answers each show as scripted; "no load" leaves the request without any answer.
    engine::LocalAdMediation& ads = StartAds();
    engine::AdMediation& sdk = engine::PlatformServices::ads();
    auto VideoAgain = [&] {
        ads.LoadRewardedVideo();
        sdk.onRewardedVideoAvailabilityChanged.Invoke(true);
        engine::Application::StepFrames(3, 0.02f);
    };
    enum Outcome { Complete, NoLoad, Skip, Fail, ShowsLong };
    // The order of the cases counts: the first leaves no video behind, which is the state the
    // second needs. A paid ad gives twice 100, and the other endings give nothing but a tip.
    struct Case {
        Outcome outcome;
        double paid;
        const char* tip;
    } cases[] = {{Complete, 200, ""},
                 {NoLoad, 0, "PLEASE TRY AGAIN LATER"},
                 {Skip, 0, "PLEASE TRY AGAIN LATER"},
                 {Fail, 0, "PLEASE TRY AGAIN LATER"},
                 {ShowsLong, 200, ""}};
    for (const Case& c : cases) {
        if (m->Stack().empty()) p = open();
        // Emptied so that a tip from the case before is not taken for this one's.
        tips->tipWords->setText("");
        if (c.outcome == Complete) ads.rewardedLoads = {engine::AdLoadOutcome::NoReply};  // none after it
        if (c.outcome == Skip || c.outcome == ShowsLong) VideoAgain();
        if (c.outcome == Skip) ads.rewardedShows = {engine::AdOutcome::Skipped};
        if (c.outcome == Fail) ads.rewardedShows = {engine::AdOutcome::Failed};
        // TimeOut makes the show end without an answer of its own, so the reward and close events
        // sent below are the ones the panel gets.
        if (c.outcome == ShowsLong) ads.rewardedShows = {engine::AdOutcome::TimeOut};
        double before = coins;
        p->OnClickAd();
        p->OnClickAd();  // while loading, a second press asks nothing
        EXPECT_TRUE(p->adLoadUICtrl->goLoadPoint->activeSelf()) << c.outcome;
        EXPECT_FALSE(p->adLoadUICtrl->goAdPoint->activeSelf()) << c.outcome;
        engine::Application::StepFrames(1200, 0.02f);  // far past the watchdog and the load time-out
        if (c.outcome == ShowsLong) {
            EXPECT_FALSE(p->btn_Free->interactable()) << "an ad on screen is never given up";
            sdk.onRewardedVideoRewarded.Invoke("DefaultRewardedVideo");
            sdk.onRewardedVideoRewarded.Invoke("DefaultRewardedVideo");  // a second reward is not paid
            sdk.onRewardedVideoClosed.Invoke();
        }
        EXPECT_EQ(coins - before, c.paid) << c.outcome;
        EXPECT_EQ(tips->tipWords->text(), c.tip) << c.outcome;
        EXPECT_TRUE(p->btn_Free->interactable()) << c.outcome;
        EXPECT_TRUE(p->adLoadUICtrl->goAdPoint->activeSelf()) << c.outcome << ": the ad icon is back";
        EXPECT_FALSE(p->adLoadUICtrl->IsLoading()) << c.outcome;
    }
    // Complete, Skip, Fail and ShowsLong each reach the ad service once; NoLoad does not.
    int shows = 0;
    for (const auto& l : engine::ServiceLog::Lines("ads"))
        if (l.find("ShowRewardedVideo") != std::string::npos) ++shows;
    EXPECT_EQ(shows, 4) << "one show a press, none for the press while loading, none without a video";

    // An answer after the panel has closed touches nothing.
    if (m->Stack().empty()) p = open();
    VideoAgain();
    ads.rewardedShows = {engine::AdOutcome::TimeOut};
    p->OnClickAd();
    engine::Application::StepFrames(3, 0.02f);
    p->Close();
    // Taken after Close, which pays the plain income itself; a late reward would add 200 on top.
    double before = coins;
    sdk.onRewardedVideoRewarded.Invoke("DefaultRewardedVideo");
    EXPECT_EQ(coins, before);
}

TEST_F(Screens, RatingPromptMilestones) {
    // With isNewEvaluate set, Later moves 7 to 25, 50, 100 and then -1, which ends the prompts;
    // without it 7 is not a step and stays. A stored -1 stays as it is.
    struct Case {
        bool newEvaluate;
        int stored;
        int afterLater;
    } cases[] = {{true, 7, 25},   {true, 25, 50},   {true, 50, 100}, {true, 100, -1},
                 {false, 25, 50}, {false, 100, -1}, {false, 7, 7},   {false, -1, -1}};
    for (const Case& c : cases) {
        UIManager::isNewEvaluate = c.newEvaluate;
        Global::setAssessmentLevel(c.stored);
        engine::GameObject::Create("prompt")->AddComponent<ToEvaluate>()->OnClickLater();
        EXPECT_EQ(Global::assessmentLevel(), c.afterLater) << c.stored;
        engine::Application::Step(0.02f);
    }
    Global::setAssessmentLevel(25);
    engine::GameObject::Create("prompt")->AddComponent<ToEvaluate>()->OnClickGo();
    // Go jumps from 25 straight to -1 and opens the store page.
    EXPECT_EQ(Global::assessmentLevel(), -1);
    EXPECT_EQ(engine::Device::openedUrls().back(), SettingView::StorePage());
}

TEST_F(Screens, RatingPromptAnswersOnceThenHandsOnToTheCardOrTheLevel) {
    LinkComponentTypes();
    // Files are parsed when first loaded, so the capture has to be in place before that to catch
    // their errors.
    engine::LogCapture capture;
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR, engine::Blueprints::Parsing::OnFirstLoad);
    UIManager::isNewEvaluate = true;
    Global::setAssessmentLevel(7);
    int cardEntries = 0;
    // Level 0 means no card to open: the answer runs the callback instead, and `cardEntries`
    // counts how often.
    ToEvaluate* prompt = ToEvaluate::Open([&] { ++cardEntries; }, 0);
    ASSERT_NE(prompt, nullptr) << ::testing::PrintToString(capture.messages(engine::LogType::Error));
    engine::Application::StepFrames(2, 0.02f);
    EXPECT_EQ(prompt->inviteLanguage->text(), "If you like this game, please rate it. Thanks!");
    EXPECT_TRUE(engine::EventSystem::current().PressPath("EvaluationOfPromptNew(Clone)/Box/BtnLater"));
    // The prompt object is still there until the frame ends, so its guard against a second answer
    // is what keeps the count at 1 and the step at 25 instead of 50.
    prompt->OnClickLater();  // a second answer in the same frame
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_EQ(cardEntries, 1) << "the pressed card's level entry runs once";
    EXPECT_EQ(Global::assessmentLevel(), 25) << "one step on, not two";
    EXPECT_EQ(engine::GameObject::Find("EvaluationOfPromptNew(Clone)"), nullptr) << "the prompt is gone";

    // Given a level, the answer opens that level's card a little later, whose play starts the level.
    ToEvaluate::Open(nullptr, 9);
    engine::Application::StepFrames(2, 0.02f);
    EXPECT_TRUE(engine::EventSystem::current().PressPath("EvaluationOfPromptNew(Clone)/Box/BtnGo"));
    // 0.4 s after the press the card is still due; 30 more frames bring it to 1 s, past the 0.8 s
    // wait.
    engine::Application::StepFrames(20, 0.02f);
    EXPECT_EQ(Global::assessmentLevel(), -1);
    EXPECT_EQ(engine::GameObject::Find("LeveLEnterInfo(Clone)"), nullptr) << "not before 0.8 seconds";
    engine::Application::StepFrames(30, 0.02f);
    auto* card = engine::GameObject::Find("LeveLEnterInfo(Clone)");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetComponent<EnterViewPanel>()->challenge()->ID, 9);
    PhysicalContrl::physicalVaule = 3;
    // Enters directly through the card, whose action came from the prompt; one load for level 9 as
    // target practice shows it was the real one.
    card->GetComponent<EnterViewPanel>()->OnEnterLevel();
    engine::Application::StepFrames(5, 0.02f);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], std::make_pair(9, static_cast<int>(Zt::Data::GameType::TargetPractice)));
}

TEST_F(Screens, SettingsBoxOpensAndClosesByItsClips) {
    LinkComponentTypes();
    Zt::Framework::LinkComponentTypes();
    engine::LogCapture capture;
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR, engine::Blueprints::Parsing::OnFirstLoad);
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/GameRootNew");
    ASSERT_NE(bp, nullptr);
    engine::GameObject* root = engine::Instantiate(bp);
    engine::Application::StepFrames(2, 0.02f);
    SettingView* sv = root->GetComponent<GameView>()->settingView();
    ASSERT_NE(sv, nullptr);
    engine::GameObject& box = sv->gameObject();
    ASSERT_FALSE(box.activeSelf());

    // The first opening comes before the hidden box has had a frame of its own.
    sv->OnEnter();
    EXPECT_TRUE(box.activeSelf());
    // Opening takes 0.3 s: 10 frames (0.2 s) are too few and 20 (0.4 s) enough. The closing below
    // is timed in the same way.
    engine::Application::StepFrames(10, 0.02f);
    EXPECT_NE(sv->status, SettingAnimStatus::Show) << "still opening";
    engine::Application::StepFrames(10, 0.02f);
    EXPECT_EQ(sv->status, SettingAnimStatus::Show);
    EXPECT_TRUE(sv->showOrHide);

    sv->OnClose();
    engine::Application::StepFrames(10, 0.02f);
    EXPECT_TRUE(box.activeSelf()) << "shown while it closes";
    engine::Application::StepFrames(10, 0.02f);
    EXPECT_FALSE(box.activeSelf());
    EXPECT_EQ(sv->status, SettingAnimStatus::Hide);
    EXPECT_FALSE(sv->showOrHide);

    // The toggle ignores a tap while its clip runs: the opening is not started again.
    sv->switchFullSetting();
    EXPECT_EQ(sv->status, SettingAnimStatus::Showing);
    engine::Application::StepFrames(8, 0.02f);
    // This tap comes 0.16 s into the opening. 9 frames later 0.34 s have passed since the first
    // tap, but just 0.18 s since this one, so a restarted clip would still read Showing.
    sv->switchFullSetting();
    EXPECT_EQ(sv->status, SettingAnimStatus::Showing);
    engine::Application::StepFrames(9, 0.02f);
    EXPECT_EQ(sv->status, SettingAnimStatus::Show) << "open 0.3 seconds after the first tap";
    for (const std::string& line : capture.messages(engine::LogType::Error))
        if (line.find(".yaml") != std::string::npos) ADD_FAILURE() << line;

    // A box with one clip cannot open.
    engine::GameObject* other = engine::GameObject::Create("box");
    auto* ani = other->AddComponent<engine::Animation>();
    // Borrows the opening clip from the real box and leaves the closing clip out; OnEnter must
    // then log the one error and leave the box hidden.
    ani->AddClip(sv->ani->GetClip("SettingAniEnter"), "SettingAniEnter");
    SettingView* broken = other->AddComponent<SettingView>();
    broken->ani = ani;
    other->SetActive(false);
    capture.Clear();
    broken->OnEnter();
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(capture.messages(engine::LogType::Error),
              std::vector<std::string>{"can not found this clip>>>>>>>>>>>>>>>>>>>>"});
}

TEST_F(Screens, SettingsIconsFollowTheMask) {
    auto* sv = engine::GameObject::Create("settings")->AddComponent<SettingView>();
    // Masks 1 and 2 mute music and effects, 3 both. 7 shows both on, so the mask is matched as a
    // whole and not bit by bit.
    struct Case {
        int mask;
        bool music, effects;
    } cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}, {7, true, true}};
    for (const Case& c : cases) {
        sv->Init(static_cast<Zt::Data::MuteType>(c.mask));
        EXPECT_EQ(sv->musicShownOn(), c.music) << c.mask;
        EXPECT_EQ(sv->effectsShownOn(), c.effects) << c.mask;
    }
    int calls = 0;
    // SoundEff comes back as the new state after the switch, and the icons follow it: effects off.
    sv->SwitchSound = [&] { return ++calls, Zt::Data::MuteType::SoundEff; };
    sv->SoundSwitch();
    EXPECT_FALSE(sv->effectsShownOn());
    sv->SwitchSound = nullptr;
    sv->SoundSwitch();
    EXPECT_TRUE(sv->effectsShownOn()) << "a missing switch counts as nothing muted";
}

namespace {
// A full-screen stand-in for the merge board with one button, busy with widgets as the real one is (a
// press between two root canvases of one order goes to the one whose widget lies deeper in its tree).
void StandInBoard() {
    std::string file = R"(
name: ComposeGameController
rect: { sizeDelta: [1080, 1920] }
components: [ Canvas:, Image: ]
children:
)";
    // Screen-sized images come before Btn among the children, so the button is one widget among 81
    // and still has to take the press.
    for (int i = 0; i < 80; ++i)
        file += "  - name: Widget" + std::to_string(i) + "\n    rect: { sizeDelta: [1080, 1920] }\n" +
                "    components: [ Image: ]\n";
    file += "  - name: Btn\n    rect: { sizeDelta: [200, 100] }\n    components: [ Image:, Button: ]\n";
    // Registered under the path the main screen opens on "ready", in place of the real board.
    engine::Blueprints::Register(KpGameView::MainPanelPath, file, "stand-in board");
}
}  // namespace

TEST_F(Screens, MainMenuSlidesInAndSwitchesBetweenTheBoardAndTheLevelMap) {
    LinkComponentTypes();
    Zt::Framework::LinkComponentTypes();
    engine::LogCapture capture;
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR, engine::Blueprints::Parsing::OnFirstLoad);
    StandInBoard();
    // Tells the game view which mediator to make; that mediator answers "ready" by opening the
    // board. The entry is global and is erased at the end of the test.
    FrameHooks::Get().mediators[Zt::Entity::MediatorEnum::Game] = [](const std::string& name,
                                                                     engine::GameObject* view) {
        return std::make_shared<GameMediator>(name, view);
    };
    int boardPresses = 0;
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/GameRootNew");
    ASSERT_NE(bp, nullptr) << ::testing::PrintToString(capture.messages(engine::LogType::Error));

    // The whole way a main screen comes up: the blueprint, two frames for its components and
    // mediator, then "ready" and two frames for the board.
    auto openRoot = [&] {
        engine::GameObject* root = engine::Instantiate(bp);
        engine::Application::StepFrames(2, 0.02f);
        ZtCore::HostFacade::Instance().SendNotification("ready");
        engine::Application::StepFrames(2, 0.02f);
        return root;
    };
    // Looked up anew each time, because the board is destroyed and made again further down.
    auto boardButton = [] { return engine::GameObject::Find("ComposeGameController(Clone)/Btn"); };
    engine::GameObject* root = openRoot();
    auto* tabs = static_cast<engine::RectTransform*>(
        &engine::GameObject::Find("GameRootNew(Clone)/MainMenu/Tabs")->transform());
    // Four frames, 0.08 s, have passed since the root was made, so the 0.3 s slide is still under
    // way.
    EXPECT_GT(tabs->anchoredPosition3D().magnitude(), 1.0f) << "the menu starts off its place";
    engine::Application::StepFrames(20, 0.02f);
    EXPECT_LT(tabs->anchoredPosition3D().magnitude(), 1e-3f) << "and is in place after 0.3 seconds";

    ASSERT_NE(boardButton(), nullptr) << ::testing::PrintToString(traced);
    engine::Connection counted =
        boardButton()->GetComponent<engine::Button>()->onClick.AddListener([&] { ++boardPresses; });
    // PressPath presses at the place of the named widget. It gives true for the hidden board's
    // button as well, so whether that button was reached is told by `boardPresses`.
    auto press = [](const std::string& path) {
        EXPECT_TRUE(engine::EventSystem::current().PressPath(path)) << path;
        engine::Application::StepFrames(3, 0.02f);
    };
    press("ComposeGameController(Clone)/Btn");
    EXPECT_EQ(boardPresses, 1) << "the board is in front after \"ready\"";

    // The map tab: the board is still there but neither seen nor touched; the map's level button answers.
    press("GameRootNew(Clone)/MainMenu/Tabs/BtnMap");
    KpGameView* view = root->GetComponent<KpGameView>();
    EXPECT_FALSE(view->boardShown());
    ASSERT_NE(boardButton(), nullptr) << "the board lives on behind the map";
    press("ComposeGameController(Clone)/Btn");
    EXPECT_EQ(boardPresses, 1) << "a press on the hidden board";
    // Name of the front-most thing hit at the widget's place, or an empty string if nothing is hit
    // there.
    auto frontAt = [](const std::string& path) {
        engine::Vector2 p;
        engine::EventSystem::ScreenPointOf(*engine::GameObject::Find(path), p);
        auto hits = engine::EventSystem::current().RaycastAll(p);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    };
    EXPECT_EQ(frontAt("GameRootNew(Clone)/BtnLevel"), "BtnLevel") << "the map's level button takes a press";
    // The settings box opens in front of both faces.
    press("GameRootNew(Clone)/MainMenu/Tabs/BtnBoard");
    root->GetComponent<GameView>()->settingView()->OnEnter();
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_EQ(frontAt("GameRootNew(Clone)/Settings/BtnSoundeff"), "BtnSoundeff");
    root->GetComponent<GameView>()->settingView()->OnClose();
    press("GameRootNew(Clone)/MainMenu/Tabs/BtnMap");

    // The face lasts for the run: the next main screen (after a match or a shop) opens on the map too.
    counted.disconnect();
    // The board is a root object of its own and does not go with the main screen, so both are
    // destroyed.
    engine::DestroyImmediate(engine::GameObject::Find("ComposeGameController(Clone)"));
    engine::DestroyImmediate(root);
    root = openRoot();
    // Nothing but the kept face can put the new screen on the map, as no tab has been pressed
    // since it was made. SetUp's ResetFace keeps this from reaching other tests.
    EXPECT_FALSE(root->GetComponent<KpGameView>()->boardShown());
    counted = boardButton()->GetComponent<engine::Button>()->onClick.AddListener([&] { ++boardPresses; });
    // Lets the menu finish its slide, so that the tab is at its place when pressed.
    engine::Application::StepFrames(20, 0.02f);
    press("ComposeGameController(Clone)/Btn");
    EXPECT_EQ(boardPresses, 1);
    press("GameRootNew(Clone)/MainMenu/Tabs/BtnBoard");
    press("ComposeGameController(Clone)/Btn");
    EXPECT_EQ(boardPresses, 2) << "the board tab brings the board back in front";

    // A panel of the board's stack is in front of the menu, and goes behind the map with the board.
    engine::GameObject* popUps = engine::GameObject::Create<engine::RectTransform>("PopUpWindows");
    // Layer::PopUps puts the parent's canvas above the menu, so the full-screen panel covers the
    // map tab until ShowBoard(false) sends it behind the map.
    popUps->AddComponent<engine::Canvas>()->setSortingOrder(Layer::PopUps);
    engine::GameObject* panel =
        engine::GameObject::Create<engine::RectTransform>("Panel", &popUps->transform());
    panel->AddComponent<engine::Image>();
    static_cast<engine::RectTransform&>(panel->transform()).setSizeDelta({1080, 1920});
    EXPECT_EQ(frontAt("GameRootNew(Clone)/MainMenu/Tabs/BtnMap"), "Panel");
    root->GetComponent<KpGameView>()->ShowBoard(false);
    EXPECT_EQ(frontAt("GameRootNew(Clone)/MainMenu/Tabs/BtnMap"), "BtnMap");
    FrameHooks::Get().mediators.erase(Zt::Entity::MediatorEnum::Game);
    // The blueprint files read cleanly (the fixture has no design data: its look-ups are not the point).
    for (const std::string& line : capture.messages(engine::LogType::Error))
        if (line.find(".yaml") != std::string::npos) ADD_FAILURE() << line;
}

TEST_F(Screens, OwnedCoinPacksAreRecordedAndEndForcedAds) {
    morlen::SaveManager::Instance()->Init();
    // An unknown id sets nothing, not even beside a known one; a single known pack is enough to
    // end forced ads.
    struct Case {
        std::vector<std::string> ids;
        bool item1, item2, item3, noForcedAds;
    } cases[] = {{{}, false, false, false, false},
                 {{"com.morlen.other"}, false, false, false, false},
                 {{"com.morlen.vk.coin2", "junk"}, false, true, false, true},
                 {{"com.morlen.vk.coin1", "com.morlen.vk.coin3"}, true, false, true, true}};
    for (const Case& c : cases) {
        auto& g = morlen::SaveManager::Instance()->globalConfig;
        // Cleared for each case, or a pack set by the one before would pass as found here.
        g.iapItem1 = g.iapItem2 = g.iapItem3 = false;
        tarnix::AdManager::setNoForcedAds(false);
        UIManager::CheckGoldPack(c.ids);
        EXPECT_EQ(g.iapItem1, c.item1) << c.ids.size();
        EXPECT_EQ(g.iapItem2, c.item2);
        EXPECT_EQ(g.iapItem3, c.item3);
        EXPECT_EQ(tarnix::AdManager::NoForcedAds(), c.noForcedAds);
    }
}

TEST_F(Screens, EveryScreenLiesOnItsLayer) {
    LinkComponentTypes();
    Zt::Framework::LinkComponentTypes();
    economy::LinkComponentTypes();
    merge::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR, engine::Blueprints::Parsing::OnFirstLoad);
    // Made under a hidden parent: read, not woken.
    engine::GameObject* shelf = engine::GameObject::Create("shelf");
    shelf->SetActive(false);
    // Goes through the layer table itself, so a screen added there is checked without a change
    // here.
    for (const auto& [path, layer] : Layer::Table()) {
        std::string file = path, child;
        // Entries below the main screen name a child, not a blueprint of their own:
        // UnPack/GameRootNew/X loads UnPack/GameRootNew and looks at its child X. The file name is
        // set first, since its length plus the slash marks where the child's path begins.
        if (path.rfind("UnPack/GameRootNew/", 0) == 0)
            file = "UnPack/GameRootNew", child = path.substr(file.size() + 1);
        auto* bp = engine::Resources::Load<engine::Blueprint>(file);
        ASSERT_NE(bp, nullptr) << path;
        engine::GameObject* g = engine::Instantiate(bp, &shelf->transform());
        engine::GameObject* at = child.empty() ? g : &g->transform().Find(child)->gameObject();
        auto* canvas = at->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << path;
        EXPECT_EQ(canvas->sortingOrder(), layer) << path;
        EXPECT_EQ(canvas->overrideSorting(), !child.empty()) << path << ": a child canvas sorts on its own";
        engine::DestroyImmediate(g);
    }
    // The scene's pop-up parent of the board's panels.
    std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/scenes/Game.yaml");
    std::string scene((std::istreambuf_iterator<char>(in)), {});
    std::size_t at = scene.find("name: PopUpWindows");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(scene.find("sortingOrder: " + std::to_string(Layer::PopUps), at), std::string::npos);
}

// The shipped alert: shown at the position asked, a second text while it plays replaces the first without a
// second destruction, and it is gone after a second.
TEST_F(Screens, AlertShowsItsTextWhereAskedAndGoesAfterASecond) {
    screentest::ContentBlueprints blueprints(
        {"Blueprints/AnimationClips/Screens/TipsAnimation", AlertTips::blueprintName});
    AlertTips::ShowTips("Complete the level challenge", 10, 20, 0);
    auto alerts = engine::FindObjectsOfType<AlertTips>();
    ASSERT_EQ(alerts.size(), 1u) << "the shipped blueprint carries the alert";
    AlertTips* a = alerts[0];
    ASSERT_TRUE(a->tipsContent && a->mAnimation);
    EXPECT_EQ(a->tipsContent->text(), "Complete the level challenge");
    EXPECT_EQ(a->transform().localPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_TRUE(a->mAnimation->IsPlaying("TipsAnimation"));
    // 0.6 s have passed when the text is replaced and 1.12 s at the check below. Had the second
    // text started the time anew, the alert would live until 1.6 s.
    engine::Application::StepFrames(30, 0.02f);
    a->Show("Comming Soon");
    EXPECT_EQ(a->tipsContent->text(), "Comming Soon");
    engine::Application::StepFrames(26, 0.02f);
    EXPECT_TRUE(engine::FindObjectsOfType<AlertTips>().empty())
        << "one destruction, a second after the first show";
    EXPECT_EQ(traced, (std::vector<std::string>{"Unpack/AlertTips: open",
                                                "Unpack/AlertTips: Complete the level challenge",
                                                "Unpack/AlertTips: Comming Soon"}));
}

// On an Arabic system a language-table text on the alert is shaped and set right to left (the fixer ends each
// line with a break); the game's own English texts, and every text on another system, stay as they are.
TEST_F(Screens, AlertFixesOnlyLanguageTextsOnAnArabicSystem) {
    screentest::ContentBlueprints blueprints(
        {"Blueprints/AnimationClips/Screens/TipsAnimation", AlertTips::blueprintName});
    const std::string arabic = "\u0644\u0627 \u062a\u0648\u062c\u062f";  // "there is none"
    // `languageText` is what the caller states about the text; both it and an Arabic system are
    // needed for the fixing.
    struct Case {
        engine::SystemLanguage system;
        std::string text;
        bool languageText;
        bool fixed;
    } cases[] = {
        {engine::SystemLanguage::Arabic, arabic, true, true},
        {engine::SystemLanguage::Arabic, "NO ENOUGH COINS", false, false},
        {engine::SystemLanguage::English, arabic, true, false},
    };
    // The system language outlives the test, so the former one is kept and put back at the end.
    const engine::SystemLanguage before = engine::Device::systemLanguage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Device::setSystemLanguage(c.system);
        AlertTips::ShowTips(c.text, 0, 0, 0, c.languageText);
        auto alerts = engine::FindObjectsOfType<AlertTips>();
        ASSERT_EQ(alerts.size(), 1u);
        const std::string shown = alerts[0]->tipsContent->text();
        if (c.fixed) {
            EXPECT_NE(shown, c.text);
            // The break at the end is the fixer's mark and shows that it ran.
            EXPECT_EQ(shown.back(), '\n');
        } else {
            EXPECT_EQ(shown, c.text);
        }
        // Taken away before its second is over, so that the next case finds one alert and not two.
        engine::Destroy(&alerts[0]->gameObject());
        engine::Application::StepFrames(1, 0.02f);
    }
    engine::Device::setSystemLanguage(before);
}

// The start's failure screen carries the error view: its quit asks the native side to close the app.
TEST_F(Screens, FailureScreensQuitAsksTheNativeSideToCloseTheApp) {
    screentest::ContentBlueprints blueprints({"UnPack/RoomIsFullRoot"});
    engine::Instantiate(engine::Resources::Load<engine::Blueprint>("UnPack/RoomIsFullRoot"));
    engine::Application::StepFrames(1, 0.02f);
    auto views = engine::FindObjectsOfType<ErrorView>();
    ASSERT_EQ(views.size(), 1u);
    ASSERT_TRUE(views[0]->btn_close);
    // Whatever was logged while the screen came up is dropped, so a match below stems from the
    // press.
    engine::ServiceLog::Clear();
    views[0]->btn_close->onClick.Invoke();
    bool asked = false;
    for (const auto& line : engine::ServiceLog::Lines("native"))
        asked = asked || line.find("JavaSafeQuit") != std::string::npos;
    EXPECT_TRUE(asked) << "no JavaSafeQuit request among the native calls";
}

// The battle entry's clips: locked below the unlock level, the unlock clip once at that level (stored and
// reported) and the open glow after it, repeated every two seconds; nothing at all while it is hidden.
TEST_F(Screens, BattleEntryPlaysItsLockUnlockAndOpenClips) {
    screentest::ContentBlueprints clips({"Blueprints/AnimationClips/Screens/BtnEnterLocked",
                                         "Blueprints/AnimationClips/Screens/BtnEnterOnUnlock",
                                         "Blueprints/AnimationClips/Screens/BtnEnterUnlocked"});
    // The switch must be on and the level at least 15 for a clip to play; 20 is the unlock level,
    // where the clip depends on whether the unlock was seen before.
    struct Case {
        bool practical;
        int level;
        bool seenBefore;
        const char* first;      // the clip played at once, empty for none
        const char* afterward;  // the clip playing 1.5 s later
        bool reported;
    } cases[] = {
        {true, 14, false, "", "", false},
        {false, 25, false, "", "", false},
        {true, 15, false, "BtnEnterLocked", "", false},
        {true, 20, false, "BtnEnterOnUnlock", "BtnEnterUnlocked", true},
        {true, 20, true, "BtnEnterUnlocked", "", false},
        {true, 21, false, "BtnEnterUnlocked", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UIManager::isOpenPractical = c.practical;
        // The stored mark outlives a case, so it is deleted here and set again just where the case
        // wants it seen.
        engine::PlayerPrefs::DeleteKey(GameEnterCtrl::UNLOCK_ENTER_BTN);
        if (c.seenBefore) engine::PlayerPrefs::SetInt(GameEnterCtrl::UNLOCK_ENTER_BTN, 1);
        engine::ServiceLog::Clear();
        engine::GameObject* g = engine::GameObject::Create("BattleEnter");
        auto* anim = g->AddComponent<engine::Animation>();
        for (const char* name : {"BtnEnterLocked", "BtnEnterOnUnlock", "BtnEnterUnlocked"})
            anim->AddClip(engine::Resources::Load<engine::AnimationClip>(
                              std::string("Blueprints/AnimationClips/Screens/") + name),
                          name);
        auto* ctrl = g->AddComponent<GameEnterCtrl>();
        ctrl->mAnim = anim;
        ctrl->setEnabled(false);  // its own first frame would lay it out from the match proxy
        ctrl->OnEnter(0, c.level);
        // First of the three clips found playing, or empty for none.
        auto playing = [&] {
            for (const char* name : {"BtnEnterLocked", "BtnEnterOnUnlock", "BtnEnterUnlocked"})
                if (anim->IsPlaying(name)) return std::string(name);
            return std::string();
        };
        EXPECT_EQ(playing(), c.first);
        bool reported = false;
        for (const auto& line : engine::ServiceLog::Lines())
            reported = reported || line.find("EVT_UNLOCK_KP") != std::string::npos;
        EXPECT_EQ(reported, c.reported);
        // The unlock is stored in the same go as it is reported; the mark may otherwise be there
        // from before.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(GameEnterCtrl::UNLOCK_ENTER_BTN), c.seenBefore || c.reported);
        engine::Application::StepFrames(55, 0.02f);  // 1.1 s: the unlock clip and its 0.1 s are over
        EXPECT_EQ(playing(), c.afterward);
        // The first glow is over at 1.1 s, as `afterward` says, so a glow at 2.6 s must be the one
        // started anew at 2 s.
        if (std::string(c.first) == "BtnEnterUnlocked") {
            engine::Application::StepFrames(75, 0.02f);  // 2.6 s after the start: played again
            EXPECT_EQ(playing(), "BtnEnterUnlocked") << "the glow repeats every two seconds";
        }
        engine::DestroyImmediate(g);
    }
}

// The shipped card: the picture of the weapon kind the level wants, the light ring turning from the lottery
// level on, and a close that waits for the card's closing clip.
TEST_F(Screens, ShippedLevelCardShowsTheWeaponKindTurnsItsRingAndShrinksAway) {
    screentest::ContentBlueprints blueprints({"Blueprints/AnimationClips/Screens/EnterLevelAni_1",
                                              "Blueprints/AnimationClips/Screens/EnterLeveLdisappearAni",
                                              EnterViewPanel::BlueprintPath});
    // The level ids matter twice: they fix the weapon kind here and whether the ring turns, as 2
    // lies below the lottery level and 14 and 15 above it.
    tarnix::data::GamePredata root;
    (*root.mutable_levels())[2].set_fittedweapon(tarnix::data::Riflt);
    (*root.mutable_levels())[14].set_fittedweapon(tarnix::data::Shotgun);
    (*root.mutable_levels())[15].set_fittedweapon(tarnix::data::Sniper);
    auto design = tarnix::DesignData::FromRoot(std::move(root));
    // The lambda holds the design data by value, so it lives until the hook is emptied at the end.
    tarnix::DataHooks::Get().designData = [design] { return design; };
    auto rifle = std::make_shared<engine::Sprite>("rifle", engine::Vector2{10, 10}),
         sprayer = std::make_shared<engine::Sprite>("sprayer", engine::Vector2{10, 10}),
         shipped = std::make_shared<engine::Sprite>("shipped", engine::Vector2{10, 10});
    struct Case {
        int level;
        engine::Sprite* picture;
        bool ringTurns;
    } cases[] = {{2, rifle.get(), false}, {14, sprayer.get(), true}, {15, shipped.get(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::GameObject* g =
            engine::Instantiate(engine::Resources::Load<engine::Blueprint>(EnterViewPanel::BlueprintPath));
        auto* card = g->GetComponent<EnterViewPanel>();
        ASSERT_TRUE(card->weaponType && card->lightCircul && card->mainAni);
        card->commonWeapon = rifle.get();
        card->sprayer = sprayer.get();
        // In place before the card is filled: for a sniper level neither of the two other pictures
        // is set, so this one must remain.
        card->weaponType->setSprite(shipped.get());
        auto record = std::make_shared<Zt::Protobuf::ProChallengeData>();
        record->ID = c.level;
        card->showEnterView(record, {});
        EXPECT_EQ(card->weaponType->sprite(), c.picture);
        EXPECT_TRUE(card->mainAni->IsPlaying(EnterViewPanel::EnterClip));
        // 50 frames of 0.025 s are 1.25 s, which makes one turn of the ring last 5 s.
        engine::Application::StepFrames(50, 0.025f);  // a quarter turn
        // The direction is checked too: a ring at -90 becomes 270 through the +360 and fmod, and
        // fails.
        const float turned = card->lightCircul->localEulerAngles().z;
        if (c.ringTurns)
            EXPECT_NEAR(std::fmod(turned + 360, 360), 90, 2);
        else
            EXPECT_NEAR(turned, 0, 1e-3);

        engine::Ref<engine::GameObject> alive(g);
        card->CloseSelf();
        card->CloseSelf();  // a second press while it shrinks
        EXPECT_TRUE(card->mainAni->IsPlaying(EnterViewPanel::CloseClip));
        // The card is there at 0.1 s and gone at 0.3 s, and the second call has not changed that.
        engine::Application::StepFrames(5, 0.02f);
        EXPECT_TRUE(alive) << "the card stays while its closing clip plays";
        engine::Application::StepFrames(10, 0.02f);
        EXPECT_FALSE(alive);
    }
    tarnix::DataHooks::Get().designData = nullptr;
}

// The main screen's marks on the shop button: in the backpack build the tip point shows for the first common
// weapon in stock that costs at least the player's dollars; outside it the reminder shows for a common
// weapon not yet seen (its stored mark -1) and not yet in stock. And after the splash the entry clip plays.
TEST_F(Screens, ShopMarksFollowTheBuildAndTheWeaponsAndTheEntryClipFollowsTheSplash) {
    tarnix::data::GamePredata root;
    auto gun = [&](int id, const char* name, bool common, int price) {
        auto& w = (*root.mutable_weapons())[id];
        w.set_id(id), w.set_name(name), w.set_iscommon(common), w.set_price(price);
    };
    gun(10, "Cheap", true, 50);
    gun(11, "Dear", true, 500);
    gun(12, "Special", false, 900);
    auto design = tarnix::DesignData::FromRoot(std::move(root));
    tarnix::DataHooks::Get().designData = [design] { return design; };
    tarnix::Player& player = tarnix::Player::instance();
    // A reference to the player's own map, so the entries set for a case are what the screen
    // reads.
    auto& states = player.weapons();

    // With 400 dollars a price of 500 is dear enough and 50 is not. The first four cases run the
    // backpack build and the last three the other, which looks at the unseen marks.
    struct Case {
        const char* what;
        bool backPack;
        int dollars;
        std::vector<std::pair<int, tarnix::data::WeaponState>> weapons;
        std::vector<const char*> unseen;  // names whose stored mark is -1
        bool tipPoint, reminder;
    } cases[] = {
        {"in stock and dear enough", true, 400, {{11, tarnix::data::InStock}}, {}, true, false},
        {"in stock but cheaper than the dollars", true, 400, {{10, tarnix::data::InStock}}, {}, false, false},
        {"dear but not common", true, 400, {{12, tarnix::data::InStock}}, {}, false, false},
        {"backpack: no reminder", true, 0, {}, {"Cheap"}, false, false},
        {"an unseen weapon to unlock", false, 0, {}, {"Dear"}, false, true},
        {"unseen but in stock already", false, 0, {{11, tarnix::data::InStock}}, {"Dear"}, false, false},
        {"not unseen", false, 0, {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIManager::isOpenBackPack = c.backPack;
        states.clear();
        for (auto [id, state] : c.weapons) states[id] = state;
        // The weapon's name is itself the key of its mark; old marks go first, so just the listed
        // ones read -1.
        for (const char* name : {"Cheap", "Dear", "Special"}) engine::PlayerPrefs::DeleteKey(name);
        for (const char* name : c.unseen) engine::PlayerPrefs::SetInt(name, -1);
        player.SetDollars(c.dollars);
        engine::GameObject* g = engine::GameObject::Create("Root");
        engine::GameObject* tip = engine::GameObject::Create("TipPoint", &g->transform());
        engine::GameObject* reminder = engine::GameObject::Create("Reminder", &g->transform());
        tip->SetActive(false), reminder->SetActive(false);  // as the main screen's blueprint has them
        auto* bg = g->AddComponent<GameBGView>();
        bg->tipPoint = tip;
        auto* view = g->AddComponent<GameView>();
        view->unlockReminder = reminder;
        // Gives both components their first frame; Refresh then runs on a started screen.
        engine::Application::Step(0.02f);
        bg->Refresh();
        EXPECT_EQ(tip->activeSelf(), c.tipPoint);
        EXPECT_EQ(reminder->activeSelf(), c.reminder);
        engine::DestroyImmediate(g);
    }

    // The animations get a plain pointer, so the clip is made out here and outlives both rounds.
    auto clip = std::make_shared<engine::AnimationClip>(GameBGView::EnterClip, 1.0f);
    clip->setLegacy(true);
    for (const char* before : {"Splash", "Game"}) {
        SCOPED_TRACE(before);
        // The name of the scene before decides: Splash plays the entry clip, Game does not. It is
        // static and is emptied after the loop.
        FramerateController::preScene = before;
        engine::GameObject* g = engine::GameObject::Create("Root");
        auto* anim = g->AddComponent<engine::Animation>();
        anim->AddClip(clip.get(), GameBGView::EnterClip);
        g->AddComponent<GameBGView>()->ani = anim;
        engine::Application::Step(0.02f);
        const bool fromSplash = std::string(before) == "Splash";
        EXPECT_EQ(anim->IsPlaying(GameBGView::EnterClip), fromSplash);
        if (fromSplash) {
            // At speed 0.7 the one-second clip takes about 1.43 s.
            EXPECT_FLOAT_EQ(anim->GetState(GameBGView::EnterClip)->speed(), 0.7f);
        }
        engine::DestroyImmediate(g);
    }
    FramerateController::preScene.clear();
    tarnix::DataHooks::Get().designData = nullptr;
}

TEST_F(Screens, TheLevelMapPaysTheWonLevelsCurrencyWhenItsCardShows) {
    LinkComponentTypes();
    economy::LinkComponentTypes();
    Zt::Framework::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR, engine::Blueprints::Parsing::OnFirstLoad);
    StandInBoard();
    FrameHooks::Get().mediators[Zt::Entity::MediatorEnum::Game] = [](const std::string& name,
                                                                     engine::GameObject* view) {
        return std::make_shared<GameMediator>(name, view);
    };
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/GameRootNew");
    ASSERT_NE(bp, nullptr);
    engine::GameObject* root = engine::Instantiate(bp);
    engine::Application::StepFrames(2, 0.02f);
    // true lets the search take in inactive objects as well, since the map may be hidden behind
    // the board.
    auto* map = root->GetComponentInChildren<ChallengeView>(true);
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->currencyAni) << "the main screen carries the payout";

    tarnix::Player::instance().SetDollars(100);
    // Pending until a card shows; the payout then adds it, 100 + 40 = 140, and clears it.
    UIManager::setTempCoins(40);
    Global::currLevel = 2;  // level 1 was just won: its card brings the currency home
    auto record = std::make_shared<Zt::Protobuf::ProChallengeData>();
    record->ID = 1;
    // A card made in code stands for level 1; being filled with that level is what sets off the
    // payout, through the map's currency animation.
    auto* card = engine::GameObject::Create("card")->AddComponent<ChallengeItem>();
    card->ConfigureCellData(record, map->currencyAni.get());
    // 4 s, enough for the icons to land and the counters to reach their end.
    engine::Application::StepFrames(200, 0.02f);
    EXPECT_EQ(tarnix::Player::instance().dollars(), 140);
    EXPECT_FALSE(UIManager::HasTempCurrency());
    // Compares the start of a line, so whatever the trace adds behind it does not matter.
    auto shown = [&](const std::string& start) {
        return std::any_of(traced.begin(), traced.end(),
                           [&](const std::string& l) { return l.starts_with(start); });
    };
    EXPECT_TRUE(shown("payout: dollars 40 diamonds 0 paid")) << ::testing::PrintToString(traced);
    EXPECT_TRUE(shown("payout: 5 icons landed, counters 140 0"));
}

TEST_F(Screens, TheLevelButtonOffersTheNextLevelAndPastTheLastTheLastAgain) {
    LinkComponentTypes();
    Zt::Framework::LinkComponentTypes();
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR, engine::Blueprints::Parsing::OnFirstLoad);
    // Three target levels, then a battle stage whose id does not follow them.
    configtest::writeChallengeLevels({1, 2, 3, 101});
    struct Case {
        int reached, offered;
    };
    // The offer is the level after the one reached, held at the last target level: 0 gives 1, 2
    // gives 3, while 3 and 7 both give 3.
    for (Case c : {Case{0, 1}, Case{2, 3}, Case{3, 3}, Case{7, 3}}) {
        SCOPED_TRACE(c.reached);
        morlen::SaveManager::Instance()->playerConfig.maxLevel = c.reached;
        engine::GameObject* g = engine::GameObject::Create("Root");
        g->AddComponent<GameView>()->OpenLevelCard();
        engine::Application::StepFrames(2, 0.02f);
        auto* card = engine::GameObject::Find("LeveLEnterInfo(Clone)");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetComponent<EnterViewPanel>()->challenge()->ID, c.offered);
        // Gone at once, or the next round's Find could return this card.
        engine::DestroyImmediate(card);
        engine::DestroyImmediate(g);
    }
}
