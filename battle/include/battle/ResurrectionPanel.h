// The offer goes through the economy's one rewarded-ad sequence, so an ad that never answers ends at its
// watchdog with the no-ad tip, and an answer after that is ignored.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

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
