/*
 * Renders the ShadowCaster layer from a light camera into a texture, which a projector casts onto
 * the scene. Start builds the camera, texture and material, addShadowCaster collects renderers and
 * sets the target, and trackMoving makes the projector follow that target and schedules
 * AdjustLightCamera. The projector has to cover the same volume as the camera, so each fit copies
 * the camera's settings to it.
 */
#include "frame/render/ShadowProjector.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/physics/LayerMask.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "frame/render/RenderHooks.h"

namespace {
constexpr int kShadowTexSize = 512;
constexpr float kFitDelay = 0.5f;
constexpr float kShadowFactor = 0.2f;
}  // namespace

void ShadowProjector::Start() {
    _projector = GetComponent<engine::Projector>();
    // An existing camera means the setup is done; a second one is not added.
    if (_lightCamera) return;

    int casterMask = engine::LayerMask::GetMask({"ShadowCaster"});
    auto* camera = gameObject().AddComponent<engine::Camera>();
    camera->setOrthographic(true);
    camera->setCullingMask(casterMask);
    camera->setClearFlags(engine::CameraClearFlags::SolidColor);
    // Clearing to zero alpha leaves the pixels that no caster covers transparent.
    camera->setBackgroundColor(engine::Color(0, 0, 0, 0));
    ownedTex_ = std::make_shared<engine::RenderTexture>(kShadowTexSize, kShadowTexSize, 0,
                                                        engine::RenderTextureFormat::ARGBHalf);
    ownedTex_->setFilterMode(engine::FilterMode::Bilinear);
    // ownedTex_ keeps the texture alive, since the camera and the material are handed plain
    // pointers to it.
    _shadowTex = ownedTex_.get();
    camera->setTargetTexture(ownedTex_.get());
    camera->SetReplacementShader(shadowReplaceShader.get(), "RenderType");
    _lightCamera = camera;

    if (!_projector) return;
    ownedMat_ = std::make_shared<engine::Material>(engine::Shader::Find("HostEffects/ShadowProjector"));
    ownedMat_->SetFloat("_shadowfactor", kShadowFactor);
    ownedMat_->SetTexture("_ShadowTex", ownedTex_.get());
    _projector->setMaterial(ownedMat_.get());
    // A caster does not receive its own shadow.
    _projector->setIgnoreLayers(casterMask);
}

void ShadowProjector::addShadowCaster(engine::Transform* caster) {
    if (engine::IsEmpty(caster)) return;
    // A caster without a skinned renderer still becomes the target but adds nothing to the fitted
    // box. With several casters, the last one added is the target.
    if (auto* skinned = caster->gameObject().GetComponent<engine::SkinnedMeshRenderer>())
        CasterTarget.emplace_back(skinned);
    m_target = caster;
}

void ShadowProjector::trackMoving() {
    engine::Ref<ShadowProjector> self(this);
    // Following starts right away while the fit waits for the delay. The fit is scheduled even
    // when the checks below return early, and the Ref stops it if the component is gone by then.
    engine::Tweens::DelayedCall(kFitDelay, [self] {
        if (!self) return;
        self->isMoving = true;
        self->AdjustLightCamera();
    });
    // Called before the first frame the projector is not taken yet.
    if (!_projector) _projector = GetComponent<engine::Projector>();
    if (_projector) _projector->gameObject().SetActive(true);
    if (!m_target || !_projector) return;
    // Remembers where the target lies in the projector's own space, which is the offset LateUpdate
    // preserves.
    m_localTargetPosition = _projector->transform().InverseTransformPoint(m_target->position());
    m_followTarget = true;
}

void ShadowProjector::LateUpdate() {
    if (!m_followTarget || !m_target || !_projector) return;
    engine::Transform& t = _projector->transform();
    // If the remembered point now maps to (5, 0, 0) and the target stands at (7, 0, 0), the
    // projector moves by (2, 0, 0). Its rotation is untouched.
    t.setPosition(t.position() + (m_target->position() - t.TransformPoint(m_localTargetPosition)));
}

void ShadowProjector::AdjustLightCamera() {
    engine::Bounds box(engine::Vector3::zero(), engine::Vector3::zero());
    for (auto& caster : CasterTarget)
        if (caster) box.Encapsulate(caster->bounds());
    // Extents are half sizes: a boundsOffset of 0.5 turns an extent of 1 into 1.5, and the full
    // side from 2 into 3.
    box.extents += engine::Vector3(boundsOffset, boundsOffset, boundsOffset);
    if (!_lightCamera) return;
    RenderHooks::SetLightCamera(box, *_lightCamera);
    if (!_projector) return;
    // Read back from the camera after the fit, so an installed fitter's choices reach the
    // projector too.
    _projector->setAspectRatio(_lightCamera->aspect());
    _projector->setOrthographicSize(_lightCamera->orthographicSize());
    _projector->setNearClipPlane(_lightCamera->nearClipPlane());
    _projector->setFarClipPlane(_lightCamera->farClipPlane());
}

ENGINE_COMPONENT_TYPES(ShadowProjector) {
    engine::ComponentTypes::Define<ShadowProjector>("ShadowProjector")
        .Base<engine::Component>()
        .Field("m_target", &ShadowProjector::m_target)
        .Field("boundsOffset", &ShadowProjector::boundsOffset)
        .Field("m_followTarget", &ShadowProjector::m_followTarget);
}
