// Which screen lies in front: the one scheme of canvas sorting orders for the main scene's screens and the
// merge board's content, from the back. The blueprint files carry these numbers; a content test holds them
// to this table.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace screens::Layer {

// The main root and the merge board, which lies over it.
constexpr int Main = 0;
// The main root's own overlays: the menu of the two faces, then the settings box.
constexpr int MainMenu = 5;
constexpr int Settings = 6;
// Pop-ups over both faces: the merge board's panel stack ("PopUpWindows"), the level card, the stamina
// screen.
constexpr int PopUps = 10;
// Screens that stand in for the main screen or cover it whole: shop, backpack, gift and store packs.
constexpr int Screens = 20;
// Tips and prompts over everything but loading.
constexpr int Prompts = 30;
// The loading overlay.
constexpr int Loading = 100;

// The root canvas of each blueprint (or "<blueprint>/<child>" for a child canvas) and its layer. The main
// scene's "PopUpWindows" is a scene object: it is on PopUps too.
const std::vector<std::pair<std::string, int>>& Table();

}  // namespace screens::Layer
