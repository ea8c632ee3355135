// Connects the frame's text lookup to the design data's language table.
#pragma once

namespace tarnix {

// Installs the reader the frame's text lookup reads rows through: each read takes the table of the data
// service's current root, so a later load is seen.
void InstallLanguageRows();

}  // namespace tarnix
