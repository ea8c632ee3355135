// What the render components need of the shooting engine and the input module: fitting a light camera to a
// box, the resource path of an equipment asset, and the development key that starts a scan, as part of
// FrameHooks. Empty hooks fall back to the defaults: the camera fitted here, the asset name as its path, no
// key held.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/rendering/Camera.h"
#include "frame/render/MaterialFeature.h"

namespace RenderHooks {

// Makes the camera orthographic and places and sizes it so that the box fills its view along its forward.
using LightCameraFitter = std::function<void(const engine::Bounds& box, engine::Camera& camera)>;
using EquipPathBuilder = std::function<std::string(EquipType kind, const std::string& assetName)>;
using KeyHeld = std::function<bool()>;

struct Services {
    LightCameraFitter lightCameraFitter;
    EquipPathBuilder equipPath;
    KeyHeld scanKey;
};

void SetLightCamera(const engine::Bounds& box, engine::Camera& camera);
std::string EquipAssetPath(EquipType kind, const std::string& assetName);
bool ScanKeyHeld();

// The default fit: keeps the camera's rotation, backs it off along its forward so that the whole box lies
// between its near and far planes, and sizes the view to the box's extent across that forward.
void FitLightCameraToBox(const engine::Bounds& box, engine::Camera& camera);

}  // namespace RenderHooks
