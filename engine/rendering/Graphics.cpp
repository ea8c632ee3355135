/*
 * Records blit requests instead of drawing: Blit bumps a counter and overwrites the last record,
 * which the two getters read.
 */
#include "engine/rendering/Graphics.h"

#include "engine/Application.h"

namespace engine {

namespace {
struct BlitLog {
    int count = 0;
    BlitRecord last;
};
BlitLog& Log() {
    static BlitLog log;
    // Registers the reset hook once; on reset it clears both the count and the last record.
    static bool hooked = [] {
        Application::AddResetHook([] { Log() = BlitLog{}; });
        return true;
    }();
    (void)hooked;
    return log;
}
}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material) {
    auto& log = Log();
    ++log.count;
    log.last = BlitRecord{source, destination, material, Time::frameCount()};
}

int Graphics::blitCount() {
    return Log().count;
}

const BlitRecord& Graphics::lastBlit() {
    return Log().last;
}

}  // namespace engine
