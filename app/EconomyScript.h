// The economy's developer verbs of the play scripts: a player state to start from, opening a panel by its
// resource path, the level lottery, and the balances for the transcript.
#pragma once

#include <string>
#include <vector>

namespace host {

void AddEconomyVerbs();

// "balances dollars=... diamonds=... coins=... keys=... fragments=..." of the player.
std::string Balances();
// The run's closing account: the player's balances, the merge board's coins and diamonds, the weapons owned.
std::vector<std::string> ClosingAccount();

}  // namespace host
