/*
 * Guards the order of the dialog's states: it opens only from None or FadeOut_End and cancels only
 * from FadeIn_End, and a false result means nothing changed. A pause given to it holds from
 * opening until the fade-out is complete.
 */
#include "match/QuitDialog.h"

#include "match/TargetPause.h"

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
