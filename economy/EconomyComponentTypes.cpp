/*
 * Links the economy component types into the program from a single list. The list macro is
 * expanded twice, first to declare a skarnwell_types_ function for each id and then to call them
 * all. Calling them makes the linker keep the object files that define them, even out of a static
 * library.
 */
#include "economy/EconomyComponentTypes.h"

// An id added here needs a matching skarnwell_types_ function, or the link fails.
#define SKARNWELL_ECONOMY_TYPES(X) \
    X(AdController)                \
    X(AdLoadUICtrl)                \
    X(RewardBoxItem)               \
    X(RewardBoxViwe)               \
    X(SlotMachineItem)             \
    X(SlotMachineReward)           \
    X(SlotMachineView)             \
    X(WeaponItemUI)                \
    X(WeaponTypeTab)               \
    X(WeaponTypeManager)           \
    X(PurchaseTip)                 \
    X(PurchaseSuccess)             \
    X(WeaponShopPanel)             \
    X(WeaponAttributeItem)         \
    X(BackpackItemUI)              \
    X(BackpackPanelMgr)            \
    X(DailyGoldItemCtrl)           \
    X(DailyGoldAdController)       \
    X(IapUIItemController)         \
    X(AdBlockItem)                 \
    X(AdblockCtrl)                 \
    X(IapUIController)             \
    X(RestoreItem)                 \
    X(RestorePanelForIOS)          \
    X(AdBlockPanel)                \
    X(WeaponSystermEnter)          \
    X(WeaponSysBattle)             \
    X(AdRewardPanel)               \
    X(SuggestToBuyInfo)            \
    X(GivingWeaponsPanel)          \
    X(CurrencyAniCtrl) X(RandomRewardExhibition) X(RandomDrawManager) X(RewardInfoContrl) X(OnShopBuy)

// Expanded outside namespace economy, since inside it the declarations would name different
// functions.
#define SKARNWELL_DECLARE(id) int skarnwell_types_##id();
SKARNWELL_ECONOMY_TYPES(SKARNWELL_DECLARE)
#undef SKARNWELL_DECLARE

namespace economy {

int LinkComponentTypes() {
    int n = 0;
#define SKARNWELL_CALL(id) n += skarnwell_types_##id();
    SKARNWELL_ECONOMY_TYPES(SKARNWELL_CALL)
#undef SKARNWELL_CALL
    return n;
}

}  // namespace economy
