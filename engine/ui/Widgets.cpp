// Selectable and the widgets built on it.
#include <algorithm>
#include <cmath>

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Selectable

bool Selectable::IsInteractable() const {
    // The control's own flag comes first; after that, a single enabled group that is not
    // interactable, here or on an ancestor, is enough to refuse.
    if (!interactable_) return false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            // The climb ends only once the other groups on this object have been asked too.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: a control that is both selected and under the
    // pointer reports Selected, and one that cannot be used reports Disabled even while held down.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (!IsInteractable()) return;
    EventSystem::current().SetSelectedGameObject(&gameObject());
}

void Selectable::Awake() {
    // A graphic that was assigned beforehand is kept; the object's own is only the fallback.
    if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    // Otherwise a control switched off while held down would still count as pressed when it came
    // back.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) EventSystem::current().SetSelectedGameObject(&gameObject());
    // Set even when the control cannot be used. currentSelectionState hides it behind Disabled,
    // and shows Pressed if the control becomes usable while still held.
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}
void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
}
void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
}

// Button

Image* Button::image() const {
    // The target graphic may sit on another object, and may be of another kind; in that case the
    // image on this object is used.
    if (auto* img = dynamic_cast<Image*>(targetGraphic())) return img;
    return GetComponent<Image>();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// Toggle

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : toggles_)
        if (t && t->isOn()) return true;
    return false;
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    // The new graphic takes on the current state at once instead of waiting for the next change.
    if (g) g->setEnabled(isOn_);
}

