/*
 * Gives the pig target its own splash and a death that bursts it and then passes the drop point to
 * the dropKey hook. Without a hook or an owning target it only bursts.
 */
#include "targets/ExplodingKeyPig.h"

#include "SpecialTargetCalls.h"
#include "shooting/ShootData.h"
#include "targets/TargetHooks.h"
#include "targets/TargetObject.h"

using namespace targets::special_calls;

void ExplodingKeyPig::Splash() {
    if (!splashEffect) return;
    PlayParticles(*splashEffect);
    Say(*this, "splash " + splashEffect->name() + " at " + Point(splashEffect->transform().position()));
}

float ExplodingKeyPig::death(ShootResult* result, ShootData*) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    const auto& dropKey = TargetHooks::Get().dropKey;
    if (dropKey && targetObj) {
        // The key falls at the collider that was hit, or at the pig's own position when there is
        // no result or collider.
        engine::Vector3 at = result && result->hitCollider ? result->hitCollider->transform().position()
                                                           : transform().position();
        dropKey(targetObj->m_targetData.ID, at);
    }
    return 10;
}
