// Scene-object helpers of the merge game: making objects from blueprints, one-shot particle effects, canvas
// and world coordinates, animation lengths and ground-plane polygons.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"

namespace morlen {

class Utils {
  public:
    static constexpr std::chrono::sys_seconds _dt19700101{};
    // No server correction in this game.
    static constexpr std::chrono::microseconds _serverlocalTimeSpan{0};

    // Null (with an error logged) for an empty path or one that holds no blueprint.
    static engine::GameObject* CreateSceneObjectWithName(const std::string& path, engine::Transform* parent,
                                                         engine::Vector3 localPosition);
    // Under `parent` at `localPosition`, unit scale and no rotation.
    static engine::GameObject* CreateSceneObject(const engine::Blueprint* blueprint,
                                                 engine::Transform* parent, engine::Vector3 localPosition);

    // Plays every particle system of a new instance and destroys it after the longest of `duration` and the
    // systems' own durations. Null for no blueprint.
    static engine::GameObject* PlayEffect(const engine::Blueprint* blueprint, engine::Vector3 position,
                                          float duration);
    static engine::GameObject* PlayEffect(const engine::Blueprint* blueprint, engine::Transform* attachNode,
                                          float duration);
    static engine::GameObject* PlayEffectWithName(const std::string& path, engine::Vector3 position,
                                                  float duration);
    static engine::GameObject* PlayEffectWithName(const std::string& path, engine::Transform* attachNode,
                                                  float duration);

    // A point seen by the canvas's camera, put into the world by the main camera at the point's depth.
    static engine::Vector3 Canvas2World(engine::Component* canvas, engine::Vector3 position);
    // The main camera's screen point of a world point in the canvas rectangle's frame; zero when outside.
    static engine::Vector3 World2Canvas(engine::Component* canvas, engine::Vector3 worldPosition);

    // Length of the default clip; 0 when there is none.
    static float GetAnimationLen(engine::Animation* animation);
    static float GetAnimationLen(engine::GameObject* object);

    // Clear: removes the object's canvas. Set: gives the object a canvas of its own sorting at `sortOrder`.
    static void AttachCavnvas(engine::GameObject* object, bool flag, int sortOrder);

    // Ground-plane corners (+x,+z), (+x,-z), (-x,-z), (-x,+z) around the offset centre.
    static std::array<engine::Vector3, 4> GetRectangle(engine::Vector3 center, engine::Vector2 offset,
                                                       engine::Vector2 size);
    // Even-odd test in the x-z plane.
    static bool IsPointInPolygon(engine::Vector3 point, std::span<const engine::Vector3> vertices);

    // Unix seconds (UTC), truncated.
    static std::int64_t timestamp();
};

}  // namespace morlen
