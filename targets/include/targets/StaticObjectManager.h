// The scene objects a match needs that outlive scene changes (the field, the arm and bow rigs, the
// crosshair, the muzzle effects) and the stepwise routines that load them before a match starts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/loader/EquipPathMap.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

struct FieldLoadSources;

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
