// The screens: the panel stack's hooks, the UI hub's stored counters and battle start, the main screen's
// answer to "ready", the level entry card, the offline panel's collect paths and ad, the rating milestones.
#include <gtest/gtest.h>

#include "battle/BattleRoomManager.h"
#include "config/DataCore.h"
#include "data/Player.h"
#include "data/PlayerProxy.h"
#include "data/SaveDataCom.h"
#include "economy/PhysicalContrl.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ServiceLog.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/splash/UIEnum.h"
#include "screens/EnterViewPanel.h"
#include "screens/LevelStart.h"
#include "screens/MainScreen.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"
#include "screens/Settings.h"
#include "screens/Tips.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"
#include "services/IronsrcAdProvider.h"

using namespace screens;

namespace {

std::vector<std::string>* journal = nullptr;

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

void RegisterPanel(const std::string& name) {
    engine::Resources::RegisterBlueprint("UIBlueprintMerge/" + name,
                                         [](engine::GameObject& g) { g.AddComponent<RecordingPanel>(); });
}

class Screens : public ::testing::Test {
  protected:
    void SetUp() override {
        journal = &log;
        SetTrace([this](const std::string& l) { traced.push_back(l); });
        tarnix::AdManager::Reset();
        // Each start shows the loading overlay once, with the match parameters already filled.
        watcher = ZtCore::HostFacade::Instance().AddWatcher([this](const ZtCore::Notification& n) {
            if (n.Name() != "loading" || n.Type() != "in") return;
            auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
            loads.push_back({proxy->param().choosenFieldID, static_cast<int>(proxy->param().gameType)});
        });
        UIManager::ResetStatics();
        PrventMultipleCall::reset();
        PhysicalContrl::ResetStatics();
        Zt::Data::DataCore::Instance().registerNetworkProxy(std::make_shared<Zt::Data::PlayerProxy>());
    }
    void TearDown() override {
        journal = nullptr;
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
    m->PushPanel(ComPanelType::RewardPanel, false);
    m->PopPanel();
    m->PopPanel();
    EXPECT_EQ(log, (std::vector<std::string>{"OfflinePanel(Clone) enter", "OfflinePanel(Clone) pause",
                                             "RewardPanel(Clone) enter", "RewardPanel(Clone) exit",
                                             "OfflinePanel(Clone) resume", "OfflinePanel(Clone) exit"}));
    PanelBase* first = m->GetUI(ComPanelType::OfflinePanel);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "a popped panel is hidden, not destroyed";

    // The same type twice: one panel, stacked twice; one pop exits it and resumes it at once.
    log.clear();
    m->PushPanel(ComPanelType::OfflinePanel, false);
    m->PushPanel(ComPanelType::OfflinePanel, false);
    EXPECT_EQ(m->GetPanel(ComPanelType::OfflinePanel), first);
    EXPECT_EQ(m->Stack().size(), 2u);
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

TEST_F(Screens, APanelWithoutBlueprintIsLoggedAndLeavesTheTopPaused) {
    engine::GameObject::Create("PopUpWindows");
    RegisterPanel("OfflinePanel");
    PanelManager* m = PanelManager::Instance();
    m->PushPanel(ComPanelType::OfflinePanel, false);
    m->PushPanel(ComPanelType::StorePanel, false);
    EXPECT_EQ(m->Stack().size(), 1u);
    EXPECT_EQ(log.back(), "OfflinePanel(Clone) pause");
    EXPECT_NE(std::find(traced.begin(), traced.end(), "UIBlueprintMerge/StorePanel: missing"), traced.end());
    m->PopPanel();
    m->PopPanel();  // an empty stack does nothing
    EXPECT_TRUE(m->Stack().empty());
}

TEST_F(Screens, DatedCounterStartsAfreshOnANewDay) {
    std::time_t day = 1700000000;
    UIManager::now = [&] { return day; };
    UIManager::setRewardExhibitionCount(3);
    EXPECT_EQ(UIManager::RewardExhibitionCount(), 3);
    std::string yesterday = engine::PlayerPrefs::GetString("CURRDATATIME");
    day += 24 * 3600;
    EXPECT_EQ(UIManager::RewardExhibitionCount(), 0);
    EXPECT_NE(engine::PlayerPrefs::GetString("CURRDATATIME"), yesterday);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(yesterday), 3) << "old days keep their keys";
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
    UIManager::HandleTempCurrency();
    EXPECT_EQ(p.dollars(), 140);
    EXPECT_EQ(p.diamonds(), 7);
    EXPECT_FALSE(UIManager::HasTempCurrency());
}

TEST_F(Screens, ASecondBattleStartWhileLoadingDoesNothingAtAll) {
    auto enters = [] {
        int n = 0;
        for (const auto& l : engine::ServiceLog::Lines("social"))
            if (l.find("EVT_KP_LEVEL_ENTER_") != std::string::npos) ++n;
        return n;
    };
    engine::GameObject::Create("ui")->AddComponent<UIManager>();
    engine::Application::Step(0.02f);
    engine::Messenger::Broadcast("ENTER_BATTLE_SCENE");
    BattleRoomManager::Instance().ChangeRoom();  // the run under way has moved on
    BattleRoomManager::Instance().ChangeRoom();
    engine::Messenger::Broadcast("ENTER_BATTLE_SCENE");
    EXPECT_EQ(BattleRoomManager::Instance().curRoomIndex(), 2) << "the running load keeps its rooms";
    EXPECT_EQ(enters(), 1) << "and its report";
    engine::Application::StepFrames(5, 0.02f);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (std::pair<int, int>{1, 1}));
    // Without a match root the start ends once the overlay is down; the next one draws its rooms afresh.
    engine::Application::StepFrames(100, 0.02f);
    EXPECT_FALSE(PrventMultipleCall::running());
    engine::Messenger::Broadcast("ENTER_BATTLE_SCENE");
    EXPECT_EQ(BattleRoomManager::Instance().curRoomIndex(), 0);
    EXPECT_EQ(enters(), 2);
}

TEST_F(Screens, ReadyOpensTheResultForAnyPhaseAndTheMainPanelOtherwise) {
    struct Case {
        Zt::Data::ShootPhase phase;
        Zt::Data::WinOrLose result;
        const char* opened;
    } cases[] = {{Zt::Data::ShootPhase::Gold, Zt::Data::WinOrLose::Win, "BattleResultPanelMerge"},
                 {Zt::Data::ShootPhase::Fail, Zt::Data::WinOrLose::Lose, "BattleResultPanelMerge"},
                 {Zt::Data::ShootPhase::None, Zt::Data::WinOrLose::Win, "ComposeGameController"}};
    for (const Case& c : cases) {
        traced.clear();
        auto proxy = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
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
        EXPECT_NE(all.find(c.opened), std::string::npos) << all;
        EXPECT_EQ(proxy->shootParam().phase, Zt::Data::ShootPhase::None) << "a result is shown once";
        ZtCore::HostFacade::Instance().RemoveMediator(GameMediator::NAME);
        engine::DestroyImmediate(root);
    }
}

namespace {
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
    EnterViewPanel* locked = MakeCard(12, entered);
    EXPECT_TRUE(locked->goUnlock->activeSelf());
    locked->OnClickAd();
    EXPECT_EQ(locked->adRequests(), 0) << "below the lottery level the ad button only replays the tip";

