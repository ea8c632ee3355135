// The merge board's first-run tutorial: one panel of the stack that shows the buy, merge or start hint for
// the stored step and swaps its hints as the board moves the step on. Which order a player sees is fixed by
// the player's test group. Beside it, a self-contained hint overlay with an intro clip and a close button.
#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/Button.h"
#include "screens/PanelManager.h"

namespace screens {

// A: buy, merge, start. B: start first, then buy and merge when the player comes back.
enum class TutorialVariant { None, A, B };

class TutorialPanel : public PanelBase {
  public:
    engine::Ref<engine::GameObject> Step1Obj, Step2Obj, Step3Obj;
    engine::Ref<engine::GameObject> Finger1, Finger2, Finger3;

    // The variant when the panel starts: feature 22 is asked first, then 23, then 24.
    static TutorialVariant StartVariant();
    // The hint the start shows for a variant and stored step: 1 buy, 2 merge, 3 start, 0 none.
    static int StartHint(TutorialVariant v, int guideStep);

    void Start() override;
    void Step1();
    void Step2();
    void Step3();
    engine::Routine StepToGoOn2();
    engine::Routine StepToGoOn3();
    void FIngerMove2();
    void FingerMove1() {}
    void FIngerMove3() {}
    // Waits for the merge controller's third step, then ends the tutorial and leaves the stack. None of the
    // steps starts it.
    engine::Routine End();

    // Which hint is showing: 1, 2, 3, or 0 for none.
    int shownHint() const;

  private:
    void Only(engine::GameObject* shown);
    void StopMove();
    engine::RoutineHandle fingerLoop_;
};

// A hint overlay: "GuideStart" plays, then the close button grows in and "GuideAnimation" plays. What shows
// it is scene content.
// The overlay's own clips start its intro: an event "PlayAni" on a clip of its animation calls PlayAni.
class NewGuidance : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static constexpr float CloseGrow = 0.2f;
    NewGuidance();
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Animation> ani;

    void Start() override;
    void PlayAni();
    void Close();

  private:
    engine::Connections listeners_;  // the buttons' listeners, gone with the view
};

}  // namespace screens
