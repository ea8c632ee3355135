// The tables load on a worker thread while the main thread waits on the ready flag.
#include <gtest/gtest.h>

#include <thread>

#include "config/ConfigFixture.h"
#include "config/DataCore.h"
#include "config/SoundProxy.h"

using namespace Zt::Data;
using namespace Zt::Protobuf;

TEST(ThreadsDataCore, ReadyTurnsTrueAfterAWorkerLoad) {
    auto s = std::make_shared<ProSoundCfg>();
    s->ID = 3;
    s->name = "Sound/BGM_LOBBY";
    configtest::writeFamily<ProSoundFamily>("Sound.cfg", s);
    DataCore core;
    std::thread worker([&] { core.ReadLocalFile(); });
    while (!core.DataReady()) std::this_thread::yield();
    worker.join();
    EXPECT_EQ(*core.getConfigProxy<SoundProxy>()->get(3)->name, "Sound/BGM_LOBBY");
}
