// The award room's panel that offers a gift monster's item.
#pragma once

#include <vector>

#include "GamePredata.pb.h"
#include "battle/ItemBuffController.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"

namespace engine {
class Blueprint;
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace engine
namespace morlen {
class TweenCanvasAlpha;
class TweenScale;
}  // namespace morlen

// The award panel of an award room.
class AwardRoomManager : public engine::Component {
  public:
    static constexpr float kFlight = 0.3f;
    // An icon of the buff list, when the screen names none.
    static constexpr const char* kItemBuffBlueprint = "UnPack/Dungeon/ItemBuff";

    engine::Ref<ItemBuffController> itemBuff;
    engine::Ref<engine::Text> buffText;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Transform> hpTrans, bulletsTrans;
    engine::Ref<engine::CanvasGroup> buffList;
    const tarnix::data::ItemData* mAwardItemData = nullptr;
    engine::Ref<engine::GameObject> goFx;
    // The panel's fade and scale; they play only as a pair.
    engine::Ref<morlen::TweenScale> tweenscale;
    engine::Ref<morlen::TweenCanvasAlpha> tweenalpha;
    const engine::Blueprint* itemBuffBlueprint = nullptr;
    std::vector<int> itemIDList;
    engine::Ref<engine::GameObject> infinity, clipCount;
    void Awake() override;
    void OnReward(const std::vector<int>& itemIds, int giftMonsterId);
    // The panel's fade and scale run forwards, or backwards, when both are set.
    void PlayPanelTweens(bool reverse);
    void OnReceiveAward();
    void ShowBuff(const tarnix::data::ItemData& item);
    void PlayEffect();

  private:
    // The receive button takes touches (and presses) only while a gift waits.
    void ShowReceive(bool on);
    tarnix::data::ItemData mOffered;
    engine::Connections listeners_;
};
