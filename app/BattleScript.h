// The battle mode's developer verbs of the play scripts: turning the battle menu's carousel to a page.
#pragma once

namespace host {

void AddBattleVerbs();

}  // namespace host
