// Decides when forced ads appear: creates the provider, keeps ads preloaded, shows the banner in match
// scenes, and plays interstitials after a level, on the first entry into the main scene and on return to the
// app.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "frame/splash/UIEnum.h"

namespace tarnix {

class AdPerception : public engine::Component {
  public:
    static inline const std::string STARTUP_COUNT_KEY = "AppStartupCount";
    static inline const std::string MAX_LEVEL_KEY = "CURR_MAX_LEVEL";
    static constexpr int levelLimit = 7;
    static constexpr int maxGunLimit = 7;
    static constexpr int preloadFrames = 100;

    // The screens' switch for the start-up interstitial; nothing turns it on yet.
    static inline bool UIManagerIsOpenInterstitial = false;

    int frameCount = 0;
    int noAdStartupCount = 3;
    bool isOverNoAdLevel = true;
    UIEnum currUI = UIEnum::Splash;
    bool needShowAdOnStartup = false;
    static inline bool gameEntered = false;

    static int appStartupCount();
    static void IncreaseAppStartupCount();
    void OnAppStartup();
    static void OnBattleEnd(int level);
    void OnUIOpen(UIEnum ui);
    void OnUIClose(UIEnum ui);
    void OnPlayInterstitialAd(int level, int weaponLevel);
    // Waits up to expiredSec of game time for a loaded interstitial and shows it outside match scenes.
    engine::RoutineHandle PlayInterstitialAd(float expiredSec = 5.0f);
    void ShowBanner();
    void OnSceneChange(const std::string& current);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // Class state back to its start (tests, a fresh run).
    static void ResetStatics();

  private:
    void EnsureProvider();
    void ReturnCheck();

    engine::RoutineHandle cor;
    engine::RoutineHandle battleEndInterstitialAdCor;
    engine::Connections listeners_;
};

}  // namespace tarnix
