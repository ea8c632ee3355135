// Math types of the engine layer: vectors, quaternion, matrix, bounds, colour, rect and the scalar helpers.
// Conventions follow the platform the game was written for: left-handed, +Z forward, +Y up, angles in
// degrees, Euler angles applied Z, then X, then Y.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace engine {

// Scalar helpers that the vector, quaternion and colour types below build on. The functions are
// static and keep no state; SmoothDamp hands its running velocity back through a reference.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest normal float, not the rounding step near 1: adding it to 1 changes nothing. It
    // serves as a near-zero threshold in the divisor checks below.
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // Clamping t keeps the result between the ends; use LerpUnclamped to extrapolate.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Works with a above b too: InverseLerp(10, 0, 3) is -7 / -10 = 0.7. Equal ends would divide
    // by zero, so they give 0.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // The tolerance grows with the larger magnitude: near 1000 it is about 0.001, so 1000 and
    // 1000.0005 match. The Epsilon term takes over close to zero, where the relative part
    // vanishes.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // Zero counts as positive, so the result is 1 or -1 and not 0.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    // Uses floor rather than fmod so that negative t wraps upward: Repeat(-30, 360) has floor -1
    // and gives 330. The clamp catches rounding that would land just outside 0..length. The length
    // must not be zero.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Folds a sawtooth of twice the length into a triangle wave: with length 3, t = 4 gives 3 - |4
    // - 3| = 2, already on the way back.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest signed turn, above -180 and up to 180. From 350 to 10 the raw difference of -340
    // wraps to 20, so the turn crosses zero instead of going the long way round.
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    // Returning the target itself once it is within reach prevents overshoot and lets callers test
    // for arrival. A negative maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Eases with 3t² - 2t³, whose slope is zero at both ends: t = 0.25 becomes 0.1875 - 0.03125 =
    // 0.15625.
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring towards target; velocity is carried by the caller.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity) {
        // Keeps omega finite when the caller passes a zero or negative smoothTime.
        smoothTime = std::max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        // Polynomial approximation of exp(-x) that stays stable for large steps: at x = 1 it gives
        // 1 / 2.715, about 0.368.
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float original = target;
        // Limits the speed by limiting the distance still to cover. The target is then shifted to
        // match, which is why the caller's own target was saved in original first. The default
        // infinite maxSpeed leaves the distance as it is.
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * e;
        float out = target + (change + temp) * e;
        // The two tests agree when the step has reached or passed the real target, from either
        // side. The result then snaps to it, and the velocity becomes zero so the spring doesn't
        // swing back.
        if ((original - current > 0.0f) == (out > original)) {
            out = original;
            velocity = (out - original) / deltaTime;
        }
        return out;
    }
    // The rounded value must fit in an int here and in the two conversions below, since casting an
    // out-of-range float is undefined.
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    // Rounds halves to even, as the platform's RoundToInt does.
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4, unlike std::round, which takes
    // halves away from zero.
    static float Round(float f) { return std::nearbyint(f); }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors of length 1e-5 or less become zero instead of being divided by a tiny number, so
    // callers can test the result for zero.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Unsigned angle from 0 to 180 degrees; the inputs need not be unit length. The clamp matters
    // because rounding can push the cosine slightly past 1, where acos returns NaN. A near-zero
    // vector gives 0.
    static float Angle(Vector2 from, Vector2 to) {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Equality within the platform's tolerance (squared distance below 1e-10).
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Negates the tolerant comparison, so vectors closer than about 1e-5 are not unequal. Such
    // equality isn't transitive, so don't rely on it for keys or ordering.
    bool operator!=(Vector2 o) const { return !(*this == o); }
};
inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is expected, with z set to 0. The
    // reverse conversion drops z and therefore has to be written out.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    void Normalize() { *this = normalized(); }
    explicit operator Vector2() const { return {x, y}; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: right × up gives forward, while up × right gives back. LookRotation depends
    // on this sign.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    // The vector projected on need not be unit length, because d divides by its squared length:
    // (3, 4, 0) on (2, 0, 0) has d = 6 / 4 = 1.5 and gives (3, 0, 0). A near-zero one gives zero,
    // which makes ProjectOnPlane return v unchanged.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon) return {};
        float d = Dot(v, onNormal) / sq;
        return {onNormal.x * d, onNormal.y * d, onNormal.z * d};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    // The normal must be unit length, as nothing here divides by its length. With normal (0, 1,
    // 0), the direction (1, -1, 0) has f = 2 and bounces to (1, 1, 0).
    static Vector3 Reflect(Vector3 dir, Vector3 normal) {
        float f = -2.0f * Dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y, f * normal.z + dir.z};
    }
    static float Angle(Vector3 from, Vector3 to) {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // The axis only picks the sign, so its length doesn't matter: right to up is 90 about
        // forward and -90 about back. A zero dot product keeps the angle positive.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        float m = d.magnitude();
        // The separate zero test matters for a negative step, where the first test fails and the
        // division below would be by zero.
        if (m <= maxDistanceDelta || m == 0.0f) return target;
        return {current.x + d.x / m * maxDistanceDelta, current.y + d.y / m * maxDistanceDelta,
                current.z + d.z / m * maxDistanceDelta};
    }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Compares squared distance, so the tolerance is about 1e-5 units whatever the size of the
    // coordinates.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
};
inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w defaults to 0, which makes a matrix ignore its translation, as suits a direction. Pass 1
    // for a position, as MultiplyPoint does.
    constexpr Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit operator Vector3() const { return {x, y, z}; }
    Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(Vector4 o) const {
        Vector4 d = *this - o;
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
    bool operator!=(Vector4 o) const { return !(*this == o); }
};

