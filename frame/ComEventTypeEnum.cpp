/*
 * Turns an event type into readable text by using its numeric value as an index into a fixed
 * table.
 */
#include "frame/ComEventTypeEnum.h"

#include <array>

std::string ComEventTypeName(ComEventTypeEnum type) {
    // Position is meaning here: the order must match the enum's values, and a new name belongs at
    // its value's index.
    static constexpr std::array<const char*, 29> names = {
        "UnlockPanelAdCallBack",
        "FreshDiamond",
        "FreshCoins",
        "FreshIncome",
        "FreshSpeed",
        "FreshSpeedTime",
        "FreshRevenue",
        "FreshBuyGun",
        "AirDropAdGet",
        "OpenAirDrop",
        "Set3DItem",
        "AddItemNeedObj",
        "SetSpaceOccupied",
        "AddItem",
        "AddItemWithBox",
        "VideoStoreSend",
        "ChangeBuyButtonSprite",
        "OffLineCallBack",
        "addRewardParPanel",
        "setRedPoint",
        "FreshSelectGun",
        "OpenRewardBox",
        "HideMianPanelModel",
        "FreshFree12Weapon",
        "OnClickToAddWeapon",
        "OpenCommentPanel",
        "StartCompoundGuid",
        "StopCompoundGuid",
        "PlayUpGradeFx",
    };
    int v = static_cast<int>(type);
    // Value 0 gives UnlockPanelAdCallBack and 28 gives PlayUpGradeFx; 29 or -1 fails the test and
    // comes back as its digits.
    if (v >= 0 && v < static_cast<int>(names.size())) return names[static_cast<std::size_t>(v)];
    return std::to_string(v);
}
