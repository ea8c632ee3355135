// The packs of the store screens. Each item's buy button hands its pack to StorePacks, whose one receiver
// grants it; the items only show the result while their screen is still there.
#pragma once

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"

namespace economy {

// One pack of either screen; `gift` picks the gift-pack screen's rules (weapons and dollars).
class PackItemBase : public engine::Component {
  public:
    engine::Ref<engine::Button> btnPurchase;
    engine::Ref<engine::GameObject> getIt, purchaseText;
    // Plays "PurchaseSuccessAni" on a bought pack; the screen goes on after the clip.
    engine::Ref<engine::Animation> tipAni;
    int rewardCoins = 0;
    int rewardID = 1;
    bool bought = false;
    // How long the bought look shows before the screen goes on when the pack has no clip.
    float successSeconds = 1.0f;

    void OnDestroy() override;
    bool OnPurchase();
    // The granted pack's look: the buy button held, the bought mark, then the screen goes on.
    void OnPurchaseSuccess();

  protected:
    virtual bool Gift() const = 0;
    virtual bool Recorded() const = 0;
    virtual void AfterSuccess() = 0;
    void Wire();
    engine::Connections listeners_;
    engine::RoutineHandle later_;
};

}  // namespace economy
