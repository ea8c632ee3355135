/*
 * Drives the loading overlay and a few smaller loading effects. LoadingMediator turns "loading"
 * notifications into opening or closing LoadingView, and "loadpro" into a progress report that
 * arms the bar's movement. SetProgress then moves the bar and its digit images, and a full bar
 * lets a waiting battle room scene activate. LoadManager runs its own scene load with a text
 * percentage, while LoadingUI and LoadingSlide animate decorations each frame.
 */
#include "screens/Loading.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/BattleRoomManager.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "screens/Panels.h"

namespace screens {

namespace {
void ShowImage(const engine::Ref<engine::Image>& i, bool on) {
    if (i) i->gameObject().SetActive(on);
}
void Picture(const engine::Ref<engine::Image>& i, engine::Sprite* s) {
    if (i) i->setSprite(s);
}
}  // namespace

// Child n of numberPoint carries the picture for digit n, so the order of the children matters.
// Gives null when the child or its image is absent.
engine::Sprite* LoadingView::Digit(int n) const {
    if (!numberPoint || n < 0 || n >= numberPoint->childCount()) return nullptr;
    auto* img = numberPoint->GetChild(n)->gameObject().GetComponent<engine::Image>();
    return img ? img->sprite() : nullptr;
}

// An empty type is ignored, "in" opens the overlay, and any other type closes it. The bool has no
// effect.
void LoadingView::showLoadingView(bool, const std::string& type) {
    if (type.empty()) return;
    if (type == "in") {
        OnReset();
        if (goPoint) goPoint->SetActive(true);
        engine::Resources::UnloadUnusedAssets();
        Trace("loading: in");
        return;
    }
    if (goPoint) goPoint->SetActive(false);
    isLerping = false;
    // Closing also prepares the next run: SetProgress clears isUpdate at full, and without this
    // line the bar would stay still next time.
    isUpdate = true;
    curProgress = 0;
    if (progressImg) progressImg->setFillAmount(0);
    Trace("loading: out");
}

// Each report restarts the lerp clock. A value of 1 or more still starts the movement but leaves
// curProgress as it was.
void LoadingView::reportProgress(float v) {
    isLerping = true;
    _timeStartedLerping = engine::Time::time();
    if (v < 1) curProgress = v;
}

void LoadingView::SetProgress(float v) {
    if (!isUpdate || !isLerping) return;
    float t = (engine::Time::time() - _timeStartedLerping) / timeTakenDuringLerp;
    // Reading the bar back each call makes the steps build on each other. From 0.2 towards 0.6, t
    // = 0.5 gives 0.4; a next call at t = 0.6 starts from 0.4 and gives 0.52.
    fromValue = progressImg ? progressImg->fillAmount() : fromValue;
    toValue = v >= 0.9f ? 1.0f : v;
    // "from" is the bar itself, so the bar closes in quickly at first and slowly later.
    float fill = engine::Mathf::Lerp(fromValue, toValue, engine::Mathf::Clamp01(t));
    // Snapping to 1 skips 90 to 99 on the digits, and clearing isUpdate stops later calls, so the
    // full state is handled once per run.
    if (fill >= 0.9f) {
        fill = 1;
        isUpdate = false;
    }
    if (progressImg) progressImg->setFillAmount(fill);
    SetPercentageNumber(static_cast<int>(fill * 100));
    // The time is used up, so the bar rests until another report arrives.
    if (t >= 1) isLerping = false;
}

// 42 shows tens 4 and units 2. For 7 only the units picture changes, and the tens image stays
// hidden as OnReset left it.
void LoadingView::SetPercentageNumber(int value) {
    if (value <= 99) {
        Picture(number_theunit, Digit(value % 10));
        if (value >= 10) {
            ShowImage(number_tenths, true);
            Picture(number_tenths, Digit(value / 10));
        }
        return;
    }
    ShowImage(number_percentile, true);
    // A bar that jumps from 0 to full shows its tens digit too.
    ShowImage(number_tenths, true);
    Picture(number_theunit, Digit(0));
    Picture(number_tenths, Digit(0));
    // A battle room's scene load waits at 0.9 until the bar is full.
    if (auto& op = BattleRoomManager::Instance().operation) op->allowSceneActivation = true;
    Trace("loading: 100");
}

// Leaves a lone 0 in the units place. The bar's fill is not touched here; closing the overlay
// empties it.
void LoadingView::OnReset() {
    fromValue = toValue = 0;
    ShowImage(number_percentile, false);
    ShowImage(number_tenths, false);
    Picture(number_theunit, Digit(0));
    Picture(number_tenths, Digit(0));
}

LoadingMediator::LoadingMediator(std::string name, engine::GameObject* v) : Mediator(std::move(name), v) {
    if (v) view = v->GetComponent<LoadingView>();
}

void LoadingMediator::HandleNotification(const ZtCore::Notification& n) {
    if (!view) return;
    if (n.Name() == "loading") {
        // A missing body counts as not muted.
        const std::string* body = n.BodyAs<std::string>();
        view->showLoadingView(body && *body == "mute", n.Type());
    } else if (n.Name() == "loadpro") {
        if (const float* v = n.BodyAs<float>()) view->reportProgress(*v);
    }
    // "loadmute" changes nothing: the overlay has no sound of its own.
}

void LoadManager::Start() {
    StartCoroutine(LoadScene());
}

engine::Routine LoadManager::LoadScene() {
    op_ = engine::SceneManager::LoadSceneAsync(SceneName);
    if (!op_) co_return;
    // Keeps the new scene from taking over before Update has counted to 100.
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
            processBar->setValue(processBar->value() + 0.005f);
            value = processBar->value();
        }
        return;
    }
    int target = op_->progress() >= 0.9f ? 100 : static_cast<int>(op_->progress() * 100);
    // One percent a frame at most.
    if (nowProcess < target) ++nowProcess;
    // With value 0.5 and nowProcess 40 the text reads "70.00%". Only the text follows this figure;
    // processBar stays where the creep left it.
    float shown = (value + nowProcess / 100.0f * (1 - value)) * 100;
    if (ProgressSliderText) ProgressSliderText->setText(fmt::format("{:.2f}%", shown));
    if (nowProcess == 100) op_->allowSceneActivation = true;
}

