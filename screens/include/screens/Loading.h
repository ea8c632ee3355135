// The loading overlay over a scene change: shown on "loading" "in", a bar that eases towards the reported
// "loadpro" progress with a three-digit percentage, hidden on "loading" "out". At 100 % it lets a held
// battle room scene become active.
#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/mvc/Mediator.h"

namespace screens {

class LoadingView : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goPoint;
    engine::Ref<engine::Image> progressImg;
    bool isUpdate = true;
    float curProgress = 0;
    float loadingSpeed = 1;
    float fromValue = 0, toValue = 0;
    float timeTakenDuringLerp = 0.5f;
    float _timeStartedLerping = 0;
    bool isLerping = false;
    engine::Ref<engine::Image> number_percentile, number_tenths, number_theunit;
    // Children 0 to 9 carry the pictures of the digits 0 to 9.
    engine::Ref<engine::Transform> numberPoint;

    void showLoadingView(bool mute, const std::string& type);
    void reportProgress(float v);
    void SetProgress(float v);
    void SetPercentageNumber(int value);
    void OnReset();
    void setMute(bool) {}

    void FixedUpdate() override { SetProgress(curProgress); }

  private:
    engine::Sprite* Digit(int n) const;
};

class LoadingMediator : public ZtCore::Mediator {
  public:
    static inline const std::string NAME = "LoadingMediator";
    LoadingMediator(std::string name, engine::GameObject* view);

    std::vector<std::string> ListNotificationInterests() const override {
        return {"loading", "loadpro", "loadmute"};
    }
    void HandleNotification(const ZtCore::Notification& n) override;

  private:
    engine::Ref<LoadingView> view;
};

// The stand-alone loading scene's pieces: the load of the scene "demo" with its slider and percentage, two
// turning rings with a pulsing tap-to-start text, and a bar that slides across again and again.
class LoadManager : public engine::Component {
  public:
    static inline const std::string SceneName = "demo";
    engine::Ref<engine::Slider> processBar;
    engine::Ref<engine::Text> ProgressSliderText;
    int nowProcess = 0;
    float value = 0;

    void Start() override;
    void Update() override;
    engine::Routine LoadScene();
    engine::Routine LoadAssets();
    void SetLoadingPercentage(float p);
    void ShowProgressBar(int id);
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return op_; }

  private:
    std::shared_ptr<engine::AsyncOperation> op_;
};

class LoadingUI : public engine::Component {
  public:
    static constexpr float DegreesPerSecond = 80;
    engine::Ref<engine::Transform> annular_big, annular_small;
    engine::Ref<engine::Text> tapToStart;

    void Update() override;
    void OnLoaded();
};

class LoadingSlide : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> rt_slide;
    float STEP = 1;
    float progress = 0;
    engine::Vector3 localPos;
    float width = 0;
    bool flag = false;

    void Start() override;
    void jumpLoop() { flag = false; }

  private:
    engine::Routine Slide();
};

}  // namespace screens
