// Calling a method by name on the components of an object, as native callbacks and replays do.
#pragma once

#include <string>

namespace engine {

class GameObject;

// A component that answers named messages. Returns true when it knew the method.
struct IMessageReceiver {
    virtual ~IMessageReceiver() = default;
    virtual bool OnMessage(const std::string& method, const std::string& argument) = 0;
};

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Offers the message to every enabled receiver on the object; true when one took it. With
// RequireReceiver a message nobody takes logs "SendMessage <method> has no receiver!".
bool SendMessage(GameObject* target, const std::string& method, const std::string& argument = {},
                 SendMessageOptions options = SendMessageOptions::RequireReceiver);
// The same to the first active object of that name; false when there is none.
bool SendMessageTo(const std::string& objectName, const std::string& method,
                   const std::string& argument = {});

}  // namespace engine
