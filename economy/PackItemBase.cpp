/*
 * Carries one store pack item from its button to the end of its success display. Wire connects the
 * button and hides a pack already recorded, OnPurchase starts the sale, and OnPurchaseSuccess
 * updates the item and schedules AfterSuccess. The differences between gift and coin packs come
 * from Gift, Recorded and AfterSuccess.
 */
#include "economy/PackItemBase.h"

#include <string>

#include "PackHint.h"
#include "economy/AdBlockPanel.h"
#include "economy/AdblockCtrl.h"
#include "economy/StorePacks.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "frame/Game.h"

namespace economy {

using namespace pack_hint;

namespace {
void Show(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void PackItemBase::Wire() {
    engine::Ref<PackItemBase> me(this);
    if (btnPurchase)
        listeners_ += btnPurchase->onClick.AddListener([me] {
            if (me) me->OnPurchase();
        });
    if (Recorded()) gameObject().SetActive(false);
}

void PackItemBase::OnDestroy() {
    // Drops the AfterSuccess call that may still be waiting when the item goes away.
    tarnix::Game::CancelCall(later_);
}

bool PackItemBase::OnPurchase() {
    // bought is set on success, not on asking, so this stops a tap after a finished purchase but
    // not one while a sale is pending.
    if (bought) return false;
    if (Gift() && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        // The cast is unchecked: Gift may be true only for an AdblockCtrl, or this call is
        // undefined behaviour.
        static_cast<AdblockCtrl*>(this)->OnIOSClickPurchase(StorePacks::SkuOf(rewardID));
        return true;
    }
    engine::Ref<PackItemBase> me(this);
    // The grant is the receiver's; the item only shows it while it is there.
    const bool asked = StorePacks::Sell(Gift() ? PackScreen::GiftPack : PackScreen::CoinPack, rewardID,
                                        rewardCoins, this, [me](int) {
                                            if (me) me->OnPurchaseSuccess();
                                        });
    if (!asked)
        engine::Debug::LogError("Exit erro ID====AdblockCtrl\xEF\xBC\x9AOnPurchase" +
                                std::to_string(rewardID));
    // True means the sale was started; its success arrives later through the callback.
    return asked;
}

void PackItemBase::OnPurchaseSuccess() {
    bought = true;
    if (btnPurchase) btnPurchase->setInteractable(false);
    Show(getIt, true);
    Show(purchaseText, false);
    PlayHint(tipAni);
    // The gift screen's dollars show at once; the pack then leaves, or the screen goes on, after the clip.
    if (Gift())
        if (auto* screen = gameObject().GetComponentInParent<AdBlockPanel>()) screen->SetCoinText();
    // The wait lasts as long as the hint clip, say 1.2 s for a 1.2 s clip. Without an animation or
    // clip it falls back to successSeconds, so AfterSuccess still comes.
    const engine::AnimationClip* clip = tipAni ? tipAni->GetClip(kHintClip) : nullptr;
    engine::Ref<PackItemBase> me(this);
    later_ = tarnix::Game::DelayedCall(
        [me] {
            if (me) me->AfterSuccess();
        },
        clip ? clip->length() : successSeconds);
}

}  // namespace economy
