/*
 * Plans a stage as a list of rooms and loads the scene of the current one. RandomRoomInfos has to
 * succeed first, because it pins the design data and fills the room list and stage row that the
 * lookups read. LoadBattleRoom then adds the scene and sets roomInfo, after which
 * MatchPathForEnemy can join the planned waves to the paths found in that scene. With no plan, the
 * room lookups answer with null, 0 or an empty value.
 */
#include "battle/BattleRoomManager.h"

#include "battle/BattleRoomInfo.h"
#include "battle/DropGroupManager.h"
#include "battle/EnemyPathfinding.h"
#include "data/DataService.h"
#include "data/StageRows.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "frame/core/HostFacade.h"
#include "targets/StaticObjectManager.h"

BattleRoomManager& BattleRoomManager::Instance() {
    static BattleRoomManager mgr;
    return mgr;
}

std::shared_ptr<tarnix::DesignData> BattleRoomManager::Design() const {
    // Data pinned by the current run wins over the hook and the service, so one run keeps to one
    // set of records.
    if (mDesign) return mDesign;
    if (design) return design();
    auto* service = tarnix::DataService::instance();
    return service ? service->designData() : nullptr;
}

bool BattleRoomManager::RandomRoomInfos(int stageId) {
    mRoomInfoList.clear();
    mCurRoomIndex = 0;
    mStageData = {};
    // Must come before Design(), which would otherwise hand back the data pinned by the previous
    // run.
    mDesign.reset();
    mDesign = Design();
    if (!mDesign) {
        engine::Debug::LogError("battleRoomManager RandomRoomInfos no design data");
        return false;
    }
    tarnix::StagePlan plan;
    try {
        plan = tarnix::StageRows::RandomRoomInfos(*mDesign, stageId);
    } catch (const engine::Exception& e) {
        // The rows log what is missing; the run stays empty rather than going on without its records.
        return false;
    }
    mStageData = mDesign->Stage(stageId);
    mWaveEnemyCount = plan.waveEnemyCount;
    for (auto& planned : plan.rooms) {
        // The plan is local to this call, so its rooms can be moved from instead of copied.
        BattleRoomInfo info(std::move(planned.room));
        for (auto& [wave, ids] : planned.waves) info.mAllWaveEnemys[wave].assign(ids.begin(), ids.end());
        mRoomInfoList.push_back(std::move(info));
    }
    return true;
}

