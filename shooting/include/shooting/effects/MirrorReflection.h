#pragma once

#include "engine/Component.h"

// A data holder of scene blueprints.
class MirrorReflection : public engine::Component {};
