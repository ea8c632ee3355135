/*
 * Turns fed input events into per-frame state that game code polls. The feeding calls append a
 * Change to one queue, and what they queue stays invisible until ApplyQueued runs in the Input
 * phase. ApplyQueued first ages the last frame's state, then applies the queue with at most one
 * change per touch, mouse button, key or named button, leaving the rest for later frames. The
 * queries compare the current sets with copies from the previous frame, so their answers hold
 * steady between two runs. Queue and state live in one State object, which the reset hook
 * replaces.
 */
#include "engine/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Input::multiTouchEnabled = true;
bool Input::simulateMouseWithTouches = true;
bool Cursor::visible = true;
Cursor::LockMode Cursor::lockState = Cursor::LockMode::None;

namespace {
enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MousePos,
    MouseDown,
    MouseUp,
    Scroll,
    Key,
    Button,
    Axis,
    Accel,
    Gyro
};

// One queued event; which fields count depends on kind. pos carries a touch or mouse position but
// also the scroll delta, and down tells a press from a release for Key and Button.
struct Change {
    Kind kind = Kind::MousePos;
    int id = 0;
    std::string name;
    Vector2 pos;
    bool down = false;
    float value = 0;
    Vector3 v3;
    Gyroscope gyro;
};

struct State {
    std::deque<Change> queue;
    std::vector<Touch> touches;
    // Unscaled time of the last applied change per finger id, the base for deltaTime. Entries
    // outlive their touch.
    std::map<int, float> lastChange;
    // Set as soon as a mouse position or button is fed, not when that change is applied, and
    // cleared only by a reset.
    bool mouseFed = false;
    Vector2 mousePos;
    Vector2 scroll;
    // The Now sets hold what is down; the Before sets are what the previous ApplyQueued left. A
    // press is in Now but not in Before, a release the reverse.
    std::set<int> mouseNow, mouseBefore;
    std::set<int> keysNow, keysBefore;
    std::set<std::string> buttonsNow, buttonsBefore;
    std::map<std::string, float> axes;
    Vector3 accel{0, 0, -1};
    Gyroscope gyro;
};

State& St() {
    static State s;
    return s;
}

Change Make(Kind k, int id = 0, std::string name = {}, Vector2 pos = {}, bool down = false, float value = 0) {
    Change c;
    c.kind = k;
    c.id = id;
    c.name = std::move(name);
    c.pos = pos;
    c.down = down;
    c.value = value;
    return c;
}

void Queue(Change c) {
    Input::Install();
    St().queue.push_back(std::move(c));
}

