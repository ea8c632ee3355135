/*
 * Creates objects and timed effects from blueprints, converts points between canvas and world, and
 * offers some geometry, animation and time helpers. The functions that take a path load the
 * blueprint through SceneHooks::Load, log an error if that fails, and pass the result to the
 * overload that takes a blueprint. Both ways of playing an effect end in StartEffect, which starts
 * the particles and plans the destruction of the object. Failures come back as null or zero
 * values.
 */
#include "frame/scene/MorlenUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/rendering/Camera.h"
#include "frame/Game.h"
#include "frame/scene/SceneHooks.h"
#include "frame/util/Clock.h"

namespace morlen {

namespace {

// The effect must not be null. It lives for the given duration or for its longest particle system,
// whichever is longer: duration 1 with systems of 2 and 5 seconds gives 5.
engine::GameObject* StartEffect(engine::GameObject* effect, float duration) {
    float lifetime = duration;
    for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        // Passes false because the loop already visits the child systems one by one.
        ps->Play(false);
        lifetime = std::max(lifetime, ps->main().duration);
    }
    // The delayed call holds a Ref instead of the raw pointer, so it does nothing if the effect is
    // gone by then.
    engine::Ref<engine::GameObject> ref(effect);
    tarnix::Game::DelayedCall(
        [ref] {
            if (ref) engine::Destroy(ref.get());
        },
        lifetime);
    return effect;
}

const engine::Blueprint* LoadEffect(const std::string& path) {
    if (path.empty()) {
        engine::Debug::LogError("utils PlayEffectWithName effectName is empty string:" + path);
        return nullptr;
    }
    // The cast gives null both when nothing was loaded and when the loaded object is no Blueprint,
    // so both cases log the same error.
    auto* blueprint = dynamic_cast<engine::Blueprint*>(SceneHooks::Load(path));
    if (!blueprint)
        engine::Debug::LogError("utils PlayEffectWithName blueprint is null blueprint string:" + path);
    return blueprint;
}

}  // namespace

engine::GameObject* Utils::CreateSceneObjectWithName(const std::string& path, engine::Transform* parent,
                                                     engine::Vector3 localPosition) {
    if (path.empty()) {
        engine::Debug::LogError("utils CreateSceneObject blueprintName is empty string:" + path);
        return nullptr;
    }
    auto* blueprint = dynamic_cast<engine::Blueprint*>(SceneHooks::Load(path));
    if (!blueprint) {
        engine::Debug::LogError("utils CreateSceneObject blueprint is null blueprint string:" + path);
        return nullptr;
    }
    return CreateSceneObject(blueprint, parent, localPosition);
}

engine::GameObject* Utils::CreateSceneObject(const engine::Blueprint* blueprint, engine::Transform* parent,
                                             engine::Vector3 localPosition) {
    if (engine::IsEmpty(blueprint)) {
        engine::Debug::LogError("utils CreateSceneObject blueprint is null blueprint");
        return nullptr;
    }
    // An empty parent is passed on as plain null. The local transform is then set explicitly, so
    // the position, scale and rotation stored in the blueprint's root do not show.
    engine::GameObject* object =
        engine::Instantiate(blueprint, engine::IsEmpty(parent) ? nullptr : parent, false);
    engine::Transform& t = object->transform();
    t.setLocalPosition(localPosition);
    t.setLocalScale(engine::Vector3::one());
    t.setLocalRotation(engine::Quaternion::identity());
    return object;
}

engine::GameObject* Utils::PlayEffect(const engine::Blueprint* blueprint, engine::Vector3 position,
                                      float duration) {
    if (engine::IsEmpty(blueprint)) return nullptr;
    engine::GameObject* effect = engine::Instantiate(blueprint, nullptr, false);
    engine::Transform& t = effect->transform();
    // Position and rotation are set in world space, as this effect has no parent.
    t.setPosition(position);
    t.setLocalScale(engine::Vector3::one());
    t.setRotation(engine::Quaternion::identity());
    return StartEffect(effect, duration);
}

engine::GameObject* Utils::PlayEffect(const engine::Blueprint* blueprint, engine::Transform* attachNode,
                                      float duration) {
    if (engine::IsEmpty(blueprint)) return nullptr;
    engine::GameObject* effect =
        engine::Instantiate(blueprint, engine::IsEmpty(attachNode) ? nullptr : attachNode, false);
    engine::Transform& t = effect->transform();
    // Zero local position puts the effect exactly on the attach node; with an empty node it starts
    // at the world origin.
    t.setLocalPosition(engine::Vector3::zero());
    t.setLocalScale(engine::Vector3::one());
    t.setLocalRotation(engine::Quaternion::identity());
    return StartEffect(effect, duration);
}

engine::GameObject* Utils::PlayEffectWithName(const std::string& path, engine::Vector3 position,
                                              float duration) {
    const engine::Blueprint* blueprint = LoadEffect(path);
    return blueprint ? PlayEffect(blueprint, position, duration) : nullptr;
}

