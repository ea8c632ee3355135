#pragma once
// Transitional: the headers this one was split into.
#include "screens/PageView.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/ScrollableAreaController.h"
#include "screens/ScrollableCell.h"
