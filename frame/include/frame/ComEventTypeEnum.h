// The event types of the typed event hub.
#pragma once

#include <string>

enum class ComEventTypeEnum {
    UnlockPanelAdCallBack = 0,
    FreshDiamond = 1,
    FreshCoins = 2,
    FreshIncome = 3,
    FreshSpeed = 4,
    FreshSpeedTime = 5,
    FreshRevenue = 6,
    FreshBuyGun = 7,
    AirDropAdGet = 8,
    OpenAirDrop = 9,
    Set3DItem = 10,
    AddItemNeedObj = 11,
    SetSpaceOccupied = 12,
    AddItem = 13,
    AddItemWithBox = 14,
    VideoStoreSend = 15,
    ChangeBuyButtonSprite = 16,
    OffLineCallBack = 17,
    addRewardParPanel = 18,
    setRedPoint = 19,
    FreshSelectGun = 20,
    OpenRewardBox = 21,
    HideMianPanelModel = 22,
    FreshFree12Weapon = 23,
    OnClickToAddWeapon = 24,
    OpenCommentPanel = 25,
    StartCompoundGuid = 26,
    StopCompoundGuid = 27,
    PlayUpGradeFx = 28,
};

// The member's name ("FreshCoins"); the number as text for a value outside the list.
std::string ComEventTypeName(ComEventTypeEnum type);
