// The target range's pause: the match view's own pause, the round's targets held and the timed level's
// clock stopped while a panel (the quit dialog, the weapon panels, the level reward) lies over the match.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "match/TargetPause.h"

class ShootView;

class PauseCtrl : public engine::Component {
  public:
    engine::Ref<ShootView> view;
    bool Pause() const { return pause_ && pause_->Pause; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void PauseOrStart(bool isPause);

  private:
    std::unique_ptr<TargetPause> pause_;
    bool started_ = false;
};
