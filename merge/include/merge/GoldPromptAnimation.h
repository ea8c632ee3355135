#pragma once

#include "engine/Component.h"

namespace CompoundInterface {

// Kept for the scenes that place it; it animates nothing.
class GoldPromptAnimation : public engine::Component {};

}  // namespace CompoundInterface
