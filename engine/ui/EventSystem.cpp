/*
 * Turns touches and the mouse into pointer events on UI objects. Process runs the cycle: for each
 * pointer it updates the position, casts against the canvases, then handles press or release,
 * enter and exit, and dragging, in that order. What a pointer entered, pressed and drags is kept
 * in pointers_ between calls, so later steps depend on what earlier ones stored. Canvas lists and
 * draw order are cached and rebuilt when the world's sceneVersion changes, so whatever affects
 * them must raise that number.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "detail/World.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Key of the mouse in pointers_, where touches use their finger ids.
constexpr int kMousePointer = -1;

// A hit together with whether its root canvas is an overlay, which the sort in RaycastAll needs
// first.
struct Candidate {
    RaycastResult result;
    bool overlay = false;
};

GameObject* ParentOf(GameObject* g) {
    Transform* p = g->transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// Draw order: a depth-first walk of each root canvas; a canvas that overrides sorting starts its own count.
void NumberGraphics(GameObject& g, std::vector<std::pair<const Graphic*, int>>& depth, int& counter) {
    if (!g.activeInHierarchy()) return;
    int* use = &counter;
    int own = 0;
    // A root holding graphic A, an overriding canvas with B, and then C numbers them A 0, B 0, C
    // 1. B restarts because its canvas is ranked by sorting order, not by its place in the tree.
    if (auto* cv = g.GetComponent<Canvas>(); cv && cv->overrideSorting() && !cv->isRootCanvas()) use = &own;
    for (Graphic* gr : g.GetComponents<Graphic>()) depth.emplace_back(gr, (*use)++);
    // Children continue the count after their parent, so they have higher numbers and count as
    // drawn on top.
    for (Transform* child : g.transform().children()) NumberGraphics(child->gameObject(), depth, *use);
}

// Each root canvas's graphics with their draw order, listed by address, numbered
// again only after the scene changed: a change of objects, activity, parents or sibling order.
const std::vector<std::pair<const Graphic*, int>>& DrawOrder(Canvas& root) {
    static unsigned long long numberedAt = ~0ull;
    static std::map<const Canvas*, std::vector<std::pair<const Graphic*, int>>> numbered;
    const unsigned long long now = detail::World::Get().sceneVersion;
    if (numberedAt != now) {
        numbered.clear();
        numberedAt = now;
    }
    auto [it, fresh] = numbered.try_emplace(&root);
    if (fresh) {
        int counter = 0;
        NumberGraphics(root.gameObject(), it->second, counter);
        std::sort(it->second.begin(), it->second.end(),
                  [](const auto& a, const auto& b) { return std::less<const Graphic*>()(a.first, b.first); });
    }
    return it->second;
}

// No ray when a world-space canvas has no way to turn the point into one; RaycastAll then skips
// it. Other canvases are laid out in pixels, so the ray starts far in front of the screen point
// and runs straight along z.
std::optional<Ray> RayFor(Canvas& root, Vector2 sp) {
    if (root.renderMode() == RenderMode::WorldSpace) return Canvas::ScreenPointToRay(root.worldCamera(), sp);
    return Ray({sp.x, sp.y, -100000.0f}, Vector3::forward());
}
}  // namespace

EventSystem& EventSystem::current() {
    static EventSystem es;
    // The comma expression installs the input once, on the first call.
    static bool installed = (Input::Install(), true);
    (void)installed;
    return es;
}

void EventSystem::ResetState() {
    pointers_.clear();
    selected_.reset();
    pixelDragThreshold = 10;
}

// Selecting the object that is already selected sends nothing. Otherwise the old object hears
// OnDeselect before the new one hears OnSelect, and selected_ already names the new object in both
// handlers.
void EventSystem::SetSelectedGameObject(GameObject* g) {
    if (selected_.get() == g) return;
    BaseEventData e;
    GameObject* old = selected_.get();
    selected_ = Ref<GameObject>(g);
    if (old) Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
    if (g) Execute<ISelectHandler>(g, [&](ISelectHandler& h) { h.OnSelect(e); });
}

GameObject* BaseEventData::selectedObject() const {
    return EventSystem::current().currentSelectedGameObject();
}

// True if at least one pointer, mouse or touch, is over something.
bool EventSystem::IsPointerOverGameObject() const {
    for (auto& [id, p] : pointers_)
        if (p.pointerEnter) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter != nullptr;
}

namespace {
// The enabled root canvases, kept until the scene changes: every pointer event casts against them.
const std::vector<Canvas*>& RootCanvases() {
    static unsigned long long foundAt = ~0ull;
    static std::vector<Canvas*> found;
    auto& w = detail::World::Get();
    // Compared before any search, so calls within one scene version share the same list.
    if (foundAt != w.sceneVersion) {
        found.clear();
        for (Canvas* cv : FindObjectsOfType<Canvas>())
            if (cv->enabled() && cv->isRootCanvas()) found.push_back(cv);
        foundAt = w.sceneVersion;
    }
    return found;
}
}  // namespace

// Returns every graphic under the point, topmost first.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 sp) const {
    std::vector<Candidate> found;
    // A copy: a canvas's refresh may change the scene.
    const auto& kept = RootCanvases();
    const std::vector<Canvas*> canvases(kept.begin(), kept.end());
    for (Canvas* cv : canvases) {
        // Tested again because refreshing an earlier canvas in this loop may have changed this
        // one.
        if (!cv->IsAlive() || !cv->enabled() || !cv->isRootCanvas()) continue;
        cv->Refresh();
        std::optional<Ray> ray = RayFor(*cv, sp);
        if (!ray) continue;
        for (auto& [gc, d] : DrawOrder(*cv)) {
            auto* gr = const_cast<Graphic*>(gc);
            if (!gr->isActiveAndEnabled() || !gr->raycastTarget) continue;
            RectTransform* rt = gr->rectTransform();
            if (!rt) continue;
            // An element scaled flat has no area on the screen: it is under no point.
            const Vector3 scale = rt->lossyScale();
            if (scale.x == 0 || scale.y == 0) continue;
            Vector3 n = rt->rotation() * Vector3::forward();
            float denom = Vector3::Dot(n, ray->direction);
            // The ray runs along the element's plane and never meets it at one point.
            if (std::fabs(denom) < 1e-6f) continue;
            // Distance along the ray to the element's plane. On an overlay with an unrotated
            // element at z 0, the start at z -100000 gives t = 100000, and the hit lands at the
            // screen point's own x and y. A negative t lies behind the start.
            float t = Vector3::Dot(n, rt->position() - ray->origin) / denom;
            if (t < 0) continue;
            Vector3 world = ray->GetPoint(t);
            // Compared in the element's own space, so rotation and scale need no special care; the
            // edges count as inside.
            Vector2 local = rt->WorldToLocal(world);
            Rect r = rt->rect();
            if (!(local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax()))
                continue;
            // The owning canvas only for what lies under the point: finding it walks up the tree.
            Canvas* own = gr->canvas();
            if (!own) continue;
            // A disabled raycaster switches off its canvas, while a canvas without one still takes
            // hits.
            if (auto* rc = own->GetComponent<GraphicRaycaster>(); rc && !rc->enabled()) continue;
            Component* cam = own->eventCamera();
            // The graphic has the last word and may refuse a point inside its rectangle.
            if (!gr->Raycast(sp, cam)) continue;
            Candidate c;
            c.overlay = cv->renderMode() == RenderMode::ScreenSpaceOverlay;
            c.result.gameObject = Ref<GameObject>(&gr->gameObject());
            c.result.module = own;
            c.result.depth = d;
            c.result.sortingOrder = own->renderOrder();
            // Only world-space canvases are ranked by distance; for the others 0 makes it a tie.
            c.result.distance = cv->renderMode() == RenderMode::WorldSpace ? t : 0;
            c.result.screenPosition = sp;
            c.result.worldPosition = world;
            found.push_back(c);
        }
    }
    // Overlays come first, then the higher sorting order, then the nearer hit, then the later
    // drawn. Distance is compared only between different canvases, so within one canvas a tilted
    // layout can't overrule the draw order. Full ties keep the order in which they were found.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.result.sortingOrder != b.result.sortingOrder)
            return a.result.sortingOrder > b.result.sortingOrder;
        if (a.result.module != b.result.module && a.result.distance != b.result.distance)
            return a.result.distance < b.result.distance;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    for (auto& c : found) {
        c.result.index = static_cast<int>(out.size());
        out.push_back(c.result);
    }
    return out;
}

// Gives the centre of an object in screen pixels, or false with out untouched if it is inactive,
// has no RectTransform, or isn't on a screen canvas.
bool EventSystem::ScreenPointOf(const GameObject& g, Vector2& out) {
    auto* rt = dynamic_cast<RectTransform*>(&g.transform());
    if (!rt || !g.activeInHierarchy()) return false;
    Canvas* cv = nullptr;
    // Keeps going to the top, so the last canvas found is the root, whose mode decides.
    for (Transform* t = rt; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) cv = c;
    if (!cv || cv->renderMode() == RenderMode::WorldSpace) return false;
    // Scaled flat, it covers no point of the screen.
    const Vector3 scale = rt->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    // Only after a refresh do world x and y equal screen pixels, so this must come before the
    // corners are read.
    cv->Refresh();
    auto corners = rt->GetWorldCorners();
    Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    out = {mid.x, mid.y};
    return true;
}

bool EventSystem::PressPath(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    if (!g) {
        Debug::LogWarning("PressPath: no active object at \"" + path + "\"");
        return false;
    }
    return Press(*g);
}

// True means that a tap was handed to Input, not that this object received it: if another graphic
// covers its centre, the raycast finds that one first. The free finger id keeps the tap apart from
// touches in progress.
bool EventSystem::Press(const GameObject& g) {
    Vector2 p;
    if (!ScreenPointOf(g, p)) return false;
    Input::Tap(p, Input::FreeFingerId());
    return true;
}

// Finds the state of a pointer or starts a new one. created tells the caller that e.position holds
// no earlier position to measure a delta from.
PointerEventData& EventSystem::PointerData(int id, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        it = pointers_.emplace(id, PointerEventData{}).first;
        it->second.pointerId = id;
    }
    return it->second;
}

void EventSystem::UpdateRaycast(PointerEventData& e) {
    auto hits = RaycastAll(e.position);
    // With nothing under the pointer the result is reset, so the last target doesn't linger.
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Moves the pointer from the object it was over to newEnter, or off everything when that is null.
// Going from Panel/A/Label to Panel/B, Label and then A exit, B enters, and Panel hears nothing.
// Events run from the deepest object upward.
void EventSystem::EnterExit(PointerEventData& e, GameObject* newEnter) {
    // Also taken when the entered object is gone, so that parents still listed in hovered get
    // their exit before anything new is entered.
    if (!newEnter || !e.pointerEnter) {
        // Leaving everything: exit from the deepest entered object up through its parents, then from any
        // hovered object left over, so a child always exits before its parent.
        auto hovered = e.hovered;
        std::vector<GameObject*> order;
        for (GameObject* a = e.pointerEnter.get(); a; a = ParentOf(a))
            if (std::any_of(hovered.begin(), hovered.end(),
                            [&](const Ref<GameObject>& h) { return h.get() == a; }))
                order.push_back(a);
        for (auto& h : hovered)
            if (h && std::find(order.begin(), order.end(), h.get()) == order.end()) order.push_back(h.get());
        // Held as Refs, because an exit handler may destroy an object that is still waiting for
        // its turn.
        std::vector<Ref<GameObject>> leaving(order.begin(), order.end());
        for (auto& h : leaving)
            if (h) Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        e.hovered.clear();
        e.pointerEnter.reset();
        if (!newEnter) return;
    }
    if (e.pointerEnter.get() == newEnter) return;
    // The deepest object both chains share stays entered.
    GameObject* common = nullptr;
    if (GameObject* old = e.pointerEnter.get()) {
        for (GameObject* a = old; a && !common; a = ParentOf(a))
            for (GameObject* b = newEnter; b; b = ParentOf(b))
                if (a == b) {
                    common = a;
                    break;
                }
        // With no shared parent common stays null, and the whole old chain exits.
        for (GameObject* a = old; a && a != common; a = ParentOf(a)) {
            Execute<IPointerExitHandler>(a, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
            std::erase_if(e.hovered, [&](const Ref<GameObject>& h) { return h.get() == a || !h; });
        }
    }
    // Updated after the exits and before the enters, so exit handlers still see the old object
    // here.
    e.pointerEnter = Ref<GameObject>(newEnter);
    for (GameObject* b = newEnter; b && b != common; b = ParentOf(b)) {
        Execute<IPointerEnterHandler>(b, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
        e.hovered.emplace_back(b);
    }
}

void EventSystem::ProcessMove(PointerEventData& e) {
    EnterExit(e, e.pointerCurrentRaycast.gameObject.get());
}

// Handles the start and end of a press. Both flags may be true in one call, and then the press
// part runs first and the release completes it.
void EventSystem::ProcessPress(PointerEventData& e, bool pressed, bool released) {
    GameObject* over = e.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        e.eligibleForClick = true;
        e.delta = {};
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        Component* cam = nullptr;
        if (auto* cv = dynamic_cast<Canvas*>(e.pointerCurrentRaycast.module)) cam = cv->eventCamera();
        e.pressEventCamera = cam;
        // Objects under the pointer are entered before they hear of the press; a touch that has
        // just begun has entered nothing yet.
        EnterExit(e, over);

        // A press elsewhere than on the selected object clears the selection; a selectable that can be
        // used selects itself in its down handler.
        if (GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);

        GameObject* press =
            ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        // An object that handles clicks but not presses still becomes the pressed one, or its
        // click could not match at the release.
        if (!press) press = GetEventHandler<IPointerClickHandler>(over);
        float now = Time::unscaledTime();
        // Measured from press to press on the same object: presses at 1.00 s and 1.25 s count 1
        // and 2, and another at 1.60 s starts again at 1.
        if (press && press == e.lastPress.get() && now - e.clickTime < 0.3f)
            ++e.clickCount;
        else
            e.clickCount = 1;
        e.clickTime = now;
        e.pointerPress = Ref<GameObject>(press);
        e.rawPointerPress = Ref<GameObject>(over);
        // Remembered at the press, so the drag stays with this object wherever the pointer goes.
        e.pointerDrag = Ref<GameObject>(GetEventHandler<IDragHandler>(over));
        if (GameObject* d = e.pointerDrag.get())
            Execute<IInitializePotentialDragHandler>(
                d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    }
    if (released) {
        // A touch may end elsewhere than it last moved to: what lies under its end is entered before the
        // release, so the release's own exit is the one that follows.
        if (!pressed) EnterExit(e, over);
        if (GameObject* p = e.pointerPress.get())
            Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        GameObject* upHandler = GetEventHandler<IPointerClickHandler>(over);
        // A click needs the release to be over the object that was pressed, and no drag to have
        // taken the press away.
        if (e.pointerPress && e.pointerPress.get() == upHandler && e.eligibleForClick)
            Execute<IPointerClickHandler>(upHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        // The drop goes to what lies under the pointer, and comes before the dragged object's
        // OnEndDrag, while pointerDrag is still set.
        if (e.pointerDrag && e.dragging)
            ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
        e.eligibleForClick = false;
        // Kept after the release so that the next press can tell whether it repeats this one.
        if (e.pointerPress) e.lastPress = e.pointerPress;
        e.pointerPress.reset();
        e.rawPointerPress.reset();
        if (GameObject* d = e.pointerDrag.get(); d && e.dragging)
            Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        e.dragging = false;
        e.pointerDrag.reset();
    }
}

// Starts and continues a drag. Nothing happens without a drag handler from the press or while the
// pointer rests.
void EventSystem::ProcessDrag(PointerEventData& e) {
    GameObject* d = e.pointerDrag.get();
    if (!d || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        float dist = Vector2::Distance(e.pressPosition, e.position);
        // Measured from where the press began, not from the last position. At the threshold of 10,
        // a move by (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and starts the drag.
        if (e.useDragThreshold && dist < static_cast<float>(pixelDragThreshold)) return;
        Execute<IBeginDragHandler>(d, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    if (!e.dragging) return;
    // A drag of something else than the pressed handler takes the press away: no click.
    if (e.pointerPress && e.pointerPress.get() != d) {
        // A button inside a dragged list is the typical case: it hears the pointer go up, and the
        // release sends it no click.
        Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.reset();
        e.rawPointerPress.reset();
    }
    // Read again, since the handlers above may have removed the dragged object.
    if ((d = e.pointerDrag.get())) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
}

// Handles one round of input: the selected object first, then touches, then the mouse.
void EventSystem::Process() {
    if (GameObject* s = selected_.get()) {
        BaseEventData be;
        Execute<IUpdateSelectedHandler>(s, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(be); });
    } else if (selected_.WasSet()) {
        selected_.reset();
    }
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches()) {
            bool created = false;
            PointerEventData& e = PointerData(t.fingerId, created);
            e.Reset();
            bool pressed = t.phase == TouchPhase::Began;
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            // A new touch has no earlier position to compare with; without this its first delta
            // would be a jump.
            e.delta = created || pressed ? Vector2{} : t.position - e.position;
            e.position = t.position;
            e.button = PointerEventData::InputButton::Left;
            // Must follow the new position and precede the press, which acts on the object found
            // here.
            UpdateRaycast(e);
            ProcessPress(e, pressed, released);
            if (!released) {
                ProcessMove(e);
                ProcessDrag(e);
            } else {
                // A lifted finger is over nothing, so everything it entered exits before its state
                // is thrown away.
                EnterExit(e, nullptr);
                pointers_.erase(t.fingerId);
            }
        }
    }
    // Pointers whose touch has gone without an end (the host reset the input).
    std::vector<int> stale;
    for (auto& [id, e] : pointers_) {
        // The mouse never appears among the touches, so it would always look stale.
        if (id == kMousePointer) continue;
        bool live = false;
        for (const Touch& t : Input::touches()) live |= t.fingerId == id;
        if (!live) stale.push_back(id);
    }
    // Erased in a second pass, because erasing inside the loop above would invalidate its
    // iterator.
    for (int id : stale) pointers_.erase(id);

    // Touches take precedence: the mouse is handled only while there are none. Its entry in
    // pointers_ survives releases, which lets repeated clicks be counted.
    if (Input::mousePresent() && Input::touchCount() == 0) {
        bool created = false;
        PointerEventData& e = PointerData(kMousePointer, created);
        e.Reset();
        Vector2 pos{Input::mousePosition().x, Input::mousePosition().y};
        e.delta = created ? Vector2{} : pos - e.position;
        e.position = pos;
        e.button = PointerEventData::InputButton::Left;
        UpdateRaycast(e);
        ProcessPress(e, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
        // Comes after the press, and exits and enters nothing if the press has just entered the
        // same object.
        ProcessMove(e);
        ProcessDrag(e);
    }
}

}  // namespace engine
