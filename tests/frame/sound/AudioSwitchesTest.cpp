/*
 * Exercises how the sound components react to scene changes, mute settings, buttons and animation
 * events. SwitchTest registers a BGMusic with the game-play machine, sends states through that
 * machine and reads the outcome from the channels, where channel 0 carries the music. ComAudioTest
 * builds on it and adds the blueprints and clips for ComAudio, which plays through sources of its
 * own. Delays, repeats and pooling advance only with frames(), so the frame counts in the tests
 * stand for time.
 */
#include <cstdint>

#include "SoundFixture.h"
#include "engine/Debug.h"
#include "frame/FrameHooks.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/fsm/LevelChanged.h"
#include "frame/sound/AudioPlayer.h"
#include "frame/sound/BGMusic.h"
#include "frame/sound/ComAudio.h"
#include "frame/sound/ComAudioSettings.h"
#include "frame/sound/QuitVoiceSet.h"
#include "frame/sound/SoundController.h"

using namespace soundtest;
using Zt::FSM::GamePlayFSM;
using Zt::FSM::GameState;

namespace {

class SwitchTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        GamePlayFSM::Instance().Reset();
        // The lookup comes after the base setup and must find the Global object, since the result
        // is used at once. The machine has already been reset, so no state from an earlier test
        // reaches this receiver.
        music = engine::GameObject::FindWithTag("Global")->AddComponent<BGMusic>();
        GamePlayFSM::Instance().registerStateReceiver(music);
    }
    void TearDown() override {
        GamePlayFSM::Instance().Reset();
        SoundTest::TearDown();
    }
    void enter(const std::string& scene) {
        Zt::FSM::StateParam<GameState> p;
        // The scene being left is read from the machine, so consecutive calls chain the way real
        // scene jumps do.
        p.obj = Zt::FSM::LevelChanged{GamePlayFSM::Instance().CurScene(), scene};
        GamePlayFSM::Instance().handleStateChg(p, GameState::LevelChanged);
        frames(2);
    }
    // The mask as the settings screen sends it.
    void muteChanged(int mute) {
        Zt::FSM::StateParam<GameState> p;
        // The payload has to be a MuteType, since any_cast does not convert from int. The cast
        // also lets a test send values the enum does not define, such as 9.
        p.obj = static_cast<Zt::Sound::MuteType>(mute);
        GamePlayFSM::Instance().handleStateChg(p, GameState::MuteChanged);
        frames(2);
    }
    BGMusic* music = nullptr;
};

}  // namespace

TEST_F(SwitchTest, MusicStopsOnMuteAndRestartsOnUnmuteOnlyWhereTheSceneHasTitleMusic) {
    table[4] = {"Wind", 1};
    struct Case {
        const char* scene;
        const char* restarted;  // the clip on channel 0 after the unmute, "" for none
    };
    for (Case c : {Case{"Game", "Title"}, Case{"Splash", "Title"}, Case{"Bake_Military", "Wind"},
                   Case{"Bake_Harbour", ""}}) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        // The same music is started in each scene, so there is something for the mute to stop. In
        // "Bake_Military" Title is playing before the mute and Wind after it: the unmute picks
        // music by scene and does not resume the old clip.
        mgr->PlayBGM(3, true);
        frames(2);
        muteChanged(1);
        EXPECT_FALSE(ch(0)->isPlaying());
        muteChanged(0);
        // A stopped channel may still hold its clip, so the name counts only while the channel is
        // playing.
        EXPECT_EQ(ch(0)->isPlaying() ? clipOn(0) : "", c.restarted);
    }
    // Other states and undefined mute values: an undefined one counts as none.
    mgr->StopAll();
    enter("Game");
    // Entering "Game" starts music by itself, so it is stopped again. Title on channel 0
    // afterwards can only come from the mute message below.
    mgr->StopAll();
    muteChanged(9);
    EXPECT_EQ(clipOn(0), "Title");
}

