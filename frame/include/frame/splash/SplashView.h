// The splash screen's view: the login button with its picture, the loading indicator and the background
// effect; it also creates the panels that live for the rest of the run.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class SplashView : public engine::Component {
  public:
    // Where the button leads when no tutorial battle is due; one action shared by every splash view.
    std::function<void(SplashView& view)> login;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> enter;
    engine::Ref<engine::GameObject> goLoading;
    bool btnEnabled = false;
    bool createdQuitView = false;
    const engine::Blueprint* FX = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A non-empty text shows the button a second later; the panels are created either way.
    void showLogin(const std::string& text);
    void SwitchBtn(bool on);
    void InitQuitView();
    void delayTakePlace();
    void LoginBtn();
    void OnEnter();
    void DoJobPractice(int stageId);

    // The paths of the quit dialog, loading screen and pause panel, in that order.
    static std::vector<std::string> PanelPaths(bool horizontalVersion);

    // A login is under way: further presses wait for it (it ends when its scene load fails).
    bool loginBusy = false;

  private:
    engine::Connections click_;
};
