#include "frame/ComEventCenter.h"

#include <fmt/format.h>

#include "engine/Application.h"

ComEventCenter::EventTable& ComEventCenter::Table() {
    static EventTable table;
    // An engine restart destroys every listener's object; their callbacks go with them.
    static const bool clearedOnRestart = [] {
        engine::Application::AddResetHook([] { table.clear(); });
        return true;
    }();
    (void)clearedOnRestart;
    return table;
}

std::string ComEventCenter::Format(const std::string& text, ComEventTypeEnum eventType,
                                   const std::string& present, const std::string& offered) {
    return fmt::format(fmt::runtime(text), ComEventTypeName(eventType), present, offered);
}
