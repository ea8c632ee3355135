/*
 * Decides when ads are loaded and shown, from startups, scene changes, UI messages and changes of
 * focus. Start makes sure of a provider and subscribes; Update then renews the preloaded ads at
 * intervals once the Game scene has been entered. Interstitials go through PlayInterstitialAd,
 * which waits for a loaded ad until a deadline. The saved startup count and needShowAdOnStartup
 * hold interstitials back in the first runs and before the startup ad has had its turn.
 */
#include "services/AdPerception.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "frame/Game.h"
#include "services/AdManager.h"
#include "services/AdProvider.h"
#include "services/AdjuestHelper.h"
#include "services/IronsrcAdProvider.h"
#include "services/PmzExt.h"
#include "services/ServiceHooks.h"

namespace tarnix {

namespace {
bool StartsWith(const std::string& s, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

int AdPerception::appStartupCount() {
    return engine::PlayerPrefs::GetInt(STARTUP_COUNT_KEY, 0);
}

void AdPerception::IncreaseAppStartupCount() {
    engine::PlayerPrefs::SetInt(STARTUP_COUNT_KEY, appStartupCount() + 1);
}

void AdPerception::OnAppStartup() {
    IncreaseAppStartupCount();
    needShowAdOnStartup = true;
}

void AdPerception::OnBattleEnd(int level) {
    // Keeps the highest level reached: with 12 stored, ending level 9 changes nothing and ending
    // level 13 writes 13.
    if (engine::PlayerPrefs::GetInt(MAX_LEVEL_KEY, 0) < level)
        engine::PlayerPrefs::SetInt(MAX_LEVEL_KEY, level);
}

void AdPerception::Awake() {
    IncreaseAppStartupCount();
    needShowAdOnStartup = true;
    // The object outlives scene loads, so its listeners see each scene change and its counters
    // carry on.
    engine::DontDestroyOnLoad(&gameObject());
}

void AdPerception::EnsureProvider() {
    // A provider installed earlier is kept, so Start and OnApplicationPause can both call this in
    // either order.
    if (!AdManager::Instance()->adProvider())
        AdManager::Instance()->Init(std::make_shared<IronsrcAdProvider>());
}

void AdPerception::Start() {
    EnsureProvider();
    listeners_ += engine::Messenger::Listen("UI_OPEN", [this](UIEnum ui) { OnUIOpen(ui); });
    listeners_ += engine::Messenger::Listen("UI_CLOSE", [this](UIEnum ui) { OnUIClose(ui); });
    listeners_ += engine::Messenger::Listen("ON_PLAY_INTERSTITIAL", [this](int level, int weaponLevel) {
        OnPlayInterstitialAd(level, weaponLevel);
    });
    for (const char* ch : {"UI_OPEN", "UI_CLOSE", "ON_PLAY_INTERSTITIAL"})
        engine::Messenger::MarkAsPermanent(ch);
    listeners_ += engine::SceneManager::activeSceneChanged().Add(
        [this](engine::Scene, engine::Scene current) { OnSceneChange(current.name()); });
}

void AdPerception::OnDestroy() {
    // The delayed ReturnCheck and the listeners capture this, so none of them may outlive the
    // object.
    Game::CancelCall(cor);
    Game::CancelCall(battleEndInterstitialAdCor);
    listeners_.DisconnectAll();
}

void AdPerception::Update() {
    if (!AdManager::AdEnable || !AdManager::IsInitialized() || !gameEntered || !isOverNoAdLevel) return;
    // Counts only frames that pass the checks above. With preloadFrames at 3, every third such
    // frame does a round, since the count returns to 0 at its end.
    if (++frameCount < preloadFrames) return;
    AdManager& ads = *AdManager::Instance();
    AdState s = ads.interstitialAdState();
    // A load under way or an ad in stock is left alone; any other state, such as Failure or Close,
    // asks for a new one.
    if (s != AdState::Request && s != AdState::Loaded) ads.LoadInterstitialAd();
    ads.adProvider()->LoadRewardedAd();
    ads.adProvider()->LoadFakeRwdAd();
    frameCount = 0;
}

void AdPerception::OnSceneChange(const std::string& current) {
    if (!AdManager::AdEnable || !AdManager::IsInitialized()) return;
    if (current == "Splash") return;
    if (current == "Game") {
        gameEntered = true;
        AdManager::Instance()->SetBannerVisible(false);
        // The startup ad gets one turn per run. With noAdStartupCount at 2, the third start is the
        // first to qualify; the flag then drops even if UIManagerIsOpenInterstitial kept the ad
        // from playing. In earlier starts it stays set, which also silences ReturnCheck.
        if (needShowAdOnStartup && appStartupCount() > noAdStartupCount) {
            if (UIManagerIsOpenInterstitial) PlayInterstitialAd(10.0f);
            needShowAdOnStartup = false;
        }
        return;
    }
    if (StartsWith(current, "Bake")) ShowBanner();
}

void AdPerception::ShowBanner() {
    AdManager& ads = *AdManager::Instance();
    // With forced ads off, a banner left from before is hidden and destroyed instead of shown.
    if (AdManager::NoForcedAds()) {
        ads.SetBannerVisible(false);
        if (ads.adProvider()) ads.adProvider()->DestoryBanner();
        return;
    }
    AdState s = ads.bannerState();
    // A banner is created only when there is none or the last try failed; in other states the
    // existing one is just made visible.
    if ((s == AdState::Nil || s == AdState::Failure) && AdManager::AdEnable && isOverNoAdLevel)
        ads.CreateBanner();
    ads.SetBannerVisible(true);
}

void AdPerception::OnUIOpen(UIEnum ui) {
    currUI = ui;
    if (ui == UIEnum::Store && AdManager::IsInitialized()) AdManager::Instance()->SetBannerVisible(false);
}

void AdPerception::OnUIClose(UIEnum ui) {
    // The request to show still passes AdManager's switch, so closing the store brings up no
    // banner while forced ads are off.
    if (ui == UIEnum::Store && AdManager::IsInitialized()) AdManager::Instance()->SetBannerVisible(true);
}

void AdPerception::OnPlayInterstitialAd(int level, int weaponLevel) {
    if (!AdManager::IsInitialized()) return;
    // Reaching either limit is enough. With levelLimit 5 and maxGunLimit 3, level 2 with a level 3
    // weapon goes on, and level 2 with a level 2 weapon stops here.
    if (level < levelLimit && weaponLevel < maxGunLimit) return;
    // The hook is optional; when it is unset, no spacing is applied.
    if (const auto& spaced = ServiceHooks::Get().canPlayInterstitial; spaced && !spaced()) return;
    battleEndInterstitialAdCor = PlayInterstitialAd(5.0f);
}

engine::RoutineHandle AdPerception::PlayInterstitialAd(float expiredSec) {
    if (!AdManager::AdEnable) return {};
    // An absolute deadline, captured by value: called at 40 s with 5 s to wait, the wait ends
    // after 45 s even if nothing loads.
    float expired = engine::Time::time() + expiredSec;
    return Game::WaitCallUntil(
        [expired] {
            return (AdManager::IsInitialized() &&
                    AdManager::Instance()->interstitialAdState() == AdState::Loaded) ||
                   engine::Time::time() > expired;
        },
        [] {
            AdManager& ads = *AdManager::Instance();
            // Read again because the wait may have ended by the deadline and not by a load; that
            // case falls through to the error log.
            AdState s = ads.interstitialAdState();
            if (s == AdState::Loaded) {
                // A loaded interstitial in a match scene is kept for later.
                if (engine::SceneManager::GetActiveScene().name().find("Bake") != std::string::npos) return;
                ads.ShowInterstitialAd();
                engine::Messenger::Broadcast("REFRESH_LAST_AD_TIME");
                PmzExt::LogInterstitialAd(nullptr, PmzExt::INTER_TAG_KP_LEVLE_END);
                return;
            }
            engine::Debug::LogError(std::string("Interstitial ad error state ") + AdStateName(s));
        });
}

void AdPerception::ReturnCheck() {
    if (needShowAdOnStartup) return;
    AdProvider* p = AdManager::Instance()->adProvider();
    float lastClosed = p ? p->LastAdClosedTime() : 0.0f;
    // The gap keeps the focus regained by closing an ad from starting the next one: closed at 100
    // s and checked at 102 s, nothing plays.
    if (appStartupCount() > noAdStartupCount && engine::Time::time() - lastClosed > 5.0f)
        PlayInterstitialAd(5.0f);
}

void AdPerception::OnApplicationFocus(bool focused) {
    if (AdManager::IsInitialized()) {
        if (focused) {
            // Cancelling first leaves a single check pending when focus flips quickly, and its two
            // seconds start over.
            Game::CancelCall(cor);
            cor = Game::DelayedCall([this] { ReturnCheck(); }, 2.0f);
        } else {
            Game::CancelCall(cor);
            cor = {};
        }
    }
    AdjuestHelper::Instance()->OnAppFocus(focused);
}

void AdPerception::OnApplicationPause(bool paused) {
    engine::Debug::LogError("IronsrcAdProvider OnApplicationPause 0000");
    EnsureProvider();
    if (AdManager::IsInitialized()) AdManager::Instance()->adProvider()->OnApplicationPause(paused);
}

void AdPerception::ResetStatics() {
    gameEntered = false;
    UIManagerIsOpenInterstitial = false;
}

}  // namespace tarnix
