/*
 * Shows and hides the visual effects of one bullet over its flight. Awake indexes the special
 * trail and hit effects by the number in their object names, and the later steps look them up by
 * weapon id. OnFire stores the shot data that OnMiss and OnDone use to place the hit effect, and
 * OnReuse clears that data and hides everything for the next shot.
 */
#include "shooting/weapons/BulletController.h"

#include <charconv>

#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "shooting/AimController.h"
#include "shooting/Shooter.h"
#include "shooting/weapons/ArcheryAdapter.h"

namespace tarnix {

namespace {

void Index(const std::vector<engine::Ref<engine::GameObject>>& list,
           std::map<int, engine::Ref<engine::GameObject>>& dic) {
    for (const auto& g : list) {
        if (!g) continue;
        const std::string& n = g->name();
        int id = 0;
        // The whole name must be a number: "12" is stored under 12, while "12a" and "trail" are
        // skipped. If two objects share a number, the later one in the list wins.
        auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), id);
        if (ec == std::errc() && end == n.data() + n.size()) dic[id] = g;
    }
}

engine::GameObject* Find(const std::map<int, engine::Ref<engine::GameObject>>& dic, int id) {
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : it->second.get();
}

}  // namespace

void BulletController::Awake() {
    Index(specTailingEffects, specTailingEffectDic);
    Index(specHitEffects, specHitEffectDic);
}

void BulletController::OnFire(std::shared_ptr<ShootData> data) {
    if (!data) return;
    currShootData = data;
    if (data->weaponType == tarnix::data::Riflt) {
        if (commonFlyingEffect) commonFlyingEffect->SetActive(true);
        // The delayed call can outlive the bullet, so it captures a reference that is tested
        // before use instead of a raw this pointer.
        engine::Ref<engine::GameObject> self(&gameObject());
        Game::DelayedCall(
            [self] {
                if (self) self->SetActive(true);
            },
            0.1f);
    }
    // A special trail replaces the common one. This check comes after the rifle branch because
    // that branch has just switched the common effect on.
    if (engine::GameObject* tail = Find(specTailingEffectDic, data->weaponId)) {
        if (commonFlyingEffect) commonFlyingEffect->SetActive(false);
        tail->SetActive(true);
    }
}

void BulletController::OnMiss() {
    if (commonFlyingEffect) commonFlyingEffect->SetActive(false);
    gameObject().SetActive(false);
    // The hit effect still shows after the bullet is deactivated, because ShowSpecHitEffect
    // detaches it from its parent.
    if (currShootData) ShowSpecHitEffect(*currShootData);
}

void BulletController::OnDone() {
    if (commonFlyingEffect) commonFlyingEffect->SetActive(false);
    // Without data from OnFire there is no weapon id to look up, so only the common effect is
    // switched off.
    if (!currShootData) return;
    ShowSpecHitEffect(*currShootData);
    if (engine::GameObject* tail = Find(specTailingEffectDic, currShootData->weaponId))
        tail->SetActive(false);
}

void BulletController::ShowSpecHitEffect(const ShootData& data) {
    engine::GameObject* hit = Find(specHitEffectDic, data.weaponId);
    if (!hit) return;
    hit->SetActive(true);
    // Once detached, the effect no longer follows the bullet. Position and scale are set
    // afterwards, so they do not depend on the old parent.
    hit->transform().SetParent(nullptr, true);
    hit->transform().setPosition(data.fireDestPos);
    hit->transform().setLocalScale(engine::Vector3::one());
}

void BulletController::OnReuse() {
    currShootData = nullptr;
    if (commonFlyingEffect) commonFlyingEffect->SetActive(false);
    gameObject().SetActive(false);
    HideSpecEffects();
}

void BulletController::HideSpecEffects() {
    // Hides the effects of every weapon, not just the last one fired, since the shot data is
    // already cleared when OnReuse gets here.
    for (auto* dic : {&specTailingEffectDic, &specHitEffectDic})
        for (auto& [id, g] : *dic)
            if (g) g->SetActive(false);
}

}  // namespace tarnix

ENGINE_COMPONENT_TYPES(BulletController) {
    using engine::ComponentTypes;
    ComponentTypes::Define<tarnix::BulletController>("BulletController")
        .Base<engine::Component>()
        .Field("commonFlyingEffect", &tarnix::BulletController::commonFlyingEffect)
        .Field("specTailingEffects", &tarnix::BulletController::specTailingEffects)
        .Field("specHitEffects", &tarnix::BulletController::specHitEffects);
    ComponentTypes::Define<ArcheryAdapter>("ArcheryAdapter")
        .Base<engine::Component>()
        .Field("currBullet", &ArcheryAdapter::currBullet);
}
