/*
 * Calls one type function for each listed component and returns the sum of their results. One list
 * produces both the declarations and the calls, so the two cannot drift apart.
 */
#include "frame/FrameComponentTypes.h"

// clang-format off
#define SKARNWELL_FRAME_TYPES(X) \
    X(SplashView) \
    X(MediatorPlug) \
    X(FramerateController) \
    X(Global) \
    X(Game) \
    X(GameLoaded) \
    X(GameMainPanel) \
    X(SceneLoadInitialize) \
    X(StartFailurePanel) \
    X(DelayDisable) \
    X(ShadowProjector) \
    X(ComAudio) \
    X(ShadowPlane) \
    X(TransformLightProbPower) \
    X(RefreshShader) \
    X(RenderToCubeMap) \
    X(FxParticleDecalCtrl) \
    X(ScanEffectController) \
    X(FullTurbo) \
    X(QuitVoiceSet) \
    X(AudioPlayer) \
    X(SoundController) \
    X(RendererGather) \
    X(Data) \
    X(Producable) \
    X(MaterialType) \
    X(HostDistance)
// clang-format on

#define SKARNWELL_DECLARE(id) int skarnwell_types_##id();
// These must stay at global scope, outside the namespace below, to name the global functions. A
// listed name without a matching definition fails at link time.
SKARNWELL_FRAME_TYPES(SKARNWELL_DECLARE)
#undef SKARNWELL_DECLARE

namespace Zt::Framework {

int LinkComponentTypes() {
    int n = 0;
#define SKARNWELL_CALL(id) n += skarnwell_types_##id();
    SKARNWELL_FRAME_TYPES(SKARNWELL_CALL)
#undef SKARNWELL_CALL
    return n;
}

}  // namespace Zt::Framework
