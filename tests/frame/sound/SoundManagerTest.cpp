/*
 * Drives the sound manager, its engine and its loader against the fixture's table and looks at the
 * eight audio channels directly. Music plays on channel 0 and numbered effects on channels 1 to 7,
 * while a fade-in effect may take channel 0 too. Numbered effects start within the call, but music
 * waits for its clip, so those tests step frames before they look. Each frame lasts 0.1 seconds,
 * which is where the expected fade volumes come from.
 */
#include "SoundFixture.h"
#include "engine/Debug.h"
#include "frame/sound/SoundLoader.h"

using namespace soundtest;
using Zt::Sound::SoundEnum;

TEST_F(SoundTest, EffectsTakeTheFirstFreeEffectChannel) {
    int a = mgr->PlaySoundfx(5, true);
    int b = mgr->PlaySoundfx(5, true);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_FLOAT_EQ(ch(a)->volume(), 0.5f);
    EXPECT_TRUE(ch(a)->loop());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mgr->PlaySoundfx(7, false), 3 + i);
    EXPECT_EQ(mgr->PlaySoundfx(7, false), -1);  // seven effects play
    EXPECT_FALSE(ch(0)->isPlaying());           // the music channel is never taken
    // A channel that stops is the first free one again.
    mgr->Stop(2);
    EXPECT_EQ(mgr->PlaySoundfx(SoundEnum::SE_ARROW_NORMAL, false), 2);
    EXPECT_EQ(mgr->PlaySoundfx(SoundEnum::None, false), -1);
    EXPECT_TRUE(mgr->IsPlaying("Shot", 0));
    // Stopping by name ends Shot on all the channels that play it and leaves the looping Wind on
    // channel 1 alone.
    mgr->Stop("Shot", 2);
    EXPECT_FALSE(mgr->IsPlaying("Shot", 0));
    EXPECT_TRUE(ch(1)->isPlaying());
}

TEST_F(SoundTest, MusicArrivesOnChannelZeroAndReplacesWhatPlays) {
    mgr->PlayBGM(3, true);
    EXPECT_FALSE(ch(0)->isPlaying());  // the clip loads over a frame
    frames(2);
    EXPECT_EQ(clipOn(0), "Title");
    EXPECT_FLOAT_EQ(ch(0)->volume(), 0.8f);
    EXPECT_TRUE(ch(0)->loop());
    mgr->PlayBGM(5, false);
    frames(2);
    EXPECT_EQ(clipOn(0), "Wind");
    EXPECT_TRUE(ch(0)->isPlaying());
    EXPECT_FALSE(ch(1)->isPlaying());
    // By name: effects go to the effect channels, music replaces channel 0.
    mgr->Play("Shot", 2, false, 0.3f);
    // The second argument picks the channel: 1 means music, 2 an effect. The volume comes from the
    // call and not from the table, so Shot above plays at 0.3 although its record says 1.0.
    mgr->Play("Login", 1, true, 0.6f);
    frames(2);
    EXPECT_EQ(clipOn(1), "Shot");
    EXPECT_FLOAT_EQ(ch(1)->volume(), 0.3f);
    EXPECT_EQ(clipOn(0), "Login");
}

TEST_F(SoundTest, MuteStatesSilenceWhatTheyCover) {
    struct Case {
        int mute;
        bool music, effect, fadeIn, byNameFx, byNameMusic;
    };
    // Mute 2 silences fade-ins and effects played by name, yet effects played by number still
    // sound. Mute 1 silences only music played by name, so PlayBGM still plays under it.
    for (Case c : {Case{0, true, true, true, true, true}, Case{3, false, false, false, false, false},
                   Case{2, true, true, false, false, true}, Case{1, true, true, true, true, false},
                   Case{7, true, true, true, true, true} /* undefined: taken as none */}) {
        SCOPED_TRACE(c.mute);
        mgr->StopAll();
        mute(c.mute);
        mgr->PlayBGM(3, true);
        frames(2);
        EXPECT_EQ(ch(0)->isPlaying(), c.music);
        EXPECT_EQ(mgr->PlaySoundfx(7, false) >= 0, c.effect);
        EXPECT_EQ(mgr->FadeInSound(SoundEnum::INGAME_AMB_HARDWIND, true, 1) >= 0, c.fadeIn);
        // The numbered calls above use the same clips as the named ones below. Without this stop
        // Shot would still play under mute 2 and Title under mute 1, and the checks for silence
        // would fail.
        mgr->StopAll();
        mgr->Play("Shot", 2, false, 1);
        frames(2);
        EXPECT_EQ(mgr->IsPlaying("Shot", 2), c.byNameFx);
        mgr->Play("Title", 1, false, 1);
        frames(2);
        EXPECT_EQ(ch(0)->isPlaying(), c.byNameMusic);
    }
}

