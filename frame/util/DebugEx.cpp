/*
 * Wraps messages in a colour tag and passes them to the engine's log at the matching level; the
 * object argument is ignored.
 */
#include "frame/util/DebugEx.h"

#include <fmt/format.h>

namespace Zt::Util {

namespace {
std::string Coloured(std::string_view message, std::string_view color) {
    return fmt::format("<color={0}>{1}</color>", color, message);
}
}  // namespace

void DebugEx::Log(std::string_view message, const engine::Object*, std::string_view color) {
    engine::Debug::Log(Coloured(message, color));
}
// Unlike the overload above, the one taking two strings drops both and logs nothing.
void DebugEx::Log(std::string_view, std::string_view) {}
void DebugEx::LogWarning(std::string_view message, const engine::Object*, std::string_view color) {
    engine::Debug::LogWarning(Coloured(message, color));
}
void DebugEx::LogError(std::string_view message, const engine::Object*, std::string_view color) {
    engine::Debug::LogError(Coloured(message, color));
}

}  // namespace Zt::Util
