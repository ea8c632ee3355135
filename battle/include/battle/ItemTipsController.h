// The description pop-up of an icon of the buff list.
#pragma once

#include "battle/ItemBuffController.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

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
