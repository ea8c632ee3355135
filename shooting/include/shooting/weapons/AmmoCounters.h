#pragma once
// Transitional: the headers this one was split into.
#include "shooting/weapons/ArrowCountInfo.h"
#include "shooting/weapons/MagazineClipController.h"
