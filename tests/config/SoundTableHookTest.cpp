/*
 * Checks that a sound number is turned into a clip name and volume by the loaded sound table. Each
 * test writes a small Sound.cfg, loads it through a SoundProxy and looks numbers up: the first
 * through the global frame hook and on to real playback, the second through DataCore, where the
 * ready flag decides. The hook and the registered clip are shared by the whole process, so the
 * first test removes both at its end.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "config/DataCore.h"
#include "config/SoundProxy.h"
#include "config/SoundTableHook.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "frame/FrameHooks.h"
#include "frame/sound/SoundEngine.h"
#include "frame/sound/SoundHooks.h"
#include "frame/sound/SoundManager.h"

using namespace Zt::Protobuf;

TEST(SoundTableHook, SoundNumbersResolveThroughTheSoundTable) {
    auto rec = [](int id, const char* name, float vol) {
        auto r = std::make_shared<ProSoundCfg>();
        r->ID = id;
        r->name = name;
        r->vol = vol;
        return r;
    };
    configtest::writeFamily<ProSoundFamily>("Sound.cfg", rec(3, "BGM_Lobby", 0.6f),
                                            rec(67, "SE_Title", 1.0f));
    auto proxy = std::make_shared<Zt::Data::SoundProxy>();
    ASSERT_TRUE(proxy->loadFromConfig());
    FrameHooks::Get().sound.soundTable = Zt::Data::SoundTableHook::TableOf(proxy);

    auto found = Zt::Sound::SoundHooks::FindSound(3);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "BGM_Lobby");
    EXPECT_FLOAT_EQ(found->vol, 0.6f);
    // A number without a row gives an empty result, not a default sound.
    EXPECT_FALSE(Zt::Sound::SoundHooks::FindSound(4));

    // The table stores the bare name BGM_Lobby, while the clip is looked up with the folder Sound/
    // in front.
    engine::Resources::Register("Sound/BGM_Lobby", std::make_shared<engine::AudioClip>("BGM_Lobby", 60));
    Zt::Sound::SoundManager::Instance()->PlayBGM(3, true);
    engine::Application::StepFrames(2);
    auto* music = Zt::Sound::SoundEngine::Instance()->source(0);
    EXPECT_TRUE(music->isPlaying());
    // 0.6 is the volume of row 3, so the table's value reaches the audio source.
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
    engine::Resources::Unregister("Sound/BGM_Lobby");
    FrameHooks::Get().sound = {};
}

// The worker thread fills the tables while the main thread already plays: until the tables are ready a sound
// number finds nothing instead of reading a table being written.
TEST(SoundTableHook, TheCoresTableAnswersOnlyOnceTheTablesAreReady) {
    auto r = std::make_shared<ProSoundCfg>();
    r->ID = 3;
    r->name = "BGM_Lobby";
    r->vol = 0.6f;
    configtest::writeFamily<ProSoundFamily>("Sound.cfg", r);
    Zt::Data::DataCore core;
    auto proxy = core.getConfigProxy<Zt::Data::SoundProxy>(Zt::Data::DataSource::FromLocal);
    ASSERT_TRUE(proxy);
    ASSERT_TRUE(proxy->loadFromConfig());
    core.setDataReady(false);
    // The row is already loaded at this point; only the flag differs between this lookup and the
    // next.
    EXPECT_FALSE(Zt::Data::SoundTableHook::Find(core, 3));
    core.setDataReady(true);
    auto found = Zt::Data::SoundTableHook::Find(core, 3);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "BGM_Lobby");
}