// A rotation stored as axis * sin(half angle) in x, y, z and cos(half angle) in w. The default
// value is the identity. Rotating a vector assumes unit length, which the constructor doesn't
// enforce.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // The axis may have any length above 1e-5; a shorter one normalizes to zero and gives the
    // identity. A turn of 180 about up has half angle 90, so it is (0, 1, 0, 0) up to rounding.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        if (n.sqrMagnitude() == 0.0f) return identity();
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Z, then X, then Y: q = qy * qx * qz.
    static Quaternion Euler(float ex, float ey, float ez) {
        float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f,
              hz = ez * Mathf::Deg2Rad * 0.5f;
        float cx = std::cos(hx), sx = std::sin(hx);
        float cy = std::cos(hy), sy = std::sin(hy);
        float cz = std::cos(hz), sz = std::sin(hz);
        Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
        // The rightmost factor acts on a vector first, so swapping these factors would change the
        // rotation and break eulerAngles.
        return qy * qx * qz;
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    Vector3 eulerAngles() const {
        // Inverse of Euler(): rotation matrix terms for the Y*X*Z order.
        Quaternion q = normalized();
        float sinX = 2.0f * (q.w * q.x - q.y * q.z);
        float ex, ey, ez;
        // With X near ±90 degrees, the Y and Z turns share one axis and can't be told apart. The
        // whole turn goes into Y and Z is set to 0: Euler(90, 30, 10) reads back as about (90, 20,
        // 0), the same rotation with other angles.
        if (std::fabs(sinX) >= 0.99999f) {
            ex = std::copysign(90.0f, sinX);
            ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
                 Mathf::Rad2Deg;
            ez = 0.0f;
        } else {
            ex = std::asin(Mathf::Clamp(sinX, -1.0f, 1.0f)) * Mathf::Rad2Deg;
            ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
                 Mathf::Rad2Deg;
            ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
                 Mathf::Rad2Deg;
        }
        // Brings angles into 0 up to 360: -30 becomes 330. Values a hair below 360, often a tiny
        // negative angle after the addition, become 0 so that they don't flicker between the two
        // ends.
        auto wrap = [](float a) {
            a = std::fmod(a, 360.0f);
            if (a < 0) a += 360.0f;
            if (a >= 359.9999f) a = 0.0f;
            return a;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quaternion normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        if (m < Mathf::Epsilon) return identity();
        return {x / m, y / m, z / m, w / m};
    }
    // Divides the conjugate by the squared length, so it also inverts quaternions that aren't unit
    // length. A zero quaternion gives the identity.
    static Quaternion Inverse(Quaternion q) {
        float n = Dot(q, q);
        if (n <= 0.0f) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    // The absolute value makes q and -q, which are the same rotation, 0 apart. Angles under
    // roughly 0.16 degrees read as exactly 0, where acos is too imprecise; RotateTowards relies on
    // that exact zero.
    static float Angle(Quaternion a, Quaternion b) {
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }

    // Shortest turn between two directions, whose lengths don't matter. A zero vector on either
    // side ends up as the identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        Vector3 f = from.normalized(), t = to.normalized();
        float d = Vector3::Dot(f, t);
        if (d >= 1.0f - 1e-6f) return identity();
        if (d <= -1.0f + 1e-6f) {
            // Opposite: turn half a circle about any axis orthogonal to from.
            Vector3 axis = Vector3::Cross(Vector3::right(), f);
            // When from lies along right, the first cross product vanishes, so up supplies the
            // axis instead.
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
            return AngleAxis(180.0f, axis);
        }
        // The cross product has length sin(angle) and d is cos(angle). Normalizing (cross, 1 +
        // cos) yields the half-angle form without trigonometry: right to up gives (0, 0, 1, 1),
        // then (0, 0, 0.707, 0.707). Near opposite directions all four terms approach zero, hence
        // the branch above.
        Vector3 c = Vector3::Cross(f, t);
        return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
    }

    // Turns +Z onto forward, with +Y as close to up as that allows. Neither argument needs unit
    // length, and a zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up()) {
        Vector3 f = forward.normalized();
        if (f.sqrMagnitude() == 0.0f) return identity();
        Vector3 r = Vector3::Cross(up, f);
        if (r.sqrMagnitude() < 1e-10f) {
            // Forward parallel to up: keep it as a pure from-to turn.
            return FromToRotation(Vector3::forward(), f);
        }
        r = r.normalized();
        // Recomputed because up need not be perpendicular to forward; without this the three
        // columns wouldn't form a rotation.
        Vector3 u = Vector3::Cross(f, r);
        // Columns r, u, f form the rotation matrix.
        float m00 = r.x, m01 = u.x, m02 = f.x;
        float m10 = r.y, m11 = u.y, m12 = f.y;
        float m20 = r.z, m21 = u.z, m22 = f.z;
        float trace = m00 + m11 + m22;
        Quaternion q;
        // Each branch divides by four times one quaternion component, chosen to be large enough
        // that s isn't near zero. Looking back with up as up has trace -1 and m11 = 1, so the m11
        // branch runs with s = 4 and gives (0, 1, 0, 0).
        if (trace > 0.0f) {
            float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.normalized();
    }

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        // Negating b keeps the same rotation but puts it on the near side, so the blend takes the
        // shorter arc.
        if (d < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // For nearly equal rotations sin(theta) is close to zero and the weights below would lose
        // precision, so a straight blend stands in.
        if (d > 0.9995f) return Lerp(a, b, t);
        float theta = std::acos(d);
        float s = std::sin(theta);
        float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
            .normalized();
    }
    // Blends the components in a straight line and renormalizes. It follows the same arc as Slerp
    // more cheaply, but the turning speed varies along the way.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        float angle = Angle(from, to);
        if (angle == 0.0f) return to;
        // Turns the degree limit into a fraction of the remaining angle: 30 of 90 degrees gives t
        // = 1/3. The cap at 1 stops it from passing the target.
        return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
    }

    // a * b applies b first, then a, so the order of operands matters. A child's local rotation
    // therefore goes on the right of its parent's.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Expands the quaternion into its 3x3 rotation matrix and applies it. The terms assume unit
    // length; otherwise the vector is distorted as well as turned.
    Vector3 operator*(Vector3 v) const {
        float x2 = x * 2, y2 = y * 2, z2 = z * 2;
        float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
        float wx = w * x2, wy = w * y2, wz = w * z2;
        return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
    }
    // Same rotation (q and -q) within the platform's tolerance.
    bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

// Column-major 4x4 matrix; m[col][row] storage, accessed as (row, col).
struct Matrix4x4 {
    // A default matrix is all zeros, not the identity. Perspective and the matrix product fill in
    // a zero matrix, so changing this default would affect them.
    float m[4][4] = {{0}};

    static Matrix4x4 identity() {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
        return r;
    }
    // Swaps the indices, so (0, 3), the x translation, is m[3][0]. Index m directly only with the
    // column first.
    float& operator()(int row, int col) { return m[col][row]; }
    float operator()(int row, int col) const { return m[col][row]; }

    // Columns 0 to 2 hold the rotated, scaled axes and column 3 the translation. A point is thus
    // scaled first, then rotated, then moved.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Matrix4x4 r = identity();
        Vector3 cx = q * Vector3{s.x, 0, 0}, cy = q * Vector3{0, s.y, 0}, cz = q * Vector3{0, 0, s.z};
        r(0, 0) = cx.x, r(1, 0) = cx.y, r(2, 0) = cx.z;
        r(0, 1) = cy.x, r(1, 1) = cy.y, r(2, 1) = cy.z;
        r(0, 2) = cz.x, r(1, 2) = cz.y, r(2, 2) = cz.z;
        r(0, 3) = t.x, r(1, 3) = t.y, r(2, 3) = t.z;
        return r;
    }
    // Maps the box to -1..1 on each axis, for a view that looks down -Z: z = -zNear becomes -1 and
    // z = -zFar becomes 1. Opposite planes must differ, or the divisions are by zero.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
        Matrix4x4 r = identity();
        r(0, 0) = 2.0f / (right - left);
        r(1, 1) = 2.0f / (top - bottom);
        r(2, 2) = -2.0f / (zFar - zNear);
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }
    // The angle is the vertical field of view, and aspect is width over height. The -1 in the
    // bottom row copies -z into w for the later divide, and (3, 3) must stay 0, so this starts
    // from the zero matrix rather than the identity.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
        Matrix4x4 r;
        float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
        r(0, 0) = f / aspect;
        r(1, 1) = f;
        r(2, 2) = (zFar + zNear) / (zNear - zFar);
        r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
        r(3, 2) = -1.0f;
        return r;
    }

    // a * b applies b first to a column vector. The sums go to a separate matrix, so the operands
    // stay intact while they are read.
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += (*this)(row, k) * o(k, col);
                r(row, col) = s;
            }
        return r;
    }
    Vector4 operator*(Vector4 v) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
                a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
    }
    // Handles projections by dividing by the resulting w. When w is 0 the point is returned
    // undivided instead of becoming infinite.
    Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4{p, 1.0f};
        float w = r.w != 0.0f ? r.w : 1.0f;
        return {r.x / w, r.y / w, r.z / w};
    }
    // Skips the bottom row and the divide, so it matches MultiplyPoint only for matrices whose
    // last row is 0, 0, 0, 1, such as those from TRS.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    }
    // Leaves out the translation column, as a direction has no position. Scale still applies, so a
    // unit vector may not stay unit length.
    Vector3 MultiplyVector(Vector3 v) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }
    Vector4 GetColumn(int c) const { return {m[c][0], m[c][1], m[c][2], m[c][3]}; }
    Vector4 GetRow(int r) const { return {m[0][r], m[1][r], m[2][r], m[3][r]}; }
    Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) r(i, j) = (*this)(j, i);
        return r;
    }
    // General inverse by cofactors; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    bool operator==(const Matrix4x4& o) const {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (std::fabs(m[i][j] - o.m[i][j]) > 1e-5f) return false;
        return true;
    }
};

