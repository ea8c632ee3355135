#include "battle/BattleComponentTypes.h"

int skarnwell_types_SkillBulletController();
int skarnwell_types_BuffManager();
int skarnwell_types_MonsterAnimController();
int skarnwell_types_EnemyCtrl();
int skarnwell_types_EnemyController();
int skarnwell_types_BaseRoomInfo();
int skarnwell_types_SkillController();
int skarnwell_types_DeathClouds();
int skarnwell_types_SkillEffects();

namespace battle {
int LinkComponentTypes() {
    return skarnwell_types_SkillBulletController() + skarnwell_types_DeathClouds() +
           skarnwell_types_BuffManager() + skarnwell_types_MonsterAnimController() +
           skarnwell_types_EnemyCtrl() + skarnwell_types_EnemyController() + skarnwell_types_BaseRoomInfo() +
           skarnwell_types_SkillController();
}
}  // namespace battle
