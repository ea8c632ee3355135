// Whole-file reads and writes for the table proxies.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Zt::Data::ConfigFiles {

// Throws engine::Exception when the file cannot be opened.
std::ifstream openOrThrow(const std::string& path);
// Reads all bytes; throws when the file cannot be opened, read, or is too long.
std::vector<std::uint8_t> readAll(const std::string& path);
// Writes to a temporary file beside the target, then renames it over the target.
void writeWhole(const std::string& path, const std::string& content);

}  // namespace Zt::Data::ConfigFiles