// Finds the finger's touch that is still down; an ended one stays listed for its last frame but
// does not count. The pointer goes stale once the touches vector grows or shrinks.
Touch* FindTouch(int finger) {
    for (auto& t : St().touches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

// The thing a change changes, for the one-change-per-frame rule; empty for values that just take the latest.
std::string Slot(const Change& c) {
    // The prefix keeps equal ids apart: touch 0 is "t0", mouse button 0 is "m0". Down and up share
    // a slot, which forces a press and its release into separate frames.
    switch (c.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            return "t" + std::to_string(c.id);
        case Kind::MouseDown:
        case Kind::MouseUp:
            return "m" + std::to_string(c.id);
        case Kind::Key:
            return "k" + std::to_string(c.id);
        case Kind::Button:
            return "b" + c.name;
        default:
            return {};
    }
}
}  // namespace

void Input::ApplyQueued() {
    State& s = St();
    float now = Time::unscaledTime();
    // Touches that ended in the last run have been visible for a whole frame, so they go now. The
    // others count as Stationary unless a change below says otherwise.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // The copies must be taken before the queue is applied; afterwards both sets would be equal
    // and no press or release would ever show.
    s.mouseBefore = s.mouseNow;
    s.keysBefore = s.keysNow;
    s.buttonsBefore = s.buttonsNow;
    s.scroll = {};

    // A slot that changed already this frame keeps its later changes (and any plain value changes queued
    // after them) for the next frame; other slots go on.
    std::set<std::string> changed;
    std::deque<Change> waiting;
    bool deferred = false;
    while (!s.queue.empty()) {
        Change c = std::move(s.queue.front());
        s.queue.pop_front();
        std::string slot = Slot(c);
        // With key A down, A up, mouse position, key B down in the queue, A down applies, A up
        // waits, the position waits because something before it did, and B down still applies.
        if (slot.empty() ? deferred : !changed.insert(slot).second) {
            deferred = true;
            waiting.push_back(std::move(c));
            continue;
        }
        // deltaTime runs between changes, not frames: a touch that began at 1.0 and first moves at
        // 1.5 gets 0.5, however many still frames lie between.
        auto stamp = [&](Touch& t) {
            auto it = s.lastChange.find(t.fingerId);
            t.deltaTime = it == s.lastChange.end() ? 0 : now - it->second;
            s.lastChange[t.fingerId] = now;
        };
        switch (c.kind) {
            case Kind::TouchDown: {
                // A second down for a finger that is already down acts as a move, so one finger
                // never has two live touches. rawPosition keeps the starting point.
                if (Touch* old = FindTouch(c.id)) {
                    old->phase = TouchPhase::Moved;
                    old->deltaPosition = c.pos - old->position;
                    old->position = c.pos;
                    stamp(*old);
                    break;
                }
                Touch t;
                t.fingerId = c.id;
                t.position = t.rawPosition = c.pos;
                t.phase = TouchPhase::Began;
                // Without this, a reused finger id would report the time since its previous touch
                // instead of 0.
                s.lastChange.erase(c.id);
                stamp(t);
                s.touches.push_back(t);
                break;
            }
            case Kind::TouchMove:
            case Kind::TouchUp:
            case Kind::TouchCancel: {
                Touch* t = FindTouch(c.id);
                if (!t) break;  // no such touch down: nothing to move or end
                // A cancel carries no position, only the default one, so the touch stays where it
                // was.
                if (c.kind != Kind::TouchCancel) {
                    t->deltaPosition = c.pos - t->position;
                    t->position = c.pos;
                }
                t->phase = c.kind == Kind::TouchMove ? TouchPhase::Moved
                           : c.kind == Kind::TouchUp ? TouchPhase::Ended
                                                     : TouchPhase::Canceled;
                stamp(*t);
                break;
            }
            case Kind::MousePos:
                s.mousePos = c.pos;
                break;
            case Kind::MouseDown:
                s.mouseNow.insert(c.id);
                break;
            case Kind::MouseUp:
                s.mouseNow.erase(c.id);
                break;
            case Kind::Scroll:
                s.scroll = c.pos;
                break;
            case Kind::Key:
                if (c.down)
                    s.keysNow.insert(c.id);
                else
                    s.keysNow.erase(c.id);
                break;
            case Kind::Button:
                if (c.down)
                    s.buttonsNow.insert(c.name);
                else
                    s.buttonsNow.erase(c.name);
                break;
            case Kind::Axis:
                s.axes[c.name] = c.value;
                break;
            case Kind::Accel:
                s.accel = c.v3;
                break;
            case Kind::Gyro: {
                // The flag in the state survives the assignment, so the one inside the fed reading
                // has no effect.
                bool enabled = s.gyro.enabled;
                s.gyro = c.gyro;
                s.gyro.enabled = enabled;  // the game switches it
                break;
            }
        }
    }
    // Deferred changes keep their order and stand ahead of whatever is queued before the next run.
    s.queue = std::move(waiting);

    // Until mouse input is fed, the longest-listed touch acts as mouse button 0. In the frame it
    // ends the position still follows it while the button goes up, so the release is seen where
    // the finger left.
    if (!s.mouseFed && simulateMouseWithTouches) {
        if (!s.touches.empty()) {
            const Touch& first = s.touches.front();
            s.mousePos = first.position;
            if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled)
                s.mouseNow.erase(0);
            else
                s.mouseNow.insert(0);
        } else {
            s.mouseNow.erase(0);
        }
    }
}

