// Health shown in a battle: the small three-mesh bar over each monster once it has been hit, and the player's
// bar on the match screen.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "GamePredata.pb.h"
#include "battle/MonsterHits.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Slider;
}  // namespace engine
class TargetObject;
class EnemyController;

namespace tarnix::UI {

// One flat quad of a bar; its right edge moves with the fill.
class MeshItem : public engine::Component {
  public:
    engine::Mesh* mh = nullptr;
    engine::MeshRenderer* rd = nullptr;
    engine::Material* mat = nullptr;
    int barIndex = 0;
    std::array<engine::Vector3, 4> vertes{};
    float barLength = 0;
    float vertexX = 1;
    float vertexY = 0.1f;
    float timeTakenDuringLerp = 1;
    float _timeStartedLerping = 0;
    bool _isLerping = false;
    float fromValue = 0, toValue = 0;

    void Awake() override;
    void FixedUpdate() override { OnValueChange(); }

    void Init() { CreateBar(vertexX, vertexY, 0); }
    // A quad of half size (sizeX, sizeY) on row `i` of the four-row bar texture.
    void CreateBar(float sizeX, float sizeY, int i);
    void SetBarRate(float ratio);
    void StartLerping(float ratio);
    void OnValueChange();
    // The x of the right edge for a fill ratio.
    float EdgeFor(float ratio) const { return barLength * ratio - vertexX; }

  private:
    void MoveEdge(float x);
    // The quad made for a holder that came without a mesh.
    std::shared_ptr<engine::Mesh> ownMesh;
};

// The hit handlers find it under the monster as its IMonsterHpBar.
class HpManager : public engine::Component, public IMonsterHpBar {
  public:
    MeshItem* hpTop = nullptr;
    MeshItem* hpMiddle = nullptr;
    MeshItem* hpbottom = nullptr;
    bool isDie = false;
    int originalLife = 0;
    bool isAttacked = false;
    engine::Vector3 playerPos;
    TargetObject* targetObject = nullptr;
    float minlimitDistance = 13;
    float maxlimitDistance = 25;
    // Tells the bar shown, its fill and its end; may stay empty.
    std::function<void(const std::string&)> line;

    void Init(TargetObject* target);
    void OnAttacked(int life) override;
    void OnDie() override;
    // The bar's answer to a skill starting (start) or ending with its life-bar state.
    void OnLaunchSkill(bool start, tarnix::data::LifeBarState type);
    void SetBarState(tarnix::data::LifeBarState type);
    void Update() override { UpdateHpScale(); }
    void UpdateHpScale();

  private:
    EnemyController* Walker() const;
    std::string Id() const;
};

}  // namespace tarnix::UI

class PlayerHpBarCtrl : public engine::Component {
  public:
    engine::Slider* playerHpSlider = nullptr;
    engine::Slider* interiorSlider = nullptr;
    float timeTakenDuringLerp = 1;
    float _timeStartedLerping = 0;
    bool _isLerping = false;
    float fromValue = 0, toValue = 0;

    // HP on a scale of 100; the outer bar jumps, the inner one slides on real time.
    void SetPlayerHp(float curHp);
    void Update() override { OnValueChange(); }
    void OnValueChange();
};
