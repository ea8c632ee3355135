// The game's scenes, registered by name so that loads by name find them.
#pragma once

namespace host {
void RegisterScenes();
}
