// A recorded button press and the buttons it names.
#pragma once

#include "config/records/Enums.h"
#include "config/records/ProRecord.h"

namespace Zt::Protobuf {

enum class ProBtnEnum : int { BTN_CANCEL = 0, BTN_HAND = 1, BTN_PAUSE = 2, BTN_JUMPATTEND = 3 };

template <>
struct EnumInfo<ProBtnEnum> {
    static constexpr const char* name = "ProBtnEnum";
    static constexpr bool valid(int v) { return v >= 0 && v <= 3; }
};

class ProBtnRec : public ProRecord {
  public:
    ProBtnRec() { Op = Operator::OP_BTN; }
    float t = 0;
    ProBtnEnum b = ProBtnEnum::BTN_CANCEL;
};

}  // namespace Zt::Protobuf
