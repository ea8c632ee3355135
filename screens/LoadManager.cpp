/*
 * Loads a scene in the background and holds back its activation while Update counts a percentage
 * up to 100.
 */
#include "screens/LoadManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ComponentTypes.h"
#include "engine/Scene.h"

namespace screens {

void LoadManager::Start() {
    StartCoroutine(LoadScene());
}

engine::Routine LoadManager::LoadScene() {
    op_ = engine::SceneManager::LoadSceneAsync(SceneName);
    if (!op_) co_return;
    op_->allowSceneActivation = false;
    co_yield op_;
}

engine::Routine LoadManager::LoadAssets() {
    if (op_) co_yield op_;
}

void LoadManager::SetLoadingPercentage(float p) {
    if (processBar) processBar->setValue(p / 100);
}

void LoadManager::ShowProgressBar(int) {
    StartCoroutine(LoadScene());
}

void LoadManager::Update() {
    if (!op_) {
        if (processBar) {
            // Until an operation exists the bar creeps by 0.005 a frame, and value remembers how
            // far it got.
            processBar->setValue(processBar->value() + 0.005f);
            value = processBar->value();
        }
        return;
    }
    // With activation held back, progress stops at 0.9, so that counts as complete.
    int target = op_->progress() >= 0.9f ? 100 : static_cast<int>(op_->progress() * 100);
    // One percent a frame at most.
    if (nowProcess < target) ++nowProcess;
    // The load fills what the creep left over: value 0.2 and nowProcess 50 give 0.2 + 0.5 * 0.8,
    // shown as "60.00%".
    float shown = (value + nowProcess / 100.0f * (1 - value)) * 100;
    if (ProgressSliderText) ProgressSliderText->setText(fmt::format("{:.2f}%", shown));
    if (nowProcess == 100) op_->allowSceneActivation = true;
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(LoadManager) {
    using screens::LoadManager;
    engine::ComponentTypes::Define<LoadManager>("LoadManager")
        .Base<engine::Component>()
        .Field("processBar", &LoadManager::processBar)
        .Field("ProgressSliderText", &LoadManager::ProgressSliderText);
}
