/*
 * Finds the active cameras, builds their matrices and converts points between world, viewport and
 * screen space; it also holds the scene-wide render settings. Viewport coordinates run from 0 to 1
 * across the camera's rectangle, and z carries the depth along the view direction. Screen
 * conversions go through the viewport ones, which share pixelRect and aspect, so a change to
 * either moves both picking rays and projected points. The render settings live in one static
 * object that a reset hook restores to its defaults.
 */
#include "engine/rendering/Camera.h"

#include <cmath>

#include "detail/World.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Texture.h"

namespace engine {

// Returns the first active, enabled camera on an object tagged MainCamera, or null. The result is
// cached against the world's scene version.
Camera* Camera::main() {
    // Kept until the scene changes: the game asks for it many times a frame.
    static unsigned long long foundAt = ~0ull;
    static Camera* found = nullptr;
    auto& w = detail::World::Get();
    if (foundAt == w.sceneVersion) return found;
    found = nullptr;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("MainCamera")) {
        for (Camera* c : g->GetComponents<Camera>())
            if (c->isActiveAndEnabled()) {
                found = c;
                break;
            }
        if (found) break;
    }
    // Stored even when nothing was found, so a scene without a main camera is not searched again
    // on each call.
    foundAt = w.sceneVersion;
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

RenderTexture* Camera::targetTexture() const {
    return target_.get();
}
void Camera::setTargetTexture(RenderTexture* t) {
    target_ = t;
}

// Scales the normalized rect by the render texture's size, or by the screen's without one. A rect
// width of 0.5 on a 1920 pixel wide target gives 960.
Rect Camera::pixelRect() const {
    float w, h;
    if (RenderTexture* t = target_.get()) {
        w = static_cast<float>(t->width());
        h = static_cast<float>(t->height());
    } else {
        w = static_cast<float>(Screen::width());
        h = static_cast<float>(Screen::height());
    }
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}
int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // A positive aspect_ overrides the computed ratio. Otherwise it follows the pixel rectangle,
    // with 1 for an empty height so nothing divides by zero.
    if (aspect_ > 0) return aspect_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::SetReplacementShader(Shader* shader, const std::string& tag) {
    replacementShader_ = shader;
    replacementTag_ = tag;
}
void Camera::ResetReplacementShader() {
    replacementShader_ = nullptr;
    replacementTag_.clear();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        // orthographicSize_ is half the view height: size 5 with aspect 2 spans -10 to 10 across
        // and -5 to 5 up.
        float h = orthographicSize_, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 flip = Matrix4x4::identity();
    // Negates z, so that points in front of the camera get negative view z although the transform
    // looks along positive z.
    flip(2, 2) = -1;
    const Transform& t = transform();
    // Uses a scale of one so that the object's own scale cannot distort the view.
    return flip * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    const Transform& t = transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (p - t.position());
    // Half the view height at the point's depth. In perspective it grows with local.z; in
    // orthographic mode it is constant.
    float halfH =
        orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f) * local.z;
    float halfW = halfH * aspect();
    // A perspective point level with the camera has no projection, so the viewport centre is
    // returned instead of dividing by zero.
    if (halfH == 0.0f) return {0.5f, 0.5f, local.z};
    // With half width 10, a local x of 5 maps to 0.5 + 0.5 * 5 / 10 = 0.75.
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

// Inverse of WorldToViewportPoint, taking v.z as the distance along the view direction. With half
// width 10, a viewport x of 0.75 goes back to local x 5. In perspective, a v.z of 0 yields the
// camera position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform& t = transform();
    float halfH = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f) * v.z;
    float halfW = halfH * aspect();
    Vector3 local{(v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An empty rectangle gives 0 on that axis rather than a division by zero.
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
    return ViewportToScreenPoint(WorldToViewportPoint(p));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // The ray starts on the near plane; the z passed in is ignored.
    Vector3 start = ViewportToWorldPoint({v.x, v.y, near_});
    // Orthographic rays all run parallel to forward, while perspective rays fan out from the
    // camera position.
    if (orthographic_) return Ray(start, transform().forward());
    return Ray(start, start - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

// ---------------------------------------------------------------- render settings

namespace {
struct Settings {
    Ref<Light> sun;
    Ref<Material> skybox;
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    bool fog = false;
    Color fogColor = Color::gray();
};
Settings& RS() {
    static Settings s = [] {
        // Registered once, on first use. The hook calls RS() itself, so it may only run after this
        // initializer has finished.
        Application::AddResetHook([] { RS() = Settings{}; });
        return Settings{};
    }();
    return s;
}
}  // namespace

// An explicitly set sun wins, even if it is disabled or not directional. The strict comparison
// below keeps the first light found when intensities tie.
Light* RenderSettings::sun() {
    if (Light* l = RS().sun.get()) return l;
    // Without a set sun, the brightest directional light of the scene.
    Light* best = nullptr;
    for (Light* l : FindObjectsOfType<Light>())
        if (l->type() == LightType::Directional && l->isActiveAndEnabled() &&
            (!best || l->intensity() > best->intensity()))
            best = l;
    return best;
}
void RenderSettings::setSun(Light* l) {
    RS().sun = l;
}
Material* RenderSettings::skybox() {
    return RS().skybox.get();
}
void RenderSettings::setSkybox(Material* m) {
    RS().skybox = m;
}
Color RenderSettings::ambientLight() {
    return RS().ambient;
}
void RenderSettings::setAmbientLight(Color c) {
    RS().ambient = c;
}
bool RenderSettings::fog() {
    return RS().fog;
}
void RenderSettings::setFog(bool on) {
    RS().fog = on;
}
Color RenderSettings::fogColor() {
    return RS().fogColor;
}
void RenderSettings::setFogColor(Color c) {
    RS().fogColor = c;
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Camera) {
    using namespace engine;
    ComponentTypes::DefineEnum<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                                  {"SolidColor", CameraClearFlags::SolidColor},
                                                  {"Depth", CameraClearFlags::Depth},
                                                  {"Nothing", CameraClearFlags::Nothing}});
    ComponentTypes::DefineEnum<DepthTextureMode>({{"None", DepthTextureMode::None},
                                                  {"Depth", DepthTextureMode::Depth},
                                                  {"DepthNormals", DepthTextureMode::DepthNormals},
                                                  {"MotionVectors", DepthTextureMode::MotionVectors}});
    // Exposes the camera's settings by name. The replacement shader and the aspect override are
    // not among them.
    ComponentTypes::Define<Camera>("Camera")
        .Base<Component>()
        .Prop("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView)
        .Prop("nearClipPlane", &Camera::nearClipPlane, &Camera::setNearClipPlane)
        .Prop("farClipPlane", &Camera::farClipPlane, &Camera::setFarClipPlane)
        .Prop("orthographic", &Camera::orthographic, &Camera::setOrthographic)
        .Prop("orthographicSize", &Camera::orthographicSize, &Camera::setOrthographicSize)
        .Prop("depth", &Camera::depth, &Camera::setDepth)
        .Prop("clearFlags", &Camera::clearFlags, &Camera::setClearFlags)
        .Prop("backgroundColor", &Camera::backgroundColor, &Camera::setBackgroundColor)
        .Prop("cullingMask", &Camera::cullingMask, &Camera::setCullingMask)
        .Prop("eventMask", &Camera::eventMask, &Camera::setEventMask)
        .Prop("depthTextureMode", &Camera::depthTextureMode, &Camera::setDepthTextureMode)
        .Prop("rect", &Camera::rect, &Camera::setRect)
        .Prop("targetTexture", &Camera::targetTexture, &Camera::setTargetTexture);
}
