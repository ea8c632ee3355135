#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GamePredata.pb.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

class ArmController;

// Where the loading routines read the game's records and report to the rest of the game. The defaults reach
// the data service, the player, the facade and the scene loader; tests replace single entries.
struct FieldLoadSources {
    struct Shape {
        int loadMethod = 0;
        std::string resourceName;
    };
    // The level record of a target level; none when the design data has no such level.
    std::function<std::optional<tarnix::data::Level>(int levelId)> level;
    // The field shape of a target level (its field record's FieldShapeID); none when either record is
    // missing.
    std::function<std::optional<Shape>(int levelId)> fieldShape;
    std::function<tarnix::data::StageDisplayType(int stageId)> stageType;
    // The stage of the running battle's match parameters.
    std::function<int()> choosenFieldID;
    std::function<int(tarnix::data::WeaponType)> weaponInUse;
    std::function<int()> weaponInUseKP;
    std::function<bool(int weaponId)> isWeaponOwn;
    std::function<void(int weaponId)> setWeaponOwn;
    std::function<void(int weaponId)> setWeaponInUse;
    std::function<int(tarnix::data::WeaponType)> setDefaultWeaponDirectly;
    std::function<std::string(int weaponId)> weaponSrc;
    std::function<std::string(int armId)> armResource;
    std::function<std::string(int bowId)> bowResource;
    std::function<bool()> landscapeButtons;
    // The kept crosshair placement of the design data; null when there is none.
    // Shares ownership of the design data it points into (a default record lives only as long as that).
    std::function<std::shared_ptr<tarnix::data::Transform>()> crosshairTrans;
    std::function<void(int weaponId)> logWeaponUse;
    std::function<void(const std::string& name, const std::string& body, const std::string& type)> notify;
    std::function<void(const std::string& name, float progress)> progress;
    std::function<void(const std::string& before, const std::string& now)> jumpToScene;
    // The current battle room's scene, added to the battle scene; its "GoField" becomes the kept field.
    std::function<engine::Routine()> loadBattleRoom;
    // The "GoField" of the loaded room's scene; null when it has none.
    std::function<engine::GameObject*()> roomField;
    // The match root is placed: the match flow binds its shooter, the arm controller and the weapon.
    std::function<void(engine::GameObject& root, ArmController* arm, int weaponId, int gameType)> matchReady;
    // A load failed: the game goes back to the main screen.
    std::function<void()> backToMain;

    static FieldLoadSources Defaults();
};
