#pragma once
// Transitional: the headers this one was split into.
#include "economy/AdBlockItem.h"
#include "economy/AdBlockPanel.h"
#include "economy/AdblockCtrl.h"
#include "economy/IapUIController.h"
#include "economy/IapUIItemController.h"
#include "economy/PackItemBase.h"
#include "economy/RestoreItem.h"
#include "economy/RestorePanelForIOS.h"
