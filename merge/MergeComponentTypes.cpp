/*
 * Expands one list of component types twice: first to declare a registration function for each,
 * then to call them all and add up their results. The calls by name also give the linker a
 * reference to each function, without which a static library could leave its object file out.
 */
#include "merge/MergeComponentTypes.h"

#include "frame/FrameComponentTypes.h"

// Names are listed without a namespace because each is pasted into a function name: Droppable
// becomes skarnwell_types_Droppable. An entry whose function is defined nowhere fails at link
// time.
#define SKARNWELL_MERGE_TYPES(X) \
    X(ComposeGameController)     \
    X(GoldOutputController)      \
    X(DroppableSpace)            \
    X(Droppable)                 \
    X(Draggable)                 \
    X(SpacesManager)             \
    X(BowsManager)               \
    X(BoxScript)                 \
    X(GoldExplodController)      \
    X(GoldPromptAnimation)       \
    X(ObjectPool)                \
    X(ComposeUIManager)          \
    X(SettingPanel)              \
    X(MergeUnlockPanel)          \
    X(SpeedPanel)                \
    X(RotateWheelPanel)          \
    X(SignInPanel)               \
    X(CommentPanel)              \
    X(CompoundGuideCtrl)         \
    X(BattleResultPanelMerge)    \
    X(TouchHelp)                 \
    X(WeaponItem)                \
    X(StorePanel)                \
    X(Free12WeaponCtrl)          \
    X(FreeGunPanel)              \
    X(MissionPanel)              \
    X(TimePropPanel)             \
    X(AirDrop)                   \
    X(AirDropPanel)              \
    X(RewardPanel)               \
    X(LevelUpPanel)              \
    X(PlayerLevelPanel)          \
    X(SelectPanel)               \
    X(SelectStrip)               \
    X(SelectWeaponPanel)

#define SKARNWELL_DECLARE(id) int skarnwell_types_##id();
// Declared at global scope, since inside namespace merge these would name different functions.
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
