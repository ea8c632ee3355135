/*
 * Polls the touch state in Update and turns it into start, dragging and end events. Events and
 * switches are static, so processors share them, and ClearAll drops every handler at once.
 */
#include "frame/input/DragProcessor.h"

#include "engine/Application.h"
#include "frame/input/InputHelper.h"

namespace Zt::Util {

engine::Vector3 DragProcessor::DragStartPos;
bool DragProcessor::IsActivated = false;
bool DragProcessor::IsWatchMode = false;
bool DragProcessor::allowMoveInShoot = false;
std::shared_ptr<SimuInputSource> DragProcessor::SimuInput;
engine::Event<engine::Vector3> DragProcessor::OnDragStart;
engine::Event<engine::Vector3> DragProcessor::OnDragging;
ResultEvent<MoveEndStatus, engine::Vector3> DragProcessor::OnDragEnd;

namespace {
// An engine restart destroys the objects whose handlers are bound here; the switches start over with them.
const bool clearedOnRestart = [] {
    engine::Application::AddResetHook([] {
        DragProcessor::ClearAll();
        DragProcessor::IsWatchMode = false;
        DragProcessor::SimuInput.reset();
    });
    return true;
}();
}  // namespace

void DragProcessor::ClearAll() {
    OnDragStart.Clear();
    OnDragging.Clear();
    OnDragEnd.Clear();
    IsActivated = false;
    allowMoveInShoot = false;
    DragStartPos = engine::Vector3::zero();
}

void DragProcessor::StartDragging() {
    is_dragging = true;
    DragStartPos = InputHelper::TouchPos();
    OnDragStart.Invoke(InputHelper::TouchPos());
}

void DragProcessor::Update() {
    // Watch mode only pauses: a drag under way gets no end event.
    if (IsWatchMode) return;
    if (!allowMoveInShoot && !IsActivated) return;
    if (!is_dragging) {
        // The Update that sees the touch begin sends only the start event; OnDragging follows from
        // the next one.
        if (InputHelper::IsPressed()) StartDragging();
        return;
    }
    if (!InputHelper::IsPress()) {
        // Here lifting the finger leaves is_dragging set, so the next touch continues with
        // OnDragging and no new start.
        if (allowMoveInShoot && !IsActivated) return;
        // TouchPos gives zero once no finger is down, hence the remembered position. DragStartPos
        // is reset afterwards, so handlers can still read it.
        OnDragEnd.Invoke(last_pos);
        is_dragging = false;
        DragStartPos = engine::Vector3::zero();
        return;
    }
    engine::Vector3 pos = InputHelper::TouchPos();
    OnDragging.Invoke(pos);
    last_pos = pos;
}

}  // namespace Zt::Util
