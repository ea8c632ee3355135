// A small shooting field built in code: ground, a wall, a door and targets on the layers "Ground", "Wall",
// "Door", "Target", the design data and item effects the match reads (through the data and shooting
// hooks), and a seeded random source.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/loader/EquipBlueprintLoader.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "frame/util/random/NetRandom.h"
#include "game/GameRandom.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingComponentTypes.h"
#include "shooting/ShootingHooks.h"
#include "shooting/WindManager.h"
#include "shooting/arrows/ArrowManager.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "shooting/weapons/ArmController.h"
#include "shooting/weapons/WeaponSounds.h"
#include "targets/TargetManager.h"

namespace shooting_test {

// A follow camera of its own, on a camera object.
inline LocalMoveCamera* FollowCamera() {
    // The camera component is added before LocalMoveCamera, so it is already on the object when
    // the follow script arrives.
    engine::GameObject* g = engine::GameObject::Create("follow");
    g->AddComponent<engine::Camera>();
    return g->AddComponent<LocalMoveCamera>();
}

// Slots in the engine's layer table. The TestField constructor gives them their names, so a number
// changed here has to stay in step with the layers used in the field files.
inline constexpr int GroundLayer = 8, WallLayer = 9, DoorLayer = 10, TargetLayer = 11;

// Weapon ids of the design data below.
inline constexpr int Rifle = 1, PenetratingRifle = 2, Shotgun = 23, MachinegunAimed = 40, MachinegunFree = 41,
                     MachinegunPenetrating = 42, MachinegunPellets = 43, Bow = 50, ScopedRifle = 60,
                     Crossbow = 30;

// The shipped clips and animator controllers, registered once from their files (clips first).
inline void ContentAnimations() {
    // The static is initialised on the first call and later calls do nothing. Fields built
    // afterwards therefore rely on the registered clips and controllers outliving
    // Application::Reset.
    static const bool done = [] {
        namespace fs = std::filesystem;
        const fs::path base = fs::path(SKARNWELL_CONTENT_DIR) / "blueprints";
        for (const char* folder : {"Blueprints/AnimationClips", "Animators"}) {
            std::vector<fs::path> files;
            // The iterator throws if the folder does not exist, so a wrong content path shows up
            // here and not as a clip that cannot be found later.
            for (const auto& e : fs::recursive_directory_iterator(base / folder))
                if (e.path().extension() == ".yaml") files.push_back(e.path());
            for (const fs::path& f : files) {
                std::ifstream in(f);
                std::stringstream text;
                text << in.rdbuf();
                // The resource name is the path below the base folder without its extension, with
                // forward slashes on every platform: base/Animators/X.yaml becomes "Animators/X".
                std::string path = f.lexically_relative(base).replace_extension().generic_string();
                if (std::string(folder) == "Animators")
                    engine::Blueprints::RegisterController(path, text.str(), f.string());
                else
                    engine::Blueprints::RegisterClip(path, text.str(), f.string());
            }
        }
        return true;
    }();
    (void)done;
}

// A blueprint of the shipped content, registered from its file, with the headless materials its models name.
inline engine::Blueprint* ContentBlueprint(const std::string& resourcePath) {
    // Component types, clips and materials are set up before the blueprint text is registered,
    // since the text refers to them by name.
    shooting::LinkComponentTypes();
    ContentAnimations();
    Zt::Loader::EquipBlueprintLoader::RegisterPlainMaterials();
    std::string file = std::string(SKARNWELL_CONTENT_DIR) + "/blueprints/" + resourcePath + ".yaml";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::Blueprints::Register(resourcePath, text.str(), file);
}

// The centre is passed to setPosition and not as an offset from the parent, so ScoreTarget can
// give the parent and its rings the same coordinates.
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

// Sets up the global state a shooting test touches and takes it down again. The engine, the hooks
// and the managers are shared by the whole program, so two fields must not be alive at once. The
// hooks capture this object's address, so it must not be copied or moved either.
class TestField {
  public:
    TestField() {
        engine::LayerMask::SetLayerName(GroundLayer, "Ground");
        engine::LayerMask::SetLayerName(WallLayer, "Wall");
        engine::LayerMask::SetLayerName(DoorLayer, "Door");
        engine::LayerMask::SetLayerName(TargetLayer, "Target");
        // Colliders follow their transforms at once, so a ray cast right after an object is moved
        // or created sees it in its new place.
        engine::Physics::setAutoSyncTransforms(true);
        // A fixed seed makes the draws from the shared random source the same in every run.
        NetRandom::Instance().Reinitialise(20240611);
        WindManager::Instance().ResetForTest();
        // Registers the address of a member, which is already constructed at this point. The
        // destructor has to withdraw it before the member dies.
        TargetManager::SetInstance(&targets);
        Shooter::ClearCurWeapon();

        auto* w = root.mutable_weapons();
        // Adds a weapon with a clip of 5 and returns its record, so that a line below can chain
        // the one flag in which the weapon differs.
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
        weapon(Crossbow, tarnix::data::Crossbow).set_isbulletvisible(true);
        auto& pellets = weapon(MachinegunPellets, tarnix::data::Machinegun);
        pellets.set_operatingmode(tarnix::data::EndTouchToShoot);
        pellets.set_ismultiplebullets(true);
        // Gives an attack value to three of the four machine guns; the penetrating one is left at
        // the default of 0.
        for (int id : {MachinegunAimed, MachinegunFree, MachinegunPellets}) (*w)[id].set_attack(100);
        weapon(ScopedRifle, tarnix::data::Riflt).set_hasscope(true);
        root.set_shotgunrange(0.02f);
        root.mutable_humanrotratio()->set_x(1);
        root.mutable_humanrotratio()->set_y(1);
        // These limits bound how far a drag can turn the body. The drag test relies on the 20: of
        // 30 degrees the aim keeps 5 and the body takes 20 of the other 25.
        root.mutable_humanhorizontalfreearea()->set_min(-20);
        root.mutable_humanhorizontalfreearea()->set_max(20);
        root.mutable_humanverticalfreearea()->set_min(-10);
        root.mutable_humanverticalfreearea()->set_max(10);
        (*root.mutable_stagedatas())[7].set_stagetype(tarnix::data::UnlimitedFirepower);
        // Hands out the field's own data, so a change a test makes through root is seen by code
        // that asks later.
        tarnix::DataHooks::Get().designData = [this] { return design; };
        ShootingHooks& h = ShootingHooks::Get();
        // Searches the list on each call, so a test may fill effects after construction. The first
        // entry of a type wins, and null means the player has no such effect.
        h.firstItemEffect = [this](Enum_EffectType t) -> std::shared_ptr<Zt::Protobuf::ProItemEffect> {
            for (auto& e : effects)
                if (e->EffectType == t) return e;
            return nullptr;
        };
        h.weaponInUse = [this] { return weaponId; };
        h.shotgunRangeRatio = [] { return 1.0f; };
        // The three UI answers are all false, so a touch in a test is never taken for one on a
        // button.
        h.ui.overUi = [](const std::string&) { return false; };
        h.ui.touchNamed = [](const std::string&) { return false; };
        h.ui.touchTagged = [](const std::string&) { return false; };
        // The sound test counts on this one second when it steps 70 frames to let a sound run out.
        h.shooterSounds.length = [](Zt::Sound::SoundEnum) { return 1.0f; };
        // Returns the new size of the list as the handle, so handles start at 1 and 0 is never
        // given out.
        h.shooterSounds.play = [this](Zt::Sound::SoundEnum s, bool) {
            played.push_back(s);
            return static_cast<int>(played.size());
        };
        h.shooterSounds.stop = [](int) {};
        // Channels start at 101, which keeps them apart from the shooter's sound handles, which
        // count up from 1.
        h.windSounds.fadeIn = [this](int sound, bool, float) {
            fadedIn.push_back(sound);
            return static_cast<int>(fadedIn.size()) + 100;
        };
        h.windSounds.fadeOut = [this](int channel, float) { fadedOut.push_back(channel); };

        // The field file: ground below the line of fire, a wall across it at z 100 and a door beside the
        // wall.
        engine::GameObject* field =
            engine::Instantiate(ContentBlueprint("Blueprints/Field/ShootingTestField"));
        // The field file must hold a child of each name asked for, with a BoxCollider on it: the
        // result of Find is used directly.
        auto part = [field](const char* name) {
            return field->transform().Find(name)->gameObject().GetComponent<engine::BoxCollider>();
        };
        ground = part("ground");
        wall = part("wall");
        door = part("door");
    }

