// A battle room's build: the decorations and extra targets the run's build entry gives the room, placed under
// one "RoomBuildList" object so that leaving the room takes them all away at once.
#include <fmt/format.h>

#include "battle/BattleRoomManager.h"
#include "battle/FenceObstacleContrl.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/scene/MorlenUtils.h"
#include "targets/TargetManager.h"

namespace {

// The same name serves to create the object and to look it up again in DestroyAllBuild, so both
// uses have to keep sharing this constant.
constexpr const char* kBuildRoot = "RoomBuildList";
constexpr const char* kDecorationFolder = "Blueprints/Targets/";

// An index past the end yields an empty string, so the position, scale, rotation and name lists
// may be shorter than the id list. The fallback is static because a reference to it is returned.
const std::string& Entry(const google::protobuf::RepeatedPtrField<std::string>& list, int i) {
    static const std::string none;
    return i < list.size() ? list.Get(i) : none;
}

std::string Text(engine::Vector3 v) {
    return fmt::format("({:g}, {:g}, {:g})", v.x, v.y, v.z);
}

}  // namespace

// The id list sets how many entries are made; the other lists are read at the same index. An entry
// that fails is skipped without ending the loop, and a room with no build leaves roomBuildList as
// it was.
void TargetManager::CreateRoomBuild(int roomID) {
    BattleRoomManager& rooms = BattleRoomManager::Instance();
    const tarnix::data::RoomBuildData* build = rooms.GetRoomBuild(roomID);
    if (!build) return;
    engine::GameObject* list = engine::GameObject::Create(kBuildRoot);
    roomBuildList = list;
    engine::Transform* parent = &list->transform();
    const int round = sources.curRound ? sources.curRound() : 0;
    for (int i = 0; i < build->monsterids_size(); ++i) {
        const engine::Vector3 pos = BattleRoomManager::GetVecterFromStr(Entry(build->blueprintpos(), i));
        const engine::Vector3 scale = BattleRoomManager::GetVecterFromStr(Entry(build->blueprintscales(), i));
        const engine::Vector3 euler =
            BattleRoomManager::GetVecterFromStr(Entry(build->blueprintrotations(), i));
        const int id = build->monsterids(i);
        // An id below 1 marks a plain decoration, made from its blueprint name; from 1 up it is a
        // record id, and a full target is loaded.
        if (id < 1) {
            const std::string& name = Entry(build->blueprintnames(), i);
            // The helper logs a blueprint it cannot make; the rest of the build goes on.
            engine::GameObject* deco =
                morlen::Utils::CreateSceneObjectWithName(kDecorationFolder + name, parent, pos);
            if (!deco) continue;
            deco->transform().setLocalEulerAngles(euler);
            deco->transform().setLocalScale(scale);
            // The first decoration that carries this component wins; later ones do not replace it.
            if (!fenceObstacleContrl) fenceObstacleContrl = deco->GetComponent<FenceObstacleContrl>();
            engine::Debug::Log(fmt::format("room build {}: {} placed at {}", build->id(), name, Text(pos)));
            continue;
        }
        const Record* cfg = sources.record ? sources.record(id) : nullptr;
        if (!cfg) {
            engine::Debug::LogError("Unknow Target ID: " + std::to_string(id));
            continue;
        }
        auto target = LoadTree(nullptr, *cfg, parent, round, "");
        if (!target || !target->gameObject) continue;
        target->Activate();
        engine::Transform& t = target->gameObject->transform();
        // Placement comes after loading because TargetObject::GetTarget writes the record's own
        // position, scale and rotation; the build's values have to overwrite those.
        t.setLocalPosition(pos);
        t.setLocalScale(scale);
        t.setLocalEulerAngles(euler);
        engine::Debug::Log(fmt::format("room build {}: target {} {} placed at {}", build->id(), id,
                                       cfg->ResourceName.value_or(""), Text(pos)));
    }
}

void TargetManager::DestroyAllBuild() {
    // The stored reference is tried first. When it is empty, the lookup by name still finds a list
    // left in the scene.
    engine::GameObject* list = roomBuildList ? roomBuildList.get() : engine::GameObject::Find(kBuildRoot);
    if (!list) return;
    std::string names;
    // The names are gathered before the destroy, since the children go with their parent.
    for (int i = 0; i < list->transform().childCount(); ++i)
        names += (names.empty() ? "" : ", ") + list->transform().GetChild(i)->gameObject().name();
    engine::Debug::Log("room build removed: " + (names.empty() ? std::string("nothing left") : names));
    engine::DestroyImmediate(list);
    roomBuildList = nullptr;
}
