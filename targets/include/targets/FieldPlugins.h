#pragma once
// Transitional: the headers this one was split into.
#include "targets/BaseField.h"
#include "targets/FactoryPlugin.h"
#include "targets/FlagCloth.h"
#include "targets/GarageKPPlugin.h"
#include "targets/GaragePlugin.h"
#include "targets/HarbourPlugin.h"
#include "targets/MilitaryPlugin.h"
#include "targets/OutFactoryPlugin.h"
#include "targets/StadiumPlugin.h"
#include "targets/StadiumPluginEx.h"