TEST_F(SoundTest, FadesRunOverTimeAndAFadeToSilenceStopsTheChannel) {
    int c = mgr->FadeInSoundFx(7, true, 1.0f);
    ASSERT_EQ(c, 0);  // all eight channels, music's included
    // From silence the ramp adds 0.1 a frame: about 0.5 after five frames and the full 1.0 after
    // eleven. The tolerance of 0.11 allows for one frame more or less.
    ch(c)->setVolume(0);
    mgr->engine()->SetVolume(c, 1.0f, 1.0f);
    frames(5);  // half a second
    EXPECT_NEAR(ch(c)->volume(), 0.5f, 0.11f);
    frames(6);
    EXPECT_FLOAT_EQ(ch(c)->volume(), 1.0f);

    mgr->FadeOutSound(c, 0.5f);
    frames(3);
    EXPECT_TRUE(ch(c)->isPlaying());
    EXPECT_GT(ch(c)->volume(), 0.0f);
    frames(3);
    EXPECT_FALSE(ch(c)->isPlaying());

    // Channels outside the bank are ignored; so is a fade while effects are muted.
    int d = mgr->PlaySoundfx(7, true);
    mgr->FadeOutSound(8, 1);
    mgr->FadeOutSound(-1, 1);
    mute(2);
    mgr->FadeOutSound(d, 0.1f);
    // Half a second is five times the length of the fade, so an unchanged volume shows that it
    // never began.
    frames(5);
    EXPECT_TRUE(ch(d)->isPlaying());
    EXPECT_FLOAT_EQ(ch(d)->volume(), 1.0f);

    // A fade-in on the channel left silent by the fade-out rises from there to full volume.
    mute(0);
    mgr->StopAll();
    int e = mgr->FadeInSoundFx(5, false, 1.0f);
    // It has to be the same channel, because the rise below starts from the volume of 0 that the
    // fade-out left there.
    ASSERT_EQ(e, c);
    frames(5);
    EXPECT_NEAR(ch(e)->volume(), 0.5f, 0.11f);
    frames(6);
    // The fade ends at 1.0 although the table gives number 5 a volume of 0.5.
    EXPECT_FLOAT_EQ(ch(e)->volume(), 1.0f);
}

TEST_F(SoundTest, StopAllStopsEveryChannelTheMusicIncluded) {
    mgr->PlayBGM(3, true);
    frames(2);
    for (int i = 0; i < 7; ++i) mgr->PlaySoundfx(7, true);
    mgr->StopAll();
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(ch(i)->isPlaying()) << i;
}

TEST_F(SoundTest, SoundTimeAndMissingNumbers) {
    EXPECT_FLOAT_EQ(mgr->getSoundTime(3), 30.0f);
    // Capture starts after the valid lookup, so the three warnings belong to the three calls with
    // 99.
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(mgr->getSoundTime(99), 0.0f);
    EXPECT_EQ(mgr->PlaySoundfx(99, false), -1);
    mgr->PlayBGM(99, false);
    frames(2);
    EXPECT_FALSE(ch(0)->isPlaying());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
}

TEST_F(SoundTest, LoaderCachesNullAndRefusesOtherTypes) {
    auto* loader = Zt::Sound::SoundLoader::Instance();
    EXPECT_EQ(loader->Load("Late", 2), nullptr);
    clip("Late", 1);
    EXPECT_EQ(loader->Load("Late", 2), nullptr);  // the cached null
    // The null cached for 2 does not answer a request for the same name with 1.
    EXPECT_NE(loader->Load("Late", 1), nullptr);

    engine::Resources::RegisterText("Sound/NotAClip", "x");
    paths.push_back("Sound/NotAClip");
    EXPECT_EQ(loader->Load("NotAClip", 1), nullptr);
    std::vector<std::string> done;
    auto record = [&](engine::AudioClip* c, const std::string& path) {
        done.push_back(c->name() + "@" + path);
    };
    loader->LoadAsync("NotAClip", 1, record);
    loader->LoadAsync("Absent", 1, record);
    loader->LoadAsync("Wind", 2, record);
    frames(3);
    EXPECT_EQ(done, std::vector<std::string>{"Wind@Sound/Wind"});
    loader->LoadAsync("Wind", 2, record);  // from the cache, in the first step
    // No frame runs after the call, so the callback has been called before LoadAsync returns.
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(SoundTest, EngineMovesToTheCameraAndHangsUnderTheBootObject) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({1, 2, 3});
    EXPECT_EQ(eng()->transform().parent(), &engine::GameObject::FindWithTag("Global")->transform());
    EXPECT_EQ(eng()->camera(), &cam->transform());
    // No frame is stepped after the camera is placed, so the engine must already stand there when
    // asked.
    EXPECT_EQ(eng()->transform().position(), engine::Vector3(1, 2, 3));
}
