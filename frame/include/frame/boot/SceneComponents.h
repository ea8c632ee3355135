#pragma once
// Transitional: the headers this one was split into.
#include "frame/boot/Game.h"
#include "frame/boot/GameLoaded.h"
#include "frame/boot/GameMainPanel.h"
#include "frame/boot/SceneLoadInitialize.h"
#include "frame/boot/StartFailurePanel.h"
