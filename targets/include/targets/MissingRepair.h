#pragma once
// Transitional: the headers this one was split into.
#include "targets/Env_Missing_Rebuild.h"
#include "targets/Field_Missing.h"
#include "targets/MissingFieldSuit.h"
#include "targets/Target_Missing.h"
