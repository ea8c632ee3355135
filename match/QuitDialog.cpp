#include "match/QuitDialog.h"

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
    if (Pause && h_.timedLevel && h_.levelTimer) h_.levelTimer(false);
}

bool QuitDialog::showQuit_View(TargetPause* pause) {
    if (Status != QuitStatus::None && Status != QuitStatus::FadeOut_End) return false;
    if (pause) pause->PauseOrStart(true);
    Status = QuitStatus::FadeIn_Begin;
    return true;
}

void QuitDialog::FadeOut_Complete(TargetPause* pause) {
    Status = QuitStatus::FadeOut_End;
    if (pause) pause->PauseOrStart(false);
}

bool QuitDialog::Cancel() {
    if (Status != QuitStatus::FadeIn_End) return false;
    Status = QuitStatus::FadeOut_Begin;
    return true;
}
