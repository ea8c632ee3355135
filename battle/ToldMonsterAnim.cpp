/*
 * Stands in for an animated attack: it reports the skill use as a line of text, then has the skill
 * controller emit the bullet at once.
 */
#include "battle/ToldMonsterAnim.h"

#include <fmt/format.h>

#include "battle/IMonsterAnim.h"
#include "battle/MonsterHits.h"
#include "battle/SkillController.h"
#include "targets/TargetObject.h"

void ToldMonsterAnim::PlayAttack(const std::string& state) {
    walking_ = false;
    if (line && target) {
        std::string at = where ? where(*target) : std::string();
        line(fmt::format("monster {} uses {}{}{}", MonsterHits::Name(*target), state,
                         at.empty() ? "" : " at ", at));
    }
    if (skills) skills->EmitBullet();
}