    // The file's targets (plate, board, gate, fruit) with their attributes, in round 0.
    void LoadTargets() {
        // Called by the tests that need these targets; the constructor leaves the target list
        // empty.
        engine::GameObject* g = engine::Instantiate(ContentBlueprint("Blueprints/Field/ShootingTestTargets"));
        const std::pair<const char*, int> attribs[] = {
            {"plate", 16}, {"board", 0}, {"gate", 4}, {"fruit", 0}};
        for (auto [name, attrib] : attribs) {
            auto t = std::make_shared<TargetObject>(&g->transform().Find(name)->gameObject(), attrib);
            t->isRealTarget = true;
            // The board is the one file target that gets a score list; the others keep their
            // default.
            if (std::string(name) == "board") t->scores = {10, 5};
            fileTargets[name] = targets.Add(0, t);
        }
    }
    // Global pointers and hooks that lead into this object are dropped before its members are
    // destroyed. The scene reset comes last, after the managers have let go of their objects.
    ~TestField() {
        TargetManager::SetInstance(nullptr);
        tarnix::DataHooks::Get().designData = nullptr;
        ArrowManager::clearInstance();
        WindManager::Instance().ResetForTest();
        Shooter::ClearCurWeapon();
        engine::Physics::setAutoSyncTransforms(false);
        // The next field of the same test starts from an empty scene and the default hooks.
        engine::Application::Reset();
    }

