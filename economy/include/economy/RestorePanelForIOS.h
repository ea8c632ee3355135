#pragma once

#include <functional>
#include <string>

#include "economy/RestoreItem.h"
#include "engine/Component.h"
#include "engine/animation/Animation.h"

namespace economy {

// The gift screen's panel of another store's build: the pack chosen on the screen is bought here.
class RestorePanelForIOS : public engine::Component {
  public:
    static inline const std::string Clip = "RestorePanelAni";
    engine::Ref<RestoreItem> restoreItem_1, restoreItem_2, restoreItem_3;
    engine::Ref<engine::Animation> mAni;
    engine::Ref<engine::Transform> point;

    RestoreItem* Item(int pack) const;
    void ShowCurGiftBag(const std::string& sku);
    // Folds the panel away.
    void OnClose();
    void OnPurchaseSuccess(int rewardId, const std::function<void()>& callBack);
};

}  // namespace economy
