#pragma once
// Transitional: the headers this one was split into.
#include "merge/StorePanel.h"
#include "merge/StorePrice.h"
#include "merge/WeaponItem.h"
