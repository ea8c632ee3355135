#include "targets/StaticObjectManager.h"

#include <fmt/format.h>

#include "config/loader/ResLoaderMgr.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "frame/RoutineProvider.h"
#include "frame/core/HostFacade.h"
#include "screens/LevelStart.h"
#include "services/ContrastTest.h"

namespace {
void Send(const std::string& name, std::any body, const std::string& type = {}) {
    ZtCore::HostFacade::Instance().SendNotification(name, std::move(body), type);
}

engine::Routine LoadMatch(int levelId, int gameType) {
    Send("loading", std::string("mute"), "in");
    co_yield engine::WaitForSeconds{1.0f};
    std::string root = StaticObjectManager::MatchRootPath(gameType);
    struct Load {
        bool done = false;
        engine::Ref<engine::Object> loaded;
    };
    auto load = std::make_shared<Load>();
    Zt::Loader::ResLoaderMgr::Instance()->LoadAsync(
        root, "", 5, [](float p) { Send("loadpro", p * 0.5f); },
        [load](engine::Object* o, const std::string&, const std::string&) {
            load->loaded = o;
            load->done = true;
        });
    auto finished = [load] { return load->done; };
    co_yield engine::WaitUntil{finished};
    if (auto* bp = dynamic_cast<engine::Blueprint*>(load->loaded.get())) {
        engine::Instantiate(bp);
        if (gameType == 0) Send("loadpro", 2.0f);
        Send("loading", std::string("mute"), "out");
        co_return;
    }
    // No match can run: the start leaves the way every match does, back to the main scene, and as no match
    // view will release the start, it is released once the main scene is there.
    engine::Debug::LogError(fmt::format("StaticObjectManager: no match root {} for {} {}", root,
                                        gameType == 0 ? "level" : "stage", levelId));
    Send("loading", std::string("mute"), "out");
    Zt::Loader::ResLoaderMgr::Instance()->LoadSceneAsync(
        "Game", 4, {}, [](const std::string&) { screens::PrventMultipleCall::reset(); });
}
}  // namespace

std::string StaticObjectManager::MatchRootPath(int gameType) {
    if (gameType != 0 && tarnix::ContrastTest::hengTouchBtnShoot()) return "UnPack/ShootScene_BtnShoot";
    return "UnPack/ShootScene";
}

void StaticObjectManager::LoadBattleField(int levelId, int gameType) {
    RoutineProvider::Instance()->StartCoroutine(LoadMatch(levelId, gameType));
}
