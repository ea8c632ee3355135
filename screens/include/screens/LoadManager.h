#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace screens {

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

}  // namespace screens
