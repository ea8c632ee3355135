/*
 * Gives scene code one way to load assets, play background music and reach the UI. Each call looks
 * up the services in FrameHooks first and falls back to the engine or the SoundManager if none is
 * set, so a newly set service takes effect at the next call.
 */
#include "frame/scene/SceneHooks.h"

#include <memory>

#include "engine/Resources.h"
#include "frame/FrameHooks.h"
#include "frame/scene/EngineUiBridge.h"
#include "frame/sound/SoundManager.h"

namespace SceneHooks {

namespace {
Services& Current() {
    return FrameHooks::Get().scene;
}
EngineUiBridge& EngineUi() {
    static EngineUiBridge bridge;
    return bridge;
}
}  // namespace

engine::Object* Load(const std::string& path, int cacheMode) {
    if (Current().loader) return Current().loader(path, cacheMode);
    // cacheMode matters only to an installed loader; the fallback ignores it.
    return engine::Resources::Load(path);
}

void LoadAsync(const std::string& path, std::function<void(engine::Object*)> done, int cacheMode) {
    if (Current().asyncLoader) {
        Current().asyncLoader(path, cacheMode, std::move(done));
        return;
    }
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(path);
    // The cast relies on the finished operation being the ResourceRequest itself.
    request->OnCompleted([done = std::move(done)](engine::AsyncOperation& op) {
        if (done) done(static_cast<engine::ResourceRequest&>(op).asset());
    });
}

void PlayBGM(int soundNumber, bool loop) {
    if (Current().bgm)
        Current().bgm(soundNumber, loop);
    else
        Zt::Sound::SoundManager::Instance()->PlayBGM(soundNumber, loop);
}

IUiBridge& Ui() {
    return Current().ui ? *Current().ui : EngineUi();
}

}  // namespace SceneHooks
