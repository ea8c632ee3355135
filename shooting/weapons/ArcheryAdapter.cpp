/*
 * Passes the shot messages on to the bullet object that rides on the bow's arrow. Start subscribes
 * to the channels, LoadBullet later creates the bullet under the rig and sets currBullet, and
 * OnDestroy takes the subscriptions back. Until a bullet exists the shot messages are ignored.
 */
#include "shooting/weapons/ArcheryAdapter.h"

#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "shooting/AimController.h"
#include "shooting/Shooter.h"
#include "shooting/weapons/BulletController.h"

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
                                // currBullet is looked at when the message comes, not when the
                                // listener is added, so a bullet loaded after Start is still
                                // reached.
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
    // Four of the callbacks hold this, so they must be gone before the adapter is; a message sent
    // later would otherwise call into a destroyed object.
    for (auto& [channel, id] : listeners_) engine::Messenger::RemoveListener(channel, id);
    listeners_.clear();
}

// Runs as a coroutine: it waits first for the blueprint and then for the arrow node, which may
// appear some frames after the rig.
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
        // If the rig is destroyed while waiting, the node can never turn up, so the routine ends
        // instead of polling forever.
        if (!rig) co_return;
        co_yield nullptr;
        node = rig ? rig->Find(path) : nullptr;
    }
    // The name set on the copy below is what this test finds, so a second load on the same rig
    // does not add a second bullet.
    if (!node->Find("Bullet")) {
        if (auto* bp = dynamic_cast<engine::Blueprint*>(req->asset())) {
            engine::GameObject* g = engine::Instantiate(bp, node);
            g->setName("Bullet");
            currBullet = g->GetComponent<tarnix::BulletController>();
        }
    }
    // The bullet stays hidden after loading, whether it was made just now or before.
    if (currBullet) currBullet->gameObject().SetActive(false);
}
