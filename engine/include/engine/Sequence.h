// A tween made of tweens, intervals and callbacks placed on one timeline. Tweens placed in a sequence are
// driven by it and no longer run on their own.
#pragma once

#include <functional>

#include "engine/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // After everything placed so far.
    Sequence& Append(const Tween& t);
    // At the start of the tween appended or joined last.
    Sequence& Join(const Tween& t);
    // At `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, const Tween& t);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far `seconds` later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

  private:
    detail::SequenceCore* seq() const;
    bool Accepts(const Tween& t) const;
};

}  // namespace engine
