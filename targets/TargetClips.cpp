/*
 * Loads animation clips by name from one fixed resource folder.
 */
#include "targets/TargetClips.h"

#include "engine/Resources.h"

engine::AnimationClip* TargetClips::Load(const std::string& name) {
    return engine::Resources::Load<engine::AnimationClip>("Blueprints/AnimationClips/" + name);
}
