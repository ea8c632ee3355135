// Turns the finger into the aiming events: a drag starts when a touch begins, reports the first touch's
// position every frame, and ends once no finger is left. The switches and events are static because the match
// views and the shooter set them without holding the processor.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "frame/input/MoveEndStatus.h"
#include "frame/input/ResultEvent.h"
#include "frame/input/SimuInputSource.h"

namespace Zt::Util {

class DragProcessor : public engine::Component {
  public:
    // Where the current drag began; zero when none.
    static engine::Vector3 DragStartPos;
    // Dragging allowed.
    static bool IsActivated;
    // Watching a replay: the finger is ignored.
    static bool IsWatchMode;
    // Set by the shooter for weapons that aim while shooting: a drag may start while dragging is off, and
    // then stays open until dragging is on again.
    static bool allowMoveInShoot;
    static std::shared_ptr<SimuInputSource> SimuInput;

    static engine::Event<engine::Vector3> OnDragStart;
    static engine::Event<engine::Vector3> OnDragging;
    // Gets the last position the drag reported.
    static ResultEvent<MoveEndStatus, engine::Vector3> OnDragEnd;

    // Drops every handler and switches dragging off.
    static void ClearAll();

    void StartDragging();
    void Update() override;

  protected:
    engine::Vector3 last_pos;
    bool is_dragging = false;
};

}  // namespace Zt::Util
