/*
 * Lays out tweens, gaps and callbacks on a timeline before the sequence starts. The core's end is
 * where the next Append goes, and lastJoinAt is where the next Join goes. Calls that can't apply
 * leave the layout unchanged and return the sequence for chaining.
 */
#include "engine/Sequence.h"

#include "engine/Debug.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

detail::SequenceCore* Sequence::seq() const {
    return static_cast<detail::SequenceCore*>(core_.get());
}

// A sequence is laid out before it starts; a tween can belong to one sequence only.
bool Sequence::Accepts(const Tween& t) const {
    // An ended or started sequence refuses quietly; only an unsuitable tween is logged.
    if (!core_ || !core_->active || core_->started) return false;
    const auto& c = t.core();
    if (!c || !c->active || c->parent || c.get() == core_.get()) {
        Debug::LogWarning("This tween can't be placed in a sequence: it has ended or is nested already.");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(const Tween& t) {
    if (!Accepts(t)) return *this;
    auto* s = seq();
    // Append A of span 2, Join B of span 3, Append C: A and B start at 0, end becomes 3, and C
    // starts at 3.
    s->lastJoinAt = s->end;
    s->Add(s->end, t.core(), nullptr);
    s->end += t.core()->FullSpan();
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (!Accepts(t)) return *this;
    auto* s = seq();
    s->Add(s->lastJoinAt, t.core(), nullptr);
    s->end = std::max(s->end, s->lastJoinAt + t.core()->FullSpan());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
    if (!Accepts(t)) return *this;
    auto* s = seq();
    double at = atSeconds < 0 ? 0 : atSeconds;
    // A Join after this starts at the inserted time, not with the last appended tween.
    s->lastJoinAt = at;
    s->Add(at, t.core(), nullptr);
    s->end = std::max(s->end, at + t.core()->FullSpan());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!core_ || !core_->active || core_->started || seconds <= 0) return *this;
    auto* s = seq();
    s->end += seconds;
    // Counts the trailing gap in the duration, while max keeps a longer one set by InsertCallback.
    s->duration = static_cast<float>(std::max<double>(s->duration, s->end));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!core_ || !core_->active || core_->started || seconds <= 0) return *this;
    seq()->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!core_ || !core_->active || core_->started || !fn) return *this;
    seq()->Add(seq()->end, nullptr, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (!core_ || !core_->active || core_->started || !fn) return *this;
    double at = atSeconds < 0 ? 0 : atSeconds;
    seq()->Add(at, nullptr, std::move(fn));
    // Only duration grows, not end: with end at 2 and a callback at 5, the next Append still
    // starts at 2.
    seq()->duration = static_cast<float>(std::max<double>(seq()->duration, at));
    return *this;
}

}  // namespace engine
