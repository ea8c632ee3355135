#pragma once
// Transitional: the headers this one was split into.
#include "screens/ChangeUIColor.h"
#include "screens/CustomerImage.h"
#include "screens/FrameAnim.h"
#include "screens/FullScreenAdapter.h"
#include "screens/ImageFlashEffect.h"
#include "screens/SequentialFrameAnimation.h"
#include "screens/TouchTipsManager.h"
