// A real-time shadow of one moving target (an arrow in flight): an orthographic light camera renders the
// casters into a texture, and a projector on the same object throws it onto the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

class ShadowProjector : public engine::Component {
  public:
    engine::Ref<engine::Projector> _projector;
    engine::Ref<engine::Camera> _lightCamera;
    engine::Ref<engine::RenderTexture> _shadowTex;
    std::vector<engine::Ref<engine::Renderer>> CasterTarget;
    engine::Ref<engine::Transform> m_target;
    float boundsOffset = 1.0f;
    engine::Ref<engine::Shader> shadowReplaceShader;
    bool m_followTarget = false;
    engine::Vector3 m_localTargetPosition;
    bool isMoving = false;
    int layerNo = 0;

    // The transform becomes the followed target; its skinned mesh, when it has one, casts the shadow.
    void addShadowCaster(engine::Transform* caster);
    // Shows the projector and follows the target from now on; fits the light camera half a second later.
    void trackMoving();
    // Fits the light camera around the casters and gives the projector the camera's view.
    void AdjustLightCamera();

    void Start() override;
    void LateUpdate() override;

  private:
    // The light camera's target and the projector's material are made here and live with the component.
    std::shared_ptr<engine::RenderTexture> ownedTex_;
    std::shared_ptr<engine::Material> ownedMat_;
};
