// The game's scenes and blueprints, read from the shipped files so that loads by name and path find them.
#pragma once

namespace host {
void RegisterScenes();
}
