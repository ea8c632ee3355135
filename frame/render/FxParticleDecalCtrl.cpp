/*
 * Tints a sprite for TimeMultiplier seconds after being enabled, then puts oldColor back and
 * deactivates its own object. Enabling the object again restarts the run.
 */
#include "frame/render/FxParticleDecalCtrl.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

void FxParticleDecalCtrl::OnEnable() {
    startTime = engine::Time::time();
    canUpdate = true;
}

void FxParticleDecalCtrl::Update() {
    float age = engine::Time::time() - startTime;
    // With TimeMultiplier 2 and an age of 0.5, Color is sampled at 0.25 and the result is
    // multiplied by oldColor.
    if (canUpdate && spriteRender) spriteRender->setColor(Color.Evaluate(age / TimeMultiplier) * oldColor);
    if (age >= TimeMultiplier) {
        canUpdate = false;
        // Without this the sprite would keep its last tint.
        if (spriteRender) spriteRender->setColor(oldColor);
        gameObject().SetActive(false);
    }
}

ENGINE_COMPONENT_TYPES(FxParticleDecalCtrl) {
    engine::ComponentTypes::Define<FxParticleDecalCtrl>("FxParticleDecalCtrl")
        .Base<engine::Component>()
        .Field("TimeMultiplier", &FxParticleDecalCtrl::TimeMultiplier)
        .Field("oldColor", &FxParticleDecalCtrl::oldColor)
        .Field("spriteRender", &FxParticleDecalCtrl::spriteRender);
}
