#pragma once
// Transitional: the headers this one was split into.
#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/WeaponAttributeItem.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponShopPanel.h"
#include "economy/WeaponTypeManager.h"
#include "economy/WeaponTypeTab.h"
