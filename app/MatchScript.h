// The match's developer verbs of the play scripts: the player's progress (stamina and levels passed) and the
// way to the replay screen.
#pragma once

namespace host {

void AddMatchVerbs();

}  // namespace host