namespace {

constexpr const char* kRoomTextureFolder = "ScenesTextures/";

engine::GameObject* FindInScene(const engine::Scene& scene, const std::string& name) {
    if (!scene.IsValid()) return nullptr;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() == name) return root;
        if (engine::Transform* t = root->transform().Find(name)) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace

engine::Routine BattleRoomManager::LoadBattleRoom(bool isInit, std::function<void()> done) {
    // An index outside the room list ends the routine at once, without calling done.
    if (mCurRoomIndex < 0 || mCurRoomIndex >= static_cast<int>(mRoomInfoList.size())) co_return;
    // Both names are copied, because the room list may be rebuilt while the routine is suspended
    // and a reference into it would dangle.
    const std::string scene = mRoomInfoList[static_cast<std::size_t>(mCurRoomIndex)].roomData.resname();
    const std::string texture =
        mRoomInfoList[static_cast<std::size_t>(mCurRoomIndex)].roomData.restexturename();
    operation = engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    if (isInit) {
        // Nothing in this routine sets the flag back, so the scene has to be released through the
        // operation member.
        operation->allowSceneActivation = false;
        if (clearDrops)
            clearDrops();
        else
            DropGroupManager::Instance().ClearCurData();
        // GetRoomBuild passes this index on; it starts over with the first room only and is kept
        // across later loads.
        mBuildIndex = 0;
    }
    while (!operation->isDone()) {
        if (isInit) {
            if (onLoadProgress)
                onLoadProgress(operation->progress());
            else
                ZtCore::HostFacade::Instance().SendNotification("loadpro", operation->progress());
        }
        co_yield nullptr;
    }
    // Cleared before the search, so a scene without a field cannot leave the previous room's info
    // in place.
    roomInfo = nullptr;
    engine::GameObject* field = FindInScene(engine::SceneManager::GetSceneByName(scene), "GoField");
    if (field) roomInfo = field->GetComponent<BaseRoomInfo>();
    if (roomInfo)
        roomInfo->ClearBoxPathForStage();
    else
        // The run goes on without paths or doors: the waves come at once and the room can still be left.
        engine::Debug::LogWarning("battleRoomManager LoadBattleRoom no room info in scene " + scene);
    // The field may be null here and is passed on as it is.
    if (onFieldRoot)
        onFieldRoot(field);
    else
        StaticObjectManager::goField = field;
    if (!texture.empty() && roomInfo && roomInfo->roomMat) {
        // The routine keeps its own Ref because Reset or another load may change roomInfo while
        // this one waits.
        engine::Ref<BaseRoomInfo> room(roomInfo);
        auto request = engine::Resources::LoadAsync(kRoomTextureFolder + texture);
        while (!request->isDone()) co_yield nullptr;
        // The room may have gone while the texture loaded; the old texture is let go with the swap.
        if (auto* loaded = dynamic_cast<engine::Texture*>(request->asset());
            loaded && room && room->roomMat) {
            room->roomMat->setMainTexture(loaded);
            engine::Debug::Log("battle: the room's material " + room->roomMat->name() +
                               " takes the texture " + loaded->name());
        }
    }
    // Comes last, when roomInfo is settled; done is called even if there was no texture to load or
    // the load gave none.
    if (done) done();
}

const BattleRoomInfo* BattleRoomManager::GetCurRoomData() const {
    // The test covers an empty list too, as index 0 is not below size 0. The pointer returned goes
    // stale once the list is rebuilt or cleared.
    if (mCurRoomIndex < 0 || mCurRoomIndex >= static_cast<int>(mRoomInfoList.size())) return nullptr;
    return &mRoomInfoList[static_cast<std::size_t>(mCurRoomIndex)];
}

BattleRoomInfo* BattleRoomManager::GetCurRoomData() {
    // Without as_const this overload would call itself for ever. The cast only takes off the const
    // that was added here.
    return const_cast<BattleRoomInfo*>(std::as_const(*this).GetCurRoomData());
}

engine::Scene BattleRoomManager::GetBattleRoomScene() const {
    const BattleRoomInfo* room = GetCurRoomData();
    return room ? engine::SceneManager::GetSceneByName(room->roomData.resname()) : engine::Scene{};
}

int BattleRoomManager::GetMaxRound() const {
    const BattleRoomInfo* room = GetCurRoomData();
    return room ? room->GetMaxRound() : 0;
}

std::vector<int> BattleRoomManager::GetTargets(int roomIndex, int wave) const {
    if (roomIndex < 0 || roomIndex >= static_cast<int>(mRoomInfoList.size())) return {};
    return mRoomInfoList[static_cast<std::size_t>(roomIndex)].GetTargets(wave);
}

float BattleRoomManager::GetDoorDuring(int wave, int doorId) const {
    const BattleRoomInfo* room = GetCurRoomData();
    return room ? room->GetDoorDuring(wave, doorId) : 0;
}

void BattleRoomManager::MatchPathForEnemy() {
    BattleRoomInfo* room = GetCurRoomData();
    // Needs both halves, the planned room and the loaded scene, and does nothing while either is
    // missing.
    if (room && roomInfo) room->MatchPathForEnemy(roomInfo->allPaths);
}

int BattleRoomManager::GetMonsterHp(tarnix::data::MonsterType type, int id) const {
    if (!mDesign) return 0;
    return tarnix::StageRows::GetMonsterHp(*mDesign, stage(), type, id);
}

int BattleRoomManager::GetDropIdByType(tarnix::data::MonsterType type) const {
    return mStageData.row ? tarnix::StageRows::GetDropIdByType(mStageData, type) : 0;
}

std::vector<int> BattleRoomManager::GetAllAwardBoxes() const {
    if (!mStageData.row) return {};
    auto boxes = tarnix::StageRows::GetAllAwardBoxes(mStageData);
    return {boxes.begin(), boxes.end()};
}

std::vector<int> BattleRoomManager::GetBossSoldierList() const {
    if (!mStageData.row) return {};
    auto ids = tarnix::StageRows::GetBossSoldierList(mStageData);
    return {ids.begin(), ids.end()};
}

const tarnix::data::RoomBuildData* BattleRoomManager::GetRoomBuild(int roomId) {
    // The stage row is null until a stage has been planned, so it is tested along with the design
    // data.
    if (!mDesign || !mStageData.row) return nullptr;
    return tarnix::StageRows::GetRoomBuild(*mDesign, mStageData, mBuildIndex, roomId);
}

engine::Vector3 BattleRoomManager::GetVecterFromStr(const std::string& text) {
    return tarnix::StageRows::GetVecterFromStr(text);
}

// Forgets the run and its pinned data but does not unload a scene that is already loaded.
void BattleRoomManager::Reset() {
    mRoomInfoList.clear();
    mCurRoomIndex = 0;
    mBuildIndex = 0;
    mWaveEnemyCount = 0;
    mStageData = {};
    mDesign.reset();
    roomInfo = nullptr;
    operation.reset();
}

const char* RoomKind(tarnix::data::RoomType t) {
    switch (t) {
        case tarnix::data::CommonRoom:
            return "common";
        case tarnix::data::BossRoom:
            return "boss";
        case tarnix::data::AwardRoom:
            return "award";
        default:
            return "other";
    }
}
