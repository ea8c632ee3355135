#pragma once
// Transitional: the headers this one was split into.
#include "targets/HaemalStrandInfo.h"
#include "targets/RoleHaemalStrandCtrl.h"
