/*
 * Answers touch, mouse and tilt questions straight from the engine's input state, keeping nothing
 * between calls. Single-touch queries use the first touch in the list.
 */
#include "frame/input/InputHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Input.h"

namespace Zt::Util {

using engine::Input;
using engine::TouchPhase;
using engine::Vector3;

namespace {
// True only while some touch reports this phase, unlike IsPress, which holds for as long as a
// finger is down.
bool AnyTouchIn(TouchPhase phase) {
    const auto& ts = Input::touches();
    return std::any_of(ts.begin(), ts.end(), [phase](const engine::Touch& t) { return t.phase == phase; });
}

// Pixels to screen fractions: x 540 on a screen 1080 wide gives 0.5. z is dropped.
Vector3 OfScreen(Vector3 p) {
    return {p.x / static_cast<float>(engine::Screen::width()),
            p.y / static_cast<float>(engine::Screen::height()), 0};
}
}  // namespace

int InputHelper::touchCount() {
    return Input::touchCount();
}

bool InputHelper::IsPress() {
    return Input::touchCount() > 0;
}

bool InputHelper::IsPressed() {
    return AnyTouchIn(TouchPhase::Began);
}

bool InputHelper::IsUped() {
    return AnyTouchIn(TouchPhase::Ended);
}

Vector3 InputHelper::TouchPos() {
    // front() needs a non-empty list. Zero therefore also means "no touch", and TouchPos01 passes
    // that on.
    if (Input::touchCount() == 0) return Vector3::zero();
    return Vector3(Input::touches().front().position);
}

float InputHelper::TouchDeltaRev() {
    if (Input::touchCount() == 0) return 1.0f;
    // Frame time over touch time: 0.04 s against 0.02 s gives 2. A touch time of 0 gives infinity
    // or NaN, which becomes the neutral 1.
    float rev = engine::Time::deltaTime() / Input::touches().front().deltaTime;
    return std::isfinite(rev) ? rev : 1.0f;
}

float InputHelper::TouchDeltaTime() {
    if (Input::touchCount() == 0) return engine::Time::deltaTime();
    return Input::touches().front().deltaTime;
}

Vector3 InputHelper::TouchPos01() {
    return OfScreen(TouchPos());
}

Vector3 InputHelper::MousePos01() {
    return OfScreen(MousePos());
}

Vector3 InputHelper::MousePos() {
    return Input::mousePosition();
}

std::vector<Vector3> InputHelper::TouchPosArray() {
    std::vector<Vector3> out;
    out.reserve(Input::touches().size());
    for (const auto& t : Input::touches()) out.emplace_back(t.position);
    return out;
}

Vector3 InputHelper::tilt() {
    return Input::acceleration();
}

bool InputHelper::IsPressedBackButton() {
    return Input::GetKeyDown(static_cast<engine::KeyCode>(32));
}

}  // namespace Zt::Util
