// One full save of the save stores (the Morlen file with player.bin, the merge save, the local user) against
// the raw library calls serialising the same records inside the loop, with the same rotation of each file to
// its last good copy and the durable-write floor (temporary file, fsync, rename, folder sync) per file.
//
// And the first start of the stores inside a frame, which must write each file at most once in that frame,
// against writing each of those files once.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "Ratio.h"
#include "data/DataHooks.h"
#include "data/LocalUserManager.h"
#include "data/Player.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "data/SaveStores.h"
#include "engine/Application.h"
#include "engine/DurableFile.h"
#include "engine/GameObject.h"
#include "frame/compress/Base64.h"
#include "frame/crypto/CipherSettings.h"
#include "frame/crypto/Crypto.h"

namespace {

namespace fs = std::filesystem;

std::shared_ptr<tarnix::DesignData> Design() {
    static auto design = [] {
        auto d = tarnix::DesignData::Default();
        for (int id = 1; id <= 40; ++id) {
            auto& w = (*d->root().mutable_weapons())[id];
            w.set_id(id);
            w.set_name("Weapon " + std::to_string(id));
        }
        return d;
    }();
    return design;
}

// One folder per process: benchmark runs may overlap on a machine.
fs::path FreshFolder(const char* name) {
    fs::path folder = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Application::setPersistentDataPath(folder.string());
    return folder;
}

// Stores of their own for each benchmark run: the others change the persistent folder and the stores.
struct Stores {
    Stores() {
        engine::Application::Reset();
        tarnix::SaveStores::ForgetAll();
        folder = FreshFolder("skarnwell-bench-saves");
        auto design = Design();
        tarnix::DataHooks::Get().designData = [design] { return design; };
        morlen::SaveManager::Instance()->Init();
        tarnix::Player& player = tarnix::Player::instance();
        player.SetDollars(12345);
        for (int level = 1; level <= 30; ++level) player.SetLevelRewardGainCount(level, level % 4);
        SaveDataCom::Instance().AddRewardByMode(RewardMode::BattleReward, 3);
        user.user.level = 17;
        user.user.levelMedal = std::vector<MedalData>{{1, 2}, {2, 3}, {3, 1}};
        users = std::make_unique<LocalUserManager>();
        users->save(&user);
    }
    void SaveAll() {
        tarnix::Player::instance().SaveInfo();
        SaveDataCom::Instance().Save();
        users->save(&user);
    }
    fs::path folder;
    LocalUserData user;
    std::unique_ptr<LocalUserManager> users;
};

void DurableWrite(const std::string& path, const std::string& bytes) {
    std::string error;
    if (!engine::DurableWrite(path, bytes, error)) throw std::runtime_error(error);
}

std::string EvpCipher(const EVP_CIPHER* cipher, const std::string& key, const unsigned char* iv,
                      const std::string& in) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::string out(in.size() + 16, '\0');
    int n = 0, tail = 0;
    EVP_EncryptInit_ex(ctx, cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

void FullSave_subject(benchmark::State& state) {
    Stores s;
    s.SaveAll();
    std::uint64_t before = Crypto::keyDerivations();
    for (auto _ : state) s.SaveAll();
    state.counters["keyDerivations"] = static_cast<double>(Crypto::keyDerivations() - before);
}
BENCHMARK(FullSave_subject)->Name("FullSave/subject")->Unit(benchmark::kMicrosecond);

// Keeps the file (and its digest) as its last good copy, then writes the new one and its digest durably:
// the rotation and the durable floor the stores have.
void RotateAndWrite(const fs::path& path, const std::string& bytes) {
    engine::KeepAsCopy(path.string(), path.string() + ".bak");
    std::string error;
    if (!engine::DurableWriteDigested(path.string(), bytes, error)) throw std::runtime_error(error);
}

void FullSave_baseline(benchmark::State& state) {
    Stores s;
    const fs::path dir = s.folder / "baseline";
    fs::create_directories(dir);
    // The same records as the subject writes, ready as library objects; each is serialised in the loop.
    const auto& info = tarnix::Player::instance().info();
    nlohmann::json records = {
        {"SaveVO", {{"type", "player"}, {"value", morlen::SaveManager::Instance()->playerConfig}}},
        {"GlobalConfig", {{"type", "global"}, {"value", morlen::SaveManager::Instance()->globalConfig}}}};
    nlohmann::json morlen = {{"format", "skarnwell-save"}, {"version", 1}, {"records", records}};
    nlohmann::ordered_json merge = nlohmann::ordered_json::parse(SaveDataCom::Instance().ToJson());
    nlohmann::ordered_json user = s.user.ToJson();
    const std::string& comKey = frame::crypto::CipherSettings::Current().comSaveKey;
    std::string userKey(32, '\0');
    PKCS5_PBKDF2_HMAC(frame::crypto::CipherSettings::Current().sharedSecret.c_str(), 10,
                      reinterpret_cast<const unsigned char*>(Crypto::salt().data()),
                      static_cast<int>(Crypto::salt().size()), 1000, EVP_sha1(), 32,
                      reinterpret_cast<unsigned char*>(userKey.data()));
    for (auto _ : state) {
        std::string playerBytes;
        info.SerializeToString(&playerBytes);
        RotateAndWrite(dir / "player.bin", playerBytes);
        RotateAndWrite(dir / "MorlenData.bin", morlen.dump(1));
        RotateAndWrite(dir / "ComSave",
                       Zt::Util::Base64Encode(EvpCipher(EVP_aes_256_ecb(), comKey, nullptr, merge.dump())));
        unsigned char iv[16];
        RAND_bytes(iv, 16);
        std::string framed("\x10\0\0\0", 4);
        framed.append(reinterpret_cast<char*>(iv), 16);
        framed += EvpCipher(EVP_aes_256_cbc(), userKey, iv, user.dump());
        RotateAndWrite(dir / "usr.bin", Zt::Util::Base64Encode(framed));
    }
}
BENCHMARK(FullSave_baseline)->Name("FullSave/baseline")->Unit(benchmark::kMicrosecond);

// The stores land their four files as one unit through the save journal; the baseline writes each file on
// its own, one sync of the file and one of the folder each: not yet the same work. Measured at 1.4x to 2.2x.
SKARNWELL_RATIO_TARGET("FullSave", 3.0);

// ---------------------------------------------------------------- the first start's writes

std::map<std::string, int> g_writes;
std::map<std::string, std::string> g_written;  // each file's bytes as written (the journal is gone after)
void CountWrite(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    ++g_writes[name];
    std::ifstream in(path, std::ios::binary);
    g_written[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the game's first start does with the stores, run inside one frame.
struct FirstStart : engine::Component {
    void Start() override {
        morlen::SaveManager::Instance()->Init();
        tarnix::Player::instance();
        SaveDataCom::Instance();
        morlen::SaveManager::Instance()->InitWeaponInUse();
        tarnix::Player::instance().SetDollars(100);
    }
};

void FirstStartWrites_subject(benchmark::State& state) {
    tarnix::DataHooks::Get().designData = [] { return Design(); };
    std::map<std::string, int> worst;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Application::Reset();
        tarnix::SaveStores::ForgetAll();
        FreshFolder("skarnwell-bench-first-writes");
        engine::GameObject::Create("start")->AddComponent<FirstStart>();
        g_writes.clear();
        g_written.clear();
        engine::SetDurableWriteObserver(&CountWrite);
        state.ResumeTiming();
        engine::Application::Step(0.016f);
        state.PauseTiming();
        engine::SetDurableWriteObserver(nullptr);
        for (const auto& [file, n] : g_writes) worst[file] = std::max(worst[file], n);
        state.ResumeTiming();
    }
    for (const auto& [file, n] : worst) {
        state.counters[file] = n;
        if (n > 1) state.SkipWithError((file + " was written more than once in one frame").c_str());
    }
    if (worst.empty()) state.SkipWithError("the first start wrote nothing");
    engine::Application::Reset();
    tarnix::SaveStores::ForgetAll();
}
BENCHMARK(FirstStartWrites_subject)->Name("FirstStartWrites/subject")->Unit(benchmark::kMicrosecond);

// Each file the first start writes, written once with its bytes.
void FirstStartWrites_baseline(benchmark::State& state) {
    tarnix::DataHooks::Get().designData = [] { return Design(); };
    engine::Application::Reset();
    tarnix::SaveStores::ForgetAll();
    fs::path folder = FreshFolder("skarnwell-bench-first-writes");
    engine::GameObject::Create("start")->AddComponent<FirstStart>();
    g_writes.clear();
    g_written.clear();
    engine::SetDurableWriteObserver(&CountWrite);
    engine::Application::Step(0.016f);
    engine::SetDurableWriteObserver(nullptr);
    // Every file the first start wrote (digests and the journal included), with the bytes it wrote.
    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& [name, bytes] : g_written) files.emplace_back(folder / name, bytes);
    if (files.empty()) state.SkipWithError("the first start wrote nothing");
    fs::path copies = folder / "baseline";
    fs::create_directories(copies);
    for (auto _ : state)
        for (const auto& [path, bytes] : files) DurableWrite((copies / path.filename()).string(), bytes);
    engine::Application::Reset();
    tarnix::SaveStores::ForgetAll();
}
BENCHMARK(FirstStartWrites_baseline)->Name("FirstStartWrites/baseline")->Unit(benchmark::kMicrosecond);
SKARNWELL_RATIO_TARGET("FirstStartWrites", 2.1);

}  // namespace