void Toggle::setGroup(ToggleGroup* g) {
    // Leaving comes before joining, so setting the same group again does not list this toggle
    // twice. References to toggles that are gone are cleared out in the same pass.
    if (ToggleGroup* old = group_.get())
        std::erase_if(old->toggles_, [&](const Ref<Toggle>& t) { return t.get() == this || !t; });
    group_ = Ref<ToggleGroup>(g);
    if (g) {
        // Must come before the loop below: in a group that does not allow all off, another toggle
        // agrees to switch off only if it finds one still on in this list, and that is this one.
        g->toggles_.emplace_back(this);
        // The newcomer wins: if it is on, the toggles already on in the group go off, and their
        // listeners are told.
        if (isOn_)
            for (auto& t : g->toggles_)
                if (t && t.get() != this && t->isOn()) t->Set(false, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    // An unchanged value ends here, without touching the group or the listeners.
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that does not allow all off stays on.
    if (!on && g && !g->allowSwitchOff && notify) {
        // Looks for another toggle that is on; without one the request is dropped. Calls with
        // notify false skip this guard, so they can leave the group with none on.
        bool other = false;
        for (auto& t : g->toggles_) other |= t && t.get() != this && t->isOn();
        if (!other) return;
    }
    // Stored before the others are switched off, since their own guard looks for a toggle that is
    // on. With A on and B set on, B is stored as on, A then finds B and goes off, and A's
    // listeners hear of it before B's.
    isOn_ = on;
    if (Graphic* gr = graphic_.get()) gr->setEnabled(on);
    if (on && g)
        for (auto& t : g->toggles_)
            if (t && t.get() != this && t->isOn()) t->Set(false, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

// Slider

void Slider::setMinValue(float v) {
    minValue_ = v;
    // Runs the current value through Set again, so that the new limit clamps it; listeners are
    // told if it moves.
    Set(value_, true);
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::setWholeNumbers(bool w) {
    wholeNumbers_ = w;
    // Rounds the current value at once when whole numbers are switched on.
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // With both ends equal there is no range to divide by, so the position is 0.
    if (std::fabs(maxValue_ - minValue_) < 1e-9f) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float n) {
    setValue(Mathf::Lerp(minValue_, maxValue_, n));
}

void Slider::Set(float v, bool notify) {
    // The limits may be given in reverse; a minimum of 10 and a maximum of 0 still clamp to 0
    // through 10.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = Mathf::Round(v);
    if (v == value_) return;
    value_ = v;
    if (fillRect) {
        float n = normalizedValue();
        bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
        bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
        Vector2 mn = fillRect->anchorMin(), mx = fillRect->anchorMax();
        // These refer to the one axis the fill runs along, so the code below serves both and the
        // other axis keeps its anchors. At 3 in a range of 0 to 10 the anchors become 0 and 0.3,
        // or 0.7 and 1 when reversed.
        float& lo2 = vertical ? mn.y : mn.x;
        float& hi2 = vertical ? mx.y : mx.x;
        if (reversed) {
            lo2 = 1 - n;
            hi2 = 1;
        } else {
            lo2 = 0;
            hi2 = n;
        }
        fillRect->setAnchorMin(mn);
        fillRect->setAnchorMax(mx);
    }
    // Comes last, so listeners find both the value and the fill up to date.
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    Vector2 local = rt->WorldToLocal({e.position.x, e.position.y, 0});
    Rect r = rt->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // The rectangle's corner is taken off, as local coordinates are measured from the pivot: 200
    // wide and centred, local x -50 gives (-50 + 100) / 200 = 0.25, which a reversed direction
    // turns into 0.75. An empty rectangle gives 0 before that turn.
    float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    setNormalizedValue(Mathf::Clamp01(n));
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base selects the slider and marks it pressed; after that the value jumps to the point
    // pressed, with no drag needed.
    Selectable::OnPointerDown(e);
    if (e.button == PointerEventData::InputButton::Left && IsInteractable() && isActiveAndEnabled())
        UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && IsInteractable() && isActiveAndEnabled())
        UpdateFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Lets the value follow the pointer from the first small movement.
    e.useDragThreshold = false;
}

void Scrollbar::setValue(float v) {
    v = Mathf::Clamp01(v);
    // Snaps to evenly spaced stops that include both ends: five steps give 0, 0.25, 0.5, 0.75 and
    // 1, so 0.6 becomes 2 / 4 = 0.5. With one step or fewer the value is continuous, which also
    // avoids dividing by zero.
    if (numberOfSteps > 1) v = Mathf::Round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

// ScrollRect

RectTransform* ScrollRect::viewport() const {
    if (auto* v = viewport_.get()) return v;
    // Falls back on the scroll rectangle itself, and is null if that has a plain transform.
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    // In the viewport's own local space, the same space ContentBounds converts to, so the two can
    // be compared directly.
    Rect r = v->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    RectTransform* v = viewport();
    RectTransform* c = content_.get();
    if (!v || !c) return {};
    // Starts inside out, so that the first corner sets both ends. Going through world corners
    // takes in the content's scale and rotation; the result is the upright box around them.
    Bounds2 b{{Mathf::Infinity, Mathf::Infinity}, {-Mathf::Infinity, -Mathf::Infinity}};
    for (Vector3 w : c->GetWorldCorners()) {
        Vector2 p = v->WorldToLocal(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds2 view = ViewBounds(), content = ContentBounds();
    float cs = content.max.x - content.min.x, vs = view.max.x - view.min.x;
    // Content that fits leaves no scroll range to divide by, so only an end is reported: 1 if the
    // content starts before the view, 0 if not.
    if (cs <= vs + 1e-4f) return view.min.x > content.min.x ? 1.0f : 0.0f;
    // The hidden part before the view over all that is hidden: view 0 to 100 and content -50 to
    // 250 give 50 / 200 = 0.25.
    return (view.min.x - content.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds2 view = ViewBounds(), content = ContentBounds();
    float cs = content.max.y - content.min.y, vs = view.max.y - view.min.y;
    if (cs <= vs + 1e-4f) return view.min.y > content.min.y ? 1.0f : 0.0f;
    // 0 lines up the lower edges and 1 the upper ones, as y grows upwards.
    return (view.min.y - content.min.y) / (cs - vs);
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    // Each axis measures and moves on its own, so listeners may be called twice, the first time
    // with only x in place.
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float v) {
    RectTransform* c = content_.get();
    if (!c) return;
    Bounds2 view = ViewBounds(), content = ContentBounds();
    float vmin = axis == 0 ? view.min.x : view.min.y, vmax = axis == 0 ? view.max.x : view.max.y;
    float cmin = axis == 0 ? content.min.x : content.min.y, cmax = axis == 0 ? content.max.x : content.max.y;
    float hidden = (cmax - cmin) - (vmax - vmin);
    // Undoes the division in the getters: view 0 to 100, content -50 to 250 and v 0.5 ask for a
    // minimum of -100, a shift of -50. A v outside 0 to 1 is not limited here and scrolls past the
    // edge.
    float wantMin = vmin - v * hidden;
    float shift = wantMin - cmin;
    // Content already in place is left alone, and no event is raised.
    if (std::fabs(shift) < 1e-5f) return;
    MoveContent(axis == 0 ? Vector2{shift, 0} : Vector2{0, shift});
}

void ScrollRect::MoveContent(Vector2 viewportDelta) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    // The delta in the viewport's plane, carried into the content's parent space.
    Vector3 w0 = v->TransformPoint({0, 0, 0});
    // Only the difference of the two points is used, so the viewport's position cancels out while
    // its rotation and scale remain.
    Vector3 w1 = v->TransformPoint({viewportDelta.x, viewportDelta.y, 0});
    Transform* parent = c->parent();
    Vector3 d = parent ? parent->InverseTransformVector(w1 - w0) : (w1 - w0);
    c->setLocalPosition(c->localPosition() + d);
    // Raised after the move, so it carries the new position.
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Clamp() {
    if (movementType == MovementType::Unrestricted) return;
    // Both axes are read before either is moved.
    Vector2 n = normalizedPosition();
    Bounds2 view = ViewBounds(), content = ContentBounds();
    // Content smaller than the view has no range to hold it to and is left where it is. For larger
    // content a position of 1.2 comes back to 1, where the far edges meet.
    if (horizontal && content.max.x - content.min.x > view.max.x - view.min.x)
        SetNormalized(0, Mathf::Clamp01(n.x));
    if (vertical && content.max.y - content.min.y > view.max.y - view.min.y)
        SetNormalized(1, Mathf::Clamp01(n.y));
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* v = viewport();
    if (!v) return;
    // Gives the first OnDrag a point to measure from, so the content does not jump when the drag
    // starts.
    lastLocal_ = v->WorldToLocal({e.position.x, e.position.y, 0});
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    RectTransform* v = viewport();
    if (!v) return;
    Vector2 local = v->WorldToLocal({e.position.x, e.position.y, 0});
    // Measured in the viewport, which stays still while the content moves under it; in the
    // content's own space each move would distort the next delta.
    Vector2 d = local - lastLocal_;
    lastLocal_ = local;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    MoveContent(d);
    // Clamped content is held at the edge on each step, while elastic content may go past it until
    // the drag ends.
    if (movementType == MovementType::Clamped) Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Cleared even if the component has been disabled meanwhile, so a drag cannot carry on later.
    dragging_ = false;
    // Elastic content springs back at once: there is no animation here.
    Clamp();
}

}  // namespace engine

// The minimum and maximum come before the value, which they clamp.
ENGINE_COMPONENT_TYPES(Widgets) {
    using namespace engine;
    ComponentTypes::Define<Selectable>("Selectable")
        .Base<Component>()
        .Prop("interactable", &Selectable::interactable, &Selectable::setInteractable)
        .Prop("targetGraphic", &Selectable::targetGraphic, &Selectable::setTargetGraphic);
    ComponentTypes::Define<Button>("Button").Base<Selectable>();
    ComponentTypes::DefineEnum<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                                   {"RightToLeft", Slider::Direction::RightToLeft},
                                                   {"BottomToTop", Slider::Direction::BottomToTop},
                                                   {"TopToBottom", Slider::Direction::TopToBottom}});
    // The value is set through the setter that does not notify, unlike the limits, whose setters
    // call Set with notify on.
    ComponentTypes::Define<Slider>("Slider")
        .Base<Selectable>()
        .Prop("minValue", &Slider::minValue, &Slider::setMinValue)
        .Prop("maxValue", &Slider::maxValue, &Slider::setMaxValue)
        .Prop("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
        .Field("direction", &Slider::direction)
        .Prop("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    // The value goes through the ordinary setter, which clamps it and tells listeners if it
    // changes.
    ComponentTypes::Define<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Prop("value", &Scrollbar::value, &Scrollbar::setValue)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps);
    ComponentTypes::Define<ToggleGroup>("ToggleGroup")
        .Base<Component>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // isOn stands before the graphic and the group because their setters read it: one shows or
    // hides the graphic to match, the other switches off the rest of the group.
    ComponentTypes::Define<Toggle>("Toggle")
        .Base<Selectable>()
        .Prop("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Prop("graphic", &Toggle::graphic, &Toggle::setGraphic)
        .Prop("group", &Toggle::group, &Toggle::setGroup);
    ComponentTypes::DefineEnum<ScrollRect::MovementType>(
        {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
         {"Elastic", ScrollRect::MovementType::Elastic},
         {"Clamped", ScrollRect::MovementType::Clamped}});
    ComponentTypes::Define<ScrollRect>("ScrollRect")
        .Base<Component>()
        .Prop("content", &ScrollRect::content, &ScrollRect::setContent)
        .Prop("viewport", &ScrollRect::viewport, &ScrollRect::setViewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("inertia", &ScrollRect::inertia)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}
