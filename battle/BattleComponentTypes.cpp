/*
 * Calls one registration function for each battle component and returns the sum of the results.
 * Every call is a reference that the linker must resolve, so the object files defining these
 * functions are linked in even from a static library, where an unreferenced file would be dropped
 * together with its static initialisers.
 */
#include "battle/BattleComponentTypes.h"

// These declarations are written by hand, so each must match its definition in name and return
// type. They stand at global scope because the same line inside namespace battle would declare a
// different function. A misspelt name still compiles and only fails at link time.
int skarnwell_types_SkillBulletController();
int skarnwell_types_BuffManager();
int skarnwell_types_MonsterAnimController();
int skarnwell_types_EnemyCtrl();
int skarnwell_types_EnemyController();
int skarnwell_types_BaseRoomInfo();
int skarnwell_types_BattleRoomDoorCtrl();
int skarnwell_types_PathPointInfo();
int skarnwell_types_EnemyPathfinding();
int skarnwell_types_SkillController();
int skarnwell_types_BeAttackController();
int skarnwell_types_BlastingPromptCtrl();
int skarnwell_types_ZombieBeAttackContrl();
int skarnwell_types_ColliderInfo();
int skarnwell_types_ZombieAniEvent();
int skarnwell_types_ItemBuffController();
int skarnwell_types_ItemTipsController();
int skarnwell_types_ItemBuffTips();
int skarnwell_types_ItemTips();
int skarnwell_types_AwardRoomManager();
int skarnwell_types_UIRoom();
int skarnwell_types_UIRoomManager();
int skarnwell_types_DropDownController();
int skarnwell_types_DropDownTarget();
int skarnwell_types_ObstacleInfo();
int skarnwell_types_FenceObstacleContrl();
int skarnwell_types_MissCollider();
int skarnwell_types_Zombie();
int skarnwell_types_N2Controller();
int skarnwell_types_HornetController();
int skarnwell_types_SkillEffects();
int skarnwell_types_BoomController();
int skarnwell_types_MeshItem();
int skarnwell_types_HpManager();
int skarnwell_types_PlayerHpBarCtrl();
int skarnwell_types_FloatDamageText();
int skarnwell_types_LifebarManager();
int skarnwell_types_PracticeShootView();
int skarnwell_types_ReviveOffers();
int skarnwell_types_PraBattleResultPanel();
int skarnwell_types_WinOrLoseOfPractice();
int skarnwell_types_PropaneTank_Explode();
int skarnwell_types_Fracture();

namespace battle {
// A new component needs both a declaration above and a term in this sum, since a declaration alone
// creates no reference. The function must itself be referenced from linked code for any of this to
// take effect. C++ leaves the evaluation order of the operands open, so no registration may rely
// on another having run before it.
int LinkComponentTypes() {
    return skarnwell_types_SkillBulletController() + skarnwell_types_BuffManager() +
           skarnwell_types_MonsterAnimController() + skarnwell_types_EnemyCtrl() +
           skarnwell_types_EnemyController() + skarnwell_types_BaseRoomInfo() +
           skarnwell_types_BattleRoomDoorCtrl() + skarnwell_types_PathPointInfo() +
           skarnwell_types_EnemyPathfinding() + skarnwell_types_SkillController() +
           skarnwell_types_BeAttackController() + skarnwell_types_BlastingPromptCtrl() +
           skarnwell_types_ZombieBeAttackContrl() + skarnwell_types_ColliderInfo() +
           skarnwell_types_ZombieAniEvent() + skarnwell_types_ItemBuffController() +
           skarnwell_types_ItemTipsController() + skarnwell_types_ItemBuffTips() +
           skarnwell_types_ItemTips() + skarnwell_types_AwardRoomManager() + skarnwell_types_UIRoom() +
           skarnwell_types_UIRoomManager() + skarnwell_types_DropDownController() +
           skarnwell_types_DropDownTarget() + skarnwell_types_ObstacleInfo() +
           skarnwell_types_FenceObstacleContrl() + skarnwell_types_MissCollider() + skarnwell_types_Zombie() +
           skarnwell_types_N2Controller() + skarnwell_types_HornetController() +
           skarnwell_types_SkillEffects() + skarnwell_types_BoomController() + skarnwell_types_MeshItem() +
           skarnwell_types_HpManager() + skarnwell_types_PlayerHpBarCtrl() +
           skarnwell_types_FloatDamageText() + skarnwell_types_LifebarManager() +
           skarnwell_types_PracticeShootView() + skarnwell_types_ReviveOffers() +
           skarnwell_types_PraBattleResultPanel() + skarnwell_types_WinOrLoseOfPractice() +
           skarnwell_types_PropaneTank_Explode() + skarnwell_types_Fracture();
}
}  // namespace battle
