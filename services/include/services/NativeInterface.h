#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SendMessage.h"

namespace tarnix {

// Holds the bridge handles, makes the calls and parses the bridge's messages. The bridge addresses its
// messages to the object named OBJECT_NAME.
class NativeInterface : public engine::Component, public engine::IMessageReceiver {
  public:
    static inline const std::string OBJECT_NAME = "NativeInterface";
    static inline const std::string PLAYER_CLASS = "com.unity3d.player.UnityPlayer";
    static inline const std::string PLAY_STORE_IAB_CLASS = "com.boltmark.fusecrest.PlayStoreIAB";

    static inline std::string context;

    // The receiver object, made once and kept across scene loads.
    static NativeInterface* Ensure();

    static void InvokePlayStoreIAB(const std::string& funcName, const std::vector<std::string>& args);
    static void Invoke(const std::string& funcName, const std::vector<std::string>& args);
    static void OnNativeCall(const std::string& strArgs);

    void Awake() override;
    bool OnMessage(const std::string& method, const std::string& argument) override;
};

}  // namespace tarnix