void LoadingUI::Update() {
    // Scaling by the frame time keeps the speed the same at any frame rate; the two rings turn in
    // opposite directions.
    float turn = DegreesPerSecond * engine::Time::deltaTime();
    if (annular_big) annular_big->Rotate(engine::Vector3{0, 0, 1}, turn);
    if (annular_small) annular_small->Rotate(engine::Vector3{0, 0, 1}, -turn);
}

void LoadingUI::OnLoaded() {
    if (!tapToStart) return;
    // The tween's lambdas hold this raw pointer and the loop is endless, so the text has to
    // outlive the tween.
    engine::Text* t = tapToStart.get();
    engine::Tweens::Fade(
        t, [t] { return t->color(); }, [t](engine::Color c) { t->setColor(c); }, 1.0f, 1.0f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

void LoadingSlide::Start() {
    if (!rt_slide) return;
    width = rt_slide->rect().width;
    // Slide changes x alone and takes y and z from this saved position.
    localPos = rt_slide->localPosition();
    flag = true;
    progress = -100;
    StartCoroutine(Slide());
}

// Moves by STEP per frame, not per second. With STEP 10, x runs -90, -80 and so on to 0; the next
// value, 10, is past 5 and wraps to -100.
engine::Routine LoadingSlide::Slide() {
    do {
        progress += STEP;
        if (progress > 5) progress = -100;
        if (rt_slide) rt_slide->setLocalPosition({progress, localPos.y, localPos.z});
        // Hands control back each frame; without it the loop would never let the frame finish.
        co_yield engine::WaitFrames{1};
    } while (flag);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(Loading) {
    using screens::LoadingView;
    engine::ComponentTypes::Define<LoadingView>("LoadingView")
        .Base<engine::Component>()
        .Field("goPoint", &LoadingView::goPoint)
        .Field("progressImg", &LoadingView::progressImg)
        .Field("timeTakenDuringLerp", &LoadingView::timeTakenDuringLerp)
        .Field("number_percentile", &LoadingView::number_percentile)
        .Field("number_tenths", &LoadingView::number_tenths)
        .Field("number_theunit", &LoadingView::number_theunit)
        .Field("numberPoint", &LoadingView::numberPoint);
    using screens::LoadingSlide;
    using screens::LoadingUI;
    using screens::LoadManager;
    engine::ComponentTypes::Define<LoadManager>("LoadManager")
        .Base<engine::Component>()
        .Field("processBar", &LoadManager::processBar)
        .Field("ProgressSliderText", &LoadManager::ProgressSliderText);
    engine::ComponentTypes::Define<LoadingUI>("LoadingUI")
        .Base<engine::Component>()
        .Field("annular_big", &LoadingUI::annular_big)
        .Field("annular_small", &LoadingUI::annular_small)
        .Field("tapToStart", &LoadingUI::tapToStart);
    // Only the inputs are registered; width, localPos, progress and flag are set in Start.
    engine::ComponentTypes::Define<LoadingSlide>("LoadingSlide")
        .Base<engine::Component>()
        .Field("rt_slide", &LoadingSlide::rt_slide)
        .Field("STEP", &LoadingSlide::STEP);
}
