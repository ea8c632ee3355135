// The lottery's prize screen: the prize's big picture (with a multiplier's badge), and its enter and close
// buttons.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace screens {
class EnterViewPanel;
}

namespace economy {

class RandomRewardExhibition : public engine::Component {
  public:
    static inline const std::string ExhibitionClip = "RewardExhibitionAni";

    engine::Ref<engine::GameObject> go_bg, go_light, go_BG_begin;
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::Image> reward, buffImg, currency;
    engine::Ref<engine::Transform> light;
    engine::Ref<engine::Button> btn_enter, btn_close;
    // The card it belongs to: enter runs the card's entry, close takes the card away.
    engine::Ref<screens::EnterViewPanel> enterViewPanel;

    // The big picture of the shown prize, and the badge beside a multiplier ("" for a weapon).
    std::string shownPicture;
    std::string badge;
    int shownLevel = 0;
    // The object closing destroys when the exhibition has no card (a lottery shown on its own).
    engine::Ref<engine::GameObject> card;

    void Start() override;
    void OnExhibitionReward(int level);
    void OnClickEnter();
    void OnClickClose();
    static engine::Sprite* LoadSprite(const std::string& name);

  private:
    engine::Connections listeners_;
};

}  // namespace economy
