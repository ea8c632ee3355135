/*
 * Drives the HUD pair of one target: a marker at the screen edge that points towards a target out
 * of view, and a sign that slides along a bar while the target moves. Both wait for a tweened
 * delay; then Update places the marker until the target first comes into view, and a second tween
 * carries the sign. The sign leaves when its slide ends or when the target is reported gone.
 * Whichever comes first lowers the owner's residue count.
 */
#include "match/TargetItemUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "detail/TargetHudHelpers.h"
#include "engine/Blueprints.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "frame/sound/SoundManager.h"
#include "match/TargetStateContrlUI.h"
#include "targets/TargetController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

using target_hud::detail::Shown;

void TargetItemUI::Awake() {
    if (!mImage) mImage = GetComponent<engine::Image>();
}

void TargetItemUI::OnDestroy() {
    ltdDelay.Kill();
    ltdContrl.Kill();
    activate_.Kill();
}

void TargetItemUI::OnTargetActive(float delay, TargetObject* obj) {
    targetObj = obj;
    // The marker follows the arrow root if the target has one, else the target's own transform.
    // With neither, targetTrans is null and Update leaves the marker where it is.
    targetTrans = obj && obj->m_transArrowRoot ? obj->m_transArrowRoot.get()
                  : obj && obj->gameObject     ? &obj->gameObject->transform()
                                               : nullptr;
    engine::Ref<TargetItemUI> me(this);
    activate_ = engine::Tweens::DelayedCall(delay, [me] {
        if (!me) return;
        me->isEnable = true;
        Shown(me->mImage.get(), true);
        Shown(me->sequenceTxt.get(), true);
    });
}

// Clip length over the effective speed: a length of 6 at CtrlAniSpeed 2 and ratio 1.5 gives 6 / 3
// = 2 seconds. No target or a speed of 0 or less gives 0, which callers read as "no motion".
float TargetItemUI::MotionSeconds() const {
    if (!targetObj) return 0;
    const float speed = targetObj->m_targetData.CtrlAniSpeed * targetObj->animSpeedRatio;
    return speed > 0 ? targetObj->GetAniLenth() / speed : 0;
}

void TargetItemUI::OnPlayAni(float delay, float endX, TargetObject* obj) {
    if (!targetObj) targetObj = obj;
    engine::Ref<TargetItemUI> me(this);
    ltdDelay = engine::Tweens::DelayedCall(delay, [me, endX] {
        if (!me || !me->signSlider) return;
        me->isPlaying = true;
        me->signSlider->SetActive(true);
        const float t = me->MotionSeconds();
        // With no motion the sign is shown at its start and no slide begins.
        if (t <= 0) return;
        me->ltdContrl = engine::Tweens::LocalMoveX(me->signSlider->transform(), endX, t);
        me->ltdContrl.OnComplete([me] {
            if (me) me->OnTargetDestroy();
        });
    });
}

void TargetItemUI::SetSignSliderSpeed(float endX, float seconds) {
    if (!ltdContrl || !signSlider) return;
    // The old slide ends before the new one starts, so two tweens don't move the same sign. The
    // new one needs its own OnComplete, or the sign would never leave at the end.
    ltdContrl.Kill();
    engine::Ref<TargetItemUI> me(this);
    ltdContrl = engine::Tweens::LocalMoveX(signSlider->transform(), endX, seconds);
    ltdContrl.OnComplete([me] {
        if (me) me->OnTargetDestroy();
    });
}

void TargetItemUI::OnTargetDestroy() {
    // A target gone once counts once, however many shots or slides tell of it.
    if (!signSlider || gone_) return;
    gone_ = true;
    signSlider->SetActive(false);
    ltdContrl.Kill();
    if (targetUI) {
        // Held at 0 so that the label can't show a negative count.
        targetUI->residueTargetCount = std::max(0, targetUI->residueTargetCount - 1);
        targetUI->ShowCount();
    }
}

void TargetItemUI::Stop() {
    isEnable = false;
    Shown(mImage.get(), false);
    Shown(sequenceTxt.get(), false);
    ltdDelay.Kill();
    ltdContrl.Kill();
    activate_.Kill();
}

void TargetItemUI::OnPause(bool isPause) {
    if (!ltdDelay && !activate_) return;
    // The delays are paused along with the slide, so a target still waiting does not appear during
    // the pause.
    for (auto* t : {&ltdDelay, &activate_, &ltdContrl}) {
        if (!*t) continue;
        if (isPause)
            t->Pause();
        else
            t->Play();
    }
}

void TargetItemUI::Update() {
    if (!isEnable || !targetTrans || !uiCamera) return;
    const auto v = uiCamera->WorldToViewportPoint(targetTrans->position());
    if (v.x > 0 && v.x < 1) {
        // In view: the marker has done its work for good.
        isEnable = false;
        edge_ = 0;
        Shown(mImage.get(), false);
        Shown(sequenceTxt.get(), false);
        return;
    }
    // With v = (1.3, 0.75), width 1000 and hight 600 the edge is 1: the marker sits at x = 500, y
    // = 0.25 * 600 = 150, turned by 180 degrees. At the left edge it stays unturned.
    edge_ = v.x <= 0 ? -1 : 1;
    transform().setLocalEulerAngles({0, edge_ < 0 ? 0.0f : 180.0f, 0});
    transform().setLocalPosition({edge_ * width / 2, (v.y - 0.5f) * hight, 0});
}

ENGINE_COMPONENT_TYPES(TargetItemUI) {
    using engine::ComponentTypes;
    ComponentTypes::Define<TargetItemUI>("TargetItemUI")
        .Base<engine::Component>()
        .Field("mImage", &TargetItemUI::mImage)
        .Field("sequenceTxt", &TargetItemUI::sequenceTxt);
}
