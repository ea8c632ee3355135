// Reads the date-times the game server sends: "YYYY-MM-DD", optionally followed by "T" or a blank and
// "hh:mm[:ss[.fraction]]", optionally followed by "Z" or an offset "+hh:mm", "+hhmm" or "+hh". No zone means
// UTC.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace frame::util {

using UtcMicros = std::chrono::sys_time<std::chrono::microseconds>;

std::optional<UtcMicros> ParseIsoDateTime(std::string_view text);

}  // namespace frame::util
