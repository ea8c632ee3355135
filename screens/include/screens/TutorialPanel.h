// The merge board's first-run tutorial: one panel of the stack that shows the buy, merge or start hint for
// the stored step and swaps its hints as the board moves the step on. Which order a player sees is fixed by
// the player's test group.
#pragma once

#include "engine/Connection.h"
#include "engine/Routine.h"
#include "screens/PanelBase.h"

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

}  // namespace screens