// An axis-aligned box kept as a center and half sizes. The constructor takes the full size: (2, 4,
// 6) is stored as extents (1, 2, 3).
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 mn, Vector3 mx) {
        // The extents must be set before the center, which is derived from them. If mn exceeds mx
        // on an axis, the extent there is negative and Contains rejects all points.
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // Growing -1..1 on x to take in 3 gives -1..3, so center 1 and extent 2. A default box is a
    // point at the origin and would keep the origin inside, so start from the first point instead.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // The amount is added to the full size, half on each side: a size of 2 expanded by 1 becomes
    // 3.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    bool Contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    // Boxes that merely touch count as intersecting, unlike Rect::Overlaps.
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

// Float channels are not clamped here, so sums and products may exceed 1. The default is opaque
// black.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Scales alpha along with the colour channels, so halving an opaque colour also makes it half
    // transparent.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(Color o) const {
        return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
               std::fabs(a - o.a) < 1e-5f;
    }
    bool operator!=(Color o) const { return !(*this == o); }
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Clamps before rounding, since a value above 1 would otherwise wrap around in the byte. 0.5
    // becomes 127.5 and rounds to 128, and 1.5 becomes 255. A Color32 turned into a Color and back
    // keeps its bytes.
    explicit Color32(Color c)
        : r(static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c.r) * 255))),
          g(static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c.g) * 255))),
          b(static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c.b) * 255))),
          a(static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(c.a) * 255))) {}
    explicit operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    Vector2 position() const { return {x, y}; }
    // The low edges are inside and the high edges outside, so a point on the border between two
    // adjacent rects belongs to one of them. A zero or negative width or height contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons, so rects that share just an edge don't overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect&) const = default;
};

// An infinite plane n·p + d = 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;
    Plane() = default;
    // The distance is computed from the normalized member, which works because normal is declared
    // before distance; keep that order. Normal (0, 2, 0) through (0, 3, 0) gives normal (0, 1, 0)
    // and distance -3.
    Plane(Vector3 n, Vector3 point) : normal(n.normalized()), distance(-Vector3::Dot(normal, point)) {}
    // Signed: positive on the side the normal points to. For the plane y = 3 facing up, (0, 5, 0)
    // gives 5 - 3 = 2.
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Ray() = default;
    // Unit length makes the argument of GetPoint a true distance. Assigning direction directly
    // skips this step, and a zero direction stays zero, so GetPoint then returns the origin.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Quaternion q);
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine
