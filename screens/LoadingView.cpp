/*
 * Drives the loading overlay's fill bar and its percentage digits. showLoadingView resets the
 * digits or arms the bar, reportProgress stores a target and restarts the clock, and SetProgress
 * moves the bar, but only while both isUpdate and isLerping are set. A full bar also releases the
 * battle scene load that waits for it.
 */
#include "screens/LoadingView.h"

#include <cmath>

#include "battle/BattleRoomManager.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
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

// Child n of numberPoint carries the sprite for digit n. An index outside the children, or a child
// without an Image, gives null.
engine::Sprite* LoadingView::Digit(int n) const {
    if (!numberPoint || n < 0 || n >= numberPoint->childCount()) return nullptr;
    auto* img = numberPoint->GetChild(n)->gameObject().GetComponent<engine::Image>();
    return img ? img->sprite() : nullptr;
}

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
    // SetProgress stays idle after this until the next reportProgress call.
    isLerping = false;
    isUpdate = true;
    curProgress = 0;
    if (progressImg) progressImg->setFillAmount(0);
    Trace("loading: out");
}

void LoadingView::reportProgress(float v) {
    isLerping = true;
    // Each report restarts the blend, so t in SetProgress counts from the latest report.
    _timeStartedLerping = engine::Time::time();
    if (v < 1) curProgress = v;
}

void LoadingView::SetProgress(float v) {
    if (!isUpdate || !isLerping) return;
    float t = (engine::Time::time() - _timeStartedLerping) / timeTakenDuringLerp;
    fromValue = progressImg ? progressImg->fillAmount() : fromValue;
    // A load that waits at 0.9 would otherwise leave the bar short of its end.
    toValue = v >= 0.9f ? 1.0f : v;
    // "from" is the bar itself, so the bar closes in quickly at first and slowly later.
    float fill = engine::Mathf::Lerp(fromValue, toValue, engine::Mathf::Clamp01(t));
    // Snapping to 1 ends the run: with isUpdate off, later calls return early until
    // showLoadingView arms the bar again.
    if (fill >= 0.9f) {
        fill = 1;
        isUpdate = false;
    }
    if (progressImg) progressImg->setFillAmount(fill);
    SetPercentageNumber(static_cast<int>(fill * 100));
    if (t >= 1) isLerping = false;
}

void LoadingView::SetPercentageNumber(int value) {
    // A value of 47 puts 7 in the units and 4 in the tens, while 7 sets the units alone and leaves
    // the tens image as it is.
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

void LoadingView::OnReset() {
    fromValue = toValue = 0;
    ShowImage(number_percentile, false);
    ShowImage(number_tenths, false);
    Picture(number_theunit, Digit(0));
    Picture(number_tenths, Digit(0));
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(LoadingView) {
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
}
