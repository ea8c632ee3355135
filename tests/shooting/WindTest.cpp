// The pre-drawn random ring, the wind roll and its sound, the wind on particles, and the wind indicator's
// texts and angles.
#include <gtest/gtest.h>

#include "TestField.h"
#include "economy/RandomGenerator.h"
#include "engine/Application.h"
#include "frame/sound/SoundEnum.h"
#include "shooting/UIWind_Indicator.h"
#include "shooting/effects/WindEffect.h"

using engine::Vector3;
using namespace shooting_test;

// The ring hands out its drawn values in order and starts over at the end. Plain reads move the
// cursor; GetRange with a leading index reads a chosen slot and leaves the cursor alone.
TEST(RandomRing, ReadsWrapAndIndexedReadsDoNotMove) {
    NetRandom source(7);
    RandomGenerator g(source);
    g.Init(3);
    std::vector<float> v = g.values();
    ASSERT_EQ(v.size(), 3u);
    // Five reads of a three-value ring: the fourth and fifth give the first two values again.
    for (float expected : {v[0], v[1], v[2], v[0], v[1]}) EXPECT_FLOAT_EQ(g.GetValue(), expected);

    g.Clear();
    g.Init(5);
    std::vector<float> w = g.values();
    // Slot 7 wraps in a ring of five to slot 2. The cursor stays at 0, as the GetValue after it
    // shows by giving w[0].
    EXPECT_EQ(g.GetRange(7, 0, 100), static_cast<int>(std::floor(w[2] * 100)));
    EXPECT_FLOAT_EQ(g.GetValue(), w[0]);
    // The two-argument form does move the cursor, here from slot 1 to slot 4. Its upper bound is
    // exclusive: a draw of 0.3 gives floor(0.6) = 0, one of 0.7 gives floor(1.4) = 1.
    for (int i = 0; i < 4; ++i) {
        int r = g.GetRange(0, 2);
        EXPECT_EQ(r, w[static_cast<std::size_t>(i + 1)] < 0.5f ? 0 : 1);
    }
    // An emptied ring reads 0 instead of running past its list.
    g.Clear();
    EXPECT_FLOAT_EQ(g.GetValue(), 0.0f);
}

// Recomputes each roll from the ring's values, which pins the order CalcWind draws in: power,
// angle, side. A swapped or extra draw would put the later rolls out of step.
TEST(Wind, RollsPowerAngleAndSideAndWrapsAfterFiftyRolls) {
    TestField field;
    WindManager& wind = WindManager::Instance();
    wind.Init(50);
    std::vector<float> v = wind.scriptRandom.values();
    Zt::Protobuf::ProRoundFactorGCfg round;
    round.MinWindPower = 3;
    round.MaxWindPower = 9;
    for (int roll = 0; roll < 17; ++roll) {
        // Roll 16 starts at slot 48 and takes 48, 49 and 0, hence the wrap on the second and third
        // reads.
        std::size_t base = static_cast<std::size_t>(roll * 3 % 50);
        float pv = v[base], av = v[(base + 1) % 50], sv = v[(base + 2) % 50];
        // A draw of 0.5 gives floor(0.5 * 6 + 3) = 6.
        int p = static_cast<int>(std::floor(pv * 6 + 3));
        // The wind stays within 30 degrees of the horizontal: a draw of 0.25 gives -15, and a side
        // draw under 0.5 turns that to 165, blowing left.
        float a = 60 * av - 30;
        if (sv < 0.5f) a += 180;
        Vector3 expected =
            engine::Quaternion::AngleAxis(a, Vector3::forward()) * Vector3::right() * (p * 0.005f);
        // Power 6 gives a real wind 0.03 long but an activated wind 0.6 long; the two scales are
        // checked apart.
        wind.CalcWind(round);
        EXPECT_NEAR(wind.realWind().x, expected.x, 1e-5f) << roll;
        EXPECT_NEAR(wind.realWind().y, expected.y, 1e-5f) << roll;
        EXPECT_FLOAT_EQ(wind.realWind().z, 0.0f);
        EXPECT_NEAR(wind.getActivatedWind().magnitude(), p * 0.1f, 1e-5f);
    }
    // 17 rolls of three values took 51: the ring is one past its start.
    EXPECT_EQ(wind.scriptRandom.index(), 1);
}

