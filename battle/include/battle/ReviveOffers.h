// Offers that trade a watched rewarded ad for a second chance: the revive when the battle's HP runs out, and
// the stamina refill when stamina is empty. Both go through the economy's one rewarded-ad sequence, so an ad
// that never answers ends at its watchdog with the no-ad tip, and an answer after that is ignored.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class PracticeShootView;
class PhysicalContrl;

class ReliveAdController : public engine::Component {
  public:
    engine::Button* mBtnRelive = nullptr;
    engine::Ref<PracticeShootView> mView;
    int countDownTime = 10;
    engine::Text* countDown = nullptr;
    engine::GameObject* goLoading = nullptr;
    engine::GameObject* goPlay = nullptr;
    engine::Button* btnClose = nullptr;
    float mLastUpdate = 0;
    bool isUpdate = false;
    // Times the no-ad tip was asked for (the tip itself is the shared screen's).
    int noAdTips = 0;

    void Awake() override;
    void Update() override;
    void Show(PracticeShootView* view);
    void PlayMotivationalAds();
    void OnClose();

  private:
    // The time-out of a revive ad, on real time: the offer runs with the game's time stopped.
    static constexpr float kAdWait = 5;
    void Loading(bool on);
    void Answer(bool success);
    void Watchdog();
    bool closed = false;
    bool waiting = false;
    int requestId = 0;
    float requestStarted = 0;
    engine::Connections listeners_;
};

// The extra-bullets offer of a shooting challenge about to be lost: three bullets back for a watched ad.
class ResurrectionPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/ResurrectionPanel";
    // Makes the offer from its blueprint with its two actions and shows it; null (with a log line) when the
    // blueprint is not there.
    static ResurrectionPanel* Offer(std::function<void()> onPlayAD, std::function<void()> quit);

    engine::Text* text_BulletCount = nullptr;
    int deltaBulletCount = 0;
    std::function<void()> OnPlayAD, Quit;
    engine::Button *close = nullptr, *playAD = nullptr;
    engine::GameObject *btnFlagPlay = nullptr, *btnFlagLoading = nullptr;
    engine::Text* countDown = nullptr;
    int countDownTime = 10;
    // The match view's bullet counter, when it has one.
    engine::Text* viewBullets = nullptr;
    int noAdTips = 0;

    void Start() override;
    void OnFail(std::function<void()> onPlayAD, std::function<void()> quit);
    void OnShow();
    void PlayMotivationalAds();
    void OnClose();

  private:
    engine::Routine CountDown(int from);
    engine::Connections listeners_;
};

class StrengthGainPanel : public engine::Component {
  public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnPlay = nullptr;
    engine::Text* countDownText = nullptr;
    engine::Text* physicalVaule = nullptr;
    PhysicalContrl* mPhyValueCtrl = nullptr;
    engine::GameObject* btnFlagPlay = nullptr;
    engine::GameObject* btnFlagLoading = nullptr;
    int noAdTips = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCountDown(int value, const std::string& countdown, bool show);
    void OnClickPLay();
    void OnClickClose();

  private:
    void Loading(bool on);
    engine::Connections listeners_;
    std::function<void(int, const std::string&, bool)> previous;
};
