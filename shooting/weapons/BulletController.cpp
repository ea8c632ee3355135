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

namespace tarnix {

namespace {

void Index(const std::vector<engine::Ref<engine::GameObject>>& list,
           std::map<int, engine::Ref<engine::GameObject>>& dic) {
    for (const auto& g : list) {
        if (!g) continue;
        const std::string& n = g->name();
        int id = 0;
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
        engine::Ref<engine::GameObject> self(&gameObject());
        Game::DelayedCall(
            [self] {
                if (self) self->SetActive(true);
            },
            0.1f);
    }
    if (engine::GameObject* tail = Find(specTailingEffectDic, data->weaponId)) {
        if (commonFlyingEffect) commonFlyingEffect->SetActive(false);
        tail->SetActive(true);
    }
}

void BulletController::OnMiss() {
    if (commonFlyingEffect) commonFlyingEffect->SetActive(false);
    gameObject().SetActive(false);
    if (currShootData) ShowSpecHitEffect(*currShootData);
}

void BulletController::OnDone() {
    if (commonFlyingEffect) commonFlyingEffect->SetActive(false);
    if (!currShootData) return;
    ShowSpecHitEffect(*currShootData);
    if (engine::GameObject* tail = Find(specTailingEffectDic, currShootData->weaponId))
        tail->SetActive(false);
}

void BulletController::ShowSpecHitEffect(const ShootData& data) {
    engine::GameObject* hit = Find(specHitEffectDic, data.weaponId);
    if (!hit) return;
    hit->SetActive(true);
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
    for (auto* dic : {&specTailingEffectDic, &specHitEffectDic})
        for (auto& [id, g] : *dic)
            if (g) g->SetActive(false);
}

}  // namespace tarnix

void ArcheryAdapter::Start() {
    engine::DontDestroyOnLoad(&gameObject());
    for (const char* c :
         {"BATTLE_ENTER", "BATTLE_RESET", "SHOOT_GO", "SHOOT_MISS", "SHOOT_DONE", "REUSE_BULLET"})
        engine::Messenger::MarkAsPermanent(c);
    listeners_.emplace_back("BATTLE_ENTER",
                            engine::Messenger::AddListener("BATTLE_ENTER", [](AimController*) {}));
    listeners_.emplace_back(
        "BATTLE_RESET",
        engine::Messenger::AddListener("BATTLE_RESET", [](AimController*, Shooter::Shoot_Status, bool) {}));
    listeners_.emplace_back("SHOOT_GO",
                            engine::Messenger::AddListener("SHOOT_GO", [this](std::shared_ptr<ShootData> d) {
                                if (currBullet) currBullet->OnFire(std::move(d));
                            }));
    listeners_.emplace_back("SHOOT_MISS", engine::Messenger::AddListener("SHOOT_MISS", [this](float) {
                                if (currBullet) currBullet->OnMiss();
                            }));
    listeners_.emplace_back("SHOOT_DONE", engine::Messenger::AddListener("SHOOT_DONE", [this](float, bool) {
                                if (currBullet) currBullet->OnDone();
                            }));
    listeners_.emplace_back("REUSE_BULLET", engine::Messenger::AddListener("REUSE_BULLET", [this]() {
                                if (currBullet) currBullet->OnReuse();
                            }));
}

void ArcheryAdapter::OnDestroy() {
    for (auto& [channel, id] : listeners_) engine::Messenger::RemoveListener(channel, id);
    listeners_.clear();
}

engine::Routine ArcheryAdapter::LoadBullet(engine::Transform* humanTf) {
    // The adapter outlives scenes; the rig it waits on does not, so it is held by a checked reference.
    engine::Ref<engine::Transform> rig(humanTf);
    auto req = engine::Resources::LoadAsync("Blueprints/" + BULLET_NAME);
    while (!req->isDone()) co_yield nullptr;
    const char* path =
        "Arm(Clone)/root/weapon_mount/Bow(Clone)/Scalar/anim_node/root_LongBow_joint/arrow_joint/arrow_root/"
        "Arrow/"
        "ArrowObj/root";
    engine::Transform* node = rig ? rig->Find(path) : nullptr;
    while (!node) {
        if (!rig) co_return;
        co_yield nullptr;
        node = rig ? rig->Find(path) : nullptr;
    }
    if (!node->Find("Bullet")) {
        if (auto* bp = dynamic_cast<engine::Blueprint*>(req->asset())) {
            engine::GameObject* g = engine::Instantiate(bp, node);
            g->setName("Bullet");
            currBullet = g->GetComponent<tarnix::BulletController>();
        }
    }
    if (currBullet) currBullet->gameObject().SetActive(false);
}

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
