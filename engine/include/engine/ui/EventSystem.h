// Turns touches and the mouse into pointer events on UI elements, through the hit test of the canvases.
//
// Per pointer and frame: a press sends down to the first handler up the hierarchy from the element hit,
// selects the first selectable there and readies a drag; moving past the drag threshold begins a drag,
// which cancels the click when the dragged handler is not the pressed one; a release sends up, then a
// click when it lands on the pressed handler, then drop to what lies under it, then end drag.
// Enter and exit follow what lies under the pointer: sent as it moves onto and off an element (and its
// parents up to the first one it stays in), before the down of a press over one, and at a release: enter of
// what lies under the end before the up, exit of all after the click, the deepest first.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
  public:
    static EventSystem& current();

    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* g);
    // True while the pointer (a finger id, or -1 for the mouse) is over a UI element. Without an id: any.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    // Every element hit at the point, front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    void RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& out) const {
        out = RaycastAll(e.position);
    }

    // The middle of an element on the screen; false when it has no rectangle on a screen-space canvas (or is
    // scaled flat there).
    static bool ScreenPointOf(const GameObject& g, Vector2& out);
    // Taps the element at this object path ("Canvas/Panel/btnOk") as a finger would, through the same hit
    // test: down in the next frame, up in the one after. False when the object is not found or not on the
    // screen; what the tap reaches is what lies on top at that point.
    bool PressPath(const std::string& path);
    // Same, for an object.
    bool Press(const GameObject& g);

    // Runs one frame of pointer handling; the frame loop calls it after the input step.
    void Process();
    void ResetState();

    // Helpers on handler interfaces.
    template <class H>
    static GameObject* GetEventHandler(GameObject* from) {
        for (GameObject* g = from; g;
             g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
            if (HasHandler<H>(*g)) return g;
        return nullptr;
    }
    template <class H>
    static bool HasHandler(const GameObject& g) {
        for (auto& c : g.components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
    // Calls `fn` on every live handler of the object; true when there was one.
    template <class H>
    static bool Execute(GameObject* g, const std::function<void(H&)>& fn);
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* from, const std::function<void(H&)>& fn) {
        GameObject* h = GetEventHandler<H>(from);
        if (h) Execute<H>(h, fn);
        return h;
    }

  private:
    EventSystem() = default;
    PointerEventData& PointerData(int id, bool& created);
    void ProcessPress(PointerEventData& e, bool pressed, bool released);
    void ProcessMove(PointerEventData& e);
    void ProcessDrag(PointerEventData& e);
    void EnterExit(PointerEventData& e, GameObject* newEnter);
    void UpdateRaycast(PointerEventData& e);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
};

template <class H>
bool EventSystem::Execute(GameObject* g, const std::function<void(H&)>& fn) {
    if (!g || !g->IsAlive()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : g->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
            targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.get(); c && c->isActiveAndEnabled()) {
            // A failing handler is logged; the event goes on to the others.
            try {
                fn(*dynamic_cast<H*>(c));
            } catch (const std::exception& ex) {
                Debug::LogException(ex);
            }
        }
    return !targets.empty();
}

}  // namespace engine
