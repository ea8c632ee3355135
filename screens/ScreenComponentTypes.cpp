#include "screens/ScreenComponentTypes.h"

// clang-format off
#define SKARNWELL_SCREEN_TYPES(X) \
    X(PanelBase) \
    X(UIManager) \
    X(Tips) \
    X(MainScreen) \
    X(EnterViewPanel) \
    X(Settings) \
    X(Loading) \
    X(ScrollLists) \
    X(Tutorial) \
    X(ScreenWidgets) \
    X(Tweens) \
    X(AnimWidgets) \
    X(UnlockScreens) \
    X(PracticeMainPanel) \
    X(ItemDisplay) \
    X(LevelMap) \
    X(RatingPrompts)
// clang-format on

#define SKARNWELL_DECLARE(id) int skarnwell_types_##id();
SKARNWELL_SCREEN_TYPES(SKARNWELL_DECLARE)
#undef SKARNWELL_DECLARE

namespace screens {

int LinkComponentTypes() {
    int n = 0;
#define SKARNWELL_CALL(id) n += skarnwell_types_##id();
    SKARNWELL_SCREEN_TYPES(SKARNWELL_CALL)
#undef SKARNWELL_CALL
    return n;
}

}  // namespace screens
