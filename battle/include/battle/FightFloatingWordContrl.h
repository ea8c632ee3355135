// The range match's fight words on its canvas: the currency a hit target pays rising from it, the combo tip
// of a shotgun shot that hit several targets, and the energy icon that then flies onto the crown counter.
#pragma once

#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "battle/ComboItem.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class ShootView;
class TargetObject;

// The local canvas point of a world point: its viewport point centred and scaled to the canvas's size.
engine::Vector3 CanvasPointOf(const engine::Camera* camera, engine::Vector3 world, float width, float height);

class FightFloatingWordContrl : public engine::Component {
  public:
    static inline const std::string EnergonClip = "EnergonAni";

    std::string blueprintName = "TextItem";
    engine::Ref<engine::GameObject> combo, energon;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<ShootView> view;
    float width = 0, height = 0;
    std::vector<engine::Ref<ComboItem>> comboItemList;

    void Start() override;
    void OnDestroy() override;
    // The currency a rewarded real target pays, rising from where it was hit.
    void FloatingWords(const tarnix::data::Currency& currency, TargetObject* target);
    // The combo tip at the mean point of a shotgun shot's hits.
    void FloatingWordsWithCombo(engine::Vector3 hitPos);
    // The energy icon that flies to the crown counter, when the player's combo fills a cell.
    void FloatingEnergon(ShootView* shootView, engine::Vector3 hitPos);
    // Whether a combo earns an energy icon: not past the level's crown power, and past the cells already
    // filled.
    static bool EnergonFlies(int combo, int crownPower, int energyCount);
    // A combo tip is done: it waits hidden in the list for the next.
    void GiveBack(ComboItem* item);

  private:
    std::vector<engine::Tween> tweens_;
};
