// Touches, mouse, keys, named buttons and motion sensors, fed frame by frame by the host or a test.
//
// Feeding calls queue changes; the Input part of the next frame applies them in order. A pointer, key or
// button changes at most once per frame, so a press and a release queued together are seen in two frames.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0;  // seconds since the touch last changed
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1;
};

// The platform's key codes; values as the platform numbers them.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

struct Gyroscope {
    bool enabled = false;
    Quaternion attitude;
    Vector3 rotationRate;
    Vector3 rotationRateUnbiased;
    Vector3 gravity{0, -1, 0};
    Vector3 userAcceleration;
    float updateInterval = 1.0f / 60.0f;
};

class Input {
  public:
    // Read by the game.
    static int touchCount();
    static Touch GetTouch(int index);  // throws for an index out of range, as the platform does
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled;
    // Touches also drive mouse button 0 and the mouse position while no mouse is fed.
    static bool simulateMouseWithTouches;

    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Named virtual buttons ("Fire1", "Fire2", ...); unknown names read as released. "Fire1", "Fire2" and
    // "Fire3" are also held while mouse button 0, 1 or 2 is (a first touch holds mouse button 0).
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }

    static Vector3 acceleration();
    static Gyroscope& gyro();

    // Fed by the host or a test; applied at the next frame's input step.
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);
    // A touch down now and up in the following frame, at one place.
    static void Tap(Vector2 position, int fingerId = 0);
    // A touch from `from` to `to` in `steps` moves, one per frame, then released.
    static void Drag(Vector2 from, Vector2 to, int steps, int fingerId = 0);
    static void SetMousePosition(Vector2 position);
    static void MouseDown(int button);
    static void MouseUp(int button);
    static void SetScrollDelta(Vector2 delta);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down this frame, up the next.
    static void PressKey(KeyCode key);
    static void ButtonDown(const std::string& name);
    static void ButtonUp(const std::string& name);
    static void PressButton(const std::string& name);
    static void SetAxis(const std::string& name, float value);
    static void SetAcceleration(Vector3 a);
    static void SetGyro(const Gyroscope& g);

    // A finger id no current or queued touch uses.
    static int FreeFingerId();
    // Changes still waiting for a frame.
    static std::size_t pendingCount();

    // Applies the queued changes; the frame loop runs it at the start of the Input part.
    static void ApplyQueued();
    // Makes sure the input step and the UI event step are in the frame loop. Idempotent.
    static void Install();
};

// Cursor visibility and lock, recorded.
class Cursor {
  public:
    static bool visible;
    enum class LockMode { None, Locked, Confined };
    static LockMode lockState;
};

}  // namespace engine
