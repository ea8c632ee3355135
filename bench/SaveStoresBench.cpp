// One full save of the save stores (the Morlen file with player.bin, the merge save, the local user) against
// the raw library calls on the same bytes plus the durable-write floor (temporary file, fsync, rename) per
// file.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Ratio.h"
#include "data/DataHooks.h"
#include "data/LocalUserManager.h"
#include "data/Player.h"
#include "data/SaveDataCom.h"
#include "data/SaveManager.h"
#include "engine/Application.h"
#include "engine/DurableFile.h"
#include "frame/compress/Base64.h"
#include "frame/crypto/CipherSettings.h"
#include "frame/crypto/Crypto.h"

namespace {

namespace fs = std::filesystem;

struct Stores {
    Stores() {
        folder = fs::temp_directory_path() / "skarnwell-bench-saves";
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Application::setPersistentDataPath(folder.string());
        auto design = tarnix::DesignData::Default();
        for (int id = 1; id <= 40; ++id) {
            auto& w = (*design->root().mutable_weapons())[id];
            w.set_id(id);
            w.set_name("Weapon " + std::to_string(id));
        }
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

Stores& TheStores() {
    static Stores s;
    return s;
}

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
    Stores& s = TheStores();
    s.SaveAll();
    std::uint64_t before = Crypto::keyDerivations();
    for (auto _ : state) s.SaveAll();
    state.counters["keyDerivations"] = static_cast<double>(Crypto::keyDerivations() - before);
}
BENCHMARK(FullSave_subject)->Name("FullSave/subject")->Unit(benchmark::kMicrosecond);

void FullSave_baseline(benchmark::State& state) {
    Stores& s = TheStores();
    const fs::path dir = s.folder / "baseline";
    fs::create_directories(dir);
    // The same records as the subject writes, ready as library objects.
    std::string playerBytes;
    tarnix::Player::instance().info().SerializeToString(&playerBytes);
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
        DurableWrite((dir / "player.bin").string(), playerBytes);
        DurableWrite((dir / "MorlenData.bin").string(), morlen.dump(1));
        DurableWrite((dir / "ComSave").string(),
                     Zt::Util::Base64Encode(EvpCipher(EVP_aes_256_ecb(), comKey, nullptr, merge.dump())));
        unsigned char iv[16];
        RAND_bytes(iv, 16);
        std::string framed("\x10\0\0\0", 4);
        framed.append(reinterpret_cast<char*>(iv), 16);
        framed += EvpCipher(EVP_aes_256_cbc(), userKey, iv, user.dump());
        DurableWrite((dir / "usr.bin").string(), Zt::Util::Base64Encode(framed));
    }
}
BENCHMARK(FullSave_baseline)->Name("FullSave/baseline")->Unit(benchmark::kMicrosecond);

SKARNWELL_RATIO_TARGET("FullSave", 1.3);

}  // namespace
