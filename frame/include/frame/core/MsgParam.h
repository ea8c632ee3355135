// Messages between entities: who sends, who receives, when and what.
#pragma once

#include <any>

namespace Zt::Message {

enum class MsgRecType { MakeSure = 0, IgnoreIt = 1 };

struct MsgParam {
    int Sender = 0;
    int Receiver = 0;
    float Delay = 0;
    int commond = 0;
    std::any param;
    int arg1 = 0;
    int arg2 = 0;
    MsgParam Clone() const { return *this; }
};

}  // namespace Zt::Message
