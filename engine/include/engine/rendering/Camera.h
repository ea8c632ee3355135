// Cameras: every setting is kept, and the projections between world, viewport and screen are exact for the
// camera's pose, field of view (or orthographic size), aspect and the screen (or target texture) size.
//
// Viewport: (0,0) bottom left to (1,1) top right; screen: pixels of the camera's rect; z: distance along the
// camera's forward.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RenderTexture;
class Shader;
class Material;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

class Camera : public Component {
  public:
    // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float f) { fieldOfView_ = f; }
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float f) { far_ = f; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    // Width over height: the pixel size's unless set.
    float aspect() const;
    void setAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int m) { cullingMask_ = m; }
    int eventMask() const { return eventMask_; }
    void setEventMask(int m) { eventMask_ = m; }
    DepthTextureMode depthTextureMode() const { return depthTextureMode_; }
    void setDepthTextureMode(DepthTextureMode m) { depthTextureMode_ = m; }
    RenderTexture* targetTexture() const;
    void setTargetTexture(RenderTexture* t);
    // Normalised viewport rect on the screen.
    Rect rect() const { return rect_; }
    void setRect(Rect r) { rect_ = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    void SetReplacementShader(Shader* shader, const std::string& replacementTag);
    void ResetReplacementShader();
    Shader* replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }

    // Records a render request (nothing draws).
    void Render() { ++renderCount_; }
    int renderCount() const { return renderCount_; }
    bool RenderToCubemap(class Cubemap* target) {
        ++renderCount_;
        return target != nullptr;
    }

    Matrix4x4 projectionMatrix() const;
    // World to camera space with the camera looking down -z, as view matrices are.
    Matrix4x4 worldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 p) const;
    Vector3 ViewportToWorldPoint(Vector3 v) const;
    Vector3 WorldToScreenPoint(Vector3 p) const;
    Vector3 ScreenToWorldPoint(Vector3 s) const;
    Vector3 ScreenToViewportPoint(Vector3 s) const;
    Vector3 ViewportToScreenPoint(Vector3 v) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector3 v) const;
    Ray ScreenPointToRay(Vector3 s) const;

  private:
    float fieldOfView_ = 60.0f, near_ = 0.3f, far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float aspect_ = 0;  // 0: from the pixel size
    float depth_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0};
    int cullingMask_ = -1, eventMask_ = -1;
    DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
    Ref<RenderTexture> target_;
    Rect rect_{0, 0, 1, 1};
    Shader* replacementShader_ = nullptr;
    std::string replacementTag_;
    int renderCount_ = 0;
};

}  // namespace engine
