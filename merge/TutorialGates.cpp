/*
 * Copies the tutorial state into a value, so a caller must call Current again to see later
 * changes.
 */
#include "merge/TutorialGates.h"

#include "data/SaveDataCom.h"
#include "services/ContrastTest.h"
#include "services/PlayReports.h"

namespace CompoundInterface {

TutorialGates TutorialGates::Current() {
    SaveDataCom& s = SaveDataCom::Instance();
    TutorialGates g;
    g.running = !s.HaveComputeEnterGame();
    g.variantA = tarnix::ContrastTest::UseGuide_1() || tarnix::ContrastTest::UseGuide_3();
    g.step = s.GuideStep();
    return g;
}

}  // namespace CompoundInterface
