/*
 * Ties the splash view to the start of the game: it gives the view its login action and shows the
 * login once the configuration is ready. If that is so at registration, OnRegister does it;
 * otherwise the "cred" notification does it later.
 */
#include "frame/splash/SplashMediator.h"

#include <functional>
#include <string>

#include "engine/Messenger.h"
#include "frame/FrameHooks.h"
#include "frame/sound/SoundManager.h"
#include "frame/splash/SplashHooks.h"
#include "frame/splash/SplashView.h"
#include "frame/splash/UIEnum.h"

namespace {
constexpr int kTitleMusic = 3;
constexpr int kLoginSound = 67;
constexpr int kLoginText = 1;  // the text table's `Login` entry
constexpr int kCacheBlueprint = 4;

SplashHooks::Services& H() {
    return FrameHooks::Get().splash;
}
}  // namespace

SplashMediator::SplashMediator(std::string name, engine::GameObject* view) : Mediator(std::move(name), view) {
    if (view) splash_ = engine::Ref<SplashView>(view->GetComponent<SplashView>());
    if (splash_) {
        // Clicks are ignored until ShowLogin calls SwitchBtn(true).
        splash_->btnEnabled = false;
        // One shared action for every splash: the asynchronous load of the main scene.
        static const std::function<void(SplashView&)> login = [](SplashView& v) {
            // The load can finish after the view is gone, so the callback tests this reference
            // before touching it.
            engine::Ref<SplashView> self(&v);
            if (!H().loadSceneAsync) return;
            H().loadSceneAsync("Game", kCacheBlueprint, [self](bool loaded) {
                // SplashView::LoginBtn set the flag. Clearing it after a failed load lets the
                // player press again; after a successful one it stays set.
                if (self && !loaded) self->loginBusy = false;
            });
        };
        splash_->login = login;
    }
    engine::Messenger::Broadcast("UI_OPEN", tarnix::UIEnum::Splash);
}

void SplashMediator::ShowLogin() {
    Zt::Sound::SoundManager* sound = Zt::Sound::SoundManager::Instance();
    sound->PlayBGM(kTitleMusic, true);
    sound->PlaySoundfx(kLoginSound, false);
    // The music and the sound need no view, so they have started even when there is none.
    if (!splash_) return;
    // Without a text hook the string is empty, and showLogin then skips the delayed step that
    // reveals the button.
    splash_->showLogin(H().text ? H().text(kLoginText) : std::string());
    splash_->SwitchBtn(true);
}

void SplashMediator::OnRegister() {
    // With no hook, or one that answers no, the login is left to HandleNotification.
    if (!H().configurationReady || !H().configurationReady()) return;
    ShowLogin();
    // "cred" came before this mediator: the old weapons still need their upgrade at this start.
    if (H().checkWeapons) H().checkWeapons();
}

void SplashMediator::HandleNotification(const ZtCore::Notification& n) {
    if (n.Name() != "cred") return;
    ShowLogin();
    engine::Messenger::Broadcast("UI_OPEN", tarnix::UIEnum::Start);
    if (H().checkWeapons) H().checkWeapons();
}
