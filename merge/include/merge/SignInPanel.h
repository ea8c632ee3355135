#pragma once

#include <vector>

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "merge/SignInPool.h"
#include "screens/PanelManager.h"

// Pays a diamond reward once a calendar day in a cycle of seven days, twice over after a watched ad.
class SignInPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close, btn_SignIn, btn_Double;
    engine::Ref<engine::GameObject> text_Welcome;
    engine::Ref<engine::GameObject> SignInPool;  // the parent of the seven day items
    std::vector<engine::Ref<engine::GameObject>> SignInItem;
    CompoundInterface::SignInPool* signinpool = nullptr;
    bool CanSignIn = false;
    bool adLoading = false;
    void Start() override;
    void OnEnter() override;
    void TotalInit();
    void ComputeTime();
    void SignIn();
    void OnClickAd();
    void OnAdPlayComplete();
    void Close();
    // Whether today's reward is still open: the last sign-in fell on an earlier calendar day. A date ahead of
    // the clock (the clock set back) keeps it closed until the day after that date.
    static bool IsOpen();
    // Pays the day's reward `multiple` times over and moves to the next day of the cycle; the paid day's
    // index, or -1 when today's reward was taken already.
    static int Pay(int multiple);

  private:
    void AfterPay(int paidDay);
    void SetButtons(bool on);
    engine::Connections listeners_;
};
