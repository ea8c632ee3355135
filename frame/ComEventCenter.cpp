/*
 * Keeps one process-wide event table together with a life token, and an engine reset replaces the
 * token as it clears the table. Whoever holds the weak pointer can tell from it whether the
 * table's contents are still those it registered with.
 */
#include "frame/ComEventCenter.h"

#include <fmt/format.h>

#include "engine/Application.h"

namespace {
std::shared_ptr<int>& Life() {
    static std::shared_ptr<int> life = std::make_shared<int>(0);
    return life;
}
}  // namespace

ComEventCenter::EventTable& ComEventCenter::Table() {
    static EventTable table;
    // An engine restart destroys every listener's object; their callbacks go with them.
    static const bool clearedOnRestart = [] {
        engine::Application::AddResetHook([] {
            table.clear();
            // Assigning a new token releases the old one, so weak pointers taken earlier expire.
            Life() = std::make_shared<int>(0);
        });
        return true;
    }();
    (void)clearedOnRestart;
    return table;
}

std::weak_ptr<void> ComEventCenter::TableLife() {
    Table();  // installs the reset hook
    return Life();
}

std::string ComEventCenter::Format(const std::string& text, ComEventTypeEnum eventType,
                                   const std::string& present, const std::string& offered) {
    return fmt::format(fmt::runtime(text), ComEventTypeName(eventType), present, offered);
}
