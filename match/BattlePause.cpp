/*
 * Switches a battle between paused and running, waiting for the panel's fade plus 0.05 s before
 * time stops or input returns. Each direction kills the other's pending call.
 */
#include "match/BattlePause.h"

#include "engine/Application.h"
#include "engine/Tweens.h"

// Both pending calls capture this, so they must not outlive it.
BattlePause::~BattlePause() {
    freeze_.Kill();
    release_.Kill();
}

void BattlePause::OnClickPause() {
    if (!isPause) {
        isPause = true;
        if (setInput) setInput(false);
        if (setStopShoot) setStopShoot(true);
        release_.Kill();
        float d = fadeIn ? fadeIn() : 0;
        freeze_ = engine::Tweens::DelayedCall(d + 0.05f, [this] {
            engine::Time::setTimeScale(0);
            if (frozen) frozen();
        });
        return;
    }
    isPause = false;
    // A close within the fade-in must not leave a freeze pending behind a closed panel.
    freeze_.Kill();
    engine::Time::setTimeScale(1);
    float d = fadeOut ? fadeOut() : 0;
    release_ = engine::Tweens::DelayedCall(d + 0.05f, [this] {
        if (setInput) setInput(true);
        if (setStopShoot) setStopShoot(isPause);
    });
}
