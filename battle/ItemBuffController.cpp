/*
 * Shows an item's icon and level mark, and opens a tips box for it on a click. InitData sets the
 * item that OnClickBtn later asks the tips for.
 */
#include "battle/ItemBuffController.h"

#include "battle/ItemTipsController.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/UIManager.h"

void ItemBuffController::Awake() {
    if (level1) level1->SetActive(false);
    if (level2) level2->SetActive(false);
    if (itemBtn) listeners_ += itemBtn->onClick.AddListener([this] { OnClickBtn(); });
}

void ItemBuffController::InitData(int itemId, const std::string& iconName, int level, bool showEffect) {
    // An empty icon name leaves the previous item, icon and marks untouched.
    if (iconName.empty()) return;
    mItemId = itemId;
    mIconName = iconName;
    if (itemIcon) {
        itemIcon->gameObject().SetActive(true);
        itemIcon->setSprite(engine::Resources::Load<engine::Sprite>(std::string(kAtlas) + "/" + iconName));
    }
    if (showEffect) {
        engine::Transform& t = transform();
        // A pulse: up to 1.2 in 0.3 seconds, then back to 1.0 in another 0.3.
        engine::Tweens::Scale(t, 1.2f, 0.3f).SetTarget(this).OnComplete([this] {
            engine::Tweens::Scale(transform(), 1.0f, 0.3f).SetTarget(this);
        });
    }
    // Other levels leave the marks as they were.
    if (level == 1 || level == 2) {
        if (level1) level1->SetActive(level == 1);
        if (level2) level2->SetActive(level == 2);
    }
}

void ItemBuffController::OnClickBtn() {
    if (mItemId < 1) return;
    const engine::Vector3 offset = screens::UIManager::isHorizontalVersion ? mTipsOffset_h : mTipsOffset_v;
    engine::Transform* parent = transform().parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    const engine::Vector3 p = transform().localPosition();
    // The tips box goes under the grandparent, so the parent's y is added to this object's local
    // y: 20 here, -100 on the parent and an offset of 60 give -20.
    const float parentY = parent ? parent->localPosition().y : 0;
    if (!ItemTipsController::ShowItemTips(mItemId, grand, p.x + offset.x, p.y + offset.y + parentY,
                                          p.z + offset.z, this))
        return;
    // Reached only when the box was shown, so a failed attempt leaves the button usable.
    if (itemBtn) itemBtn->setInteractable(false);
}

ENGINE_COMPONENT_TYPES(ItemBuffController) {
    engine::ComponentTypes::Define<ItemBuffController>("ItemBuffController")
        .Base<engine::Component>()
        .Field("itemIcon", &ItemBuffController::itemIcon)
        .Field("level1", &ItemBuffController::level1)
        .Field("level2", &ItemBuffController::level2)
        .Field("itemBtn", &ItemBuffController::itemBtn);
}
