/*
 * Links the game with its Java side in both directions. Invoke and InvokePlayStoreIAB call static
 * Java methods and drop the replies. Incoming messages reach OnMessage, are split at '|' and go on
 * to IAPManager. Awake stores the current activity in context, which IAPManager::Init passes to
 * the store bridge.
 */
#include "services/NativeInterface.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/services/PlatformServices.h"
#include "frame/util/TextParts.h"
#include "services/IAPManager.h"

namespace tarnix {

// Returns the existing component if there is one, so repeated calls do not add a second.
NativeInterface* NativeInterface::Ensure() {
    if (engine::GameObject* go = engine::GameObject::Find(OBJECT_NAME))
        if (auto* ni = go->GetComponent<NativeInterface>()) return ni;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    return go->AddComponent<NativeInterface>();
}

void NativeInterface::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    context = engine::PlatformServices::native().CallStatic(PLAYER_CLASS, "currentActivity", {}).value_or("");
}

bool NativeInterface::OnMessage(const std::string& method, const std::string& argument) {
    if (method != "OnNativeCall") return false;
    OnNativeCall(argument);
    return true;
}

void NativeInterface::InvokePlayStoreIAB(const std::string& funcName, const std::vector<std::string>& args) {
    engine::PlatformServices::native().CallStatic(PLAY_STORE_IAB_CLASS, funcName, args);
}

void NativeInterface::Invoke(const std::string& funcName, const std::vector<std::string>& args) {
    engine::PlatformServices::native().CallStatic(PLAYER_CLASS, funcName, args);
}

void NativeInterface::OnNativeCall(const std::string& strArgs) {
    std::vector<std::string> f = Zt::Util::Split(strArgs, '|');
    // Messages for other receivers are ignored without a log entry.
    if (f[0] != "IAPManager") return;
    // The format leaves short messages open: they are logged and dropped, never half-applied.
    if (f.size() < 2) {
        engine::Debug::LogError("Malformed IAPManager message: " + strArgs);
        return;
    }
    if (f[1] == "OnPurchasesUpdated") {
        // "IAPManager|OnPurchasesUpdated|a|b" passes on {a, b}; with nothing after the function
        // name the list is empty.
        IAPManager::OnPurchasesUpdated(std::vector<std::string>(f.begin() + 2, f.end()));
    } else if (f[1] == "OnError") {
        int code = 0;
        const std::string& c = f.size() > 2 ? f[2] : std::string();
        auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), code);
        // The code must be a number to its last character: "7x" parses as 7 but end stops at the
        // x, so the message is dropped.
        if (f.size() < 4 || ec != std::errc() || end != c.data() + c.size()) {
            engine::Debug::LogError("Malformed IAPManager message: " + strArgs);
            return;
        }
        IAPManager::OnError(code, f[3]);
    } else {
        engine::Debug::LogError("Unknow IAPManager function: " + f[1]);
    }
}

}  // namespace tarnix
