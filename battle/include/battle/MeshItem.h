// One flat quad of the small three-mesh health bar over a battle monster.
#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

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

}  // namespace tarnix::UI
