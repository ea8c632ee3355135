#include "merge/MergeComponentTypes.h"

#include "frame/FrameComponentTypes.h"

#define SKARNWELL_MERGE_TYPES(X) \
    X(ComposeGameController)     \
    X(MergeBoard)                \
    X(ComposeUIManager) X(MergePanels) X(MergeStore) X(MergeOffers) X(MergeRewards) X(SelectPanel)

#define SKARNWELL_DECLARE(id) int skarnwell_types_##id();
SKARNWELL_MERGE_TYPES(SKARNWELL_DECLARE)
#undef SKARNWELL_DECLARE

namespace merge {

int LinkComponentTypes() {
    // The merge files name the frame's sound and render components too.
    int n = Zt::Framework::LinkComponentTypes();
#define SKARNWELL_CALL(id) n += skarnwell_types_##id();
    SKARNWELL_MERGE_TYPES(SKARNWELL_CALL)
#undef SKARNWELL_CALL
    return n;
}

}  // namespace merge
