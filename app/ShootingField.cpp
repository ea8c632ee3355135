/*
 * Plays a scripted shooting session: the two blueprints of a field are placed, then the rows of
 * kShots are fired one after another and described in the transcript. FieldRun puts its own design
 * data, weapon choice and random draws behind the global hooks and hands the old ones back when it
 * goes. Each shot gets a fresh player, shooter and eye camera; the engine is stepped until the
 * shot exists, and a follow camera then runs along it. CameraDraws swaps the random hooks once
 * more for that part, so it must live inside a FieldRun.
 */
#include "ShootingField.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "GamePredata.pb.h"
#include "Transcript.h"
#include "config/ConfigRoot.h"
#include "config/CopyOnInstall.h"
#include "data/DataHooks.h"
#include "data/DataService.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "frame/util/random/NetRandom.h"
#include "game/GameRandom.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/WindManager.h"
#include "shooting/camera/CameraHelper.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "shooting/weapons/ArmController.h"
#include "targets/TargetManager.h"

namespace host {

namespace {

using engine::Vector3;
using tarnix::data::WeaponType;

// The field's layers, as its files number them.
constexpr std::pair<int, const char*> kLayers[] = {{8, "Ground"}, {9, "Wall"}, {10, "Door"}, {11, "Target"}};

// Chooses the firing routine and, for a machine gun, the operating mode of its row: aimed goes
// with a hit worked out beforehand, free without one.
enum class Mode { Standard, MachinegunAimed, MachinegunFree };

// The step of the camera waits, in seconds; with kCameraFrames it limits one wait to 1200 / 60 =
// 20 seconds of game time.
constexpr float kDt = 1.0f / 60;
// A camera path or stop lasts a few seconds at most; this bounds a run whose camera never ends.
constexpr int kCameraFrames = 1200;
// The speed of the camera's ground-clamped line (units a second).
constexpr float kLineSpeed = 120;

// One shot of each weapon kind, each from its own aim point, one of them in a fixed wind.
struct Shot {
    const char* label;
    // Key of the weapon's row in the run's design data. Shots that share a row, as both rifle
    // shots share 1, must agree in type and penetration, because the later entry writes the row
    // again.
    int weaponId;
    WeaponType type;
    Mode mode;
    bool penetrate;
    Vector3 from;
    float windPower;  // the round's wind power; 0 for calm
};
constexpr Shot kShots[] = {
    {"bow", 50, tarnix::data::Bow, Mode::Standard, false, {-10, 0, 0}, 0},
    {"rifle", 1, tarnix::data::Riflt, Mode::Standard, false, {0, 0, 0}, 0},
    {"penetrating rifle", 2, tarnix::data::Riflt, Mode::Standard, true, {10, 0, 0}, 0},
    {"shotgun", 23, tarnix::data::Shotgun, Mode::Standard, false, {0, 0.5f, 0}, 0},
    {"machine gun, aimed", 40, tarnix::data::Machinegun, Mode::MachinegunAimed, false, {0, 0, 0}, 0},
    {"machine gun, free", 41, tarnix::data::Machinegun, Mode::MachinegunFree, false, {0, 0, 0}, 0},
    {"crossbow", 30, tarnix::data::Crossbow, Mode::Standard, false, {-10, 0.8f, 0}, 0},
    {"rifle in the wind", 1, tarnix::data::Riflt, Mode::Standard, false, {0, 0, 0}, 20},
};

// The targets of the field's target file: the object's name, its attributes and its score rings.
struct FieldTarget {
    const char* name;
    int attrib;
    std::vector<int> scores;
};
const FieldTarget kTargets[] = {{"plate", 16, {}}, {"board", 0, {10, 5}}, {"gate", 4, {}}, {"fruit", 0, {}}};

const char* MethodName(LocalMoveCamera::TrackMethod m) {
    switch (m) {
        case LocalMoveCamera::TrackMethod::FollowHalf:
            return "follow half";
        case LocalMoveCamera::TrackMethod::Follow:
            return "follow";
        case LocalMoveCamera::TrackMethod::Look:
            return "look";
        default:
            return "none";
    }
}

std::string Point(Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

// A resource name of letters, digits and underscores only: it names files of the shipped data.
bool PlainName(const std::string& s) {
    // Taking each character as unsigned char matters: std::isalnum is undefined for a negative
    // char, which a non-ASCII byte can be. A name such as "../x" fails on its first dot and never
    // reaches a resource path.
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The design data, targets and sources one field run reads; the run's hooks go with it, and the installed
// ones come back after it.
struct FieldRun {
    // Must stay above root, which refers into it: members are initialised in the order they are
    // declared.
    std::shared_ptr<tarnix::DesignData> design = tarnix::DesignData::FromRoot({});
    tarnix::data::GamePredata& root = design->root();
    // The hook copies are taken by the member initialisers, before the constructor's body replaces
    // the hooks.
    ShootingHooks shootingBefore = ShootingHooks::Get();
    GameRandom randomBefore = GameRandom::Get();
    std::function<std::shared_ptr<tarnix::DesignData>()> designBefore = tarnix::DataHooks::Get().designData;
    TargetManager targets;
    int weaponId = 1;
    // Behind GameRandom's real draws: 0.25 from the sequence, asked for between 2 and 6, gives 2 +
    // 4 * 0.25 = 3.
    NetRandom rng{99};
    NetRandom cameraRng{7};
    std::map<std::string, TargetObject*> byId;

    // Fills the design data and takes over the hooks. The lambdas keep this pointer, so the object
    // has to stay where it was built until its destructor has put the hooks back.
    FieldRun() {
        for (auto [layer, name] : kLayers) engine::LayerMask::SetLayerName(layer, name);
        engine::Physics::setAutoSyncTransforms(true);
        NetRandom::Instance().Reinitialise(20240611);
        TargetManager::SetInstance(&targets);
        for (const Shot& s : kShots) {
            auto& w = (*root.mutable_weapons())[s.weaponId];
            w.set_id(s.weaponId);
            w.set_weapontype(s.type);
            w.set_clip(5);
            w.set_ispenetrate(s.penetrate);
            if (s.type == tarnix::data::Machinegun) {
                w.set_operatingmode(s.mode == Mode::MachinegunAimed ? tarnix::data::EndTouchToShoot
                                                                    : tarnix::data::CollisionToShoot);
                w.set_attack(100);
            }
            if (s.type == tarnix::data::Crossbow) w.set_isbulletvisible(true);
        }
        root.set_shotgunrange(0.02f);
        tarnix::DataHooks::Get().designData = [this] { return design; };
        // Reads the member at call time, so assigning weaponId is enough to switch the weapon.
        ShootingHooks::Get().weaponInUse = [this] { return weaponId; };
        ShootingHooks::Get().shotgunRangeRatio = [] { return 1.0f; };
        // The pellet spread draws from the run's own seeded sequence.
        GameRandom::Get().real = [this](float lo, float hi) { return lo + (hi - lo) * rng.NextSingle(); };
        Shooter::ClearCurWeapon();
    }
    // Runs before the members are destroyed, so the target manager and the hooks stop pointing
    // into this object while it still exists. ShootingHooks and GameRandom are put back whole,
    // DataHooks only in its designData, the one entry the constructor changed.
    ~FieldRun() {
        TargetManager::SetInstance(nullptr);
        tarnix::DataHooks::Get().designData = designBefore;
        ShootingHooks::Get() = shootingBefore;
        GameRandom::Get() = randomBefore;
        Shooter::ClearCurWeapon();
        WindManager::Instance().Clear();
        engine::Physics::setAutoSyncTransforms(false);
    }
};

// While it lives, the camera's draws come from a sequence of their own.
struct CameraDraws {
    // Saves the draws in force, which inside a field run include that run's own real draws, and
    // replaces both. A guard must end before the FieldRun it draws from.
    explicit CameraDraws(FieldRun& run)
        : run_(run), real_(GameRandom::Get().real), whole_(GameRandom::Get().whole) {
        GameRandom::Get().real = [this](float lo, float hi) {
            return lo + (hi - lo) * run_.cameraRng.NextSingle();
        };
        // Draws from lo up to but not including hi: for 2 and 5, a draw of 0.5 gives 2 + int(1.5)
        // = 3. The remainder catches a product that rounds up to the full width, 3 % 3 = 0, which
        // would otherwise return hi. An empty or reversed range gives lo, which also avoids a
        // remainder by zero.
        GameRandom::Get().whole = [this](int lo, int hi) {
            return hi <= lo
                       ? lo
                       : lo + static_cast<int>(run_.cameraRng.NextSingle() * static_cast<float>(hi - lo)) %
                                  (hi - lo);
        };
    }
    ~CameraDraws() {
        GameRandom::Get().real = real_;
        GameRandom::Get().whole = whole_;
    }
    FieldRun& run_;
    std::function<float(float, float)> real_;
    std::function<int(int, int)> whole_;
};

// The shipped tables, installed as a first start installs them when they are not there yet: the run ends on
// the saved player, whose weapons are rows of those tables.
void InstallTables(Transcript& t) {
    namespace fs = std::filesystem;
    const std::string root = Zt::Data::ConfigRoot::PersistRootPath();
    std::error_code ec;
    // One file stands for the whole set: when GamePredata.bin is there, nothing is copied. The
    // error_code form reports a failed lookup as false instead of throwing, and installation is
    // then tried.
    if (fs::is_regular_file(tarnix::DataService::predataFolderPath() + "GamePredata.bin", ec)) return;
    const char* archive = Zt::Data::CopyOnInstall::ConfigArchive;
    std::string why;
    // Unpacking is tried only after a successful copy, and why carries the reason of the step that
    // failed. A failure is printed and the run goes on; the shots take their weapon rows from
    // FieldRun.
    if (!Zt::Data::CopyOnInstall::copyArchive(engine::Application::streamingAssetsPath(), root, archive,
                                              why) ||
        !Zt::Data::CopyOnInstall::unpackArchive(root, archive, root, why))
        t.Line("field", "the tables are not installed: " + why);
    else
        t.Line("field", "the tables are installed");
}

}  // namespace

// Checks the name and both blueprints before it replaces a hook, so a return of -1 leaves the
// hooks as they were. Otherwise the result counts the shots that came into being and can be below
// the number of entries in kShots, down to 0.
int RunShootingField(const std::string& name, Transcript& t) {
    if (!PlainName(name)) {
        t.Line("field", "the field name \"" + name + "\" is not a plain name (letters, digits, _)");
        return -1;
    }
    auto* fieldBp = engine::Resources::Load<engine::Blueprint>("Blueprints/Field/" + name + "Field");
    auto* targetsBp = engine::Resources::Load<engine::Blueprint>("Blueprints/Field/" + name + "Targets");
    if (!fieldBp || !targetsBp) {
        t.Line("field",
               "no field \"" + name + "\" (Blueprints/Field/" + name + "Field and " + name + "Targets)");
        return -1;
    }
    InstallTables(t);
    FieldRun run;
    engine::Instantiate(fieldBp);
    engine::GameObject* placed = engine::Instantiate(targetsBp);
    std::map<int, std::string> names;
    for (const FieldTarget& ft : kTargets) {
        engine::Transform* node = placed->transform().Find(ft.name);
        // A blueprint may lack some of the targets; those are left out of the count printed below.
        if (!node) continue;
        auto target = std::make_shared<TargetObject>(&node->gameObject(), ft.attrib);
        target->isRealTarget = true;
        if (!ft.scores.empty()) target->scores = ft.scores;
        names[run.targets.Add(0, target)->ID()] = ft.name;
    }
    t.Line("field", fmt::format("loaded {} with {} targets", name, names.size()));

    int fired = 0;
    for (const Shot& s : kShots) {
        // Set before the shooter is built, because the weaponInUse hook answers with it.
        run.weaponId = s.weaponId;
        Shooter::ClearCurWeapon();
        WindManager& wind = WindManager::Instance();
        wind.Clear();
        // Calm shots stop at Clear. For the windy one the lowest and highest power are both 20,
        // which fixes the strength; a fraction in windPower would be cut off here.
        if (s.windPower > 0) {
            Zt::Protobuf::ProRoundFactorGCfg round;
            round.MinWindPower = round.MaxWindPower = static_cast<int>(s.windPower);
            wind.Init(50);
            wind.CalcWind(round);
        }
        Zt::Protobuf::ProChallengeData challenge;
        auto player =
            PlayerInfo::CreateSimulate(1, 100, 1, 100, 1, Hand::RightHand, GameMode::Play,
                                       GameType::TargetPractice, challenge, GameType::TargetPractice);
        engine::GameObject* g = engine::GameObject::Create("Shooter");
        auto* shooter = g->AddComponent<Shooter>();
        shooter->mCurPlayer = player;
        shooter->armCtrl = g->AddComponent<ArmController>();
        shooter->armCtrl->InitWeaponInfo(s.weaponId, player);
        shooter->eyeCamera = engine::GameObject::Create("eye")->AddComponent<engine::Camera>();
        // For the bow, aimed from (-10, 0, 0), the eye stands at (-10, 0, -1).
        shooter->eyeCamera->transform().setPosition(s.from - Vector3(0, 0, 1));

        auto post = [](std::shared_ptr<ShootData>) {};
        // The aimed overload takes a hit result, so the ray along z from the aim point is checked
        // first; the free one takes only the aim point.
        if (s.mode == Mode::MachinegunAimed)
            shooter->StartCoroutine(shooter->Fire_Machinegun(
                false, shooter->shotBuilder.CheckHitResult(false, s.from, {0, 0, 1}), s.from, s.type, post));
        else if (s.mode == Mode::MachinegunFree)
            shooter->StartCoroutine(shooter->Fire_Machinegun(false, s.from, s.type, post));
        else
            shooter->StartCoroutine(shooter->Fire(s.from, s.type, post));
        // The firing routines are coroutines and advance with the frames. A shot that is not on
        // the player after three steps counts as no shot.
        engine::Application::StepFrames(3);
        std::shared_ptr<ShootData> shot = player->curShoot();
        if (!shot) {
            t.Line("shot", fmt::format("{} (weapon {}): no shot", s.label, s.weaponId));
            engine::Destroy(g);
            continue;
        }
        ++fired;
        Vector3 w = wind.realWind();
        std::string hits;
        for (const auto& r : shot->listResults) {
            auto it = names.find(r->id);
            hits += fmt::format("{}{} at {} score index {} score {}", hits.empty() ? "" : "; ",
                                it == names.end() ? "target " + std::to_string(r->id) : it->second,
                                Point(r->hitRealPos), r->hitScoreIndex, r->hitScore);
        }
        // A target that stops the shot holds it; otherwise it flies on to its destination (a wall, the far
        // end).
        auto last = shot->getFinalHitTarget();
        // Hits alone do not mean the shot was held: one that met only penetrable targets lists
        // them and still stops at fireDestPos. Testing last guards the dereference on the next
        // line.
        bool held = shot->containUnPenetrative && last;
        Vector3 stop = held ? last->hitRealPos : shot->fireDestPos;
        // The follow camera tracks the shot as a match's does and stops with it; the column is the path it
        // took, after the paths it was offered.
        engine::GameObject* camObj = engine::GameObject::Create("follow");
        camObj->AddComponent<engine::Camera>();
        auto* cam = camObj->AddComponent<LocalMoveCamera>();
        engine::GameObject* head = engine::GameObject::Create("head");
        head->transform().setPosition(stop);
        // A flag, so that a callback arriving during the first wait is still seen by the second.
        bool finished = false;
        cam->CameraTrackFinished = [&finished] { finished = true; };
        // Null when no target held the shot. The first argument has to be the 0 the targets were
        // added with.
        TargetObject* holder = held ? run.targets.FindObject(0, last->id) : nullptr;
        std::string path;
        {
            // The camera draws from its own sequence, so the shots after it draw as before.
            CameraDraws draws(run);
            cam->OnTrackEx(shot, &head->transform(), &run.targets, holder, true);
            for (auto m : cam->Candidates(*shot))
                path += std::string(path.empty() ? "" : ", ") + MethodName(m);
            // The tracking coroutine has to end before the collision is reported and the finish
            // awaited. Each wait has its own limit, so a camera that never ends costs at most 2 *
            // 1200 frames.
            engine::Application::StepUntil([cam] { return !cam->CorTrack.IsRunning(); }, kCameraFrames, kDt);
            cam->OnCollision(holder, nullptr, shot, &run.targets);
            engine::Application::StepUntil([&finished] { return finished; }, kCameraFrames, kDt);
        }
        t.Line("shot",
               fmt::format("{} (weapon {}): aim from {} at {}, wind {} to {}, hit {}, stopped {} at {}, "
                           "camera {}; took {}",
                           s.label, s.weaponId, Point(s.from), Point(shot->fireDirectDestPos), Point(w),
                           Point(shot->fireDestPos), hits.empty() ? "nothing" : hits,
                           held ? "by a target" : "at its destination", Point(stop),
                           path.empty() ? "none" : path, cam->PathSummary()));
        // The bow's path is flown again on the camera's ground-clamped line, which keeps above the highest
        // ground under the shot.
        if (s.type == tarnix::data::Bow) {
            // The curve is given by its start, its control point and the stopping point, not the
            // destination, which may lie further on when a target held the shot.
            float ground = CameraHelper::GetMaxHeight(shot->hitTime, {shot->firePos, shot->controlPos, stop});
            engine::GameObject* lineObj = engine::GameObject::Create("ground line");
            lineObj->AddComponent<engine::Camera>();
            auto* line = lineObj->AddComponent<LocalMoveCamera>();
            CameraDraws draws(run);
            // At 120 units a second and 60 frames a second the line covers about 2 units a frame.
            line->OnTrackEx(kLineSpeed, ground, &head->transform(), shot->firePos, stop, shot->fireDestPos,
                            TargetManager::Max_Tractor_Z);
            engine::Application::StepUntil([line] { return !line->CorTrack.IsRunning(); }, kCameraFrames,
                                           kDt);
            t.Line("shot", fmt::format("{} (weapon {}) over the ground: highest ground {:.2f}, took {}",
                                       s.label, s.weaponId, ground, line->PathSummary()));
            engine::Destroy(lineObj);
        }
        engine::Destroy(head);
        engine::Destroy(camObj);
        engine::Destroy(&shooter->eyeCamera->gameObject());
        engine::Destroy(g);
        engine::Application::StepFrames(1);
    }
    t.Line("field", fmt::format("fired {} shots", fired));
    return fired;
}

}  // namespace host
