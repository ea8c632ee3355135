/*
 * Turns a text that names a bundle and a clip around a '#' into an animation clip loaded through
 * the target manager. An empty text, or one lacking either part, gives null.
 */
#include "targets/TargetEventAnimClip.h"

#include <algorithm>

#include "config/CommonDefines.h"
#include "engine/animation/AnimationClip.h"
#include "frame/scene/HostUtils.h"
#include "targets/TargetManager.h"

engine::AnimationClip* TargetEventAnimClip::load(TargetManager& targetMgr, const std::string& SpecOne) {
    if (Zt::Data::CommonDefines::IsEmptyString(std::optional<std::string>(SpecOne))) return nullptr;
    const auto bundle = HostUtils::findDefaultHandle(SpecOne, '#');
    const auto clip = HostUtils::findAssetName(SpecOne, '#');
    if (!bundle || !clip) return nullptr;
    std::string lower = *bundle;
    // Only the bundle name is lowercased; the clip name keeps its case.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return dynamic_cast<engine::AnimationClip*>(
        targetMgr.loadAsset(std::string(Eff_Base) + "/" + lower, *clip));
}
