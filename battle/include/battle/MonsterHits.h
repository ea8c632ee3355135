// What the hit and death handlers of the battle's monsters share: the running match as they reach it, the
// monster's row and name, the hit's pause and bar, the death's stop, kill count, wave and effects, and the
// battle's sounds.
#pragma once

#include <string>

#include "GamePredata.pb.h"

class IMonsterHpBar;
class PracticeShootView;
class PlayerInfo;
class TargetObject;
class ShootResult;
class ShootData;
namespace engine {
class GameObject;
}  // namespace engine

// The running battle match as its monsters reach it: the view and its player record.
namespace BattleMatch {
PracticeShootView* View();
PlayerInfo* Player();
}  // namespace BattleMatch

// The parts a monster's death and hit share with a zombie's.
namespace MonsterHits {
// The monster's design row by its data id; null (nothing logged) when it has none.
const tarnix::data::MonsterData* Row(const TargetObject& target);
// The row a hit or death handler (`handler`: "hit", "death") works from; null, logged, when it has none.
const tarnix::data::MonsterData* RowOrLog(const TargetObject& target, const char* handler);
// Whether the target's controller is a battle monster's; false for none.
bool IsBattleMonster(const TargetObject* target);
// The monster as the battle's lines name it: its id, with "#2", "#3"... for the later ones of the same id
// among its manager's targets, so that monsters of one kind are told apart.
std::string Name(const TargetObject& target);
// The HP bar under the monster's model; null when it has none.
IMonsterHpBar* HpBar(const TargetObject& target);
// A hit holds the monster: its walk pauses for the row's interrupt time and its skills pause.
void PauseOnHit(TargetObject& target, const tarnix::data::MonsterData& row);
// The HP bar and the damage text of a hit, for monsters whose skills do not make them invincible.
void RefreshHit(TargetObject& target, ShootResult* result, ShootData* data, int life,
                bool (*typeShows)(tarnix::data::MonsterType));
// The other components stop, the blast sign goes and, in an endless-fire stage, gold bursts out.
void StopOnDeath(TargetObject& target);
// Counts the kill and refreshes the room strip.
void CountKill();
// The match's current wave: the target's manager's, else the wave the target came with.
int CurrentWave(const TargetObject& target);
// The room strip shows the monsters present.
void ShowCurEnemy();
// Starts every particle system of the effect after the delay and destroys it when the longest is done.
void PlayDeathFx(engine::GameObject* fx, float delay);
// The player's sound switch, and a named sound effect of the battle (the caller asks the switch).
bool SoundOn();
void PlaySound(const std::string& name);
}  // namespace MonsterHits
