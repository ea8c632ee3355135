#pragma once

namespace screens {

// Back to the main screen from a screen that replaced it: a new "UnPack/GameRootNew" and the "ready"
// notification that brings it up.
void ReloadMap();

}  // namespace screens
