/*
 * Starts playback of recordings named over a local socket. A received name is checked, kept in
 * videoFileName_ and sent on as a "recs" notification once the "Rec" scene is active; if that
 * scene is active already, the load is skipped. When playback ends, OnMessage leads to a reply
 * over the same socket.
 */
#include "devtools/GameVideoReceiver.h"

#include <filesystem>

#include "config/loader/ResLoaderMgr.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "frame/core/HostFacade.h"
#include "frame/input/DragProcessor.h"
#include "services/DeviceInfo.h"
#include "services/SocketEngine.h"

namespace fs = std::filesystem;

GameVideoReceiver::GameVideoReceiver() = default;
// Defined here, where SocketEngine is a complete type, as the unique_ptr needs to delete it.
GameVideoReceiver::~GameVideoReceiver() = default;

void GameVideoReceiver::Start() {
    socket_ = std::make_unique<SocketEngine>();
    socket_->Socket_OnReceive = [this](const std::string& fileName) { receiver(fileName); };
    // Loopback only: the recording program runs on this device.
    socket_->OnLogin({"127.0.0.1", port});
}

bool GameVideoReceiver::IsRecordName(const std::string& fileName) const {
    // Only a plain file name passes; ".." is refused anywhere, so "a..b" fails too.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string::npos || fileName.find('\0') != std::string::npos ||
        fileName.find("..") != std::string::npos)
        return false;
    fs::path folder =
        recordFolder.empty() ? fs::path(DeviceInfo::PersistRootPath()) / "Rec" : fs::path(recordFolder);
    std::error_code ec;
    fs::path file = folder / fileName;
    // symlink_status does not follow links, so a link is refused even when it leads to a regular
    // file.
    return fs::is_regular_file(fs::symlink_status(file, ec)) && fs::is_regular_file(file, ec);
}

void GameVideoReceiver::receiver(const std::string& fileName) {
    if (!IsRecordName(fileName)) {
        engine::Debug::LogWarning("GameVideoReceiver: refused the record name '" + fileName + "'");
        return;
    }
    // Must be stored before closeShootView, because recRealStart reads it, possibly much later.
    videoFileName_ = fileName;
    closeShootView();
}

void GameVideoReceiver::closeShootView() {
    if (engine::SceneManager::GetActiveScene().name() == "Rec") {
        recRealStart();
        return;
    }
    Zt::Util::DragProcessor::SimuInput = nullptr;
    ZtCore::HostFacade::Instance().SendNotification("free");
    engine::Tweens::KillAll();
    // The load may finish after this component is gone, so the callback tests the reference first.
    engine::Ref<GameVideoReceiver> self(this);
    Zt::Loader::ResLoaderMgr::Instance()->LoadSceneAsync("Rec", 4, nullptr, [self](const std::string& name) {
        if (self) self->recStart(name);
    });
}

void GameVideoReceiver::recStart(const std::string& name) {
    // The loader calls back after a failed load too; without the replay scene there is nothing to play on.
    if (!engine::SceneManager::GetSceneByName(name).isLoaded()) {
        engine::Debug::LogWarning("GameVideoReceiver: the scene " + name + " did not load; " +
                                  videoFileName_ + " is not played");
        return;
    }
    Invoke([this] { recRealStart(); }, 0.1f);
}

void GameVideoReceiver::recRealStart() {
    ZtCore::HostFacade::Instance().SendNotification("recs", videoFileName_);
}

void GameVideoReceiver::OnGameVideoFinished(const std::string&) {
    if (socket_) socket_->OnSend("Game Video Finished");
}

bool GameVideoReceiver::OnMessage(const std::string& method, const std::string& argument) {
    // False tells the caller that the message was not handled here.
    if (method != "OnGameVideoFinished") return false;
    OnGameVideoFinished(argument);
    return true;
}
