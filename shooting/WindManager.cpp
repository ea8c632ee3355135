/*
 * Draws a round's wind from its configuration and matches the ambient wind sound to it. CalcWind
 * replaces the stored force and then calls UpdateWindSound, which grades the force and swaps sound
 * layers through the hooks in ShootingHooks. Clear resets the force and the random source but does
 * not touch the sound channels.
 */
#include "shooting/WindManager.h"

#include "frame/sound/SoundEnum.h"
#include "shooting/ShootingHooks.h"

WindManager& WindManager::Instance() {
    static WindManager instance;
    return instance;
}

void WindManager::Clear() {
    m_activatedWindForce = engine::Vector3::zero();
    scriptRandom.Clear();
}

void WindManager::ResetForTest() {
    *this = WindManager();
}

void WindManager::CalcWind(const Zt::Protobuf::ProRoundFactorGCfg& roundFactor) {
    m_activatedWindForce = engine::Vector3::zero();
    if (roundFactor.MaxWindPower > 0) {
        int power = scriptRandom.GetRange(roundFactor.MinWindPower, roundFactor.MaxWindPower);
        float angle = scriptRandom.GetRange(-30.0f, 30.0f);
        int side = scriptRandom.GetRange(0, 2);
        // The angle lies within 30 degrees of straight right, and half a turn mirrors it to the
        // left, so the wind blows mainly sideways. A power of 200 gives a force of length 1.
        if (side == 0) angle += 180.0f;
        m_activatedWindForce = engine::Quaternion::AngleAxis(angle, engine::Vector3::forward()) *
                               engine::Vector3::right() * (static_cast<float>(power) * 0.005f);
    }
    UpdateWindSound();
}

WindPower WindManager::getWindPower(engine::Vector3 wind) {
    float sq = wind.sqrMagnitude();
    // Written as a negated test so that NaN also counts as no wind. The limit below is 1.5
    // squared, which saves a square root: length 1 is weak, length 2 is strong.
    if (!(sq > 0.0f)) return WindPower::None;
    return sq < 2.25f ? WindPower::Weak : WindPower::Strong;
}

int WindManager::FadeIn(int sound) {
    const auto& fadeIn = ShootingHooks::Get().windSounds.fadeIn;
    return fadeIn ? fadeIn(sound, true, 1.0f) : -1;
}

void WindManager::FadeOut(int channel) {
    if (const auto& fadeOut = ShootingHooks::Get().windSounds.fadeOut) fadeOut(channel, 1.0f);
}

void WindManager::UpdateWindSound() {
    WindPower p = getWindPower(getActivatedWind());
    curWindPower = p;
    if (p == WindPower::Weak) {
        // The old channel is faded before its number is overwritten, even when the strength is
        // unchanged, or the running layer could no longer be reached.
        FadeOut(lastWindPower == WindPower::Weak ? week_layer : strong_Layer);
        week_layer = FadeIn(static_cast<int>(Zt::Sound::SoundEnum::INGAME_AMB_WEEKWIND));
    } else if (p == WindPower::Strong) {
        FadeOut(lastWindPower == WindPower::Strong ? strong_Layer : week_layer);
        strong_Layer = FadeIn(static_cast<int>(Zt::Sound::SoundEnum::INGAME_AMB_HARDWIND));
    }
    lastWindPower = curWindPower;
}
