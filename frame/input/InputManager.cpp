#include "frame/input/InputManager.h"

#include <utility>

namespace Zt::Util {

void InputManager::SetEvent(MoveHandler start, MoveHandler dragging, EndHandler end) {
    Clear();
    IsActivated = true;
    m_actionInputStart.handler = std::move(start);
    m_actionInputEnd.handler = std::move(end);
    m_actionInputIng.handler = std::move(dragging);
    if (m_actionInputStart.handler) m_actionInputStart.id = OnDragStart.Add(m_actionInputStart.handler);
    if (m_actionInputIng.handler) m_actionInputIng.id = OnDragging.Add(m_actionInputIng.handler);
    if (m_actionInputEnd.handler) m_actionInputEnd.id = OnDragEnd.Add(m_actionInputEnd.handler);
}

void InputManager::Clear() {
    IsActivated = false;
    Unbind();
}

void InputManager::ForceDragging() {
    StartDragging();
}

// Dragging stays as it is: another processor may own the switch by now.
void InputManager::OnDestroy() {
    Unbind();
}

void InputManager::Unbind() {
    if (m_actionInputStart.id) OnDragStart.Remove(m_actionInputStart.id);
    if (m_actionInputIng.id) OnDragging.Remove(m_actionInputIng.id);
    if (m_actionInputEnd.id) OnDragEnd.Remove(m_actionInputEnd.id);
    m_actionInputStart = {};
    m_actionInputEnd = {};
    m_actionInputIng = {};
}

}  // namespace Zt::Util
