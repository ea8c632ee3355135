// The battle's pause panel, made at the login and kept for the run: the battle view's pause button opens it;
// it closes again, plays the level after the highest one reached, or goes back to the main screen.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"

class PracticeShootView;

class PausePanelManager : public engine::Component {
  public:
    engine::Ref<engine::Button> btnMain, btnReplay, btnClose;
    engine::Ref<engine::Animation> mAnimation;
    engine::Ref<PracticeShootView> praShootView;
    // Shown while paused.
    engine::Ref<engine::GameObject> goPoint;

    void Start() override;
    void OnDestroy() override;

    // The fade-in and fade-out; each gives its clip's length in seconds.
    float OnPause();
    float OnResume();
    void OnClickBtnMain();
    void OnClickBtnReplay();
    // The battle level after the highest one reached, on freshly drawn rooms.
    static void OnLevelEnter();
    // Starts a battle stage; false when a level start is already under way.
    static bool DoJob(int stageId);

  private:
    float Play(const char* clip);
    void After(float seconds, std::function<void()> fn);
    engine::Connections listeners_;
    std::vector<engine::Tween> calls_;
};