    // A target with a controller: one box collider at `centre`, listed with `score`.
    std::shared_ptr<TargetObject> ControllerTarget(const std::string& name, engine::Vector3 centre, int score,
                                                   int attrib = 0, int round = 0) {
        // The parent stays at the origin and only its box is placed at the centre, so a test must
        // not read the hit position from the parent's transform.
        engine::GameObject* g = engine::GameObject::Create(name);
        auto* ctrl = g->AddComponent<tarnix::TargetController>();
        // The box is 0.5 deep, so its front face lies 0.25 before the centre for a shot along z.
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
        // The small ring fills z from -0.1 to 0.1 around the centre and the large one from 0.2 to
        // 0.4. A straight shot within 0.5 of the middle meets ring "1" first; one between 0.5 and
        // 1.5 off meets just ring "2".
        Box("1", centre, {1, 1, 0.2f}, TargetLayer, &g->transform(), "target");
        Box("2", centre + engine::Vector3(0, 0, 0.3f), {3, 3, 0.2f}, TargetLayer, &g->transform(), "target");
        auto t = std::make_shared<TargetObject>(g, attrib);
        t->scores = {10, 5};
        t->isRealTarget = true;
        return targets.Add(round, t);
    }

    // A bare shooter of the weapon, bound to a player (no load: the hit tests need none).
    Shooter* MakeShooter(int weapon) {
        // Has to be set before CreateSimulate, which takes the player's weapon from the
        // weaponInUse hook.
        weaponId = weapon;
        Shooter::ClearCurWeapon();
        player = PlayerInfo::CreateSimulate(1, 100, 1, 100, 1, Hand::RightHand, GameMode::Play,
                                            GameType::TargetPractice, challenge, GameType::TargetPractice);
        engine::GameObject* g = engine::GameObject::Create("Shooter");
        auto* s = g->AddComponent<Shooter>();
        // Assigned directly, which skips the loading that SetPlayer starts. Tests that need the
        // models call SetPlayer themselves afterwards.
        s->mCurPlayer = player;
        // The shooter's draws (the pellet spread) come from the field's seeded sequence.
        GameRandom::Get().real = [this](float lo, float hi) { return lo + (hi - lo) * rng.NextSingle(); };
        return s;
    }

    // Must be declared before root, which is a reference into it: members are initialised in the
    // order of declaration.
    std::shared_ptr<tarnix::DesignData> design = tarnix::DesignData::FromRoot({});
    tarnix::data::GamePredata& root = design->root();
    std::vector<std::shared_ptr<Zt::Protobuf::ProItemEffect>> effects;
    TargetManager targets;
    // The default challenge allows 10 shots by count. MakeShooter passes it on, so a test can
    // change it before making the shooter.
    Zt::Protobuf::ProChallengeData challenge = [] {
        Zt::Protobuf::ProChallengeData c;
        c.ConstraintType = Zt::Protobuf::Enum_ConstraintType::Count;
        c.ConstraintValue = 10;
        return c;
    }();
    int weaponId = Rifle;
    std::shared_ptr<PlayerInfo> player;
    // A separate sequence with its own seed for the shooter's draws, so use of the shared
    // NetRandom elsewhere does not shift the pellet spread.
    NetRandom rng{99};
    std::vector<Zt::Sound::SoundEnum> played;
    std::vector<int> fadedIn, fadedOut;
    // Owned by the scene and filled at the end of the constructor; they are no longer valid once
    // the destructor has reset the application.
    engine::BoxCollider *ground = nullptr, *wall = nullptr, *door = nullptr;
    std::map<std::string, std::shared_ptr<TargetObject>> fileTargets;
};

}  // namespace shooting_test
