/*
 * Keeps one list of screen component ids and expands it twice: first into declarations of their
 * registration functions, then into calls to them. LinkComponentTypes makes those calls in list
 * order and returns the sum of their results. Because it names each function, the linker has to
 * bring in the object files that define them, even from a static library.
 */
#include "screens/ScreenComponentTypes.h"

// clang-format off
#define SKARNWELL_SCREEN_TYPES(X) \
    X(PanelBase) \
    X(UIManager) \
    X(UITips) \
    X(AlertTips) \
    X(ErrorView) \
    X(OfflinePanel) \
    X(KpGameView) \
    X(GameBGView) \
    X(GameEnterCtrl) \
    X(GameMainMenu) \
    X(GameView) \
    X(EnterViewPanel) \
    X(SettingView) \
    X(ScreenSettingPanel) \
    X(ToEvaluate) \
    X(LoadingView) \
    X(LoadManager) \
    X(LoadingUI) \
    X(LoadingSlide) \
    X(ScrollableCell) \
    X(ScrollView3DUtil) \
    X(TutorialPanel) \
    X(NewGuidance) \
    X(FlyIconAnim) \
    X(EventListener) \
    X(MorlenUIEventListener) \
    X(UIEventListener) \
    X(BtnEnterEvent) \
    X(ButtonTouchHandler) \
    X(AnimationEvent) \
    X(TwinkleController) \
    X(TweenCanvasAlpha) \
    X(TweenScale) \
    X(FrameAnim) \
    X(SequentialFrameAnimation) \
    X(TouchTipsManager) \
    X(ImageFlashEffect) \
    X(FullScreenAdapter) \
    X(CustomerImage) \
    X(ChangeUIColor) \
    X(TextItem) \
    X(UnlockLevelInfo) \
    X(UnlockProgressInfo) \
    X(WeaponUnlockInfo3D) \
    X(UnlockPanel3D) \
    X(UnlockPanel) \
    X(UnlockItem) \
    X(PracticeMainPanel) \
    X(DisplayManager) \
    X(AutoRotation) \
    X(ChallengeData) \
    X(ChallengeItem) \
    X(ChallengePage) \
    X(ChallengeView) \
    X(LevelProgressInfo) \
    X(LevelKeyInfo) \
    X(ChartsPanel) \
    X(RatingPrompts)
// clang-format on

#define SKARNWELL_DECLARE(id) int skarnwell_types_##id();
// Declared outside the namespace, so the functions have global names. An id listed without a
// matching definition fails at link time.
SKARNWELL_SCREEN_TYPES(SKARNWELL_DECLARE)
#undef SKARNWELL_DECLARE

namespace screens {

int LinkComponentTypes() {
    int n = 0;
#define SKARNWELL_CALL(id) n += skarnwell_types_##id();
    SKARNWELL_SCREEN_TYPES(SKARNWELL_CALL)
#undef SKARNWELL_CALL
    return n;
}

}  // namespace screens