TEST_F(SwitchTest, SceneChangesPickTheFieldMusicAndTitleMusicAfterAMatch) {
    table[1] = {"Wind", 1};
    table[2] = {"Shot", 1};
    table[163] = {"Login", 1};
    int released = 0;
    bool phaseNone = true;
    // The hooks stand for the field and phase state outside the sound code. They share the locals
    // above by reference, so the test can both set the phase and see it being reset.
    FrameHooks::Get().sound.releaseField = [&] { ++released; };
    FrameHooks::Get().sound.bgPhaseIsNone = [&] { return phaseNone; };
    FrameHooks::Get().sound.resetBGPhase = [&] { phaseNone = true; };
    struct Case {
        const char* scene;
        const char* clip;
    };
    for (Case c : {Case{"Bake_Harbour", "Wind"}, Case{"Bake_Garage", "Shot"},
                   Case{"Bake_OutFactory_night", "Login"}, Case{"Bake_OutFactory_Daylight", "Login"}}) {
        SCOPED_TRACE(c.scene);
        // Silence before each scene makes sure that the clip found belongs to this entry and not
        // to the one before.
        mgr->StopAll();
        enter(c.scene);
        EXPECT_EQ(clipOn(0), c.clip);
    }
    mgr->StopAll();
    enter("Bake_Factory_Drop");
    // Not every field scene has music: this one leaves the stopped channel silent.
    EXPECT_FALSE(ch(0)->isPlaying());

    // Back to "Game" after a match that set its own phase: the music is left alone, the phase reset.
    phaseNone = false;
    enter("Game");
    EXPECT_FALSE(ch(0)->isPlaying());
    EXPECT_TRUE(phaseNone);
    // The first entry used up the phase by resetting it, so the second one starts Title as usual.
    enter("Game");
    EXPECT_EQ(clipOn(0), "Title");
    mgr->StopAll();
    phaseNone = false;
    enter("Rec");
    // For "Rec" a phase that is still set does not hold the title music back, unlike for "Game".
    EXPECT_EQ(clipOn(0), "Title");
    // The count matches the two entries to "Game" and the one to "Rec"; the five "Bake" scenes add
    // nothing.
    EXPECT_EQ(released, 3);
}

TEST_F(SwitchTest, SoundControllerPlaysItsNamedSources) {
    auto* root = engine::GameObject::Create("Sounds");
    // The controller finds a source by its object's name, so the child must be called what Play is
    // given.
    auto* reload =
        engine::GameObject::Create("Reload", &root->transform())->AddComponent<engine::AudioSource>();
    reload->setPlayOnAwake(false);
    reload->setClip(engine::Resources::Load<engine::AudioClip>("Sound/Shot"));
    auto* ctl = root->AddComponent<SoundController>();
    EXPECT_EQ(SoundController::instance(), ctl);
    frames(1);

    ctl->Play("Reload");
    EXPECT_TRUE(reload->isPlaying());
    // Moving the playhead makes a restart visible: a second start would put the time back to 0.
    reload->setTime(2);
    ctl->Play("Reload");  // already playing: left alone
    EXPECT_FLOAT_EQ(reload->time(), 2);
    ctl->Stop("Reload");
    EXPECT_FALSE(reload->isPlaying());
    ctl->Play("Reload", 0.5f);
    // A frame lasts about a tenth of a second here, so three frames fall short of the half-second
    // delay and seven go past it.
    frames(3);
    EXPECT_FLOAT_EQ(reload->time(), 0);  // still waiting
    frames(4);
    EXPECT_GT(reload->time(), 0);

    engine::LogCapture log;
    ctl->Play("Casing");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Cant get sound: Casing"));

    // The source is stopped first, so that finding it silent after the next Play shows that the
    // switch blocked the start.
    ctl->Stop("Reload");
    SoundController::setIsSoundOn(false);
    ctl->Play("Reload");
    EXPECT_FALSE(reload->isPlaying());
    EXPECT_EQ(mgr->PlaySoundfx(7, false), -1);  // the mute state follows the switch
}