// Equal bounds cancel the power draw, so each roll has a known power while its angle stays random.
// The rolls build on each other: the strong one has to stop the loop that the weak one started.
TEST(Wind, PowerBoundsStrengthAndTheLoopChannels) {
    TestField field;
    WindManager& wind = WindManager::Instance();
    wind.Init(50);
    auto roll = [&](int lo, int hi) {
        Zt::Protobuf::ProRoundFactorGCfg round;
        round.MinWindPower = lo;
        round.MaxWindPower = hi;
        wind.CalcWind(round);
    };
    roll(14, 14);
    EXPECT_NEAR(wind.getActivatedWind().magnitude(), 1.4f, 1e-5f);
    EXPECT_EQ(wind.curWindPower, WindPower::Weak);
    ASSERT_EQ(field.fadedIn, std::vector<int>{static_cast<int>(Zt::Sound::SoundEnum::INGAME_AMB_WEEKWIND)});
    // Kept because the strong roll must fade out this very channel.
    int weak = wind.week_layer;
    EXPECT_EQ(field.fadedOut, std::vector<int>{-1});  // no strong loop was playing

    roll(15, 15);
    EXPECT_EQ(wind.curWindPower, WindPower::Strong);
    EXPECT_EQ(field.fadedIn.back(), static_cast<int>(Zt::Sound::SoundEnum::INGAME_AMB_HARDWIND));
    EXPECT_EQ(field.fadedOut.back(), weak);

    // A roll of power 0 touches neither loop, so both lists must keep their length.
    std::size_t in = field.fadedIn.size(), out = field.fadedOut.size();
    roll(0, 0);
    EXPECT_EQ(wind.realWind().sqrMagnitude(), 0.0f);
    EXPECT_EQ(wind.curWindPower, WindPower::None);
    EXPECT_EQ(field.fadedIn.size(), in);
    EXPECT_EQ(field.fadedOut.size(), out);
    EXPECT_EQ(WindManager::getWindPower(Vector3::zero()), WindPower::None);
}

TEST(WindEffect, EachSystemBelowTakesTheDoubledSidewaysWindOneSystemEveryThirdFrame) {
    TestField field;
    WindManager& wind = WindManager::Instance();
    wind.Init(50);
    Zt::Protobuf::ProRoundFactorGCfg round;
    round.MinWindPower = round.MaxWindPower = 10;
    wind.CalcWind(round);
    const float sideways = wind.getActivatedWind().x * WindEffect::REV_WIND_FORCE;
    // At power 10 the wind is 1 long and at most 30 degrees off the horizontal, so its x is at
    // least about 0.87 either way. A zero here would let the velocity checks pass without any
    // effect.
    ASSERT_NE(sideways, 0.0f);

    engine::GameObject* root = engine::GameObject::Create("Fx_Steam");
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"near", "far"}) {
        auto* ps =
            engine::GameObject::Create(name, &root->transform())->AddComponent<engine::ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startSpeed = 3;
        ps->Emit(4);
        systems.push_back(ps);
    }
    // GetParticles fills a buffer sized for the maximum and returns the live count, to which the
    // buffer is then cut.
    auto velocities = [](engine::ParticleSystem* ps) {
        std::vector<engine::ParticleSystem::Particle> live(static_cast<std::size_t>(ps->main().maxParticles));
        live.resize(static_cast<std::size_t>(ps->GetParticles(live)));
        std::vector<Vector3> v;
        for (const auto& p : live) v.push_back(p.velocity);
        return v;
    };
    // Must be read before the effect is attached. One particle stands for all four, which leave
    // with the same velocity.
    const Vector3 before = velocities(systems[1]).front();
    root->AddComponent<WindEffect>();
    engine::Application::StepFrames(1);
    for (Vector3 v : velocities(systems[0])) EXPECT_FLOAT_EQ(v.x, sideways);
    for (Vector3 v : velocities(systems[1]))
        EXPECT_FLOAT_EQ(v.x, before.x) << "its turn comes three frames on";
    // Frame 4 in all: the first system had frame 1, the second gets its turn three frames later.
    // Only x is replaced; y and z keep the emitted values.
    engine::Application::StepFrames(3);
    auto far = velocities(systems[1]);
    ASSERT_EQ(far.size(), 4u);
    for (Vector3 v : far) {
        EXPECT_FLOAT_EQ(v.x, sideways);
        EXPECT_FLOAT_EQ(v.y, before.y);
        EXPECT_FLOAT_EQ(v.z, before.z);
    }
}

