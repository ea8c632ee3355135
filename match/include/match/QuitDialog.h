// The quit dialog's states: opening is accepted only when closed, the toggle and Cancel close only a shown
// dialog.
#pragma once

enum class QuitStatus { None = 0, FadeIn_Begin = 1, FadeIn_End = 2, FadeOut_Begin = 3, FadeOut_End = 4 };

class TargetPause;

class QuitDialog {
  public:
    // Opens from the back key or a quit button; in a match it pauses it.
    bool showQuit_View(TargetPause* pause);
    // The fade-in has ended.
    void FadeIn_Complete() {
        if (Status == QuitStatus::FadeIn_Begin) Status = QuitStatus::FadeIn_End;
    }
    // A variant's fade-out: closes from any state.
    void OnFadeOut() { Status = QuitStatus::FadeOut_Begin; }
    // The fade-out has ended: the match runs again.
    void FadeOut_Complete(TargetPause* pause);
    // Cancel closes only a shown dialog.
    bool Cancel();
    QuitStatus Status = QuitStatus::None;
};
