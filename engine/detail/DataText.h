// Files as data nodes: the YAML reading and writing that blueprint, scene and animation files share.
#pragma once

#include <string>
#include <string_view>

#include "engine/ComponentTypes.h"

namespace engine::data_text {

// Parses a document; on a syntax error returns false with the line and the message.
bool Parse(std::string_view text, DataNode& out, int& errorLine, std::string& error);
std::string Write(const DataNode& n);

}  // namespace engine::data_text
