// The award room's panel that offers a gift monster's item, the buff list of the items gained in a run with
// its description pop-up, the banner of an item gained in a fight, and the floating "+N" tips of HP and gold.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Math.h"
#include "engine/Object.h"

class TargetObject;
namespace engine {
class Animation;
class Blueprint;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace morlen {
class TweenCanvasAlpha;
class TweenScale;
}  // namespace morlen

// One icon of the buff list, and the panel's icon.
class ItemBuffController : public engine::Component {
  public:
    static constexpr const char* kAtlas = "UI/ItemIconAtlas";
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::GameObject> level1, level2;
    engine::Ref<engine::Button> itemBtn;
    int mItemId = 0;
    // The sprite the icon shows, by its name in the atlas.
    std::string mIconName;
    engine::Vector3 mTipsOffset_v{100, -80, 0};
    engine::Vector3 mTipsOffset_h{160, -80, 0};

    void Awake() override;
    void InitData(int itemId, const std::string& iconName, int level, bool showEffect);
    void OnClickBtn();

  private:
    engine::Connections listeners_;
};

// The description pop-up of an icon.
class ItemTipsController : public engine::Component {
  public:
    static constexpr const char* kBlueprint = "UnPack/Dungeon/ItemTips";
    engine::Ref<engine::Button> maskBtn;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Text> message;
    engine::Ref<ItemBuffController> mItemBuff;

    void Awake() override;
    static ItemTipsController* ShowItemTips(int itemId, engine::Transform* parent, float x, float y, float z,
                                            ItemBuffController* icon);
    void OnclickClose();

  private:
    engine::Connections listeners_;
};

// The banner of an item buff gained in a fight room.
class ItemBuffTips : public engine::Component {
  public:
    engine::Ref<ItemBuffController> itemBuff;
    engine::Ref<engine::Text> buffText;
    engine::Ref<engine::GameObject> tips;
    engine::Ref<morlen::TweenCanvasAlpha> tweenalpha;
    float tipsStopTime = 1;

    void Start() override;
    void ShowTips(const tarnix::data::ItemData& item);
};

// The floating "+N" with a heart or a coin.
class ItemTips : public engine::Component {
  public:
    enum class TipsType { Heart = 0, Gold = 1 };
    static constexpr const char* kBlueprint = "Blueprints/Effect/ItemTips";
    static constexpr float kRiseSeconds = 0.4f;
    static constexpr float kRise = 8;

    engine::Ref<engine::Image> currencyImg;
    engine::Ref<engine::Text> currencyVaule;
    std::string heart = "heart", gold = "gold";
    engine::Ref<engine::Animation> ani;
    engine::Vector3 hitPos;
    engine::Ref<engine::Camera> mCamera;
    float width = 0, Height = 0;
    TipsType type = TipsType::Heart;

    void SetItemInfo(TipsType kind, int value);
    // Over a target, following it on the canvas; none without a canvas or a tip blueprint.
    static ItemTips* ShowItemTips(TipsType kind, int value, TargetObject* target, engine::Canvas* canvas);
    // At a place of the canvas, rising 50 units.
    static ItemTips* ShowItemTipsInUI(TipsType kind, int value, float x, float y, float z,
                                      engine::Canvas* canvas);

  private:
    float ClipLength() const;
    // Over the hit position in the canvas's frame; `extraY` added to the height instead once it rises.
    void Follow(float extraY);
};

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
