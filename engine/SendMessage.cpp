/*
 * Delivers a named message to the receivers among one object's components and reports whether any
 * took it. Receivers are gathered first and called second, so handlers may change the component
 * list meanwhile.
 */
#include "engine/SendMessage.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

bool SendMessage(GameObject* target, const std::string& method, const std::string& argument,
                 SendMessageOptions options) {
    bool taken = false;
    if (target && target->IsAlive()) {
        std::vector<Ref<Component>> receivers;
        for (auto& c : target->components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<IMessageReceiver*>(c.get()))
                receivers.emplace_back(c.get());
        for (auto& r : receivers) {
            // An earlier handler may have destroyed this component, in which case the Ref gives
            // null.
            Component* c = r.get();
            if (!c) continue;
            try {
                // OnMessage stands left of the || so that it runs even when taken is already true.
                taken = dynamic_cast<IMessageReceiver*>(c)->OnMessage(method, argument) || taken;
            } catch (const std::exception& e) {
                Debug::LogException(e);
                // A receiver that throws still counts as found, so no second error about a missing
                // receiver follows.
                taken = true;
            }
        }
    }
    if (!taken && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + method + " has no receiver!");
    return taken;
}

bool SendMessageTo(const std::string& objectName, const std::string& method, const std::string& argument) {
    GameObject* g = GameObject::Find(objectName);
    if (!g) return false;
    return SendMessage(g, method, argument);
}

}  // namespace engine
