/*
 * Binds one set of handlers to the shared drag events and turns dragging on with them.
 */
#include "frame/input/InputManager.h"

#include <utility>

namespace Zt::Util {

void InputManager::SetEvent(MoveHandler start, MoveHandler dragging, EndHandler end) {
    // Must come before IsActivated is set, since Clear switches it off; it also lets go of the
    // previous handlers.
    Clear();
    IsActivated = true;
    m_actionInputStart.handler = std::move(start);
    m_actionInputEnd.handler = std::move(end);
    m_actionInputIng.handler = std::move(dragging);
    // Empty handlers are never added, so a caller may leave out those it doesn't need.
    if (m_actionInputStart.handler)
        m_actionInputStart.connection = OnDragStart.Add(m_actionInputStart.handler);
    if (m_actionInputIng.handler) m_actionInputIng.connection = OnDragging.Add(m_actionInputIng.handler);
    if (m_actionInputEnd.handler) m_actionInputEnd.connection = OnDragEnd.Add(m_actionInputEnd.handler);
}

void InputManager::Clear() {
    IsActivated = false;
    Unbind();
}

void InputManager::ForceDragging() {
    // Starts without waiting for a new touch or checking the switches.
    StartDragging();
}

// Dragging stays as it is: another processor may own the switch by now.
void InputManager::OnDestroy() {
    Unbind();
}

void InputManager::Unbind() {
    m_actionInputStart = {};
    m_actionInputEnd = {};
    m_actionInputIng = {};
}

}  // namespace Zt::Util
