#pragma once
// Transitional: the headers this one was split into.
#include "screens/LoadManager.h"
#include "screens/LoadingMediator.h"
#include "screens/LoadingSlide.h"
#include "screens/LoadingUI.h"
#include "screens/LoadingView.h"
