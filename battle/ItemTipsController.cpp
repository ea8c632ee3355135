/*
 * Spawns an item tip popup under a given parent, fills in its text and closes it again.
 * ShowItemTips builds the popup and stores the icon passed in; OnclickClose, wired to the mask
 * button in Awake, re-enables that icon's button and destroys the popup.
 */
#include "battle/ItemTipsController.h"

#include "battle/ItemBuffController.h"
#include "detail/ItemRows.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/text/UiTextLayoutTarget.h"

using battle::detail::Description;
using battle::detail::Item;

void ItemTipsController::Awake() {
    if (maskBtn) listeners_ += maskBtn->onClick.AddListener([this] { OnclickClose(); });
}

ItemTipsController* ItemTipsController::ShowItemTips(int itemId, engine::Transform* parent, float x, float y,
                                                     float z, ItemBuffController* icon) {
    engine::GameObject* pop = morlen::Utils::CreateSceneObjectWithName(kBlueprint, parent, {x, y, z});
    auto* ctrl = pop ? pop->GetComponent<ItemTipsController>() : nullptr;
    if (!ctrl) return nullptr;
    // An id without a row, or a popup without a message field, still gives a popup; only its text
    // is left untouched.
    if (const auto* item = Item(itemId); item && ctrl->message)
        morlen::FixText(*ctrl->message, Description(*item));
    ctrl->mItemBuff = icon;
    return ctrl;
}

void ItemTipsController::OnclickClose() {
    // Makes the icon's button clickable again before the popup goes. A popup shown without an icon
    // simply closes.
    if (mItemBuff && mItemBuff->itemBtn) mItemBuff->itemBtn->setInteractable(true);
    engine::Destroy(&gameObject());
}

ENGINE_COMPONENT_TYPES(ItemTipsController) {
    engine::ComponentTypes::Define<ItemTipsController>("ItemTipsController")
        .Base<engine::Component>()
        .Field("maskBtn", &ItemTipsController::maskBtn)
        .Field("bg", &ItemTipsController::bg)
        .Field("message", &ItemTipsController::message);
}
