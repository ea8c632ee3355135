// A scan wave drawn over a camera's image: while a scan runs its distance grows at `velocity`, and the
// scan material draws the wave at that distance over the depth of the picture. One scan runs on every
// scan camera at once.
#pragma once

#include "engine/Component.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"

class ScanEffectController : public engine::Component {
  public:
    engine::Ref<engine::Material> scanMat;
    float velocity = 5.0f;    // units per second
    float scanDuring = 2.0f;  // seconds
    float scanTimeDelta = 0.0f;
    static bool mIsScanning;
    float mDis = 0.0f;

    // A scan already running goes on from where it is.
    static void BeginScan();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // After the camera has drawn: the picture goes to the output through the scan material.
    void OnRenderImage(engine::Texture* source, engine::RenderTexture* destination);
};
