/*
 * Shows the keys a player owns as a row of slots and animates a newly dropped key into the next
 * free one. OnFallKey() picks the slot and waits, then Fly() runs a chain of timed steps: appear
 * at the hit point, glide to the slot, play the finish clip, light the slot. Each delayed step
 * holds Refs and checks them, since the scene may be gone by the time it runs.
 */
#include "screens/LevelKeyInfo.h"

#include <fmt/format.h>

#include "data/Player.h"
#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"
#include "frame/sound/SoundManager.h"
#include "match/LevelStrip.h"
#include "screens/LiveCall.h"
#include "screens/Panels.h"

namespace screens {

using LiveCall::Call;

void LevelKeyInfo::Start() {
    ShowOwned();
}

void LevelKeyInfo::ShowOwned() {
    const int keys = tarnix::Player::instance().Keys();
    // Only the keys a new one can join are shown: with every slot full there is nothing to fly to.
    if (keys <= 2 && keys <= static_cast<int>(mList.size()))
        for (std::size_t i = 0; i < mList.size(); ++i)
            if (mList[i]) mList[i]->gameObject().SetActive(static_cast<int>(i) < keys);
    Trace(fmt::format("{}: keys {} of {}", place, keys, mList.size()));
}

void LevelKeyInfo::OnFallKey(engine::Vector3 hitPosition) {
    // Slots count from 0, so the number of keys is also the index of the next free slot: with one
    // key owned, the new one goes to slot 1. Fly() reads this member later.
    index = tarnix::Player::instance().Keys();
    auto slot = KeySlot(index, static_cast<int>(mList.size()));
    if (!slot) {
        Trace(fmt::format("{}: a key dropped with every slot full ({})", place, index));
        return;
    }
    for (int i = 0; i < index; ++i)
        if (mList[static_cast<std::size_t>(i)])
            mList[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
    if (mAni) mAni->Play("KeyPointAni");
    engine::Ref<LevelKeyInfo> self(this);
    engine::Tweens::DelayedCall(2.0f, [self, hitPosition] {
        if (self) self->Fly(hitPosition);
    });
}

void LevelKeyInfo::Fly(engine::Vector3 hitPosition) {
    engine::GameObject* key = OpenPanel(KeyPath, &transform());
    if (!key) return;
    key->SetActive(false);
    Zt::Sound::SoundManager::Instance()->Play("SE_OPEN_BOX", 2, false, 1);
    key->SetActive(true);
    auto* keyAni = key->GetComponent<engine::Animation>();
    if (keyAni) keyAni->Play("KeyBeginAni");
    // Viewport coordinates run from 0 to 1 with the middle at 0.5, while the key is placed from
    // the centre. With a width of 1000, x = 0.75 gives (0.75 - 0.5) * 1000 = 250. Without a camera
    // the key starts in the centre.
    engine::Vector3 vp =
        mCamera ? mCamera->WorldToViewportPoint(hitPosition) : engine::Vector3{0.5f, 0.5f, 0};
    key->transform().setLocalPosition({(vp.x - 0.5f) * width, (vp.y - 0.5f) * height, 0});
    auto* c = keyAni ? keyAni->GetClip("KeyBeginAni") : nullptr;
    // Waits for the opening clip plus half a second; with no clip, just the half second.
    const float begin = (c ? c->length() : 0) + 0.5f;
    engine::Ref<LevelKeyInfo> self(this);
    engine::Ref<engine::GameObject> flying(key);
    // Copied into the callbacks so that another drop, which overwrites index, can't send this key
    // to a different slot.
    const std::size_t slot = static_cast<std::size_t>(index);
    engine::Tweens::DelayedCall(begin, [self, flying, slot] {
        if (!self || !flying || slot >= self->mList.size() || !self->mList[slot]) return;
        Zt::Sound::SoundManager::Instance()->Play("UI_STAGE_INFO", 2, false, 1);
        engine::Transform* kt = &flying->transform();
        // The target is the slot's local position, and the key hangs directly under this object.
        // The two match when the slots' parent shares this object's origin and scale.
        engine::Vector3 target = self->mList[slot]->localPosition();
        engine::Tweens::To<engine::Vector3>([kt] { return kt->localPosition(); },
                                            [kt](engine::Vector3 v) { kt->setLocalPosition(v); }, target,
                                            0.5f, kt)
            .OnComplete([self, flying, slot] {
                if (!self || !flying) return;
                Zt::Sound::SoundManager::Instance()->Play("SE_GETCURRENCY", 2, false, 1);
                auto* a = flying->GetComponent<engine::Animation>();
                if (a) a->Play("KeyFinishAni");
                auto* fc = a ? a->GetClip("KeyFinishAni") : nullptr;
                // The slot lights up after the finish clip and one more second, and the flying key
                // is hidden in the same step, so one takes the place of the other.
                engine::Tweens::DelayedCall((fc ? fc->length() : 0) + 1.0f, [self, flying, slot] {
                    if (!self) return;
                    if (slot < self->mList.size() && self->mList[slot])
                        self->mList[slot]->gameObject().SetActive(true);
                    if (flying) flying->SetActive(false);
                    if (self->mAni) self->mAni->Play("KeyPointDisappearAni");
                    Trace(fmt::format("{}: a key landed on slot {}", self->place, slot));
                });
            });
    });
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(LevelKeyInfo) {
    using namespace screens;
    engine::ComponentTypes::Define<LevelKeyInfo>("LevelKeyInfo")
        .Base<engine::Component>()
        .Field("mList", &LevelKeyInfo::mList)
        .Field("mAni", &LevelKeyInfo::mAni)
        .Field("mCamera", &LevelKeyInfo::mCamera)
        .Field("width", &LevelKeyInfo::width)
        .Field("height", &LevelKeyInfo::height)
        .Field("place", &LevelKeyInfo::place);
}
