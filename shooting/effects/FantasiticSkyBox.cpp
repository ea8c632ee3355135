/*
 * Turns on the _FANCY_STUFF shader keyword of the current skybox, if there is one.
 */
#include "shooting/effects/FantasiticSkyBox.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"

void FantasiticSkyBox::Start() {
    if (auto* sky = engine::RenderSettings::skybox()) sky->EnableKeyword("_FANCY_STUFF");
}