    EnterViewPanel* lottery = MakeCard(13, entered);
    EXPECT_FALSE(lottery->btnPlay->gameObject().activeSelf()) << "play waits for the lottery";
    lottery->OnClickAd();
    EXPECT_TRUE(lottery->btnPlay->gameObject().activeSelf());

    engine::PlayerPrefs::SetString("13REWARD", "101");
    EXPECT_TRUE(MakeCard(13, entered)->btnPlay->gameObject().activeSelf())
        << "a stored trial shows play at once";

    PhysicalContrl::physicalVaule = 0;
    engine::Ref<EnterViewPanel> broke(MakeCard(20, entered));
    broke->OnClickEnter();
    engine::Application::Step(0.02f);
    EXPECT_TRUE(entered.empty());
    EXPECT_FALSE(broke) << "without stamina the card gives way to the stamina screen";
    EXPECT_NE(std::find(traced.begin(), traced.end(), "UnPack/PhysicalVauleCountDownNew: missing"),
              traced.end());

    // With stamina, the main screen's action starts the level once however often play is pressed.
    PhysicalContrl::physicalVaule = 3;
    EnterViewPanel* card = MakeCard(20, entered);
    card->showEnterView(card->challenge(), EnterViewPanel::TargetLevelAction());
    // The ad service hears the entry as a screen kind, not a bare number.
    std::vector<tarnix::UIEnum> opened;
    engine::Connection uiOpen =
        engine::Messenger::Listen("UI_OPEN", [&opened](tarnix::UIEnum ui) { opened.push_back(ui); });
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
    card->OnClickAd();
    EXPECT_EQ(card->adRequests(), 1);
    EXPECT_TRUE(card->loading->activeSelf());
    engine::Application::StepFrames(300, 0.02f);  // the time-out answers
    EXPECT_FALSE(card->loading->activeSelf());
    EXPECT_TRUE(card->btnPlay->interactable());
}

TEST_F(Screens, OfflinePanelCollectsOnceThriceForDiamondsAndTwiceForAnAd) {
    engine::GameObject::Create("PopUpWindows");
    engine::Resources::RegisterBlueprint("UIBlueprintMerge/OfflinePanel", [](engine::GameObject& g) {
        auto* p = g.AddComponent<OfflinePanel>();
        p->btn_Free = g.AddComponent<engine::Button>();
    });
    double coins = 0;
    OfflinePanel::merge().offlineMoney = [] { return 100.0; };
    OfflinePanel::merge().addCoins = [&](double v) { coins += v; };
    auto* tips = engine::GameObject::Create("tips")->AddComponent<UITips>();
    tips->tipWords = tips->gameObject().AddComponent<engine::Text>();
    UIManager::uiTips = tips;
    PanelManager* m = PanelManager::Instance();
    auto open = [&] {
        m->PushPanel(ComPanelType::OfflinePanel, false);
        return static_cast<OfflinePanel*>(m->GetUI(ComPanelType::OfflinePanel));
    };

    open()->Close();
    EXPECT_EQ(coins, 100);
    SaveDataCom::Instance().SetDiamondNum(10);
    open()->Get();
    EXPECT_EQ(coins, 400);
    EXPECT_EQ(SaveDataCom::Instance().DiamondNum(), 0);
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
        tips->tipWords->setText("");
        if (c.outcome == Complete) ads.rewardedLoads = {engine::AdLoadOutcome::NoReply};  // none after it
        if (c.outcome == Skip || c.outcome == ShowsLong) VideoAgain();
        if (c.outcome == Skip) ads.rewardedShows = {engine::AdOutcome::Skipped};
        if (c.outcome == Fail) ads.rewardedShows = {engine::AdOutcome::Failed};
        if (c.outcome == ShowsLong) ads.rewardedShows = {engine::AdOutcome::TimeOut};
        double before = coins;
        p->OnClickAd();
        p->OnClickAd();                                // while loading, a second press asks nothing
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
    }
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
    double before = coins;
    sdk.onRewardedVideoRewarded.Invoke("DefaultRewardedVideo");
    EXPECT_EQ(coins, before);
}