TEST_F(SwitchTest, QuitDialogFlipsOnlyTheSwitchAndItsIcon) {
    mgr->PlayBGM(3, true);
    frames(2);
    auto* go = engine::GameObject::Create("Quit");
    auto* q = go->AddComponent<QuitVoiceSet>();
    // The button and the icon are assigned before the first frame, so the component has them when
    // it starts up.
    q->btnSoundOff = go->AddComponent<engine::Button>();
    q->soundeff = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    frames(1);
    EXPECT_TRUE(q->ShowsOn());
    q->btnSoundOff->onClick.Invoke();
    EXPECT_FALSE(SoundController::IsSoundOn());
    EXPECT_FALSE(q->ShowsOn());
    // The button changes the switch and the icon only; music that is already running goes on.
    EXPECT_TRUE(ch(0)->isPlaying());  // the music itself is not touched
    q->btnSoundOff->onClick.Invoke();
    EXPECT_TRUE(SoundController::IsSoundOn());
    EXPECT_TRUE(q->ShowsOn());

    struct Case {
        int mute;
        bool before, after;  // the icon shows "sound on"
    };
    // Mask 3 shows "off" and 0 shows "on", while 1 and 2 alone leave the icon as it was; hence one
    // is tried from "off" and the other from "on". The undefined 7 acts like 0.
    for (Case c : {Case{3, true, false}, Case{0, false, true}, Case{1, false, false}, Case{2, true, true},
                   Case{7, false, true}}) {
        SCOPED_TRACE(c.mute);
        // The first Init puts the icon into a known state, so that the effect of the second can be
        // judged.
        q->Init(c.before ? 0 : 3);
        q->Init(c.mute);
        EXPECT_EQ(q->ShowsOn(), c.after);
    }
}

TEST_F(SwitchTest, AudioPlayerAnswersAnimationEvents) {
    auto* p = engine::GameObject::Create("Anim")->AddComponent<AudioPlayer>();
    p->OnAnimationEvent(engine::AnimationEvent(0, "PlaySoundfxLoop", "Shot"));
    p->OnAnimationEvent(engine::AnimationEvent(0, "PlayBGM"));
    frames(2);
    // The loop event names its clip and lands on channel 1; the music event carries no name and
    // starts Title on channel 0.
    EXPECT_EQ(clipOn(1), "Shot");
    EXPECT_TRUE(ch(1)->loop());
    EXPECT_EQ(clipOn(0), "Title");
}

namespace {

class ComAudioTest : public SwitchTest {
  protected:
    void SetUp() override {
        SwitchTest::SetUp();
        for (const char* bp : {"Sound/EffectClip", "Sound/BgmClip"}) {
            // The sources do not play on awake, so one that is playing was started by ComAudio.
            engine::Resources::RegisterBlueprint(bp, [](engine::GameObject& root) {
                root.AddComponent<engine::AudioSource>()->setPlayOnAwake(false);
            });
            paths.push_back(bp);
        }
        for (const char* c : {"Audio/Click", "Audio/Drop", "Audio/Compose"}) {
            // Adding 6 skips "Audio/", so the clip from "Audio/Click" is named "Click", the name
            // checked later.
            engine::Resources::Register(c, std::make_shared<engine::AudioClip>(c + 6, 0.5f));
            paths.push_back(c);
        }
        audio = engine::GameObject::Create("Merge")->AddComponent<ComAudio>();
    }
    ComAudio* audio = nullptr;
};

}  // namespace

