// One pack of the gift-pack (remove-ads) screen, with the weapons it gives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/PackItemBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace economy {

class AdblockCtrl : public PackItemBase {
  public:
    engine::Ref<engine::Button> btn_Open, btn_Close;
    engine::Ref<engine::GameObject> go_Part, go_All;
    std::vector<int32_t> weaponList;
    // The rows are filled on the first start only.
    bool init = false;
    void Start() override;
    void OnOpen();
    void OnClose();
    // On an iOS device a pack is bought from the restore panel, which this opens on the pack.
    void OnIOSClickPurchase(const std::string& sku);

  protected:
    bool Gift() const override { return true; }
    bool Recorded() const override;
    void AfterSuccess() override;
};

}  // namespace economy
