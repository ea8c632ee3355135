// Connects the frame's text lookup to the design data's language table.
#pragma once

#include "frame/language/LanguageRows.h"

namespace tarnix {

// The reader the frame's text lookup reads rows through (FrameHooks::languageRows): each read takes the
// table of the data service's current root, so a later load is seen.
LanguageRows::ColumnReader LanguageRowsReader();

}  // namespace tarnix
