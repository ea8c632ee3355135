/*
 * Advances engine time by hand in 0.1 s frames and checks what audio sources and particle systems
 * report as it passes. The tests build small object trees, set up components on them and compare
 * playing state, clocks and particle data with values worked out from clip length, pitch, duration
 * and emission rate. Time scale and listener volume are static engine state rather than settings
 * of one component, so a change to either reaches beyond the object under test.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

TEST(AudioSources, PlayForTheClipLengthInGameTime) {
    AudioClip shot("shot", 0.5f), music("bgm", 1.0f);
    auto* g = GameObject::Create("speaker");
    // Several sources on one object, each on its own.
    auto* once = g->AddComponent<AudioSource>();
    auto* looped = g->AddComponent<AudioSource>();
    auto* fast = g->AddComponent<AudioSource>();
    auto* delayed = g->AddComponent<AudioSource>();
    once->setClip(&shot);
    looped->setClip(&music);
    looped->setLoop(true);
    fast->setClip(&shot);
    fast->setPitch(2);
    delayed->setClip(&shot);
    once->Play();
    looped->Play();
    fast->Play();
    delayed->PlayDelayed(1.0f);
    EXPECT_TRUE(delayed->isPlaying());

    // The rows sit on either side of a clip's end. The 0.5 s shot counts as over at frame 5; at
    // pitch 2 it lasts 0.25 s, so it plays at frame 2 and is over at 3; delayed by 1 s it ends at
    // 1.5 s, between frames 14 and 16.
    struct Check {
        int frames;  // of 0.1 s, cumulative
        bool once, looped, fast, delayed;
    } checks[] = {{2, true, true, true, true},
                  {3, true, true, false, true},
                  {5, false, true, false, true},
                  {14, false, true, false, true},
                  {16, false, true, false, false}};
    int done = 0;
    for (const auto& c : checks) {
        // The rows count from the start, so just the difference is stepped: from row 5 to row 14
        // that is 9 frames.
        Application::StepFrames(c.frames - done, 0.1f);
        done = c.frames;
        SCOPED_TRACE(done);
        EXPECT_EQ(once->isPlaying(), c.once);
        EXPECT_EQ(looped->isPlaying(), c.looped);
        EXPECT_EQ(fast->isPlaying(), c.fast);
        EXPECT_EQ(delayed->isPlaying(), c.delayed);
    }
    EXPECT_NEAR(looped->time(), 0.6f, 1e-4f);  // 1.6 s into a 1 s loop
}

TEST(AudioSources, PauseStopTimeScaleAndMissingClips) {
    AudioClip clip("voice", 1.0f);
    auto* g = GameObject::Create("speaker");
    auto* s = g->AddComponent<AudioSource>();
    s->setClip(&clip);
    s->Play();
    Application::StepFrames(3, 0.1f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Two seconds pass, twice the clip's length, so a paused source whose clock ran on would not
    // come back at 0.3 s.
    Application::StepFrames(20, 0.1f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
    Time::setTimeScale(0);
    Application::StepFrames(50, 0.1f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
    Time::setTimeScale(1);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    // The capture has to exist before Play logs its message.
    LogCapture log;
    auto* empty = g->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_TRUE(log.Contains("AudioSource.Play: 'speaker' has no clip."));
    AudioListener::setVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    Application::Reset();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST(AudioSources, PlayOnAwakeWhenEnabledWithAClip) {
    AudioClip clip("amb", 2.0f);
    auto* g = GameObject::Create("amb");
    // The object is inactive before the source is added, so the clip is already in place when
    // activation enables the source.
    g->SetActive(false);
    auto* s = g->AddComponent<AudioSource>();
    s->setClip(&clip);
    EXPECT_FALSE(s->isPlaying());
    g->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    g->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST(Particles, PlayingEndsAfterTheDurationUnlessLooping) {
    struct Case {
        const char* name;
        bool loop;
        float rate;
        float lifetime;
        // Playing lasts until the last particle is gone: emission ends at 2 s, and with a 1 s
        // lifetime the last particles die near 3 s.
        float playingUntil;  // seconds; negative: still playing at 10 s
    } cases[] = {
        {"no particles", false, 0, 1, 2.0f},
        {"particles outlive the duration", false, 10, 1, 3.0f},
        {"looping", true, 10, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        auto* g = GameObject::Create("fx");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main().duration = 2;
        ps->main().loop = c.loop;
        ps->main().startLifetime = c.lifetime;
        ps->emission().rateOverTime = c.rate;
        float t = 0;
        float ended = -1;
        for (int i = 0; i < 100; ++i) {
            Application::Step(0.1f);
            t += 0.1f;
            // Keeps the first moment at which the system was found stopped; ended stays negative
            // if that does not happen within the 10 s.
            if (ended < 0 && !ps->isPlaying()) ended = t;
        }
        if (c.playingUntil < 0)
            EXPECT_LT(ended, 0.0f);
        else
            EXPECT_NEAR(ended, c.playingUntil, 0.15f);
    }
}

TEST(Particles, LiveVelocitiesCanBeReadAndRewritten) {
    auto* g = GameObject::Create("smoke");
    g->transform().setPosition({0, 1, 0});
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main().startSpeed = 2;
    ps->emission().rateOverTime = 10;
    Application::StepFrames(5, 0.1f);
    ASSERT_EQ(ps->particleCount(), 5);
    std::vector<ParticleSystem::Particle> buf(100);
    int n = ps->GetParticles(buf);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(buf[0].velocity, Vector3(0, 0, 2));
    // 6 units per second over one 0.1 s step gives the 0.6 checked below, while z keeps its speed
    // of 2.
    for (int i = 0; i < n; ++i) buf[i].velocity.x = 3 * 2.0f;  // wind
    // The span covers all 100 entries of the buffer; n tells how many of them are live particles.
    ps->SetParticles(std::span<const ParticleSystem::Particle>(buf.data(), buf.size()), n);
    Vector3 before = ps->particles()[0].position;
    Application::Step(0.1f);
    EXPECT_NEAR(ps->particles()[0].position.x - before.x, 0.6f, 1e-4f);
    EXPECT_EQ(ps->particles()[0].velocity, Vector3(6, 0, 2));

    // Time scale 0 holds the particles and the clock.
    Time::setTimeScale(0);
    float clock = ps->time();
    Vector3 held = ps->particles()[0].position;
    Application::StepFrames(10, 0.1f);
    EXPECT_EQ(ps->time(), clock);
    EXPECT_EQ(ps->particles()[0].position, held);
}

TEST(Particles, FindAllInChildrenAndControlTheTree) {
    auto* root = GameObject::Create("effect");
    auto* a = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("spark", &root->transform());
    auto* b = child->AddComponent<ParticleSystem>();
    auto* off = GameObject::Create("off", &root->transform());
    off->AddComponent<ParticleSystem>();
    off->SetActive(false);
    EXPECT_EQ(ParticleSystem::FindAll(*root), (std::vector<ParticleSystem*>{a, b}));
    EXPECT_EQ(ParticleSystem::FindAll(*root, true).size(), 3u);
    Application::Step(0.1f);
    // The first argument carries the stop down to the children, which is how b is cleared through
    // a.
    a->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(b->particleCount(), 0);
    a->Play();
    a->Pause();
    EXPECT_TRUE(b->isPaused());
}
