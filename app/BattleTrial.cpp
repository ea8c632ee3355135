#include "BattleTrial.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/BattleRoomInfo.h"
#include "battle/BattleRoomManager.h"
#include "battle/BeAttackController.h"
#include "battle/BuffAttachManager.h"
#include "battle/EnemyController.h"
#include "battle/MonsterHits.h"
#include "battle/PracticeShootView.h"
#include "battle/RoomMonsters.h"
#include "battle/SkillController.h"
#include "data/Player.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameRandom.h"
#include "match/BaseShootView.h"
#include "shooting/PlayerInfo.h"
#include "shooting/ShootData.h"
#include "shooting/arrows/ArrowObject.h"
#include "shooting/weapons/ArmController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

namespace host {

namespace {

struct Runner : engine::Component {};

// The trial's aim keeps its own count of shots and lost limbs beside each monster of the room.
struct Aimed {
    int shots = 0;
    std::set<std::string> limbsOff;
};
using Monster = RoomMonsters::Monster;

std::string Waves(const BattleRoomInfo& room) {
    std::string out;
    for (const auto& [wave, ids] : room.GetAllWaveEnemys()) {
        out += fmt::format("{}{}: [", out.empty() ? "" : ", ", wave);
        for (std::size_t i = 0; i < ids.size(); ++i) out += fmt::format("{}{}", i ? " " : "", ids[i]);
        out += "]";
    }
    return out.empty() ? "none" : out;
}

// The trial's shot in flight: the monster, its aim and the part aimed at.
struct Pending {
    RoomMonsters::Monster* monster = nullptr;
    Aimed* aimed = nullptr;
    std::string part;
};

struct TrialView : PracticeShootView {
    std::function<void(const std::string&)> line;
    std::function<void(const ShootResult&, TargetObject&)> told;
    void OnHeadShot() override { line("head shot!"); }
    // The arrow's flight delivers the trial's hits as it does the match's; the trial tells them.
    void OnShotHitting(const ShootData&, const ShootResult&, TargetObject&, int) override {}
    void OnShotHit(const ShootData&, const ShootResult& r, TargetObject& t, int) override {
        if (told) told(r, t);
    }
    void OnShotLanded(const std::shared_ptr<ShootData>&) override {}
};

// The trial's aim: zombies lose their limbs first; a bomb carrier is shot in its bomb from its second shot
// on, until the bomb goes off; the others are shot in the body once, then in the head.
const char* Aim(const Monster& m, const Aimed& a) {
    const bool zombie =
        m.target->monsterType == tarnix::data::Zombie || m.target->monsterType == tarnix::data::ZombieBoss;
    if (zombie) {
        static const char* parts[] = {"armL", "legR", "chest", "head"};
        return parts[a.shots % 4];
    }
    if (a.shots >= 1 && m.target->gameObject->transform().Find("bomb")) return "bomb";
    return a.shots >= 1 ? "head" : "body";
}

// A shot at the aimed part, flown by the arrow like every shot of the game.
void Shoot(Monster& m, Aimed& a, int damage, ArrowObject& arrow, TargetManager& mgr, Pending& pending) {
    TargetObject& t = *m.target;
    const char* part = Aim(m, a);
    ++a.shots;
    engine::Transform* node = t.gameObject->transform().Find(part);
    engine::Collider* collider = node ? node->gameObject().GetComponent<engine::Collider>() : nullptr;
    auto* ctrl = t.targetCtrl();
    if (!collider || !ctrl || !collider->enabled()) return;
    int score = 0;
    for (const auto& e : ctrl->entities)
        if (e.collider.get() == collider) score = e.score;
    const engine::Vector3 at = node->position();
    auto data = ShootData::GetData(at, at, at, at, 0, EnvMaterials::None, HitObjectType::Target, m.wave);
    data->hitDamage = data->baseDamage = damage;
    data->hitAccuracy = 100;
    data->listResults.push_back(ShootResult::GetData(t.ID(), {}, at, 0, -1, score, collider, damage, false));
    pending = {&m, &a, part};
    arrow.Shoot(data, &mgr, 0, nullptr);
}

void Told(const Pending& p, const ShootResult& result, TargetObject& t,
          const std::function<void(const std::string&)>& line) {
    line(fmt::format("shot hits monster {} in the {} for {}{}, life {}", t.m_targetData.ID, p.part,
                     result.isDodge ? 0 : result.hitDamage, result.isDodge ? " (dodged)" : "",
                     std::max(0, t.Life())));
    auto* hits = t.gameObject->GetComponent<BeAttackController>();
    if (p.part == "bomb" && ((hits && hits->hasBeenBoomKilled) || t.IsDead))
        line(fmt::format("the bomb of monster {} goes off", t.m_targetData.ID));
    engine::Transform* node = t.gameObject->transform().Find(p.part);
    auto* body = node ? node->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (body && !body->isKinematic() && p.aimed && p.aimed->limbsOff.insert(p.part).second)
        line(fmt::format("monster {} loses its {}", t.m_targetData.ID, p.part));
}

}  // namespace

bool RunRoom(const BattleRoomInfo& room, const std::function<void(const std::string&)>& line,
             float maxSeconds, const TargetRecords& records, int shotDamage);

bool RunBattleTrial(int stageId, const std::function<void(const std::string&)>& line, float maxSeconds,
                    const TargetRecords& records) {
    constexpr float kDt = 1.0f / 60;

    BattleRoomManager& run = BattleRoomManager::Instance();
    // The design data is there once the boot has unpacked the app's data.
    engine::Application::StepUntil(
        [&] {
            auto d = run.Design();
            return d && d->root().stagedatas().count(stageId) > 0;
        },
        3000, kDt);
    line(fmt::format("design data ready at frame {}", engine::Time::frameCount()));
    GameRandom::Get().Seed(stageId);
    if (!run.RandomRoomInfos(stageId)) {
        line(fmt::format("stage {} cannot be run", stageId));
        return false;
    }
    for (std::size_t i = 0; i < run.roomList().size(); ++i) {
        const BattleRoomInfo& room = run.roomList()[i];
        line(fmt::format("room {} {} ({}): waves {}", i, room.roomData.resname(),
                         RoomKind(room.roomData.roomtype()), Waves(room)));
    }

    // The first room loads held, as behind the loading screen, which lets it through at 0.9.
    auto* runner = engine::GameObject::Create("BattleTrial")->AddComponent<Runner>();
    // A shot deals what the match's arm deals: the attack of the stage's weapon in the weapon table. A
    // player who has not chosen a battle weapon yet (a fresh save) takes the first of the battle line.
    Zt::Protobuf::ProChallengeData challenge;
    auto player = PlayerInfo::CreateSimulate(1, 100, 1, 100, stageId, Hand::RightHand, GameMode::Play,
                                             GameType::ActualCombat, challenge, GameType::ActualCombat);
    int weaponId = player->weapon().id();
    if (!run.Design()->root().weapons().count(weaponId)) {
        const std::vector<int32_t> battleLine = tarnix::Player::instance().GetWeaponList();
        if (battleLine.empty()) {
            line(fmt::format("weapon {} is not in the weapon table and there is no battle weapon", weaponId));
            return false;
        }
        line(fmt::format("no battle weapon chosen: the battle line's first, {}", battleLine.front()));
        weaponId = battleLine.front();
    }
    auto* arm = runner->gameObject().AddComponent<ArmController>();
    arm->InitWeaponInfo(weaponId, player);
    line(fmt::format("weapon {}, damage {} a shot", weaponId, arm->currHitDamage));
    bool loaded = false;
    float lastProgress = -1;
    run.onLoadProgress = [&](float p) {
        if (p - lastProgress >= 0.3f || p >= 0.9f) {
            if (p != lastProgress) line(fmt::format("loadpro {:.2f}", p));
            lastProgress = p;
        }
        if (p >= 0.9f && run.operation) run.operation->allowSceneActivation = true;
    };
    runner->StartCoroutine(run.LoadBattleRoom(true, [&] { loaded = true; }));
    engine::Application::StepUntil([&] { return loaded; }, 600, kDt);
    run.onLoadProgress = nullptr;
    for (;;) {
        if (!loaded) {
            line("the room did not load");
            return false;
        }
        if (!RunRoom(*run.GetCurRoomData(), line, maxSeconds, records, arm->currHitDamage)) return false;
        if (run.isFinishAllRoom()) {
            line("the run is over: every room cleared");
            return true;
        }
        // The room is left as the match view leaves it: its scene goes, the next one loads without a hold.
        engine::SceneManager::UnloadScene(run.GetBattleRoomScene().name());
        run.ChangeRoom();
        loaded = false;
        runner->StartCoroutine(run.LoadBattleRoom(false, [&] { loaded = true; }));
        engine::Application::StepUntil([&] { return loaded; }, 600, kDt);
    }
}

bool RunRoom(const BattleRoomInfo& room, const std::function<void(const std::string&)>& line,
             float maxSeconds, const TargetRecords& tableRecords, int shotDamage) {
    constexpr float kDt = 1.0f / 60;
    constexpr float kShotEvery = 0.8f;
    constexpr engine::Vector3 kPlayer{0, 1, 0};
    BattleRoomManager& run = BattleRoomManager::Instance();
    auto design = run.Design();
    static int playerHp = 500;
    line(fmt::format("room {} loaded, {}", room.roomData.resname(),
                     run.roomInfo ? fmt::format("{} path types", run.roomInfo->allPaths.size())
                                  : std::string("without its room object: the waves come at once")));

    RoomMonsters cast;
    cast.line = line;
    cast.walkFactor = 3;
    auto& monsters = cast.monsters;
    std::map<const TargetObject*, Aimed> aimed;
    BattleHooks::Get().playerTargetPos = [&] { return kPlayer; };
    // Monsters take their bodies from the target table, the skills' bullets theirs from the shared set.
    int wave = 0;
    TargetSources src = TargetSources::Defaults();
    if (tableRecords) src.record = tableRecords;
    src = RoomMonsters::WithSkillBullets(std::move(src));
    src.monster = [design](int id) -> const tarnix::data::MonsterData* {
        auto it = design->root().monsterdatas().find(id);
        return it == design->root().monsterdatas().end() ? nullptr : &it->second;
    };
    src.targetRoot = nullptr;
    src.curRound = [&] { return wave; };
    TargetManager mgr(src);
    TargetManager::SetInstance(&mgr);
    auto made = mgr.targets.size();
    // What the skills made since the last look, as the transcript tells it.
    auto tellMade = [&] {
        for (; made < mgr.targets.size(); ++made) {
            const TargetObject& t = *mgr.targets[made];
            if (!t.FatherObj) continue;
            const int id = t.m_targetData.ID;
            line(fmt::format("monster {} makes {} {}", t.FatherObj->m_targetData.ID,
                             id == 803       ? "shield"
                             : id / 100 == 8 ? "shot"
                                             : "soldier",
                             id));
        }
    };
    engine::Connections listens;
    listens += engine::Messenger::Listen("HIT_PLAYER", [&](int damage, bool zombie) {
        playerHp -= damage;
        line(fmt::format("player hit for {}{}, hp {}", damage, zombie ? " by a zombie" : "", playerHp));
    });
    listens += engine::Messenger::Listen("ADD_PLAYER_BUFF", [&](int item) {
        auto it = design->root().itemdatas().find(item);
        line(fmt::format("drop: item {} ({})", item,
                         it == design->root().itemdatas().end() ? "unknown" : it->second.itemname()));
    });
    // The match view's head-shot feedback, as the transcript tells it.
    auto* viewObject = engine::GameObject::Create("BattleTrialView");
    auto* view = viewObject->AddComponent<TrialView>();
    view->line = line;
    Pending pending;
    view->told = [&](const ShootResult& r, TargetObject& t) { Told(pending, r, t, line); };
    auto* arrow = engine::GameObject::Create("BattleTrialArrow")->AddComponent<ArrowObject>();
    arrow->view = view;

    auto release = [&](int next) {
        wave = next;
        line(fmt::format("wave {} released", wave));
        for (int id : room.GetTargets(wave)) {
            auto row = design->root().monsterdatas().find(id);
            const TargetManager::Record* rec = mgr.sources.record(id);
            auto target = row == design->root().monsterdatas().end() || !rec
                              ? nullptr
                              : mgr.LoadTree(nullptr, *rec, nullptr, wave, "");
            if (!target || !target->gameObject->GetComponent<EnemyController>()) {
                line(fmt::format("monster {} has no row or body; skipped", id));
                continue;
            }
            target->Activate();
            cast.Prepare(target, wave);
        }
        run.MatchPathForEnemy();
        cast.Activate(wave);
    };

    // The bodies go at the end of the frame, after the targets they point at: they are cut off first.
    auto clear = [&] {
        BattleHooks::Get().playerTargetPos = nullptr;
        cast.Release();
        for (auto& t : mgr.targets) {
            if (!t->gameObject) continue;
            if (auto* player = t->animPlayer()) player->targetObj = nullptr;
            engine::Destroy(t->gameObject.get());
        }
        // A flight still on its way would reach into this room's manager: it goes now.
        engine::DestroyImmediate(&arrow->gameObject());
        engine::Destroy(viewObject);
        mgr.targets.clear();
        mgr.roundTargets.clear();
        TargetManager::SetInstance(nullptr);
    };
    const int maxWave = room.GetMaxRound();
    int nextWave = 0;
    float shotClock = 0;
    const int maxFrames = static_cast<int>(maxSeconds / kDt);
    for (int frame = 0; frame < maxFrames; ++frame) {
        // The next wave comes once the present one has fewer living than the stage lets stand at once.
        const int same = run.stage() ? std::max(1, run.stage()->row->sametimemaxmonstercount()) : 1;
        int living = 0;
        for (auto& m : monsters) living += !m.target->IsDead && m.wave == nextWave - 1;
        if (nextWave <= maxWave && (nextWave == 0 || living < same)) {
            if (room.GetAllWaveEnemys().count(nextWave)) release(nextWave);
            ++nextWave;
        }
        cast.Tell();
        engine::Application::Step(kDt);
        tellMade();

        // The zombies' walk clips give their attack signal about once a second.
        if (engine::Time::frameCount() % 60 == 0) engine::Messenger::Broadcast("ZOMBIE_READY_TO_ATTACK");
        shotClock += kDt;
        if (shotClock >= kShotEvery) {
            shotClock = 0;
            for (auto& m : monsters) {
                // Shots go at monsters that have come to the end of their walk, or that have none.
                if (m.target->IsDead || !(m.attacking || m.walk->isAttendPoint || !m.walk->mPath)) continue;
                Shoot(m, aimed[m.target.get()], shotDamage, *arrow, mgr, pending);
                break;
            }
        }
        cast.Tell();
        bool allDead = nextWave > maxWave;
        for (auto& m : monsters) allDead = allDead && m.target->IsDead;
        if (allDead) {
            line(fmt::format("room {} cleared at {:.1f} s, player hp {}", room.roomData.resname(),
                             engine::Time::time(), playerHp));
            clear();
            return true;
        }
    }
    line("the room was not cleared in time");
    clear();
    return false;
}

}  // namespace host
