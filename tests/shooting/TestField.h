// A small shooting field built in code: ground, a wall, a door and targets on the layers "Ground", "Wall",
// "Door", "Target", the design data and item effects the match reads, and seeded random sources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "frame/util/random/NetRandom.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/WindManager.h"
#include "targets/TargetManager.h"

namespace shooting_test {

inline constexpr int GroundLayer = 8, WallLayer = 9, DoorLayer = 10, TargetLayer = 11;

// Weapon ids of the design data below.
inline constexpr int Rifle = 1, PenetratingRifle = 2, Shotgun = 23, MachinegunAimed = 40, MachinegunFree = 41,
                     MachinegunPenetrating = 42, Bow = 50, ScopedRifle = 60;

inline engine::BoxCollider* Box(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                                int layer, engine::Transform* parent = nullptr,
                                const std::string& tag = "Untagged") {
    engine::GameObject* g =
        parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
    g->transform().setPosition(centre);
    g->setLayer(layer);
    g->setTag(tag);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    return box;
}

class TestField {
  public:
    TestField() {
        engine::LayerMask::SetLayerName(GroundLayer, "Ground");
        engine::LayerMask::SetLayerName(WallLayer, "Wall");
        engine::LayerMask::SetLayerName(DoorLayer, "Door");
        engine::LayerMask::SetLayerName(TargetLayer, "Target");
        engine::Physics::setAutoSyncTransforms(true);
        NetRandom::Instance().Reinitialise(20240611);
        WindManager::Instance().ResetForTest();
        TargetManager::SetInstance(&targets);
        Shooter::ClearCurWeapon();

        auto* w = root.mutable_weapons();
        auto weapon = [&](int id, tarnix::data::WeaponType type) -> tarnix::data::Weapon& {
            auto& r = (*w)[id];
            r.set_id(id);
            r.set_weapontype(type);
            r.set_clip(5);
            return r;
        };
        weapon(Rifle, tarnix::data::Riflt);
        weapon(PenetratingRifle, tarnix::data::Riflt).set_ispenetrate(true);
        weapon(Shotgun, tarnix::data::Shotgun);
        weapon(MachinegunAimed, tarnix::data::Machinegun).set_operatingmode(tarnix::data::EndTouchToShoot);
        weapon(MachinegunFree, tarnix::data::Machinegun).set_operatingmode(tarnix::data::CollisionToShoot);
        auto& mgp = weapon(MachinegunPenetrating, tarnix::data::Machinegun);
        mgp.set_operatingmode(tarnix::data::CollisionToShoot);
        mgp.set_ispenetrate(true);
        weapon(Bow, tarnix::data::Bow);
        weapon(ScopedRifle, tarnix::data::Riflt).set_hasscope(true);
        root.set_shotgunrange(0.02f);
        root.mutable_humanrotratio()->set_x(1);
        root.mutable_humanrotratio()->set_y(1);
        root.mutable_humanhorizontalfreearea()->set_min(-20);
        root.mutable_humanhorizontalfreearea()->set_max(20);
        root.mutable_humanverticalfreearea()->set_min(-10);
        root.mutable_humanverticalfreearea()->set_max(10);
        (*root.mutable_stagedatas())[7].set_stagetype(tarnix::data::UnlimitedFirepower);
        PlayerInfo::designData = [this] { return &root; };
        PlayerInfo::firstItemEffect =
            [this](Enum_EffectType t) -> std::shared_ptr<Zt::Protobuf::ProItemEffect> {
            for (auto& e : effects)
                if (e->EffectType == t) return e;
            return nullptr;
        };
        PlayerInfo::weaponInUse = [this] { return weaponId; };
        Shooter::shotgunRangeRatio = [] { return 1.0f; };
        Shooter::ui.overUi = [](const std::string&) { return false; };
        Shooter::ui.touchNamed = [](const std::string&) { return false; };
        Shooter::ui.touchTagged = [](const std::string&) { return false; };
        Shooter::sounds.length = [](Zt::Sound::SoundEnum) { return 1.0f; };
        Shooter::sounds.play = [this](Zt::Sound::SoundEnum s, bool) {
            played.push_back(s);
            return static_cast<int>(played.size());
        };
        Shooter::sounds.stop = [](int) {};
        WindManager::sounds.fadeIn = [this](int sound, bool, float) {
            fadedIn.push_back(sound);
            return static_cast<int>(fadedIn.size()) + 100;
        };
        WindManager::sounds.fadeOut = [this](int channel, float) { fadedOut.push_back(channel); };

        // The field: ground below the line of fire, a wall across it at z 100 and a door beside the wall.
        ground = Box("ground", {0, -2, 100}, {200, 1, 400}, GroundLayer);
        wall = Box("wall", {0, 0, 100}, {40, 40, 1}, WallLayer);
        door = Box("door", {60, 0, 100}, {10, 20, 1}, DoorLayer);
    }
    ~TestField() {
        TargetManager::SetInstance(nullptr);
        PlayerInfo::ResetSources();
        Shooter::shotgunRangeRatio = nullptr;
        Shooter::ui = {};
        Shooter::sounds = {};
        Shooter::keptObject = nullptr;
        WindManager::sounds = {};
        WindManager::Instance().ResetForTest();
        Shooter::ClearCurWeapon();
        engine::Physics::setAutoSyncTransforms(false);
        // The next field of the same test starts from an empty scene.
        engine::Application::Reset();
    }

