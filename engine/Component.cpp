/*
 * Ties a component to its GameObject and to the World, which keeps the per-frame lists and runs
 * the coroutines. Tag and transform calls go straight to the GameObject, so they need an attached
 * component. Invoke and InvokeRepeating are coroutines started through StartCoroutine, so
 * StopCoroutine and StopAllCoroutines apply to them too.
 */
#include "engine/Component.h"

#include "detail/World.h"
#include "engine/AsyncOperation.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Component::Component() = default;
// Takes over the Object part and the enabled flag; gameObject_ and hooks_ are not copied from the
// other component.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

// The base hooks drop the component from their per-frame list.
void Component::Update() {
    // Reached when a class does not override the hook. An override that calls this base version
    // gives up its place in the list as well.
    hooks_ &= ~kUpdate;
    detail::World::Get().DropBehaviour(*this, kUpdate);
}
void Component::LateUpdate() {
    hooks_ &= ~kLateUpdate;
    detail::World::Get().DropBehaviour(*this, kLateUpdate);
}
void Component::FixedUpdate() {
    hooks_ &= ~kFixedUpdate;
    detail::World::Get().DropBehaviour(*this, kFixedUpdate);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->CompareTag(t);
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before the component is attached the flag is just stored, as there is nothing to notify the
    // World about.
    if (gameObject_) detail::World::Get().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return detail::World::Get().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // A handle that is empty or belongs to another component is ignored.
    if (handle.entry() && handle.entry()->ownerRaw == this) detail::World::Get().Stop(*handle.entry());
}

void Component::StopAllCoroutines() {
    detail::World::Get().StopAll(*this);
}

namespace {
// Parameters are taken by value so that they live in the coroutine across its waits. With delay 2
// and rate 0.5, fn runs after a wait of 2 and then after each further wait of 0.5.
Routine InvokeRoutine(std::function<void()> fn, float delay, float rate, bool repeat) {
    co_yield WaitForSeconds{delay};
    fn();
    if (!repeat) co_return;
    for (;;) {  // until the routine is stopped
        co_yield WaitForSeconds{rate};
        fn();
    }
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> fn, float delay) {
    return StartCoroutine(InvokeRoutine(std::move(fn), delay, 0, false));
}

RoutineHandle Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    return StartCoroutine(InvokeRoutine(std::move(fn), delay, rate, true));
}

bool RoutineHandle::IsRunning() const {
    return entry_ && !entry_->finished && !entry_->stopped;
}

// A step that returns true, true, false yields twice and then ends the routine.
Routine MakeRoutine(std::function<bool()> step) {
    while (step()) co_yield nullptr;
}

std::string YieldTypeName(const YieldValue& v) {
    return std::visit(
        [](const auto& w) -> std::string {
            using W = std::decay_t<decltype(w)>;
            // Each branch is compiled only for its own alternative, so typeName is read just where
            // it exists.
            if constexpr (std::is_same_v<W, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<W, int>)
                return "System.Int32";
            else if constexpr (std::is_same_v<W, float>)
                return "System.Single";
            else if constexpr (std::is_same_v<W, YieldOther>)
                return std::string(w.typeName);
            else if constexpr (std::is_same_v<W, std::shared_ptr<AsyncOperation>>)
                return w ? DemangledTypeName(typeid(*w)) : std::string("null");
            else
                return TypeNameOf<W>();
        },
        v);
}

}  // namespace engine

// Writing goes through setEnabled, so a value from a file notifies the World just as a call does.
ENGINE_COMPONENT_TYPES(Component) {
    engine::ComponentTypes::Define<engine::Component>("Component")
        .Abstract()
        .Prop("enabled", &engine::Component::enabled, &engine::Component::setEnabled);
}
