/*
 * Plays a short flight of six coin or diamond copies towards the matching counter image and then
 * closes itself. OnEnter calls Fly, which scatters the copies into FlyPool and starts Flight; that
 * routine launches them one after another, plays a particle burst at the target and pops the
 * panel. The controller's isCoins flag picks the currency, with coins as the choice when there is
 * no controller.
 */
#include "merge/RewardPanel.h"

#include <string>

#include "RewardsPanelHelpers.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "game/GameRandom.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "screens/Panels.h"

using namespace merge::ui;

void RewardPanel::OnEnter() {
    ToBig();
    Fly();
}

void RewardPanel::OnExit() {
    ToSmall();
}

void RewardPanel::Fly() {
    ComposeGameController* c = Controller();
    const bool coins = c ? c->isCoins : true;
    image = coins ? Coins : Diamond;
    FlyPool.clear();
    if (!image) return;
    engine::Transform* parent = image->transform().parent();
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* g = engine::Instantiate(&image->gameObject(), parent);
        auto p = image->transform().localPosition();
        g->transform().setLocalPosition({p.x + static_cast<float>(GameRandom::Get().Range(-60, 60)),
                                         p.y + static_cast<float>(GameRandom::Get().Range(-45, 45)), p.z});
        g->SetActive(true);
        // A copy starts fully transparent and fades in over 0.05 seconds. The getter and setter
        // hold a Ref and test it, since the copy may be destroyed while a tween still refers to
        // it.
        if (auto* img = g->GetComponent<engine::Image>()) {
            engine::Color col{1, 1, 1, 0};
            img->setColor(col);
            engine::Ref<engine::Image> ref(img);
            engine::Tweens::Fade(
                img,
                [ref] {
                    return ref ? ref->color() : engine::Color{1, 1, 1, 1};
                },
                [ref](engine::Color v) {
                    if (ref) ref->setColor(v);
                },
                1.0f, 0.05f)
                .SetEase(engine::Ease::Linear);
        }
        FlyPool.emplace_back(g);
    }
    StartCoroutine(Flight());
}

engine::Routine RewardPanel::Flight() {
    // This wait outlasts the 0.05 second fade, so the copies are visible before they move.
    co_yield engine::WaitForSeconds(0.15f);
    ComposeGameController* c = Controller();
    const bool coins = c ? c->isCoins : true;
    engine::Transform* target = c ? (coins ? c->coinsImage.get() : c->diamondImage.get()) : nullptr;
    const engine::Vector3 to = target ? target->position() : engine::Vector3{0, 0, 0};
    for (auto& copy : FlyPool) {
        if (!copy) continue;
        engine::Tweens::Scale(copy->transform(), 0.0f, 0.8f).SetEase(engine::Ease::InQuad);
        engine::Ref<engine::GameObject> g = copy;
        // The callback keeps its own Ref, so a copy still in the air is destroyed on landing even
        // after FlyPool has been cleared.
        engine::Tweens::Move(copy->transform(), to, 0.6f).SetEase(engine::Ease::InCubic).OnComplete([g] {
            if (!g) return;
            g->SetActive(false);
            engine::Destroy(g.get());
        });
        co_yield engine::WaitForSeconds(0.06f);
    }
    co_yield engine::WaitForSeconds(engine::Time::deltaTime() * 25);
    FlyPool.clear();
    // The controller is fetched again because it may have gone during the waits; the target
    // position was stored earlier for the same reason.
    c = Controller();
    if (c) {
        if (coins)
            c->CloneParToPlay("金币", c->CoinsParticle.get(), 2, to);
        else
            c->CloneParToPlay("钻石", c->DiamondParticle.get(), 2, to);
    }
    screens::Trace(std::string("merge: reward flight of ") + (coins ? "coins" : "diamonds"));
    Pop();
}

ENGINE_COMPONENT_TYPES(RewardPanel) {
    engine::ComponentTypes::Define<RewardPanel>("RewardPanel")
        .Base<screens::PanelBase>()
        .Field("Coins", &RewardPanel::Coins)
        .Field("Diamond", &RewardPanel::Diamond);
}
