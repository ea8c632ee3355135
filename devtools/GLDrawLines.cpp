/*
 * Collects screen points as world points on the main camera's near plane, and turns point lists
 * into line segments. Awake must run first, since addPoint ignores input until then.
 */
#include "devtools/GLDrawLines.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Shader.h"

using engine::Vector3;

void GLDrawLines::Awake() {
    lineMat_ = std::make_shared<engine::Material>(engine::Shader::Register(ShaderName));
    ready_ = true;
}

void GLDrawLines::addPoint(Vector3 newPos) {
    if (!ready_ || newPos.magnitude() <= 0.01f) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    points_.push_back(camera->ScreenToWorldPoint({newPos.x, newPos.y, camera->nearClipPlane()}));
    gizmosPoints.push_back(newPos);
}

void GLDrawLines::clearPoint() {
    // Points added during the three seconds are cleared too.
    Invoke([this] { delayClean(); }, 3.0f);
}

void GLDrawLines::delayClean() {
    points_.clear();
    gizmosPoints.clear();
}

std::vector<std::pair<Vector3, Vector3>> GLDrawLines::DrawConnectingLines(
    const std::vector<Vector3>* points) {
    std::vector<std::pair<Vector3, Vector3>> segments;
    if (!points || points->size() < 2) return segments;
    // Neighbours are joined, so n points give n - 1 segments: A, B, C give AB and BC.
    for (std::size_t i = 0; i + 1 < points->size(); ++i)
        segments.emplace_back((*points)[i], (*points)[i + 1]);
    return segments;
}
