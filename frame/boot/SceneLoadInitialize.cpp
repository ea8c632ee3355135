/*
 * Plays the opening animations below a transform, either after a delay with one sound for the
 * group, or at once and silently for a transform the caller passes.
 */
#include "frame/boot/SceneLoadInitialize.h"

#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "frame/sound/SoundManager.h"

void SceneLoadInitialize::PlayInitAni() {
    if (!mTrans) return;  // nothing to open
    // Refs rather than plain pointers, since an animation may be destroyed before the delayed call
    // runs; such a one is skipped.
    std::vector<engine::Ref<engine::Animation>> players;
    for (auto* a : mTrans->gameObject().GetComponentsInChildren<engine::Animation>(false))
        players.emplace_back(a);
    engine::Tweens::DelayedCall(delayTime, [players] {
        Zt::Sound::SoundManager::Instance()->PlaySoundfx(OpenSound, false);
        for (const auto& p : players)
            if (engine::Animation* a = p.get()) a->Play(OpenClip);
    });
}

// Does not use mTrans or delayTime, so it works even when neither is set up.
void SceneLoadInitialize::PlayInitAni(engine::Transform& t) {
    for (auto* a : t.gameObject().GetComponentsInChildren<engine::Animation>(false)) a->Play();
}

ENGINE_COMPONENT_TYPES(SceneLoadInitialize) {
    engine::ComponentTypes::Define<SceneLoadInitialize>("SceneLoadInitialize")
        .Base<engine::Component>()
        .Field("mTrans", &SceneLoadInitialize::mTrans)
        .Field("delayTime", &SceneLoadInitialize::delayTime);
}
