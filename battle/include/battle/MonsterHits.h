// What happens when a battle monster is shot: the hit reaction, the bomb in its hand, the death with its
// kill count, drops, spawned leftovers and break-up; the zombies' own limb counting, yells and death; and
// the warning sign over a lock monster.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/animation/AnimationEvent.h"
#include "targets/AnimationPlayer.h"

class PracticeShootView;
class PlayerInfo;
class TargetObject;
namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

// A monster's HP bar as the hit handlers tell it; a component on the monster's model.
class IMonsterHpBar {
  public:
    virtual ~IMonsterHpBar() = default;
    virtual void OnAttacked(int life) = 0;
    virtual void OnDie() = 0;
};

// The match's floating damage texts; a component under the match view.
class IFightTexts {
  public:
    virtual ~IFightTexts() = default;
    virtual void CreatFloatText(ShootResult* result, ShootData* data, TargetObject* target) = 0;
};

// The running battle match as its monsters reach it: the view and its player record.
namespace BattleMatch {
PracticeShootView* View();
PlayerInfo* Player();
}  // namespace BattleMatch

// The sign over a lock monster until it blows up.
class BlastingPromptCtrl : public engine::Component {
  public:
    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::Transform> blastTrans;
    bool isEnter = false;
    engine::Ref<engine::GameObject> goRoot;
    // Tells the sign shown and gone; may stay empty.
    std::function<void(const std::string&)> line;
    std::string monsterName;

    void OnInit(TargetObject* target);
    void OnExplode();
    void LateUpdate() override;
    // The sign that hangs over a monster's model; none when it has none.
    static BlastingPromptCtrl* Of(const TargetObject& target);
};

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

class BeAttackController : public AnimationPlayer {
  public:
    static constexpr const char* woodBreakSound = "enemy_explosion_01";
    static constexpr float kCrushDelay = 2;

    engine::Ref<engine::GameObject> partsOuterRoot, partsInnerRoot;
    // [0] the gift sound, [1] the appearance sound; any one breaks.
    std::vector<std::string> splashSounds;
    float defaultExplosionForce = 300;
    engine::Ref<engine::GameObject> deathFx;
    bool hasBeenBoomKilled = false;
    bool useBreakEffect = false;
    std::map<engine::Transform*, engine::Vector3> mOrigPositions;
    std::map<engine::Transform*, engine::Quaternion> mOrigRotations;
    float woodScale = 1;

    void Start() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;

    // The bomb the monster carries goes off: with `killCarrier` the carrier dies of it first.
    bool CheckBoomInHand(ShootData* data, int bombId, bool killCarrier);
    int GetDropID(const tarnix::data::MonsterData& row) const;
    void DisplayDropItem(int itemId);
    void DisplayTarget(int bombId);
    engine::GameObject* DisplayUnTarget(const std::string& name, engine::Vector3 position);
    void DestroyChildShield(int wave);
    // A heal of the monster's skills changes nothing more here.
    void TreatmentMyself(int /*amount*/) {}

  private:
    void DeathByType(const tarnix::data::MonsterData& row, ShootResult* result, ShootData* data);
    float DeadEvent(const tarnix::data::MonsterData& row);
    void BreakUp();
    engine::Vector3 ModelPosition() const;
};

class ZombieBeAttackContrl : public AnimationPlayer {
  public:
    enum class ColliderTag {
        Head = 0,
        ArmLeft = 1,
        ArmRight = 2,
        Chest = 3,
        LegLeft = 4,
        LegRight = 5,
        Max = 6
    };
    static constexpr float kDeathDelay = 0.8f;
    static constexpr float kKnockOffForce = 1000;

    std::vector<std::string> splashSounds;
    std::string explodeSound, attackedSound;
    // The yells, one drawn at a time.
    std::vector<std::string> mAudioClips;
    std::string zombieYell;
    engine::Ref<engine::GameObject> deathFx;
    std::map<ColliderTag, int> beAttackedCount;
    float timer = 0;
    float timeLimit = 5;

    int legAttackLimit() const;
    int armAttackLimit() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;

  private:
    void Yell();
    void CountHit(ShootResult& result);
    // Plays the named sound only when sound is on and it is not playing already.
    static void PlayByRule(const std::string& name);
};

// The body-part tag of a zombie's collider.
class ColliderInfo : public engine::Component {
  public:
    ZombieBeAttackContrl::ColliderTag mCollider = ZombieBeAttackContrl::ColliderTag::Max;
};

// The animation events of a zombie model, turned into the broadcasts its skills and animation hear.
class ZombieAniEvent : public engine::Component, public engine::AnimationEventReceiver {
  public:
    std::string mAttackAudio;
    void Awake() override;
    void OnLauchAttackSkill();
    void ZombieEmitBullet();
    void PlayAttackSound();
};
