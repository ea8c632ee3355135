#pragma once
// Transitional: the headers this one was split into.
#include "config/records/ProABManifest.h"
#include "config/records/ProAB_Item.h"
#include "config/records/ProManifestFamily.h"
