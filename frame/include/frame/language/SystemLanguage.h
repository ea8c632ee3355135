// The device's system language, as the platform reports it. By default it is the engine's device setting;
// tests may install another reader.
#pragma once

#include <functional>
#include <string_view>

#include "engine/SystemLanguage.h"

// The platform's own list.
using SystemLanguage = engine::SystemLanguage;

namespace SystemLanguages {

using Reader = std::function<SystemLanguage()>;

// Replaces where the current language comes from; an empty reader restores the device setting.
void Install(Reader reader);
// Read afresh on every call: the player may change the device language while the game runs.
SystemLanguage Current();

}  // namespace SystemLanguages