    // A target with a controller: one box collider at `centre`, listed with `score`.
    std::shared_ptr<TargetObject> ControllerTarget(const std::string& name, engine::Vector3 centre, int score,
                                                   int attrib = 0, int round = 0) {
        engine::GameObject* g = engine::GameObject::Create(name);
        auto* ctrl = g->AddComponent<tarnix::TargetController>();
        auto* box = Box(name + "_body", centre, {2, 2, 0.5f}, TargetLayer, &g->transform());
        ctrl->AddEntity(box, score);
        auto t = std::make_shared<TargetObject>(g, attrib);
        t->isRealTarget = true;
        return targets.Add(round, t);
    }

    // A score-area target: rings "1", "2" (inner first, tagged "target") one behind the other at `centre`.
    std::shared_ptr<TargetObject> ScoreTarget(const std::string& name, engine::Vector3 centre, int attrib = 0,
                                              int round = 0) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform().setPosition(centre);
        Box("1", centre, {1, 1, 0.2f}, TargetLayer, &g->transform(), "target");
        Box("2", centre + engine::Vector3(0, 0, 0.3f), {3, 3, 0.2f}, TargetLayer, &g->transform(), "target");
        auto t = std::make_shared<TargetObject>(g, attrib);
        t->scores = {10, 5};
        t->isRealTarget = true;
        return targets.Add(round, t);
    }

    // A bare shooter of the weapon, bound to a player (no load: the hit tests need none).
    Shooter* MakeShooter(int weapon) {
        weaponId = weapon;
        Shooter::ClearCurWeapon();
        player = PlayerInfo::CreateSimulate(1, 100, 1, 100, 1, Hand::RightHand, GameMode::Play,
                                            GameType::TargetPractice, challenge, GameType::TargetPractice);
        engine::GameObject* g = engine::GameObject::Create("Shooter");
        auto* s = g->AddComponent<Shooter>();
        s->mCurPlayer = player;
        s->randomRange = [this](float lo, float hi) { return lo + (hi - lo) * rng.NextSingle(); };
        return s;
    }

    tarnix::data::GamePredata root;
    std::vector<std::shared_ptr<Zt::Protobuf::ProItemEffect>> effects;
    TargetManager targets;
    Zt::Protobuf::ProChallengeData challenge = [] {
        Zt::Protobuf::ProChallengeData c;
        c.ConstraintType = Zt::Protobuf::Enum_ConstraintType::Count;
        c.ConstraintValue = 10;
        return c;
    }();
    int weaponId = Rifle;
    std::shared_ptr<PlayerInfo> player;
    NetRandom rng{99};
    std::vector<Zt::Sound::SoundEnum> played;
    std::vector<int> fadedIn, fadedOut;
    engine::BoxCollider *ground = nullptr, *wall = nullptr, *door = nullptr;
};

}  // namespace shooting_test
