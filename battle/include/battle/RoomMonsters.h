// The monsters of a battle room made ready to fight: each body's walk, skills, buffs and animation wired to
// its target, placed at the start of its path, and a wave's monsters set walking. The host's match view and
// the developer trial share it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/EnemyController.h"
#include "battle/ToldMonsterAnim.h"
#include "targets/TargetManager.h"
#include "targets/TargetSources.h"

class TargetObject;
class TargetManager;
class SkillController;

class RoomMonsters {
  public:
    // The skills' bullets have no rows in the target table: a target id the design's skill-bullet table
    // names gets its body here, shield 803 and a stone for the others, each with a life of 1. Ids the table
    // does not name (and every id while no design data is loaded) stay unknown.
    static TargetSources WithSkillBullets(TargetSources sources);

    struct Monster {
        std::shared_ptr<TargetObject> target;
        EnemyController* walk = nullptr;
        SkillController* skills = nullptr;
        int wave = 0;
        bool attacking = false;
        bool toldDead = false;
    };
    std::vector<Monster> monsters;
    std::function<void(const std::string&)> line;
    std::function<std::string(const TargetObject&)> where;
    // A quicker walk keeps a headless transcript short.
    float walkFactor = 1;

    // Wires a loaded monster body; false (and nothing kept) when the target has no walk of its own.
    bool Prepare(const std::shared_ptr<TargetObject>& target, int wave);
    // Every monster of the manager's targets, by the wave it belongs to.
    void PrepareAll(TargetManager& targets);
    // The monsters of `wave` start their walk.
    void Activate(int wave);
    // As a room is entered: the first wave's monsters whose row starts them by themselves (`Auto`) start;
    // the `Passive` ones wait for their wave to be shown. `row` finds a monster's row by its target id.
    void ActivateAuto(const std::function<const tarnix::data::MonsterData*(int id)>& row);
    // Tells the deaths and the attack starts since the last look; true when a monster began to attack.
    bool Tell();
    // Cuts the bodies off from their targets before they go at the end of the frame.
    void Release();
    ~RoomMonsters() { Release(); }

  private:
    std::vector<std::unique_ptr<ToldMonsterAnim>> anims_;
};
