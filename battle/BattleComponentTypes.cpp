#include "battle/BattleComponentTypes.h"

int skarnwell_types_SkillBulletController();
int skarnwell_types_BuffManager();
int skarnwell_types_MonsterAnimController();
int skarnwell_types_EnemyCtrl();
int skarnwell_types_EnemyController();
int skarnwell_types_BaseRoomInfo();
int skarnwell_types_SkillController();
int skarnwell_types_BoomController();
int skarnwell_types_MeshItem();
int skarnwell_types_HpManager();
int skarnwell_types_PlayerHpBarCtrl();
int skarnwell_types_FloatDamageText();
int skarnwell_types_LifebarManager();
int skarnwell_types_PracticeShootView();
int skarnwell_types_ReviveOffers();
int skarnwell_types_BattleResults();
int skarnwell_types_SceneExplosives();

namespace battle {
int LinkComponentTypes() {
    return skarnwell_types_SkillBulletController() + skarnwell_types_BuffManager() +
           skarnwell_types_MonsterAnimController() + skarnwell_types_EnemyCtrl() +
           skarnwell_types_EnemyController() + skarnwell_types_BaseRoomInfo() +
           skarnwell_types_SkillController() + skarnwell_types_BoomController() + skarnwell_types_MeshItem() +
           skarnwell_types_HpManager() + skarnwell_types_PlayerHpBarCtrl() +
           skarnwell_types_FloatDamageText() + skarnwell_types_LifebarManager() +
           skarnwell_types_PracticeShootView() + skarnwell_types_ReviveOffers() +
           skarnwell_types_BattleResults() + skarnwell_types_SceneExplosives();
}
}  // namespace battle
