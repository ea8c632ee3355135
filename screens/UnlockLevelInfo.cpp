/*
 * Sets up one level button as either a common button or a box, and shows whether the player has
 * reached its level. OnSetBtnInfo picks the kind and hides levels above the limit; SetBtnInfo then
 * sets the number and the look.
 */
#include "screens/UnlockLevelInfo.h"

#include <algorithm>

#include "config/DataServiceCfgs.h"
#include "data/SaveManager.h"
#include "engine/ComponentTypes.h"

void UnlockLevelInfo::OnSetBtnInfo(int l) {
    if (l > currMaxLevel) {
        gameObject().SetActive(false);
        return;
    }
    // The same button may have been hidden for an earlier level, so it is switched on again.
    gameObject().SetActive(true);
    auto* record = tarnix::DataServiceCfgs::challengeDataCfgs().Find(l);
    // Both the lookup and the entry it finds may be null; either way the level gets the common
    // button.
    const bool isBox =
        record && *record && (*record)->ConstraintType == static_cast<Zt::Protobuf::Enum_ConstraintType>(1);
    if (box_btn) box_btn->SetActive(isBox);
    if (common_btn) common_btn->SetActive(!isBox);
    SetBtnInfo(l, !isBox);
}

void UnlockLevelInfo::SetBtnInfo(int l, bool isCommon) {
    const std::string n = std::to_string(l);
    for (auto* t : {text_common.get(), text_box_open.get(), text_box_close.get()})
        if (t) t->setText(n);
    // The player's highest level itself counts as reached: with a highest level of 12, level 12
    // gets the passed look and 13 the later one.
    const bool later = l > morlen::SaveManager::Instance()->playerConfig.maxLevel;
    if (isCommon) {
        // The sprite for the chosen state must exist, or the button keeps its present one.
        if (btn_common && (later ? btn_later : btn_pass))
            btn_common->setSprite((later ? btn_later : btn_pass).get());
    } else {
        if (btn_box && (later ? box_later : box_pass))
            btn_box->setSprite((later ? box_later : box_pass).get());
        if (text_box_close) text_box_close->gameObject().SetActive(later);
        if (text_box_open) text_box_open->gameObject().SetActive(!later);
    }
}

ENGINE_COMPONENT_TYPES(UnlockLevelInfo) {
    engine::ComponentTypes::Define<UnlockLevelInfo>("UnlockLevelInfo")
        .Base<engine::Component>()
        .Field("btn_common", &UnlockLevelInfo::btn_common)
        .Field("btn_box", &UnlockLevelInfo::btn_box)
        .Field("common_btn", &UnlockLevelInfo::common_btn)
        .Field("box_btn", &UnlockLevelInfo::box_btn)
        .Field("text_common", &UnlockLevelInfo::text_common)
        .Field("text_box_open", &UnlockLevelInfo::text_box_open)
        .Field("text_box_close", &UnlockLevelInfo::text_box_close)
        .Field("currMaxLevel", &UnlockLevelInfo::currMaxLevel);
}
