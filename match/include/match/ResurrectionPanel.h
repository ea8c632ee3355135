// The revive offer of a failed target-range level: a rewarded ad for three more shots, or the loss.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/ui/Button.h"

class ResurrectionPanel : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/ResurrectionPanel";

    engine::Ref<engine::Button> btnWatch, btnQuit;

    // Makes the offer from its blueprint with its two actions and shows it; null (with a log line) when the
    // blueprint is not there.
    static ResurrectionPanel* Offer(std::function<void()> adAction, std::function<void()> quitAction);

    void OnFail(std::function<void()> adAction, std::function<void()> quitAction);
    void OnShow();
    // A watched ad revives; an ad that was not watched leaves the offer open.
    void Watch();
    void Quit();

  private:
    void close();
    std::function<void()> ad_, quit_;
    engine::Connections listeners_;
    bool settled_ = false;
};
