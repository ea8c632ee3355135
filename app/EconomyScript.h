// The economy's developer verbs of the play scripts: a player state to start from, opening a panel by its
// resource path, the level lottery, and the balances for the transcript.
#pragma once

namespace host {

void AddEconomyVerbs();

}  // namespace host
