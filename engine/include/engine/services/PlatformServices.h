// Where the game finds the platform services. Each starts as its local stand-in; the host may put
// another implementation in its place. Application::Reset brings back fresh stand-ins.
#pragma once

#include <memory>

#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/LocalNativeBridge.h"
#include "engine/services/LocalSocialSdk.h"
#include "engine/services/LocalStoreBridge.h"

namespace engine {

class PlatformServices {
  public:
    static AdMediation& ads();
    static StoreBridge& store();
    static NativeBridge& native();
    static Analytics& analytics();
    static Attribution& attribution();
    static SocialSdk& social();

    static void setAds(std::unique_ptr<AdMediation> s);
    static void setStore(std::unique_ptr<StoreBridge> s);
    static void setNative(std::unique_ptr<NativeBridge> s);
    static void setAnalytics(std::unique_ptr<Analytics> s);
    static void setAttribution(std::unique_ptr<Attribution> s);
    static void setSocial(std::unique_ptr<SocialSdk> s);

    // The stand-ins, for scripting; null when another implementation is in place.
    static LocalAdMediation* localAds();
    static LocalStoreBridge* localStore();
    static LocalNativeBridge* localNative();
    static LocalAnalytics* localAnalytics();
    static LocalAttribution* localAttribution();
    static LocalSocialSdk* localSocial();

    // Fresh stand-ins everywhere.
    static void ResetToLocal();
};

}  // namespace engine
