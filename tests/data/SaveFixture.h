// A small design data and a fresh run of the save stores for each test; Restart() starts a new run on the
// same files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/Analytics.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "data/LocalIOManager.h"
#include "data/Player.h"
#include "data/PlayerAnalytics.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "data/SaveStores.h"
#include "engine/Application.h"
#include "frame/crypto/CipherSettings.h"
#include "frame/crypto/Crypto.h"
#include "frame/crypto/UniqueGUID.h"

namespace savetest {

// Builds a hand-written table of seven weapons and three property rows, and wraps each test in a
// fixture that serves it through a data hook. Before a test, memory is cleared, the recorded
// analytics calls are dropped and the save manager loads from its file. Forget() has to come
// before Init() so that loading starts from empty memory. Files are read and written as raw bytes,
// which lets a test compare or damage them.
inline std::shared_ptr<tarnix::DesignData> SmallDesign() {
    using namespace tarnix::data;
    GamePredata root;
    auto add = [&](int id, WeaponType type, bool common, int order, int price, CurrencyType cur,
                   std::vector<int> props) {
        Weapon& w = (*root.mutable_weapons())[id];
        w.set_id(id);
        w.set_name("W" + std::to_string(id));
        w.set_weapontype(type);
        w.set_iscommon(common);
        w.set_ordernum(order);
        w.set_price(price);
        w.set_currentcytype(cur);
        // Integer division drops the last digit: 23 gives 2, 40 to 42 give 4, and 1 and 3 give 0.
        w.set_originalid(id / 10);
        for (int p : props) w.add_properties(p);
    };
    add(1, Riflt, true, 0, 0, Coin, {});
    add(3, Riflt, true, 0, 300, Dollar, {});
    add(23, Shotgun, true, 0, 100, Dollar, {});
    add(31, Riflt, true, 0, 500, Diamond, {});
    add(40, Machinegun, true, 2, 900, Diamond, {100, 200, 300, 400});
    add(41, Machinegun, true, 1, 800, Dollar, {101, 201, 301, 401});
    add(42, Machinegun, false, 0, 50, Dollar, {});
    // The three calls below link 100 to 101 to 102, whose next id is 0.
    auto prop = [&](int id, int next) {
        WeaponProperties& p = (*root.mutable_weaponpropertiesdatas())[id];
        p.set_id(id);
        p.set_nextproid(next);
    };
    prop(100, 101);
    prop(101, 102);
    prop(102, 0);
    return tarnix::DesignData::FromRoot(std::move(root));
}

class SaveStores : public ::testing::Test {
  protected:
    void SetUp() override {
        design_ = SmallDesign();
        // The lambda holds this fixture's address, so TearDown() must clear the hook before the
        // fixture is destroyed.
        tarnix::DataHooks::Get().designData = [this] { return design_; };
        frame::crypto::CipherSettings::Set({});
        Forget();
        tarnix::Analytics::Reset();
        morlen::SaveManager::Instance()->Init();
    }
    void TearDown() override {
        Forget();
        tarnix::DataHooks::Get().designData = nullptr;
        tarnix::Analytics::Reset();
    }
    // Everything a run keeps in memory.
    static void Forget() { tarnix::SaveStores::ForgetAll(); }
    // The design data hook stays set, so the new run sees the same weapons.
    static void Restart() {
        Forget();
        tarnix::Analytics::Reset();
        morlen::SaveManager::Instance()->Init();
    }
    static std::vector<std::string> Calls() { return tarnix::Analytics::Recording()->calls; }
    static void ClearCalls() { tarnix::Analytics::Recording()->calls.clear(); }

    static std::string InPersistent(const std::string& name) {
        return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
    }
    static std::string Read(const std::string& path) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes can be read back
        // straight after.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    std::shared_ptr<tarnix::DesignData> design_;
};

}  // namespace savetest
