/*
 * Small helpers for the end of a match: the level played, a sound call, the buff badge with its
 * clip, and an interstitial shown before settling goes on. They hold no state of their own and
 * cope with an absent player, badge, clip or ad by returning a neutral value or going straight to
 * the callback.
 */
#include "match/Settlement.h"

#include <cmath>

#include "config/DataCore.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "frame/Game.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "match/LevelStrip.h"
#include "match/ShootMediator.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"
#include "services/AdManager.h"

namespace settlement {

int PlayedLevel() {
    auto p = Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>();
    return p ? p->param().choosenFieldID : 0;
}

void Sound(const std::string& name) {
    Zt::Sound::SoundManager::Instance()->Play(name, 2, false, 1);
}

std::string BuffSprite(int factor, bool backpack) {
    // A factor of 4 or more gives buff_4 and exactly 2 gives buff_1; the rest, 3 included, give
    // buff_2.
    const std::string name = factor >= 4 ? "buff_4" : factor == 2 ? "buff_1" : "buff_2";
    return backpack ? name + "_new" : name;
}

float ShowDoubleTips(engine::GameObject* badge, const std::string& sprite, const std::string& clip,
                     float speed) {
    if (!badge) return 0;
    badge->SetActive(true);
    if (auto* img = badge->GetComponent<engine::Image>())
        if (auto* pic = engine::Resources::Load<engine::Sprite>(sprite)) {
            img->setSprite(pic);
            img->SetNativeSize();
        }
    auto* a = badge->GetComponent<engine::Animation>();
    // Zero tells the caller there is no clip to wait for, though the badge has already been made
    // visible.
    if (!a || !a->GetState(clip)) return 0;
    a->Play(clip);
    a->GetState(clip)->setSpeed(speed);
    // This is the clip's own length; speed is not worked into it.
    return a->GetClip(clip)->length();
}

}  // namespace settlement

engine::RoutineHandle SettleWithInterstitial(engine::Ref<engine::Button> button,
                                             std::function<void()> callback) {
    auto* ads = tarnix::AdManager::IsInitialized() ? tarnix::AdManager::Instance() : nullptr;
    // With no loaded ad the callback runs before this function returns, and the handle is empty.
    // Callers must be ready for both the immediate and the later call.
    if (!ads || ads->interstitialAdState() != tarnix::AdState::Loaded) {
        if (callback) callback();
        return {};
    }
    ads->ShowInterstitialAd([button, callback] {
        if (button) button->gameObject().SetActive(false);
        if (callback) callback();
    });
    return tarnix::Game::DelayedCall(
        [button] {
            if (button) button->gameObject().SetActive(true);
        },
        2.0f);
}
