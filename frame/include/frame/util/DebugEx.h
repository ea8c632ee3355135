// Coloured development logging.
#pragma once

#include <exception>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Zt::Util {

// Static front to engine::Debug: the text methods tag a message with a colour name, while
// exceptions, breaks and debug lines are forwarded inline without a tag. The class declares no
// mutable state, so its calls need no set-up.
class DebugEx {
  public:
    // Colour parameters are plain text, so callers may pass names beyond these four.
    static constexpr const char* RED = "red";
    static constexpr const char* GREEN = "green";
    static constexpr const char* YELLOW = "yellow";
    static constexpr const char* PURPLE = "purple";
    // The builds the logging is meant for.
    static constexpr const char* SUB_CHECK = "DEBUG";
    static constexpr const char* STR_CHECK = "EDITOR";

    // "<color={colour}>{message}</color>" at the matching level.
    static void Log(std::string_view message, const engine::Object* context, std::string_view color);
    // Without a context nothing is logged.
    static void Log(std::string_view message, std::string_view color);
    static void LogWarning(std::string_view message, const engine::Object* context, std::string_view color);
    static void LogError(std::string_view message, const engine::Object* context, std::string_view color);
    // Takes neither context nor colour, so the rule that drops messages without a context does not
    // apply here.
    static void LogException(const std::exception& e) { engine::Debug::LogException(e); }
    static void Break() { engine::Debug::Break(); }
    // Takes an engine::Color value, not one of the colour names above.
    static void DrawLine(engine::Vector3 start, engine::Vector3 end,
                         engine::Color color = engine::Color::white(), float duration = 0.0f,
                         bool depthTest = true) {
        engine::Debug::DrawLine(start, end, color, duration, depthTest);
    }
};

}  // namespace Zt::Util
