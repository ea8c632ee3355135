/*
 * Fills a table of callbacks through which field loading reaches the design data, the player's
 * weapons, notifications, scene jumps and the battle room. Defaults only stores the lambdas; a
 * singleton or table is looked up when its callback runs, so later changes in the data are seen.
 * matchReady is left empty, so there is nothing to call until something sets it.
 */
#include "targets/FieldLoadSources.h"

#include <memory>

#include "Predata.h"
#include "battle/BattleRoomManager.h"
#include "config/ArmCfgProxy.h"
#include "config/BowCfgProxy.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/Player.h"
#include "engine/Debug.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/scene/HostUtils.h"
#include "screens/LevelStart.h"
#include "screens/PrventMultipleCall.h"
#include "services/ContrastTest.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"
#include "shooting/weapons/ArmController.h"

using engine::GameObject;
using tarnix::data::WeaponType;

namespace {
using targets::detail::Predata;

// The rig's model named by its table record; without one the built-in rig of that kind ("Arm", "Bow") loads.
template <class Proxy>
std::string RigResource(int id, const std::string& kind) {
    auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Proxy>();
    auto record = proxy ? proxy->get(id) : nullptr;
    // Three cases share the fallback: no proxy, no record, and a record whose ResourceName is
    // missing or empty. For id 7 and kind "Bow" each of them logs the warning and returns "Bow".
    if (record && record->ResourceName && !record->ResourceName->empty()) return *record->ResourceName;
    engine::Debug::LogWarning(kind + " " + std::to_string(id) + " has no record; the built-in " + kind +
                              " is used");
    return kind;
}
}  // namespace

FieldLoadSources FieldLoadSources::Defaults() {
    FieldLoadSources s;
    s.level = [](int id) -> std::optional<tarnix::data::Level> {
        // The local pointer holds the design data while the iterator is in use. The level goes out
        // as a copy, so the caller depends on neither.
        auto pre = Predata();
        if (!pre) return std::nullopt;
        auto it = pre->levels().find(id);
        if (it == pre->levels().end()) return std::nullopt;
        return it->second;
    };
    s.fieldShape = [](int id) -> std::optional<Shape> {
        // An unreadable table is a missing record: the start ends as any failed load does.
        try {
            auto* field = tarnix::DataServiceCfgs::fieldDataCfgs().Find(id);
            // The id may be absent, or its slot may hold a null record; both end as no shape. The
            // field row leads to the shape row through FieldShapeID, where the same two cases are
            // tested.
            if (!field || !*field) return std::nullopt;
            auto* shape = tarnix::DataServiceCfgs::fieldShapeCfgs().Find((*field)->FieldShapeID);
            if (!shape || !*shape) return std::nullopt;
            // A missing resource name becomes an empty string, so a caller can get a shape that
            // has nothing to load by name.
            return Shape{(*shape)->LoadMethod, (*shape)->ResourceName.value_or("")};
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("StaticObjectManager: the field tables: ") + e.what());
            return std::nullopt;
        }
    };
    s.stageType = [](int id) {
        auto pre = Predata();
        // Missing design data and an unknown stage both give the default value, which a caller
        // can't tell from a stage that really has that type.
        if (!pre) return tarnix::data::StageDisplayType{};
        auto it = pre->stagedatas().find(id);
        return it == pre->stagedatas().end() ? tarnix::data::StageDisplayType{} : it->second.stagetype();
    };
    s.choosenFieldID = [] { return 0; };
    s.weaponInUse = [](WeaponType t) { return tarnix::Player::instance().GetWeaponInUse(t); };
    s.weaponInUseKP = [] { return tarnix::Player::instance().GetWeaponInUseKP(); };
    s.isWeaponOwn = [](int id) { return tarnix::Player::instance().IsWeaponOwn(id); };
    s.setWeaponOwn = [](int id) { tarnix::Player::instance().SetWeaponOwn(id); };
    s.setWeaponInUse = [](int id) { tarnix::Player::instance().SetWeaponInUse(id); };
    s.setDefaultWeaponDirectly = [](WeaponType t) {
        return tarnix::Player::instance().SetDefaultWeaponDirectly(t);
    };
    s.weaponSrc = [](int id) { return ArmController::GetWeaponSrc(id); };
    s.armResource = [](int id) { return RigResource<Zt::Data::ArmCfgProxy>(id, "Arm"); };
    s.bowResource = [](int id) { return RigResource<Zt::Data::BowCfgProxy>(id, "Bow"); };
    s.landscapeButtons = [] { return tarnix::ContrastTest::hengTouchBtnShoot(); };
    s.crosshairTrans = []() -> std::shared_ptr<tarnix::data::Transform> {
        auto pre = Predata();
        if (!pre) return nullptr;
        // An aliasing pointer: it addresses the transform but shares ownership of the whole design
        // data, which therefore lives as long as the transform is held. The mutable accessor
        // creates the sub-message when it is unset, and writes through the pointer change the
        // shared data.
        return std::shared_ptr<tarnix::data::Transform>(pre, pre->mutable_crosshairtrans());
    };
    s.logWeaponUse = [](int id) { tarnix::PmzExt::LogWeaponUse(tarnix::Pmz::instance(), id); };
    s.notify = [](const std::string& name, const std::string& body, const std::string& type) {
        ZtCore::HostFacade::Instance().SendNotification(name, body, type);
    };
    s.progress = [](const std::string& name, float p) {
        ZtCore::HostFacade::Instance().SendNotification(name, p);
    };
    s.jumpToScene = [](const std::string& before, const std::string& now) {
        HostUtils::JumpToScene(ZtCore::Core::GameFSM, before, now);
    };
    s.matchReady = nullptr;
    s.loadBattleRoom = [] { return BattleRoomManager::Instance().LoadBattleRoom(true, nullptr); };
    s.roomField = []() -> GameObject* {
        // Only the root objects of the room scene are looked at, so a GoField nested deeper is not
        // found.
        for (GameObject* root : BattleRoomManager::Instance().GetBattleRoomScene().GetRootGameObjects())
            if (root && root->name() == "GoField") return root;
        return nullptr;
    };
    s.backToMain = [] {
        Zt::Loader::ResLoaderMgr::Instance()->LoadSceneAsync(
            "Game", 4, {}, [](const std::string&) { screens::PrventMultipleCall::reset(); });
    };
    return s;
}
