#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"

// At least 180 seconds between two interstitials; every broadcast of "REFRESH_LAST_AD_TIME" starts the
// spacing again.
class AdController : public engine::Component {
  public:
    static constexpr int32_t TimeInterval = 180;
    static constexpr int32_t levelLimit = 7;
    static constexpr int32_t maxGunLimit = 7;
    static inline const std::string RefreshChannel = "REFRESH_LAST_AD_TIME";
    // Seconds of the economy hooks' server-corrected clock.
    static inline std::int64_t lastAdPlayTime = 0;

    static bool CanPlayInterstitial();
    static void RefreshLastPlayTime();

    void Awake() override;
    void Start() override;

  private:
    engine::Connection listener_;
};
