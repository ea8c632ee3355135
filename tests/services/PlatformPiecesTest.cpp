/*
 * Exercises four separate pieces between the game and the device: the feature groups, the hardware
 * scoring, the file folders for each platform and the vibrator. Much of what they read and write
 * is shared by the whole process, such as the engine's platform and version, the cached root path,
 * the applied group and the hardware probe of the core. A test therefore sets that state itself
 * before it looks at results, and several put it back at the end so that the next test does not
 * inherit it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/QualitySettings.h"
#include "engine/services/PlatformServices.h"
#include "frame/boot/Global.h"
#include "frame/core/Core.h"
#include "services/ContrastTest.h"
#include "services/DetectHardware.h"
#include "services/DeviceInfo.h"
#include "services/IVibrator.h"
#include "services/VibratorAndroid.h"
#include "services/VibratorDefault.h"
#include "services/VibratorManager.h"

using tarnix::ContrastTest;

// The order of the steps carries the test: Has(5) is read before a group is applied, then group 6
// switches it on, and the unknown id 99 must leave it on.
TEST(ContrastTestGroups, TheTableDrawAndFeatures) {
    ContrastTest::Reset();
    engine::Application::setVersion("2.1");
    EXPECT_EQ(ContrastTest::CONTRAST_TEST_KEY(), "2.1_contrast_test");
    EXPECT_TRUE(ContrastTest::ValidateGroupId(6));
    EXPECT_FALSE(ContrastTest::ValidateGroupId(-1));
    // One draw could give 6 by luck, so it is repeated; twenty equal results leave little room for
    // a second group in the draw.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ContrastTest::RandomGroupId(), 6);
    EXPECT_EQ(ContrastTest::GetGroupName(6), "VERSION_IRONSOURCE");
    // An id without a name throws here, while Init1 with an unknown id only logs an error and goes
    // on.
    EXPECT_THROW(ContrastTest::GetGroupName(7), engine::Exception);
    EXPECT_FALSE(ContrastTest::Has(5)) << "no group applied yet";

    // Starts as true so that the false expected further down can come only from Init1 writing it.
    Global::isOpenNewGuidance = true;
    ContrastTest::Init1(6);
    EXPECT_TRUE(ContrastTest::switches.adEnable);
    EXPECT_TRUE(ContrastTest::noSistance);
    EXPECT_TRUE(ContrastTest::switches.isNewEvaluate);
    EXPECT_TRUE(ContrastTest::IsAddZombie());
    EXPECT_TRUE(ContrastTest::UseGuide_1());
    EXPECT_FALSE(ContrastTest::fastShooting());
    EXPECT_FALSE(ContrastTest::overwriteCfg());
    EXPECT_EQ(ContrastTest::overrideConfigId(), 0);
    EXPECT_FALSE(Global::isOpenNewGuidance) << "group 6 has no guidance feature";
    EXPECT_EQ(engine::Device::orientation(), engine::ScreenOrientation::Portrait);

    engine::LogCapture log;
    ContrastTest::Init1(99);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unknow constrast test group id:99"));
    EXPECT_TRUE(ContrastTest::Has(5)) << "an unknown group keeps the features";
    // The applied group and the statics of Global outlive this test, so both are put back for
    // whatever runs next in the process.
    ContrastTest::Reset();
    Global::ResetStatics();
}

TEST(HardwareClass, ScoresAndFeatures) {
    // The first four fields are the input, the rest the expected result. The two levels differ:
    // applied follows the performance class alone (2, 1 or 0), while quality also depends on how
    // many levels exist. For HighEnd it is the last level, 3 of 4 or 2 of 3, and it stays at 0
    // when there are none.
    struct Case {
        GraphicsDeviceType type;
        int memory, mhz, levels;
        End_Device perf;
        int applied, quality;
        Material_Feature material;
        Shadow_Feature shadow;
    } cases[] = {
        {GraphicsDeviceType::OpenGLES3, 2048, 2000, 4, End_Device::HighEnd, 2, 3, Material_Feature::PBR,
         Shadow_Feature::Soft_Shadow},
        {GraphicsDeviceType::Metal, 0, 0, 4, End_Device::MiddleEnd, 1, 2, Material_Feature::MOBILESPEC,
         Shadow_Feature::Hard_Shadow},
        {GraphicsDeviceType::OpenGLES3, 512, 0, 4, End_Device::LowEnd, 0, 0, Material_Feature::MOBILEDIFF,
         Shadow_Feature::Disable_Shadow},
        {GraphicsDeviceType::OpenGLES2, 512, 1024, 0, End_Device::LowEnd, 0, 0, Material_Feature::MOBILEDIFF,
         Shadow_Feature::Disable_Shadow},
        {GraphicsDeviceType::Direct3D11, -5, -5, 0, End_Device::HighEnd, 2, 0, Material_Feature::PBR,
         Shadow_Feature::Soft_Shadow},
        {GraphicsDeviceType::Null, 4096, 0, 3, End_Device::HighEnd, 2, 2, Material_Feature::PBR,
         Shadow_Feature::Soft_Shadow},
    };
    for (const Case& c : cases) {
        DetectHardware d(c.type, c.memory, c.mhz, c.levels);
        EXPECT_EQ(d.performance(), c.perf) << c.memory;
        EXPECT_EQ(d.appliedQualityLevel(), c.applied) << c.memory;
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.applied)
            << c.memory << ": the engine draws with it";
        EXPECT_EQ(d.quality(), c.quality) << c.memory;
        EXPECT_EQ(d.m_feature(), c.material) << c.memory;
        // The equipment loaders take the tier of the probe the start-up made.
        ZtCore::Core::hardware = std::make_shared<DetectHardware>(d);
        EXPECT_EQ(DetectHardware::DeviceTier(), c.material) << c.memory;
        EXPECT_EQ(d.s_feature(), c.shadow) << c.memory;
        // Runtime light and fog have no column of their own because they follow the performance
        // class: off for LowEnd, on for the other two.
        bool on = c.perf != End_Device::LowEnd;
        EXPECT_EQ(d.l_feature() == Runtime_light::Enable, on);
        EXPECT_EQ(d.f_feature() == Fog_Feature::Enable, on);
    }
    // Dropping the last row's probe does two jobs: it sets up the check of the fallback tier, and
    // it keeps that probe out of later tests.
    ZtCore::Core::hardware.reset();
    EXPECT_EQ(DetectHardware::DeviceTier(), Material_Feature::MOBILEDIFF) << "before the start-up's probe";
    // Looks at the partial scores for the same input as the first row: 2048 of memory scores 8 and
    // a frequency of 2000 scores 1.
    Hardware h = Hardware::Build(GraphicsDeviceType::OpenGLES3, 2048, 2000);
    EXPECT_EQ(h.OPENGL_ES_API, 3);
    EXPECT_EQ(h.Graphics_MemorySize, 8);
    EXPECT_EQ(h.Graphics_Frequency, 1);
}

TEST(DevicePaths, PerPlatform) {
    DeviceInfo::ResetCache();
    engine::Application::setPlatform(engine::RuntimePlatform::Other);
    EXPECT_EQ(DeviceInfo::PersisitFullPath("salt.bin"), "");
    // There is no ResetCache before this switch on purpose: the empty path given for Other must
    // not stick, and the next call has to find Android's folder.
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(DeviceInfo::PersisitFullPath("salt.bin"),
              engine::Application::persistentDataPath() + "/salt.bin");
    // By now a real root has been found for Android, so the cache is cleared before the platform
    // changes; otherwise the old root could answer for the new platform.
    DeviceInfo::ResetCache();
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(DeviceInfo::PersistRootPath(), engine::Application::temporaryCachePath());
    // The desktop editors and the desktop player keep their files in the current folder.
    const std::string here = std::filesystem::current_path().string();
    for (auto p : {engine::RuntimePlatform::OSXEditor, engine::RuntimePlatform::OSXPlayer,
                   engine::RuntimePlatform::WindowsEditor}) {
        DeviceInfo::ResetCache();
        engine::Application::setPlatform(p);
        EXPECT_EQ(DeviceInfo::GetDocumentsPath(), here) << static_cast<int>(p);
        EXPECT_EQ(DeviceInfo::PersisitFullPath("salt.bin"), here + "/salt.bin") << static_cast<int>(p);
    }
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    DeviceInfo::ResetCache();
}

TEST(Vibration, TheManagersVibratorReachesTheServiceOnlyOnTheDeviceAndWhileSwitchedOn) {
    struct Case {
        const char* what;
        engine::RuntimePlatform platform;
        bool on;
        std::vector<long> vibrations;
    } cases[] = {
        {"an Android device", engine::RuntimePlatform::Android, true, {40, 250}},
        {"switched off", engine::RuntimePlatform::Android, false, {}},
        {"no vibrator service", engine::RuntimePlatform::OSXPlayer, true, {}},
    };
    for (const Case& c : cases) {
        // Without a fresh start for each row, the 40 and 250 recorded by the first row would still
        // be there when the second expects nothing.
        engine::Application::Reset();
        engine::Application::setPlatform(c.platform);
        IVibrator* v = VibratorManager::obtain();
        ASSERT_TRUE(v) << c.what;
        EXPECT_EQ(v, VibratorManager::obtain()) << c.what << ": one vibrator a run";
        // The switch sits on the Android vibrator, not on the interface. It is on in the OSXPlayer
        // row too, so the silence there comes from the missing service and not from the switch.
        VibratorAndroid::Instance()->isVibration = c.on;
        v->OnVibrate(40);
        v->OnVibrate(250);
        EXPECT_EQ(engine::PlatformServices::localNative()->vibrations(), c.vibrations) << c.what;
    }
    engine::Application::Reset();
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    // The first instance must exist before the second component is added, so that there is a place
    // the newcomer could wrongly take.
    VibratorAndroid* first = VibratorAndroid::Instance();
    auto* second = engine::GameObject::Create("Placed")->AddComponent<VibratorAndroid>();
    EXPECT_FALSE(engine::IsEmpty(second)) << "a second vibrator stays alive";
    EXPECT_TRUE(second->hasService()) << "its own creation hook ran";
    EXPECT_EQ(VibratorAndroid::Instance(), first) << "and it takes nobody's place";

    // Accepts the call and does nothing with it. The record is empty at this point because neither
    // Android vibrator has been asked to vibrate since the reset.
    VibratorDefault none;
    none.OnVibrate(40);
    EXPECT_TRUE(engine::PlatformServices::localNative()->vibrations().empty());
}
