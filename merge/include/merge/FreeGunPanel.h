#pragma once

#include "engine/Connection.h"
#include "engine/ui/Button.h"
#include "screens/PanelManager.h"

// Plays the ad that hands out a qualified offer's twelve weapons.
class FreeGunPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close, btnAd;
    bool adLoading = false;
    void Start() override;
    void OnEnter() override;
    void Close();
    void OnClickAd();
    // The offer's weapons are the player's: also when the ad ends after the panel has gone.
    static void GrantOffer();

  private:
    void OnAdPlayComplete();
    engine::Connections listeners_;
};
