/*
 * Owns the process-wide set of hooks and reports which of the required ones are still empty. Get
 * hands out the shared object to be filled, and Unfilled then checks it hook by hook without
 * changing it. An empty result means that each hook checked here is set.
 */
#include "frame/FrameHooks.h"

namespace {
// A template lets hooks of different signatures share one test; a hook type only has to work with
// the ! operator. The hook itself is not run.
template <class F>
void Need(std::vector<std::string>& out, const char* name, const F& hook) {
    if (!hook) out.emplace_back(name);
}
}  // namespace

// Returns a reference, so a hook assigned through it is seen by later callers. The object is built
// on the first call; filling it afterwards takes no lock.
FrameHooks& FrameHooks::Get() {
    static FrameHooks installed;
    return installed;
}

std::vector<std::string> FrameHooks::Unfilled() const {
    std::vector<std::string> out;
    // Each name repeats the member's path after the frame prefix, so a reported name leads
    // straight to the member to fill.
    Need(out, "frame.boot.contrastTestKey", boot.contrastTestKey);
    Need(out, "frame.boot.validateGroupId", boot.validateGroupId);
    Need(out, "frame.boot.randomGroupId", boot.randomGroupId);
    Need(out, "frame.boot.initGroup", boot.initGroup);
    Need(out, "frame.boot.groupName", boot.groupName);
    Need(out, "frame.boot.logABTestingGroupId", boot.logABTestingGroupId);
    Need(out, "frame.boot.readEngineCfg", boot.readEngineCfg);
    Need(out, "frame.boot.frameRatesOf", boot.frameRatesOf);
    Need(out, "frame.boot.copyOnInstall", boot.copyOnInstall);
    Need(out, "frame.boot.loadResourceAsync", boot.loadResourceAsync);
    Need(out, "frame.boot.instantiateResource", boot.instantiateResource);
    Need(out, "frame.boot.initSaveManager", boot.initSaveManager);
    Need(out, "frame.boot.initGameService", boot.initGameService);
    Need(out, "frame.boot.backgroundMusic", boot.backgroundMusic);
    Need(out, "frame.boot.ensureStaminaController", boot.ensureStaminaController);
    Need(out, "frame.boot.isHorizontalVersion", boot.isHorizontalVersion);
    Need(out, "frame.boot.isNewEvaluate", boot.isNewEvaluate);
    Need(out, "frame.splash.configurationReady", splash.configurationReady);
    Need(out, "frame.splash.text", splash.text);
    Need(out, "frame.splash.loadResource", splash.loadResource);
    Need(out, "frame.splash.loadSceneAsync", splash.loadSceneAsync);
    Need(out, "frame.splash.checkWeapons", splash.checkWeapons);
    Need(out, "frame.splash.initPlayerData", splash.initPlayerData);
    Need(out, "frame.splash.maxLevel", splash.maxLevel);
    Need(out, "frame.splash.setWeaponInUse", splash.setWeaponInUse);
    Need(out, "frame.splash.useGuide1", splash.useGuide1);
    Need(out, "frame.splash.startPurchases", splash.startPurchases);
    Need(out, "frame.splash.reportLogin", splash.reportLogin);
    Need(out, "frame.splash.moduleConversion", splash.moduleConversion);
    Need(out, "frame.splash.initInfo", splash.initInfo);
    Need(out, "frame.splash.dollars", splash.dollars);
    Need(out, "frame.splash.diamonds", splash.diamonds);
    Need(out, "frame.splash.rewardAdViews", splash.rewardAdViews);
    Need(out, "frame.splash.horizontalVersion", splash.horizontalVersion);
    Need(out, "frame.scene.loader", scene.loader);
    Need(out, "frame.scene.asyncLoader", scene.asyncLoader);
    Need(out, "frame.render.equipPath", render.equipPath);
    Need(out, "frame.sound.soundTable", sound.soundTable);
    Need(out, "frame.sound.isSoundOn", sound.isSoundOn);
    Need(out, "frame.sound.setSoundOn", sound.setSoundOn);
    Need(out, "frame.sound.muteState", sound.muteState);
    Need(out, "frame.sound.bgPhaseIsNone", sound.bgPhaseIsNone);
    Need(out, "frame.sound.resetBGPhase", sound.resetBGPhase);
    Need(out, "frame.sound.releaseField", sound.releaseField);
    Need(out, "frame.sound.loadMergeAudio", sound.loadMergeAudio);
    Need(out, "frame.sound.saveMergeAudio", sound.saveMergeAudio);
    Need(out, "frame.sound.mergePool", sound.mergePool);
    Need(out, "frame.core.dataCore", core.dataCore);
    Need(out, "frame.core.resLoader", core.resLoader);
    Need(out, "frame.core.sound", core.sound);
    Need(out, "frame.core.hardware", core.hardware);
    // Mediators sit in a map, so the Splash one can be lacking in two ways: no entry, or an entry
    // holding nothing. Both are reported under the same name. A lookup with find also leaves the
    // map unchanged, which this const method requires.
    auto splashMediator = mediators.find(Zt::Entity::MediatorEnum::Splash);
    if (splashMediator == mediators.end() || !splashMediator->second)
        out.emplace_back("frame.mediators.Splash");
    Need(out, "frame.languageRows", languageRows);
    Need(out, "frame.persistRoot", persistRoot);
    return out;
}
