/*
 * Passes pause and resume on to the optional handlers in h_, skipping those not set.
 */
#include "match/TargetPause.h"

void TargetPause::PauseOrStart(bool isPause) {
    if (isPause) {
        if (h_.viewPause) h_.viewPause(true);
        Pause = true;
        if (h_.targets) h_.targets(false);
        if (h_.hud) h_.hud(true);
        return;
    }
    if (h_.targets) h_.targets(true);
    Pause = false;
    if (h_.viewPause) h_.viewPause(false);
    if (h_.timedLevel && h_.levelTimer) h_.levelTimer(true);
    if (h_.hud) h_.hud(false);
}

void TargetPause::Update() {
    // PauseOrStart does not stop the level timer itself; it is held stopped here on every update
    // of a pause.
    if (Pause && h_.timedLevel && h_.levelTimer) h_.levelTimer(false);
}
