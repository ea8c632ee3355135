/*
 * Loads audio clips by name from the sound folder, either at once or in a coroutine that ends in a
 * callback. When the mode has the cache bit, both ways read and fill the same container, so a clip
 * loaded one way is found by the other.
 */
#include "frame/sound/SoundLoader.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "frame/RoutineProvider.h"

namespace Zt::Sound {

namespace {
std::string PathOf(const std::string& name) {
    return std::string(SoundLoader::SoundFolder) + "/" + name;
}
bool Cached(int mode) {
    return (mode & SoundLoader::CacheBit) != 0;
}
}  // namespace

// A reset destroys every object and drops the loader with what its cache points at.
SoundLoader::SoundLoader() = default;

engine::AudioClip* SoundLoader::Load(const std::string& name, int mode) {
    if (Cached(mode))
        if (auto hit = container.find(name); hit != container.end()) return hit->second.get();
    auto* clip = engine::Resources::Load<engine::AudioClip>(PathOf(name));
    // A null result is stored as well, so a name that failed isn't looked for again in this mode.
    if (Cached(mode)) container[name] = clip;
    return clip;
}

engine::RoutineHandle SoundLoader::LoadAsync(const std::string& name, int mode, Done done) {
    return RoutineProvider::Instance()->StartCoroutine(loadRoutine(name, mode, std::move(done)));
}

// The name is taken by value because the routine still needs it after the yield, when the caller's
// string may be gone.
engine::Routine SoundLoader::loadRoutine(std::string name, int mode, Done done) {
    engine::Ref<engine::AudioClip> clip;
    auto hit = container.find(name);
    if (Cached(mode) && hit != container.end()) {
        clip = hit->second;
    } else {
        auto request = engine::Resources::LoadAsync(PathOf(name));
        co_yield request;
        clip = dynamic_cast<engine::AudioClip*>(request->asset());
    }
    // A failed load ends here without calling done, so a caller must not count on the callback.
    if (!clip) co_return;
    if (Cached(mode)) container[name] = clip;
    if (done) done(clip.get(), PathOf(name));
}

}  // namespace Zt::Sound