TEST_F(Screens, RatingPromptMilestones) {
    struct Case {
        bool newEvaluate;
        int stored;
        int afterLater;
    } cases[] = {{true, 7, 25},   {true, 25, 50},   {true, 50, 100}, {true, 100, -1},
                 {false, 25, 50}, {false, 100, -1}, {false, 7, 7},   {false, -1, -1}};
    for (const Case& c : cases) {
        Global::setAssessmentLevel(c.stored);
        ToEvaluate::OnClickLater(c.newEvaluate);
        EXPECT_EQ(Global::assessmentLevel(), c.afterLater) << c.stored;
    }
    Global::setAssessmentLevel(25);
    ToEvaluate::OnClickGo();
    EXPECT_EQ(Global::assessmentLevel(), -1);
}

TEST_F(Screens, SettingsIconsFollowTheMask) {
    auto* sv = engine::GameObject::Create("settings")->AddComponent<SettingView>();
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
    sv->SwitchSound = [&] { return ++calls, Zt::Data::MuteType::SoundEff; };
    sv->SoundSwitch();
    EXPECT_FALSE(sv->effectsShownOn());
    sv->SwitchSound = nullptr;
    sv->SoundSwitch();
    EXPECT_TRUE(sv->effectsShownOn()) << "a missing switch counts as nothing muted";
}
