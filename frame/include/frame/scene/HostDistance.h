// A data component without behaviour, set in the scenes.
#pragma once

#include "engine/Component.h"

class HostDistance : public engine::Component {};