TEST(WindIndicator, TextsAndArrowAngles) {
    struct Case {
        Vector3 wind;
        const char* text;
    } texts[] = {{{0.04f, 0, 0}, "0.1"}, {{3.46f, 0, 0}, "3.5"}, {{0, 1.4f, 0}, "1.4"}};
    // The text shows the wind's length, not its x: 1.4 straight up reads "1.4". A wind of 0.04
    // reads "0.1", so a faint wind is not shown as none.
    for (const Case& c : texts) EXPECT_EQ(UIWind_Indicator::getWindNum(c.wind), c.text);
    // The three angles fit the wind's counter-clockwise angle from the right, less 270: right 0 -
    // 270, left 180 - 270, up 90 - 270.
    EXPECT_NEAR(UIWind_Indicator::IndicatorAngle({1, 0, 0}), -270.0f, 1e-3f);
    EXPECT_NEAR(UIWind_Indicator::IndicatorAngle({-1, 0, 0}), -90.0f, 1e-3f);
    EXPECT_NEAR(UIWind_Indicator::IndicatorAngle({0, 1, 0}), -180.0f, 1e-3f);
}

TEST(WindIndicator, ZeroWindStaysHiddenAndAWindRunsTheWholeSequence) {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("wind");
    auto* ui = root->AddComponent<UIWind_Indicator>();
    engine::GameObject* arrow =
        engine::GameObject::Create<engine::RectTransform>("indicator", &root->transform());
    ui->img_Indicator = arrow->AddComponent<engine::Image>();
    engine::GameObject* number = engine::GameObject::Create<engine::RectTransform>("num", &root->transform());
    ui->txt_WindNum = number->AddComponent<engine::Text>();
    engine::GameObject* corner = engine::GameObject::Create("corner");
    corner->transform().setPosition({300, 200, 0});
    // Both anchors share one corner, so the parking place is known whichever of them the sequence
    // uses. The fields are wired before OnInit, which hides the root.
    ui->anchor = ui->anchor2 = &corner->transform();
    ui->OnInit();
    EXPECT_FALSE(root->activeSelf());

    // Without wind the sequence counts as finished at once, so a caller waiting for the flag is
    // not held up.
    ui->showWindUI(Vector3::zero());
    EXPECT_TRUE(ui->bIndicatorFinished);
    EXPECT_FALSE(root->activeSelf());

    ui->showWindUI({-3.46f, 0, 0});
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(ui->bIndicatorFinished);
    EXPECT_EQ(ui->txt_WindNum->text(), "3.5");
    EXPECT_NEAR(arrow->transform().eulerAngles().z, 270.0f, 1e-2f);  // -90 as the engine reports it
    // About 1.63 s in all.
    EXPECT_FALSE(engine::Application::StepUntil([&] { return ui->bIndicatorFinished; }, 90));
    // 90 frames are 1.5 s, still too early; the 30 more allowed here reach 2 s.
    EXPECT_TRUE(engine::Application::StepUntil([&] { return ui->bIndicatorFinished; }, 30));
    engine::Vector3 parked = root->transform().position();
    EXPECT_NEAR(parked.x, 300, 1e-3f);
    EXPECT_NEAR(root->transform().localScale().x, 0.5f, 1e-3f);
}