TEST_F(ComAudioTest, EffectsFollowTheSwitchAndTheMuteFlag) {
    audio->PlaySound(AudioType::Click);
    ASSERT_NE(audio->lastSource(), nullptr);
    EXPECT_TRUE(audio->lastSource()->isPlaying());
    SoundController::setIsSoundOn(false);
    audio->PlaySound(AudioType::Drop);
    // The form without a second argument obeys the switch, so no source is added for Drop.
    EXPECT_EQ(audio->effectSources().size(), 1u);
    audio->PlaySound(AudioType::Drop, 2.0f);  // plays regardless of the switch
    EXPECT_EQ(audio->effectSources().size(), 2u);
    // The second argument does not change the pitch, which stays at 1.
    EXPECT_FLOAT_EQ(audio->effectSources().back()->pitch(), 1.0f);
    audio->MuteEffect(true);
    EXPECT_TRUE(ComAudioSettings::Get().MuteEffect);
    // Muting silences sources that already exist, and while it lasts the form that ignores the
    // switch adds none either.
    EXPECT_FLOAT_EQ(audio->effectSources().front()->volume(), 0.0f);
    audio->PlaySound(AudioType::Drop, 2.0f);
    EXPECT_EQ(audio->effectSources().size(), 2u);
    audio->MuteEffect(false);
    audio->ChangeEffectVolume(0.4f);
    EXPECT_FLOAT_EQ(ComAudioSettings::Get().EffectVolume, 0.4f);
    // A new volume is both stored in the settings and applied to the sources already made.
    EXPECT_FLOAT_EQ(audio->effectSources().front()->volume(), 0.4f);
}

TEST_F(ComAudioTest, PooledEffectsAreReusedOnceTakenBack) {
    audio->PlaySound(AudioType::Click);
    audio->PlaySound(AudioType::Click);
    // The references are copied out of the list, so they stay usable when the list changes later.
    auto first = audio->effectSources()[0], second = audio->effectSources()[1];
    EXPECT_NE(first.get(), second.get());
    frames(101);  // ten seconds: both are taken back
    // A source that is taken back is switched off, not destroyed, which is what allows it to be
    // used again.
    EXPECT_FALSE(first->gameObject().activeSelf());
    audio->PlaySound(AudioType::Click);
    // Of the two waiting sources, the one that was made first is handed out first.
    EXPECT_EQ(audio->effectSources().back().get(), first.get());
    EXPECT_TRUE(first->gameObject().activeSelf());
}

TEST_F(ComAudioTest, MusicSourceVolumesAndMute) {
    audio->ChangeBgm(AudioType::Compose, true);
    ASSERT_NE(audio->bgmSource(), nullptr);
    EXPECT_TRUE(audio->bgmSource()->isPlaying());
    EXPECT_TRUE(audio->bgmSource()->loop());
    audio->ChangeBgmVolume(0.7f);
    audio->ReduceBGM();
    // Reducing sets the source to 0 but does not forget the chosen volume, so AddBGM can return to
    // 0.7.
    EXPECT_FLOAT_EQ(audio->bgmSource()->volume(), 0.0f);
    audio->AddBGM();
    EXPECT_FLOAT_EQ(audio->bgmSource()->volume(), 0.7f);
    audio->MuteBgm(true);
    EXPECT_FLOAT_EQ(audio->bgmSource()->volume(), 0.0f);
    // Kept to show that a later change swaps the clip on the same source and does not create
    // another.
    auto* kept = audio->bgmSource();
    audio->ChangeBgm(AudioType::Click);  // muted: nothing changes
    EXPECT_EQ(kept->clip()->name(), "Compose");
    audio->MuteBgm(false);
    audio->ChangeBgm(AudioType::Click);
    EXPECT_EQ(audio->bgmSource(), kept);  // made once
    EXPECT_EQ(kept->clip()->name(), "Click");
    EXPECT_EQ(audio->SetDic(AudioType::Box), nullptr);  // a missing clip is remembered as none
}

TEST_F(ComAudioTest, RepeatedSoundUntilStopped) {
    audio->AudioPlay(AudioType::Click, true, 2);
    EXPECT_EQ(audio->effectSources().size(), 1u);
    // The first play comes at once and the next after two seconds. At a tenth of a second per
    // frame, 21 frames reach the second play and 41 the third.
    frames(21);
    EXPECT_EQ(audio->effectSources().size(), 2u);
    frames(20);
    EXPECT_EQ(audio->effectSources().size(), 3u);
    audio->StopMusicPlay();
    // Another four seconds would have brought two more plays. The test stays under the ten seconds
    // after which sources are taken back, so the list size still equals the number of plays.
    frames(40);
    EXPECT_EQ(audio->effectSources().size(), 3u);
}
