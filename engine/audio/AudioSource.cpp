/*
 * Tracks audio playback as clocks that count frame time; no samples are handled here. Awake puts a
 * source in the shared Live() list and the destructor takes it out. After each LateUpdate phase
 * AdvanceAll walks that list and Advance moves the delay, the clip position and the remaining time
 * of one-shots. The listener's volume and pause are a single shared state beside the sources.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"

namespace engine {

namespace {
std::vector<AudioSource*>& Live() {
    // Allocated once and not deleted, so a source destroyed during program exit can still reach
    // the list in its destructor.
    static auto* v = new std::vector<AudioSource*>;
    return *v;
}
struct ListenerState {
    float volume = 1;
    bool pause = false;
};
ListenerState& Listener() {
    static ListenerState s;
    return s;
}
void AdvanceAll() {
    float dt = Time::deltaTime();
    // Iterates over a copy, so sources that join or leave Live() during the loop can't invalidate
    // it; the null test below skips refs that no longer resolve.
    std::vector<Ref<AudioSource>> snapshot(Live().begin(), Live().end());
    for (auto& s : snapshot)
        if (s && s->isActiveAndEnabled()) s->Advance(dt);
}
void Install() {
    // The static initialiser runs once, so repeated calls to Install add a single system and a
    // single reset hook.
    static bool done = [] {
        Application::AddSystem(FramePhase::AfterLateUpdate, AdvanceAll, 0);
        Application::AddResetHook([] { Listener() = ListenerState{}; });
        return true;
    }();
    (void)done;
}
}  // namespace

// Copies the settings but not the playback state: a copy starts without position, delay or
// one-shots, and joins Live() only in its own Awake.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip_(o.clip_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      spatialBlend_(o.spatialBlend_),
      priority_(o.priority_) {}

AudioSource::~AudioSource() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void AudioSource::Awake() {
    Install();
    Live().push_back(this);
}

void AudioSource::OnEnable() {
    // Testing the clip here avoids the warning Play logs for a source without one.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // A disabled source stops, as a deactivated one does.
    playing_ = paused_ = false;
    delay_ = time_ = 0;
    oneShots_.clear();
}

void AudioSource::setClip(AudioClip* c) {
    // Setting the same clip again leaves playback running; a different one stops it, though
    // one-shots carry on.
    if (clip_.get() == c) return;
    clip_ = c;
    playing_ = paused_ = false;
    delay_ = time_ = 0;
}

void AudioSource::Play() {
    if (!clip_) {
        Debug::LogWarning("AudioSource.Play: '" + gameObject().name() + "' has no clip.");
        return;
    }
    playing_ = true;
    paused_ = false;
    delay_ = 0;
    time_ = 0;
    ++playCount_;
}

void AudioSource::PlayDelayed(float delay) {
    Play();
    // Play zeroes delay_, so the delay has to be set after it. A negative delay counts as none.
    if (playing_) delay_ = std::max(0.0f, delay);
}

void AudioSource::PlayOneShot(AudioClip* clip, float) {
    if (!clip) {
        Debug::LogWarning("AudioSource.PlayOneShot: the clip is null.");
        return;
    }
    lastOneShot_ = clip;
    // Only the remaining seconds are kept, so one-shots can overlap and need no clip on the
    // source.
    oneShots_.push_back(clip->length());
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    delay_ = time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!playing_) return;
    // time_ and delay_ stay as they are for UnPause. One-shots keep counting down, so isPlaying
    // can still be true while paused.
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

bool AudioSource::isPlaying() const {
    return playing_ || !oneShots_.empty();
}

void AudioSource::setTime(float t) {
    float L = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(t, 0.0f, L);
}

void AudioSource::Advance(float dt) {
    if (dt <= 0) return;
    // One-shots take the whole frame, before the delay below uses part of dt and regardless of
    // pitch.
    for (auto& left : oneShots_) left -= dt;
    std::erase_if(oneShots_, [](float left) { return left <= 0; });
    if (!playing_) return;
    if (delay_ > 0) {
        // What the delay leaves of the frame goes to the clip: with 0.01 s of delay left and a
        // 0.016 s frame, the clip advances by 0.006 s.
        float used = std::min(delay_, dt);
        delay_ -= used;
        dt -= used;
        if (dt <= 0) return;
    }
    AudioClip* c = clip_.get();
    float L = c ? c->length() : 0.0f;
    // Without a length there is nothing to count, and fmod below would divide by zero. A looping
    // source stays playing at 0.
    if (L <= 0) {
        if (!loop_) playing_ = false;
        time_ = 0;
        return;
    }
    // The sign of the pitch is dropped, so -2 runs the clock as fast as 2; 0 holds it while the
    // source still counts as playing.
    time_ += dt * std::fabs(pitch_);
    if (time_ >= L) {
        if (loop_) {
            // Keeps the overshoot, even past several loops: 2.2 s in a 2 s clip becomes 0.2 s.
            time_ = std::fmod(time_, L);
        } else {
            playing_ = false;
            time_ = 0;
        }
    }
}

float AudioListener::volume() {
    return Listener().volume;
}
void AudioListener::setVolume(float v) {
    // Registers the reset hook even if no source has woken yet.
    Install();
    Listener().volume = v < 0 ? 0 : (v > 1 ? 1 : v);
}
bool AudioListener::pause() {
    return Listener().pause;
}
void AudioListener::setPause(bool on) {
    Install();
    Listener().pause = on;
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(AudioSource) {
    using namespace engine;
    ComponentTypes::Define<AudioSource>("AudioSource")
        .Base<Component>()
        .Prop("clip", &AudioSource::clip, &AudioSource::setClip)
        .Prop("loop", &AudioSource::loop, &AudioSource::setLoop)
        .Prop("volume", &AudioSource::volume, &AudioSource::setVolume)
        .Prop("pitch", &AudioSource::pitch, &AudioSource::setPitch)
        .Prop("mute", &AudioSource::mute, &AudioSource::setMute)
        .Prop("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake)
        .Prop("priority", &AudioSource::priority, &AudioSource::setPriority)
        .Prop("spatialBlend", &AudioSource::spatialBlend, &AudioSource::setSpatialBlend);
    // The listener's volume and pause are global, not the component's.
    ComponentTypes::Define<AudioListener>("AudioListener").Base<Component>();
}
