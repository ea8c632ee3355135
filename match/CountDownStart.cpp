/*
 * Plays the count-down before a match and the time-out notice after it. The clip drives the sounds
 * through its animation events, while the two stored tweens handle the delayed start and the
 * callback after the notice.
 */
#include "match/CountDownStart.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Tweens.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"

CountDownStart::CountDownStart() {
    AddEventHandler("PlaySound", [this](const engine::AnimationEvent& e) { PlaySound(e.intParameter); });
}

void CountDownStart::Start() {
    if (timeOut) timeOut->setText(Global::isCnVersion() ? "时间到" : "TIME'S UP");
}

void CountDownStart::OnDestroy() {
    start_.Kill();
    timeOut_.Kill();
}

// A missing clip or animation counts as length 0, so OnTimeOut then schedules its callback with no
// delay.
float CountDownStart::ClipLength(const std::string& clip) const {
    auto* c = ani ? ani->GetClip(clip) : nullptr;
    return c ? c->length() : 0;
}

engine::Tween CountDownStart::PlayCountDownAni(float delay) {
    // Rounds the clip length to whole seconds for the log: 3.2 gives 3 beats and 3.6 gives 4.
    beatsLeft_ = static_cast<int>(GetAniLength() + 0.5f);
    engine::Ref<CountDownStart> me(this);
    start_ = engine::Tweens::DelayedCall(delay, [me] {
        if (me && me->ani) me->ani->Play(StartClip);
    });
    start_.SetTarget(this);
    return start_;
}

float CountDownStart::GetAniLength() const {
    return ClipLength(StartClip);
}

// Pausing takes effect only while the start clip is playing, but resuming always restores speed 1,
// so a clip paused earlier cannot stay frozen.
void CountDownStart::PauseAni(bool isPause) {
    auto* state = ani ? ani->GetState(StartClip) : nullptr;
    if (!state) return;
    if (!isPause)
        state->setSpeed(1);
    else if (ani->IsPlaying(StartClip))
        state->setSpeed(0);
}

// The callback fires when the notice clip ends, unless OnDestroy kills the tween first.
void CountDownStart::OnTimeOut(std::function<void()> callBack) {
    if (goTimeOut) goTimeOut->SetActive(true);
    if (ani) ani->Play(TimeOutClip);
    if (!callBack) return;
    timeOut_ = engine::Tweens::DelayedCall(ClipLength(TimeOutClip), std::move(callBack));
    timeOut_.SetTarget(this);
}

void CountDownStart::OnSettle() {
    if (goTimeOut) goTimeOut->SetActive(false);
}

// With 3 beats the log reads 3, 2, 1 and then go; the sound itself plays on each event.
void CountDownStart::PlaySound(int number) {
    // One beat a second, the last one the start.
    if (beatsLeft_ > 0)
        engine::Debug::Log("match: count-down " + std::to_string(beatsLeft_--));
    else
        engine::Debug::Log("match: count-down go");
    Zt::Sound::SoundManager::Instance()->FadeInSoundFx(number, false, 0);
}

ENGINE_COMPONENT_TYPES(CountDownStart) {
    using engine::ComponentTypes;
    ComponentTypes::Define<CountDownStart>("CountDownStart")
        .Base<engine::Component>()
        .Field("ani", &CountDownStart::ani)
        .Field("goTimeOut", &CountDownStart::goTimeOut)
        .Field("timeOut", &CountDownStart::timeOut);
}
