/*
 * Drives a scan wave drawn over camera pictures. BeginScan raises a flag shared by all instances,
 * Update advances each instance's own distance while the flag is up, and a system run after the
 * late updates blits the scan material to each listed camera's target. Instances join that list in
 * OnEnable and leave it in OnDisable. The first one to pass its scanDuring lowers the flag and so
 * ends the scan for all.
 */
#include "frame/render/ScanEffectController.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "frame/render/RenderHooks.h"

bool ScanEffectController::mIsScanning = false;

namespace {
std::vector<ScanEffectController*>& Enabled() {
    static std::vector<ScanEffectController*> enabled;
    return enabled;
}

// Runs after the frame's late updates, where the cameras' pictures are finished.
void RenderAll() {
    // A copy made of Refs keeps the loop valid if drawing one controller disables or destroys
    // another; the check below then skips it.
    std::vector<engine::Ref<ScanEffectController>> snapshot(Enabled().begin(), Enabled().end());
    for (auto& scan : snapshot) {
        if (!scan || !scan->isActiveAndEnabled()) continue;
        auto* camera = scan->GetComponent<engine::Camera>();
        if (camera && camera->isActiveAndEnabled()) scan->OnRenderImage(nullptr, camera->targetTexture());
    }
}

void Install() {
    // The initializer of a static runs once, so the system is added a single time however often
    // controllers are enabled.
    static bool done = [] {
        engine::Application::AddSystem(engine::FramePhase::AfterLateUpdate, RenderAll, 0);
        return true;
    }();
    (void)done;
}
}  // namespace

void ScanEffectController::BeginScan() {
    mIsScanning = true;
}

void ScanEffectController::Start() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->setDepthTextureMode(engine::DepthTextureMode::Depth);
    // The flag outlives any instance, so a value left by an earlier one is cleared here. This also
    // stops a scan already under way.
    mIsScanning = false;
}

void ScanEffectController::Update() {
    if (mIsScanning) {
        float dt = engine::Time::deltaTime();
        // At velocity 10, a frame of 0.02 seconds moves the wave by 0.2.
        mDis += dt * velocity;
        scanTimeDelta += dt;
        if (scanTimeDelta > scanDuring) {
            mIsScanning = false;
            mDis = 0.0f;
            scanTimeDelta = 0.0f;
        }
    } else {
        // Another camera may have ended the scan this frame: the wave must not stay where it stopped.
        mDis = 0.0f;
        scanTimeDelta = 0.0f;
    }
    // A development trigger; phones have no keyboard.
    if (RenderHooks::ScanKeyHeld()) BeginScan();
}

void ScanEffectController::OnEnable() {
    Install();
    Enabled().push_back(this);
}

void ScanEffectController::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void ScanEffectController::OnRenderImage(engine::Texture* source, engine::RenderTexture* destination) {
    // Set outside a scan as well, where the distance is 0.
    if (scanMat) scanMat->SetFloat("_ScanDistance", mDis);
    engine::Graphics::Blit(source, destination, scanMat.get());
}

ENGINE_COMPONENT_TYPES(ScanEffectController) {
    engine::ComponentTypes::Define<ScanEffectController>("ScanEffectController")
        .Base<engine::Component>()
        .Field("scanMat", &ScanEffectController::scanMat)
        .Field("velocity", &ScanEffectController::velocity)
        .Field("scanDuring", &ScanEffectController::scanDuring);
}
