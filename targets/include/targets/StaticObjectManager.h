// The scene objects a match needs that outlive scene changes (the field, the arm and bow rigs, the
// crosshair, the muzzle effects) and the stepwise routines that load them before a match starts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/loader/EquipPath.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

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

class StaticObjectManager {
  public:
    enum class CacheStatus { Create = 0, Cached = 1 };
    enum class LoadMethod { Blueprint = 0, BakedScene = 1, AssetBundle = 2 };
    using EquipType = Zt::Loader::EquipType;
    using WeaponType = tarnix::data::WeaponType;

    StaticObjectManager() = default;

    static inline int RecordFrameRate = 0;
    static inline engine::Ref<engine::GameObject> goField, goArm, goBow, goCrossHair;
    static inline std::map<int, engine::Ref<engine::GameObject>> muzzleEffectDic, muzzleBulletEffectDic;
    static inline CacheStatus cacheStatus = CacheStatus::Create;
    static inline std::vector<engine::Transform*> found;
    static inline bool isSwaping = false;

    static FieldLoadSources& Sources();
    static void SetSources(FieldLoadSources s);
    // Everything forgotten and the default sources back (a new game, a test).
    static void Reset();

    // Picks field and weapon of a target level (gameType 0) or a battle stage and starts their loading.
    static void LoadBattleField(int levelId, int gameType);

    static engine::Routine LoadFieldBeforeJumpScene(int loadMethod, std::string shapeRscName, int armId,
                                                    int bowId, int crossHairId, std::string weaponSrc,
                                                    WeaponType weaponType, tarnix::data::Level curLevel);
    static engine::Routine LoadFieldBeforeJumpSceneForPractice(int loadMethod, std::string shapeRscName,
                                                               int armId, int bowId, int crossHairId,
                                                               std::string weaponSrc, int weaponID,
                                                               WeaponType weaponType);
    static engine::Routine LoadFieldBeforeJumpSceneForEditor(int loadMethod, std::string shapeRscName,
                                                             std::string weaponSrc, WeaponType weaponType,
                                                             tarnix::data::Level curLevel);
    static engine::Routine PreLoadField(int method, std::string shootSceneName);
    static engine::Routine SwapWeapon(int weaponId, std::function<void(bool)> callback);

    static void safeReuse();
    static bool activeReused(EquipType type);
    static void safeFree();
    static void UpdateCrosshairPos(engine::Transform& crosshairTrans);

    // The crosshair asset of a weapon type; the editor routine uses its own choice.
    static std::string CrosshairAsset(WeaponType type, bool editor = false);
    // Whether the last loading routine ended on a failed load.
    static bool LastLoadFailed() { return failed_; }

  private:
    static inline bool failed_ = false;
    // Logs the load that failed, hides the loading screen and goes back to the main screen.
    static void Fail(const std::string& what);
    static engine::Routine TargetLevelRoutine(int loadMethod, std::string shapeRscName, int armId, int bowId,
                                              std::string weaponSrc, WeaponType weaponType,
                                              tarnix::data::Level curLevel, bool editor);
};
