// Binds the shooter's three drag handlers to the drag processor's events, and switches dragging on with them.
#pragma once

#include <functional>

#include "frame/input/DragProcessor.h"

namespace Zt::Util {

class InputManager : public DragProcessor {
  public:
    using MoveHandler = std::function<void(engine::Vector3)>;
    using EndHandler = std::function<MoveEndStatus(engine::Vector3)>;

    InputManager() = default;
    // A copy of the object starts unbound: the bindings belong to the original.
    InputManager(const InputManager& other) : DragProcessor(other) {}
    InputManager& operator=(const InputManager&) = delete;

    // Replaces this manager's handlers; empty ones are left unbound.
    void SetEvent(MoveHandler start, MoveHandler dragging, EndHandler end);
    // Switches dragging off and unbinds this manager's handlers.
    void Clear();
    // Starts a drag now, for a finger that was already down when the round became ready.
    void ForceDragging();

    // The handlers usually reach into the object that bound them; they must not outlive this manager.
    void OnDestroy() override;

  private:
    template <class H>
    struct Binding {
        H handler;
        engine::Connection connection;
    };
    void Unbind();

    Binding<MoveHandler> m_actionInputStart;
    Binding<EndHandler> m_actionInputEnd;
    Binding<MoveHandler> m_actionInputIng;
};

}  // namespace Zt::Util
