#pragma once

namespace CompoundInterface {

// The tutorial's gates, from the save record and the test group.
struct TutorialGates {
    bool running = false;   // the merge tutorial has not ended
    bool variantA = false;  // UseGuide_1 or UseGuide_3
    int step = 1;
    bool DragGate() const { return running && (variantA ? step == 1 : step < 3); }
    bool MoveGate() const { return running && (!variantA || step == 2); }
    static TutorialGates Current();
};

}  // namespace CompoundInterface
