/*
 * Shows a card that presents an obstacle and reports back once it is closed. ShowObstacleCue plays
 * the card's clip, then reveals the model and slides it in. The button leads to OnCloseExhibition,
 * which closes at once or, for one obstacle type, first plays a heart animation. Both ways end in
 * OnExhibitionComplete, which destroys the card and runs the callback. The steps are chained by
 * delayed calls that hold Refs, as the card may vanish in between.
 */
#include "battle/ObstacleInfo.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Button.h"
#include "frame/Game.h"
#include "frame/sound/SoundManager.h"

namespace {

void Play(Zt::Sound::SoundEnum sound) {
    Zt::Sound::SoundManager::Instance()->PlaySoundfx(sound, false);
}

// A missing animation or clip counts as length 0, so a wait built on it shrinks to its fixed part.
float ClipLength(const engine::Animation* a, const std::string& clip) {
    const engine::AnimationClip* c = a ? a->GetClip(clip) : nullptr;
    return c ? c->length() : 0;
}

}  // namespace

void ObstacleInfo::Awake() {
    if (btn) listeners_ += btn->onClick.AddListener([this] { OnCloseExhibition(); });
}

void ObstacleInfo::ShowObstacleCue(const std::string& modelName, tarnix::TargetController* target,
                                   std::function<void()> complete) {
    if (!target) return;
    OnComplete = std::move(complete);
    if (auto* bp = engine::Resources::Load<engine::Blueprint>(kModelFolder + modelName)) {
        go_Obstacle = engine::Instantiate(bp, &transform());
        // Kept inactive so that the model is not seen before the card's clip has nearly finished.
        go_Obstacle->SetActive(false);
    } else {
        engine::Debug::Log("LoadObstacleModel:name=" + modelName);
    }
    type = target->promptType;
    obstacleType = target->TcType;
    // A wait of zero or less shows the model at once, which covers types without a clip and clips
    // that are not found. A clip of 1.5 seconds gives a wait of 1.4, so the model comes in just
    // before the clip ends.
    float wait = -0.1f;
    const char* clip = type == TargetPromptType::ForbidAttack ? "ObstacleCueAni"
                       : type == TargetPromptType::CanAttack  ? "ObstacleCanAttackAni"
                                                              : nullptr;
    if (clip && animation) {
        animation->Play(clip);
        wait = ClipLength(animation.get(), clip) - 0.1f;
    }
    Play(Zt::Sound::SoundEnum::UI_TURN_OUT);
    engine::Ref<ObstacleInfo> self(this);
    auto show = [self] {
        if (!self) return;
        if (self->go_Obstacle) {
            self->go_Obstacle->SetActive(true);
            engine::Tweens::LocalMoveX(self->go_Obstacle->transform(), 0, 0.4f).SetEase(engine::Ease::Linear);
        }
        Play(Zt::Sound::SoundEnum::UI_BUTTON);
    };
    if (wait <= 0)
        show();
    else
        tarnix::Game::DelayedCall(show, wait);
}

void ObstacleInfo::OnCloseExhibition() {
    if (obstacleType != ObstacleType::Woman) {
        OnExhibitionComplete();
        return;
    }
    // Stops a second click from starting another heart while the first is still on its way.
    if (btn) btn->setInteractable(false);
    engine::GameObject* heart = heart3D ? engine::Instantiate(heart3D, &transform()) : nullptr;
    // Without the heart to fly the card still closes, or the match would wait on it for ever.
    if (!heart) {
        OnExhibitionComplete();
        return;
    }
    heart->transform().setLocalScale({0, 0, 0});
    auto* anim = heart->GetComponent<engine::Animation>();
    if (anim) anim->Play("HeartAniShow");
    Play(Zt::Sound::SoundEnum::SE_SCORE_SHOW);
    engine::Ref<ObstacleInfo> self(this);
    engine::Ref<engine::GameObject> h(heart);
    // With a show clip of 1 second and a closing clip of 0.6, the card ends after 1 + 0.5 + 0.3 +
    // 0.6 = 2.4 seconds.
    tarnix::Game::DelayedCall(
        [self, h] {
            if (!self || !h) return;
            // Without mTransPos the heart stays in place, but the move still runs, because its
            // completion carries the chain on.
            const engine::Vector3 to =
                self->mTransPos ? self->mTransPos->position() : h->transform().position();
            engine::Tweens::Scale(h->transform(), 1.0f, 0.3f);
            engine::Tweens::Move(h->transform(), to, 0.3f).OnComplete([self, h] {
                if (!h) return;
                auto* a = h->GetComponent<engine::Animation>();
                if (a) a->Play("HearAniMiss");
                Play(Zt::Sound::SoundEnum::SE_RESULT_TROPHY);
                tarnix::Game::DelayedCall(
                    [self, h] {
                        if (h) engine::Destroy(h.get());
                        if (self) self->OnExhibitionComplete();
                    },
                    ClipLength(a, "HearAniMiss"));
            });
        },
        ClipLength(anim, "HeartAniShow") + 0.5f);
}

void ObstacleInfo::OnExhibitionComplete() {
    if (go_Obstacle) engine::Destroy(go_Obstacle.get());
    auto done = std::move(OnComplete);
    // A moved-from std::function has no defined content, so it is cleared to keep a second call
    // from running the callback again.
    OnComplete = nullptr;
    engine::Destroy(&gameObject());
    // Runs last and from a local copy, so the callback does not depend on the card's own fields.
    if (done) done();
}

ENGINE_COMPONENT_TYPES(ObstacleInfo) {
    engine::ComponentTypes::Define<ObstacleInfo>("ObstacleInfo")
        .Base<engine::Component>()
        .Field("animation", &ObstacleInfo::animation)
        .Field("btn", &ObstacleInfo::btn)
        .Field("mTransPos", &ObstacleInfo::mTransPos)
        .Field("heart3D", &ObstacleInfo::heart3D);
}
