// The loaded field of a match, as the shooter drives it: the attend animation at the start of a match and the
// wind shown on the sky and wind particles.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

// The field plugin on a field's root: wind reaction, sun and shadow colours.
class IBaseField : public engine::Component {
  public:
    engine::Color sunColor{1, 1, 1, 1};
    engine::Color shadowColor{0, 0, 0, 0.5f};
    engine::Vector3 sunDirection{0, -1, 0};
};

class FieldManager : public engine::Component {
  public:
    // The bit the attend animation hands its completion (the shooter's AttendAnim load bit).
    static constexpr int AttendAnimBit = 16;

    bool AttendAnimOk = false;
    engine::Vector3 shownWind;

    // Plays the field's attend animation; `done` gets the AttendAnim bit when it ends. The field has no
    // animation of its own here, so it ends at once.
    virtual void PlayAttend(std::function<void(int)> done) {
        AttendAnimOk = true;
        if (done) done(AttendAnimBit);
    }
    // Skips the attend animation.
    virtual void OnJumpAttend(std::function<void(int)> done) {
        AttendAnimOk = true;
        if (done) done(AttendAnimBit);
    }
    void windTakeEffect(engine::Vector3 wind) { shownWind = wind; }
};
