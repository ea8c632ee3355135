/*
 * Hands a drop on this object over to the dragged object's Draggable, with this object as the
 * target; a drop with nothing dragged, or without a Draggable, does nothing.
 */
#include "merge/Droppable.h"

#include "engine/ComponentTypes.h"
#include "engine/ui/PointerEventData.h"
#include "merge/Draggable.h"

namespace CompoundInterface {

void Droppable::OnDrop(engine::PointerEventData& e) {
    engine::GameObject* dragged = e.pointerDrag.get();
    if (!dragged) return;
    if (auto* d = dragged->GetComponent<Draggable>()) d->CheckAndExecute(&gameObject());
}

}  // namespace CompoundInterface

ENGINE_COMPONENT_TYPES(Droppable) {
    using namespace CompoundInterface;
    engine::ComponentTypes::Define<Droppable>("Droppable").Base<engine::Component>();
}