engine::GameObject* Utils::PlayEffectWithName(const std::string& path, engine::Transform* attachNode,
                                              float duration) {
    const engine::Blueprint* blueprint = LoadEffect(path);
    return blueprint ? PlayEffect(blueprint, attachNode, duration) : nullptr;
}

engine::Vector3 Utils::Canvas2World(engine::Component* canvas, engine::Vector3 position) {
    engine::Camera* main = engine::Camera::main();
    if (!main) return engine::Vector3::zero();
    engine::Camera* canvasCamera = engine::IsEmpty(canvas) ? nullptr : SceneHooks::Ui().CanvasCamera(*canvas);
    // A canvas drawn over the screen has its points in screen pixels already.
    engine::Vector3 screen = canvasCamera ? canvasCamera->WorldToScreenPoint(position) : position;
    // ScreenToWorldPoint needs a distance from the camera as its z. It is measured along world z
    // only: a camera at z -10 and a point at z 5 give 15.
    float depth = std::fabs(main->transform().position().z - position.z);
    return main->ScreenToWorldPoint({screen.x, screen.y, depth});
}

engine::Vector3 Utils::World2Canvas(engine::Component* canvas, engine::Vector3 worldPosition) {
    engine::Camera* main = engine::Camera::main();
    if (!main || engine::IsEmpty(canvas)) return engine::Vector3::zero();
    engine::Vector3 screen = main->WorldToScreenPoint(worldPosition);
    engine::Vector2 local;
    // A point that cannot be mapped gives zero, which the caller cannot tell from a real hit at
    // the local origin.
    if (!SceneHooks::Ui().ScreenPointToLocalPointInRectangle(*canvas, {screen.x, screen.y}, local))
        return engine::Vector3::zero();
    return {local.x, local.y, 0.0f};
}

float Utils::GetAnimationLen(engine::Animation* animation) {
    if (engine::IsEmpty(animation) || !animation->clip()) return 0.0f;
    return animation->clip()->length();
}

float Utils::GetAnimationLen(engine::GameObject* object) {
    if (engine::IsEmpty(object)) return 0.0f;
    // The object may have no Animation; the overload called here turns an empty one into 0.
    return GetAnimationLen(object->GetComponent<engine::Animation>());
}

// With flag false an existing canvas is removed. With flag true one is added only if there is
// none, and sortOrder applies just to a canvas added here.
void Utils::AttachCavnvas(engine::GameObject* object, bool flag, int sortOrder) {
    if (engine::IsEmpty(object)) return;
    IUiBridge& ui = SceneHooks::Ui();
    engine::Component* canvas = ui.GetCanvas(*object);
    if (!flag) {
        if (canvas) engine::Destroy(canvas);
        return;
    }
    if (canvas) return;
    canvas = ui.AddCanvas(*object);
    if (canvas) ui.SetCanvasSorting(*canvas, true, sortOrder);
}

// Lies flat in the xz plane: the y of offset and size runs along z, and the corners have y 0.
// Center and offset 0 with size (4, 2) give x, z of (2, 1), (2, -1), (-2, -1), (-2, 1). The
// corners follow the outline, as IsPointInPolygon needs.
std::array<engine::Vector3, 4> Utils::GetRectangle(engine::Vector3 center, engine::Vector2 offset,
                                                   engine::Vector2 size) {
    float x = center.x + offset.x, z = center.z + offset.y;
    float hx = size.x * 0.5f, hz = size.y * 0.5f;
    return {engine::Vector3{x + hx, 0, z + hz}, engine::Vector3{x + hx, 0, z - hz},
            engine::Vector3{x - hx, 0, z - hz}, engine::Vector3{x - hx, 0, z + hz}};
}

// Counts the edges crossed on each side of the point along x; an odd count means inside. For
// corners at x ±2 and z ±1, the point (0, 0, 0) has one edge on each side and is inside, while x 5
// has two on the left and is outside. Height is ignored, and no vertices give false.
bool Utils::IsPointInPolygon(engine::Vector3 point, std::span<const engine::Vector3> vertices) {
    int left = 0, right = 0;
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Vector3 a = vertices[i], b = vertices[(i + 1) % n];
        // One end is tested with <= and the other with >, so a corner shared by two edges is not
        // counted twice. Edges of constant z never pass, which also keeps the division below from
        // dividing by zero.
        bool spans = (a.z <= point.z && b.z > point.z) || (b.z <= point.z && a.z > point.z);
        if (!spans) continue;
        float x = a.x == b.x ? a.x : a.x + (point.z - a.z) * (b.x - a.x) / (b.z - a.z);
        if (x < point.x)
            ++left;
        else if (x > point.x)
            ++right;
    }
    return left % 2 == 1 || right % 2 == 1;
}

std::int64_t Utils::timestamp() {
    auto since = frame::util::Clock::utcNow() - std::chrono::system_clock::time_point(_dt19700101);
    // The cast drops the fraction: 12.9 seconds after _dt19700101 gives 12.
    return std::chrono::duration_cast<std::chrono::seconds>(since).count();
}

}  // namespace morlen