// Can be called repeatedly, as Queue does for each change. The flag outlives a reset, so the
// systems and the hook are registered once per process.
void Input::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Application::AddSystem(
        FramePhase::Input, [] { Input::ApplyQueued(); }, -1000);
    Application::AddSystem(
        FramePhase::Input, [] { EventSystem::current().Process(); }, 1000);
    Application::AddResetHook([] {
        // Assigning into the same object keeps references to the State and its gyro usable, and
        // drops the changes still queued.
        St() = State{};
        multiTouchEnabled = true;
        simulateMouseWithTouches = true;
        Cursor::visible = true;
        Cursor::lockState = Cursor::LockMode::None;
        EventSystem::current().ResetState();
    });
}

int Input::touchCount() {
    return static_cast<int>(St().touches.size());
}

// Valid indices run from 0 to touchCount() - 1, and touches that ended this frame are among them.
// The caller gets a copy.
Touch Input::GetTouch(int index) {
    auto& t = St().touches;
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw Exception("ArgumentException: Index out of bounds.");
    return t[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next ApplyQueued alters.
const std::vector<Touch>& Input::touches() {
    return St().touches;
}

Vector3 Input::mousePosition() {
    return {St().mousePos.x, St().mousePos.y, 0};
}
Vector2 Input::mouseScrollDelta() {
    return St().scroll;
}
// Stays false while touches merely simulate the mouse.
bool Input::mousePresent() {
    return St().mouseFed;
}
bool Input::GetMouseButton(int b) {
    return St().mouseNow.count(b) > 0;
}
bool Input::GetMouseButtonDown(int b) {
    return St().mouseNow.count(b) && !St().mouseBefore.count(b);
}
bool Input::GetMouseButtonUp(int b) {
    return !St().mouseNow.count(b) && St().mouseBefore.count(b);
}

// Codes from Mouse0 to Mouse2 are answered from the mouse button sets, with the offset from Mouse0
// as button number; other codes use the key set.
bool Input::GetKey(KeyCode k) {
    int id = static_cast<int>(k);
    if (id >= static_cast<int>(KeyCode::Mouse0) && id <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButton(id - static_cast<int>(KeyCode::Mouse0));
    return St().keysNow.count(id) > 0;
}
bool Input::GetKeyDown(KeyCode k) {
    int id = static_cast<int>(k);
    if (id >= static_cast<int>(KeyCode::Mouse0) && id <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButtonDown(id - static_cast<int>(KeyCode::Mouse0));
    return St().keysNow.count(id) && !St().keysBefore.count(id);
}
bool Input::GetKeyUp(KeyCode k) {
    int id = static_cast<int>(k);
    if (id >= static_cast<int>(KeyCode::Mouse0) && id <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButtonUp(id - static_cast<int>(KeyCode::Mouse0));
    return !St().keysNow.count(id) && St().keysBefore.count(id);
}
bool Input::anyKey() {
    return !St().keysNow.empty() || !St().mouseNow.empty() || !St().buttonsNow.empty();
}
bool Input::anyKeyDown() {
    auto& s = St();
    for (int k : s.keysNow)
        if (!s.keysBefore.count(k)) return true;
    for (int b : s.mouseNow)
        if (!s.mouseBefore.count(b)) return true;
    return false;
}
namespace {
// The desktop fire buttons also follow their mouse button, as the platform's default input set has them; a
// first touch drives mouse button 0, so a touch presses "Fire1".
int MouseButtonOf(const std::string& n) {
    return n == "Fire1" ? 0 : n == "Fire2" ? 1 : n == "Fire3" ? 2 : -1;
}
bool Held(const std::string& n, const std::set<std::string>& buttons, const std::set<int>& mouse) {
    const int b = MouseButtonOf(n);
    return buttons.count(n) > 0 || (b >= 0 && mouse.count(b) > 0);
}
}  // namespace

bool Input::GetButton(const std::string& n) {
    return Held(n, St().buttonsNow, St().mouseNow);
}
// Compares the combined state of button and mouse. If "Fire1" is already held as a button,
// pressing mouse button 0 as well gives no second down.
bool Input::GetButtonDown(const std::string& n) {
    return Held(n, St().buttonsNow, St().mouseNow) && !Held(n, St().buttonsBefore, St().mouseBefore);
}
bool Input::GetButtonUp(const std::string& n) {
    return !Held(n, St().buttonsNow, St().mouseNow) && Held(n, St().buttonsBefore, St().mouseBefore);
}
// A name that was never set reads as 0; a set value stays until the next SetAxis or a reset.
float Input::GetAxis(const std::string& n) {
    auto it = St().axes.find(n);
    return it == St().axes.end() ? 0.0f : it->second;
}
Vector3 Input::acceleration() {
    return St().accel;
}
// The reference is writable, which is how enabled gets switched.
Gyroscope& Input::gyro() {
    return St().gyro;
}

void Input::TouchDown(int f, Vector2 p) {
    Queue(Make(Kind::TouchDown, f, {}, p));
}
void Input::TouchMove(int f, Vector2 p) {
    Queue(Make(Kind::TouchMove, f, {}, p));
}
void Input::TouchUp(int f, Vector2 p) {
    Queue(Make(Kind::TouchUp, f, {}, p));
}
void Input::TouchCancel(int f) {
    Queue(Make(Kind::TouchCancel, f));
}
// Spreads over frames through the shared slot: the touch is Began in one frame, Ended in the next,
// and gone in the one after.
void Input::Tap(Vector2 p, int f) {
    TouchDown(f, p);
    TouchUp(f, p);
}
// With 4 steps from x = 0 to x = 100 the moves go to 25, 50, 75 and 100. Down, four moves and up
// share a slot, so the drag takes six frames. A step count below 1 becomes 1, so there is always a
// move that reaches the end point.
void Input::Drag(Vector2 from, Vector2 to, int steps, int f) {
    TouchDown(f, from);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) TouchMove(f, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    TouchUp(f, to);
}
void Input::SetMousePosition(Vector2 p) {
    St().mouseFed = true;
    Queue(Make(Kind::MousePos, 0, {}, p));
}
void Input::MouseDown(int b) {
    St().mouseFed = true;
    Queue(Make(Kind::MouseDown, b));
}
void Input::MouseUp(int b) {
    St().mouseFed = true;
    Queue(Make(Kind::MouseUp, b));
}
void Input::SetScrollDelta(Vector2 d) {
    Queue(Make(Kind::Scroll, 0, {}, d));
}
void Input::KeyDown(KeyCode k) {
    Queue(Make(Kind::Key, static_cast<int>(k), {}, {}, true));
}
void Input::KeyUp(KeyCode k) {
    Queue(Make(Kind::Key, static_cast<int>(k), {}, {}, false));
}
// The key counts as held for one frame: GetKeyDown is true in the first, GetKeyUp in the next.
void Input::PressKey(KeyCode k) {
    KeyDown(k);
    KeyUp(k);
}
void Input::ButtonDown(const std::string& n) {
    Queue(Make(Kind::Button, 0, n, {}, true));
}
void Input::ButtonUp(const std::string& n) {
    Queue(Make(Kind::Button, 0, n, {}, false));
}
void Input::PressButton(const std::string& n) {
    ButtonDown(n);
    ButtonUp(n);
}
void Input::SetAxis(const std::string& n, float v) {
    Queue(Make(Kind::Axis, 0, n, {}, false, v));
}
void Input::SetAcceleration(Vector3 a) {
    Change c = Make(Kind::Accel);
    c.v3 = a;
    Queue(c);
}
void Input::SetGyro(const Gyroscope& g) {
    Change c = Make(Kind::Gyro);
    c.gyro = g;
    Queue(c);
}

// Returns the lowest id not in use; with 0 and 2 taken it gives 1. Queued downs count too, so a
// second finger can be picked before the first down is applied. The id is not reserved: two calls
// with no TouchDown between them return the same one.
int Input::FreeFingerId() {
    std::set<int> used;
    for (auto& t : St().touches) used.insert(t.fingerId);
    for (auto& c : St().queue)
        if (c.kind == Kind::TouchDown) used.insert(c.id);
    int id = 0;
    while (used.count(id)) ++id;
    return id;
}

// Includes changes that ApplyQueued put off: after PressKey on an empty queue it is 2, then 1
// after one run and 0 after the next.
std::size_t Input::pendingCount() {
    return St().queue.size();
}

}  // namespace engine
