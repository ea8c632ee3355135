// The store stand-in: owned products and purchase replies as scripted.
#pragma once

#include <deque>

#include "engine/services/LocalService.h"
#include "engine/services/StoreBridge.h"

namespace engine {

class LocalStoreBridge : public StoreBridge, public LocalService {
  public:
    LocalStoreBridge() : LocalService("store") {}

    bool initSucceeds = true;
    std::vector<OwnedProduct> owned;
    // Each purchase takes the next reply; an empty script buys.
    std::deque<PurchaseResult> purchases;

    void Init(const std::string& publicKey) override;
    bool IsReady() override { return ready_; }
    void QueryOwnedProducts(const std::vector<std::string>& skus) override;
    void StartPurchase(const std::string& sku, const std::string& payload) override;
    void Consume(const std::string& sku) override;

  private:
    bool ready_ = false;
    int orders_ = 0;
};

}  // namespace engine
