// Every developer verb of the play scripts (economy, merge, match, battle), registered before a script is
// parsed.
#pragma once

namespace host {

void AddScriptVerbs();

}  // namespace host
