// The offer that trades a watched rewarded ad for a second chance when the battle's HP runs out. It
// goes through the economy's one rewarded-ad sequence, so an ad that never answers ends at its watchdog with
// the no-ad tip, and an answer after that is ignored.
#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class PracticeShootView;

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
