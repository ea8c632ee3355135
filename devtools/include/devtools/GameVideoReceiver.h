// Lets a video-recording program on the same device drive match replays: it connects over loopback TCP,
// names a recorded match, the game switches to the replay scene "Rec" and plays it, and tells the program
// "Game Video Finished" at the end. Only names of files inside the persistent "Rec" folder are accepted.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/SendMessage.h"

class SocketEngine;

class GameVideoReceiver : public engine::Component, public engine::IMessageReceiver {
  public:
    int port = 8088;
    std::string recordFolder;  // the persistent "Rec" folder when empty

    GameVideoReceiver();
    ~GameVideoReceiver() override;

    void Start() override;
    void receiver(const std::string& fileName);
    void closeShootView();
    void recStart(const std::string& sceneName);
    void recRealStart();
    void OnGameVideoFinished(const std::string& data);
    bool OnMessage(const std::string& method, const std::string& argument) override;

    // A bare file name (no folders, no ".."), of a regular file in the record folder.
    bool IsRecordName(const std::string& fileName) const;
    const std::string& videoFileName() const { return videoFileName_; }
    SocketEngine* socket() const { return socket_.get(); }

  private:
    std::unique_ptr<SocketEngine> socket_;
    std::string videoFileName_;
};
