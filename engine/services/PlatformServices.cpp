/*
 * Holds the one current implementation of each platform service and hands out references to it.
 * The first access fills every slot with a local implementation, and setters can swap in others.
 * An application reset or ResetToLocal refills all slots, which also drops anything a setter
 * installed. Each replacement destroys the old object, so references and pointers taken earlier
 * must be fetched again.
 */
#include "engine/services/PlatformServices.h"

#include "engine/Application.h"

namespace engine {

namespace {
// Sole owner of the services; callers get plain references or pointers.
struct Services {
    std::unique_ptr<AdMediation> ads;
    std::unique_ptr<StoreBridge> store;
    std::unique_ptr<NativeBridge> native;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<SocialSdk> social;
};

// Builds fresh objects, so scripts and state set on the previous ones are gone afterwards.
void Fill(Services& s) {
    s.ads = std::make_unique<LocalAdMediation>();
    s.store = std::make_unique<LocalStoreBridge>();
    s.native = std::make_unique<LocalNativeBridge>();
    s.analytics = std::make_unique<LocalAnalytics>();
    s.attribution = std::make_unique<LocalAttribution>();
    s.social = std::make_unique<LocalSocialSdk>();
}

Services& S() {
    static Services s;
    // The initializer runs once, on first use, so the reset hook is added a single time however
    // often S() is called.
    static bool ready = [] {
        Fill(s);
        Application::AddResetHook([] { Fill(s); });
        return true;
    }();
    (void)ready;
    return s;
}
}  // namespace

AdMediation& PlatformServices::ads() {
    return *S().ads;
}
StoreBridge& PlatformServices::store() {
    return *S().store;
}
NativeBridge& PlatformServices::native() {
    return *S().native;
}
Analytics& PlatformServices::analytics() {
    return *S().analytics;
}
Attribution& PlatformServices::attribution() {
    return *S().attribution;
}
SocialSdk& PlatformServices::social() {
    return *S().social;
}

// Takes ownership and destroys the previous service. Pass a real object: ads() dereferences the
// slot without a test. The other setters work the same way.
void PlatformServices::setAds(std::unique_ptr<AdMediation> s) {
    S().ads = std::move(s);
}
void PlatformServices::setStore(std::unique_ptr<StoreBridge> s) {
    S().store = std::move(s);
}
void PlatformServices::setNative(std::unique_ptr<NativeBridge> s) {
    S().native = std::move(s);
}
void PlatformServices::setAnalytics(std::unique_ptr<Analytics> s) {
    S().analytics = std::move(s);
}
void PlatformServices::setAttribution(std::unique_ptr<Attribution> s) {
    S().attribution = std::move(s);
}
void PlatformServices::setSocial(std::unique_ptr<SocialSdk> s) {
    S().social = std::move(s);
}

// Null when the slot holds some other implementation, so callers must test the result before
// scripting it. The same goes for the other local accessors.
LocalAdMediation* PlatformServices::localAds() {
    return dynamic_cast<LocalAdMediation*>(S().ads.get());
}
LocalStoreBridge* PlatformServices::localStore() {
    return dynamic_cast<LocalStoreBridge*>(S().store.get());
}
LocalNativeBridge* PlatformServices::localNative() {
    return dynamic_cast<LocalNativeBridge*>(S().native.get());
}
LocalAnalytics* PlatformServices::localAnalytics() {
    return dynamic_cast<LocalAnalytics*>(S().analytics.get());
}
LocalAttribution* PlatformServices::localAttribution() {
    return dynamic_cast<LocalAttribution*>(S().attribution.get());
}
LocalSocialSdk* PlatformServices::localSocial() {
    return dynamic_cast<LocalSocialSdk*>(S().social.get());
}

void PlatformServices::ResetToLocal() {
    Fill(S());
}

}  // namespace engine
