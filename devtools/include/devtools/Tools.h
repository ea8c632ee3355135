// The developer tools as host commands: `skarnwell tool <name> ...`. Each prints what it did and returns the
// process's exit status (0 done, 1 failed, 2 bad arguments).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace devtools {

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string ToolsUsage();

}  // namespace devtools
