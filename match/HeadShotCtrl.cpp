/*
 * Counts a player's head shots and shows the number as "x3" on an element that hides itself after
 * timer seconds without another hit. OnHeadShot drives it: a hit while the element is hidden plays
 * the entrance and leaves the new number to a delayed call, while a hit during display refreshes
 * the number at once. Update runs the hide clock, which every hit sets back to zero.
 */
#include "match/HeadShotCtrl.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Tweens.h"
#include "shooting/PlayerInfo.h"

void HeadShotCtrl::Show(int count) {
    const std::string text = fmt::format("x{}", count);
    // An unchanged text is neither written nor logged again.
    if (headShotCount && headShotCount->text() == text) return;
    if (headShotCount) headShotCount->setText(text);
    engine::Debug::Log("battle: the head-shot counter shows " + text);
}

void HeadShotCtrl::OnHeadShot(PlayerInfo& player) {
    curTime = 0;
    isShow = true;
    // The old count is shown before it goes up: with headShot at 2 the entrance starts on x2 and
    // changes to x3 once it is over. A count of 0 is not shown.
    if (player.headShot > 0) Show(player.headShot);
    player.headShot += 1;
    if (point && point->activeSelf()) {
        if (mAni) mAni->Play("HeadShotTextAni");
        Show(player.headShot);
        return;
    }
    if (point) point->SetActive(true);
    // Without an animation or its state the delay stays 0, and the delayed call still sets the
    // count.
    float length = 0;
    if (mAni && mAni->Play("HeadShotShow"))
        if (auto* state = mAni->GetState("HeadShotShow")) length = state->length();
    // The count as it stands when the entrance is over: more head shots may have come meanwhile.
    engine::Ref<HeadShotCtrl> me(this);
    PlayerInfo* p = &player;
    // A call left from an earlier entrance is dropped, so one pending call at most writes the
    // count.
    text_.Kill();
    text_ = engine::Tweens::DelayedCall(length, [me, p] {
        if (!me) return;
        if (me->mAni) me->mAni->Play("HeadShotTextAni");
        me->Show(p->headShot);
    });
    text_.SetTarget(this);
}

void HeadShotCtrl::Update() {
    if (!isShow) return;
    curTime += engine::Time::deltaTime();
    if (curTime < timer) return;
    if (point) point->SetActive(false);
    isShow = false;
    curTime = 0;
}

void HeadShotCtrl::OnDestroy() {
    text_.Kill();
}

ENGINE_COMPONENT_TYPES(HeadShotCtrl) {
    engine::ComponentTypes::Define<HeadShotCtrl>("HeadShotCtrl")
        .Base<engine::Component>()
        .Field("headShotCount", &HeadShotCtrl::headShotCount)
        .Field("mAni", &HeadShotCtrl::mAni)
        .Field("point", &HeadShotCtrl::point)
        .Field("timer", &HeadShotCtrl::timer);
}
