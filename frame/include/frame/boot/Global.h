// The boot component. It stands in "Splash", stays across every scene load, settles the test group,
// configures the engine, reads the engine configuration, brings up the core and the facade, lets the packed
// data be copied on install and then sends "startup". It also forwards pause, resume and quit to the device
// machine, adds the stamina controller in "Game", and holds the game's shared constants and preference keys.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"

class Global : public engine::Component {
  public:
    static inline std::string account;  // the analytics account id, set by the game service
    static inline int returnOfBullet = 3;
    static inline const std::string timeStampChange = "CURR_TIMESTAMP";
    static inline const std::string physicalVaule = "PHYSICALVAULE";
    static inline const std::string firstLogin = "LOGIN";
    static inline const std::string rewardMaxLevel = "REWARD_MAX_LEVEL";
    static inline const std::string adRewardTime = "AD_REWARD_TIME";
    static inline const std::string adRewardCount = "AD_REWARD_COUNT";
    static inline const std::string adRewardWeapon = "AD_REWARD_WEAPON";
    static inline int physicalStandard = 5;
    static inline bool isOpenNewGuidance = true;
    static constexpr int flag = 80;
    static inline bool isPlay = false;
    static inline std::map<int, int> awardDic;
    static inline bool isNewWeaponLogic = false;
    static inline bool isUseNewUI = true;
    static inline int currLevel = 0;
    static inline bool hasStartup = false;
    // Frames the start may take until "cred" (the tables loaded) before the failure screen shows instead of a
    // login that never comes; about 30 s at 60 frames per second. Frames while the worker is busy don't
    // count.
    static inline int startupFrameLimit = 1800;
    // The start has ended: "cred" came, or the failure screen is up.
    static inline bool startEnded = false;
    // The failure screen is up and its retry may run.
    static inline bool startFailed = false;
    // Each retry begins a new try; what an earlier try still reports is ignored.
    static inline int startTry = 0;
    // Shows the failure screen of the start once, whichever stage ends in it.
    static void StartFailed();
    // The failure screen's retry: runs the stage that failed again (the engine configuration's read, or the
    // install step), and after the install step goes on as a first try would: "startup", or the table load
    // again when "startup" was sent already. Nothing unless the failure screen is up.
    static void RetryStart();

    // The design-data text of an id in the device's language, as stored (no right-to-left fixing, no fallback
    // for an empty column). An id of 0 or less, or one without a row, logs an error and gives the empty text.
    static std::string GetLanguage(int32_t id);

    static inline const std::string CONTRAST_NEW = "CONTRAST_NEW";
    static inline const std::string APP_VERSION = "APP_VERSION";
    static inline const std::string Evaluation = "Evaluation";
    static inline const std::string SplashScene = "Splash";
    static inline const std::string GameScene = "Game";
    static inline const std::string LoginPanel = "UnPack/Dungeon/KpLoginPanel";
    static inline const std::string LoginPanelPortrait = "UnPack/DungeonPorTrait/KpLoginPanel";
    static inline const std::string FailureResource = "UnPack/RoomIsFullRoot";
    // The usage-analytics app key: a setting of the build (24 lower-case hexadecimal digits).
    static inline std::string usageAnalyticsAppKey = "5d0c1e2f3a4b5c6d7e8f9a0b";
    static inline const std::string UsageAnalyticsChannel = "GooglePlay";

    static bool isCnVersion() { return false; }
    // "Evaluation": written with its default on the first read.
    static int assessmentLevel();
    static void setAssessmentLevel(int level);

    // Below 100000 the number's own text; from 100000 on, thousands followed by "K".
    static std::string CurrencyScaleConversion(double count);
    // Sends "startup" once and marks it sent.
    static void Installed(ZtCore::HostFacade& facade);
    static void DeepLinkCallback(const std::string& url);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The engine configuration arrived (null when it could not be read).
    void ReadFinished(ZtCore::Core::EngineCfgPtr cfg);
    void OnSceneChanged(const std::string& newScene);

    // Back to the values of the first use (tests).
    static void ResetStatics();

  private:
    void InitContrastTest(int group);
    ZtCore::HostFacade& Initializing(const ZtCore::Core::EngineCfgPtr& cfg);
    void StartSocial();
    void StartCrashAnalytics();
    void OnFBInitialized();
    engine::Routine ReportGroupWhenSocialReady(int group);

    void ReadEngineCfg();
    // The install step, then "startup" (or the table load again after a retry).
    void Install();

    engine::Connections sceneHook_;
    // The start-up watch: what the start is waiting for, and how long it has waited.
    std::string startStage_ = "reading the engine configuration";
    int startFrames_ = 0;
    // The core and the facade are up (the engine configuration was read).
    bool initialized_ = false;
};
