// The floating text item of the screens. Only what the text pool needs is here; the screens give it its
// text, colour and motion.
#pragma once

#include "engine/Component.h"

class TextItem : public engine::Component {};
