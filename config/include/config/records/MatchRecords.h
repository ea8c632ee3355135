// The records of a recorded match: the envelope and its sub-types, touches, moves, rounds, buttons and the
// half-precision forms.
#pragma once

#include <cstdint>
#include <memory>

#include "config/records/Enums.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

// Value structures: always written when they are fields.
struct ProVec2 {
    float x = 0, y = 0;
};
// Never stored.
struct ProVec3 {
    float x = 0, y = 0, z = 0;
};
struct ProTouchBegin {
    float t = 0;
    ProVec2 pos;
    bool ti = false;
};
struct ProTouchEnd {
    float t = 0;
    ProVec2 pos;
};
struct ProTouchMove {
    std::int32_t frameInv = 0;
    Array<ProVec2> v1, v2;
};
struct ProVec2_Half {
    std::uint16_t x = 0, y = 0;
};

class ProRecord : public ProtoObject {
  public:
    Operator Op = Operator::OP_TOUCH;
};

class ProTouch : public ProRecord {
  public:
    ProTouch() { Op = Operator::OP_TOUCH; }
    ProTouchBegin begin;
    ProTouchEnd end;
    ProTouchMove move;
};

class ProMatchBegin : public ProRecord {
  public:
    ProMatchBegin() { Op = Operator::OP_Match; }
    std::int32_t aid = 0, bid = 0, cid = 0, arid = 0, fid = 0;
    // The seed of the match's random draws, so a replay draws the same; readers that predate it skip it.
    std::int32_t seed = 0;
};

class ProRoundBegin : public ProRecord {
  public:
    ProRoundBegin() { Op = Operator::OP_Round; }
    std::int16_t r = 0;
    ProVec2 w;
    std::int16_t s = 0;
};

class ProTMove : public ProRecord {
  public:
    ProTMove() { Op = Operator::OP_TOUCH; }
    float t = 0;
    Array<ProVec2> m;
};

class ProBtnRec : public ProRecord {
  public:
    ProBtnRec() { Op = Operator::OP_BTN; }
    float t = 0;
    ProBtnEnum b = ProBtnEnum::BTN_CANCEL;
};

class ProMatch : public ProRecord {
  public:
    ProMatch() { Op = Operator::OP_Match; }
    Array<std::shared_ptr<ProRecord>> rec;
    Array<std::shared_ptr<ProTMove>> trec;
    Array<std::shared_ptr<ProBtnRec>> brec;
    std::int32_t fr = 0;
};

class ProTMove_Half : public ProRecord {
  public:
    ProTMove_Half() { Op = Operator::OP_TOUCH; }
    std::uint16_t t = 0;
    Array<ProVec2_Half> m;
};

class ProMatch_HalfPrecision : public ProRecord {
  public:
    ProMatch_HalfPrecision() { Op = Operator::OP_Match; }
    Array<std::shared_ptr<ProRecord>> rec;
    Array<std::shared_ptr<ProTMove_Half>> trec;
    Array<std::shared_ptr<ProBtnRec>> brec;
};

}  // namespace Zt::Protobuf
