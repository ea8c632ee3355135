// The field-table machinery behind the record serializer: each record type lists its fields once (number and
// member) and the write and read routines follow from the member's type.
#pragma once

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "config/records/Enums.h"
#include "config/records/ProtoObject.h"
#include "engine/Object.h"

namespace Zt::Protobuf::wire {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using WFL = google::protobuf::internal::WireFormatLite;

// Callers rely on this not returning: readVarint32 returns v straight after the check, and v is
// set only when the read worked.
[[noreturn]] void readError(const std::string& what);
[[noreturn]] void enumNotMapped(const char* enumName, long long value);
[[noreturn]] void unexpectedSubType(const std::type_info& expected, const std::type_info& actual);

template <class C, class M>
struct Member {
    // Zero never stands for a field here: nextTag uses 0 for the end of a message and rejects
    // field number 0.
    std::uint32_t no;
    M C::*ptr;
};
template <class C, class M>
constexpr Member<C, M> member(std::uint32_t no, M C::*ptr) {
    return {no, ptr};
}

// Specialised for every record and value type: `static constexpr auto fields =
// std::make_tuple(member(...)...)`.
template <class T>
struct Layout;

// Record classes whose elements go through the ProRecord envelope.
template <class T>
struct InEnvelope : std::false_type {};

template <class T>
concept EnumType = std::is_enum_v<T>;
// Record classes inherit a virtual destructor from ProtoObject, so the polymorphic test keeps them
// out and they are written through writeRecord. Classes such as std::string have no Layout and
// fail the last test. The Layout must be specialised before a type is first tested, or the answer
// is fixed as no.
template <class T>
concept ValueStruct = std::is_class_v<T> && !std::is_polymorphic_v<T> && requires {
    Layout<T>::fields;
};

// ---- writing ----

inline void writeTag(CodedOutputStream& o, std::uint32_t no, WFL::WireType wt) {
    o.WriteTag(WFL::MakeTag(no, wt));
}

// A sub-message: its body goes to a scratch buffer first so the length can lead.
template <class Body>
void writeSub(CodedOutputStream& o, std::uint32_t no, Body&& body) {
    std::string buf;
    {
        // The inner scope matters: the coded stream hands back its unused buffer space when it is
        // destroyed, so buf has its true size only after the closing brace. A ProVec2 of (1, 0) as
        // field 2 gives the body 0D 00 00 80 3F, and the output is 12 05 followed by those five
        // bytes.
        google::protobuf::io::StringOutputStream s(&buf);
        CodedOutputStream so(&s);
        body(so);
    }
    writeTag(o, no, WFL::WIRETYPE_LENGTH_DELIMITED);
    o.WriteVarint32(static_cast<std::uint32_t>(buf.size()));
    o.WriteRaw(buf.data(), static_cast<int>(buf.size()));
}

template <class T>
void writeBody(CodedOutputStream& o, const T& obj);
// Writes a record class's fields after checking that its class is exactly T.
template <class T>
void writeRecord(CodedOutputStream& o, const ProtoObject& obj);

inline void writeField(CodedOutputStream& o, std::uint32_t no, std::int32_t v) {
    // A zero is left out, and the reader keeps the member's default, so these defaults have to be
    // 0.
    if (v == 0) return;
    writeTag(o, no, WFL::WIRETYPE_VARINT);
    // A negative number is extended to 64 bits and takes ten bytes; readVarint32 drops the upper
    // half, so -1 comes back as -1.
    o.WriteVarint32SignExtended(v);
}
inline void writeField(CodedOutputStream& o, std::uint32_t no, std::int16_t v) {
    // Widened first, so a negative short is sign-extended like any other negative number.
    writeField(o, no, static_cast<std::int32_t>(v));
}
inline void writeField(CodedOutputStream& o, std::uint32_t no, std::uint16_t v) {
    if (v == 0) return;
    writeTag(o, no, WFL::WIRETYPE_VARINT);
    o.WriteVarint32(v);
}
inline void writeField(CodedOutputStream& o, std::uint32_t no, bool v) {
    if (!v) return;
    writeTag(o, no, WFL::WIRETYPE_VARINT);
    o.WriteVarint32(1);
}
inline void writeField(CodedOutputStream& o, std::uint32_t no, float v) {
    // Negative zero also equals 0 and is left out, so it reads back as plain 0. NaN is not equal
    // to 0 and is written.
    if (v == 0) return;
    writeTag(o, no, WFL::WIRETYPE_FIXED32);
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    o.WriteLittleEndian32(bits);
}
inline void writeField(CodedOutputStream& o, std::uint32_t no, const NullableString& v) {
    if (!v) return;
    writeTag(o, no, WFL::WIRETYPE_LENGTH_DELIMITED);
    o.WriteVarint32(static_cast<std::uint32_t>(v->size()));
    o.WriteString(*v);
}
template <EnumType E>
void writeEnumValue(CodedOutputStream& o, E v) {
    auto n = static_cast<long long>(v);
    if (!EnumInfo<E>::valid(static_cast<int>(n))) enumNotMapped(EnumInfo<E>::name, n);
    o.WriteVarint32SignExtended(static_cast<std::int32_t>(n));
}
template <EnumType E>
void writeField(CodedOutputStream& o, std::uint32_t no, E v) {
    // Zero returns before the validity check, so the check applies to nonzero values only.
    if (static_cast<long long>(v) == 0) return;
    // The header goes out before the value is checked.
    writeTag(o, no, WFL::WIRETYPE_VARINT);
    // If this throws, the tag is already in the output with no value after it, so the output must
    // be discarded.
    writeEnumValue(o, v);
}
template <ValueStruct V>
void writeField(CodedOutputStream& o, std::uint32_t no, const V& v) {
    writeSub(o, no, [&](CodedOutputStream& so) { writeBody(so, v); });
}
template <ValueStruct V>
void writeField(CodedOutputStream& o, std::uint32_t no, const Array<V>& arr) {
    if (!arr) return;
    // An all-zero element still goes out as a tag and length 0, so count and order survive. An
    // empty array writes nothing and reads back as null.
    for (const V& v : *arr) writeField(o, no, v);
}
template <class R>
void writeField(CodedOutputStream& o, std::uint32_t no, const Array<std::shared_ptr<R>>& arr) {
    if (!arr) return;
    for (const auto& e : *arr) {
        // Null elements leave no trace: a, null, b reads back as a, b, so indexes can shift.
        if (!e) continue;
        writeSub(o, no, [&](CodedOutputStream& so) { writeRecord<R>(so, *e); });
    }
}

template <class T>
void writeBody(CodedOutputStream& o, const T& obj) {
    // The comma fold writes the fields in table order, and the member's type picks the overload.
    // New writeField overloads must be declared above this point, because lookup by argument type
    // does not search this namespace.
    std::apply([&](const auto&... m) { (writeField(o, m.no, obj.*(m.ptr)), ...); }, Layout<T>::fields);
}

void writeEnvelope(CodedOutputStream& o, const ProtoObject& obj);

template <class T>
void writeRecord(CodedOutputStream& o, const ProtoObject& obj) {
    if constexpr (InEnvelope<T>::value) {
        writeEnvelope(o, obj);
    } else {
        // An unrelated class fails the cast. A class derived from T passes it but is refused by
        // the exact comparison further down, since T's table would silently drop the fields the
        // derived class adds.
        auto* p = dynamic_cast<const T*>(&obj);
        if (!p)
            throw engine::Exception(std::string("Unable to cast object of type ") + typeid(obj).name() +
                                    " to " + typeid(T).name());
        if (typeid(obj) != typeid(T)) unexpectedSubType(typeid(T), typeid(obj));
        writeBody(o, *p);
    }
}

// ---- reading ----

template <class T>
void readBody(CodedInputStream& in, T& obj);
template <class T>
std::shared_ptr<T> readRecord(CodedInputStream& in);
std::shared_ptr<ProtoObject> readEnvelope(CodedInputStream& in, std::shared_ptr<ProtoObject> into);

[[noreturn]] void wrongWireType(std::uint32_t no, int got);

inline void expectWire(WFL::WireType got, WFL::WireType want, std::uint32_t no) {
    if (got != want) [[unlikely]]
        wrongWireType(no, got);
}

// Reads a length-delimited sub-message with `body` inside its limit.
template <class Body>
void readSub(CodedInputStream& in, Body&& body) {
    std::uint32_t len;
    // PushLimit takes an int, so a larger length has to be refused before the cast.
    if (!in.ReadVarint32(&len) || len > static_cast<std::uint32_t>(INT_MAX))
        readError("bad sub-message length");
    // Inside the limit ReadTag returns 0 at the end of the sub-message, which is what stops
    // readBody. Without it the loop would run on into the fields of the outer message.
    auto limit = in.PushLimit(static_cast<int>(len));
    // Bounds the nesting, so that deeply nested input ends in an error rather than using up the
    // stack.
    if (!in.IncrementRecursionDepth()) readError("records nested too deep");
    body();
    in.DecrementRecursionDepth();
    // A sub-message cut short by the end of input reads as ended; the limit shows it.
    if (in.BytesUntilLimit() != 0) readError("truncated sub-message");
    in.PopLimit(limit);
}

inline std::uint32_t readVarint32(CodedInputStream& in) {
    std::uint32_t v;
    if (!in.ReadVarint32(&v)) readError("truncated varint");
    return v;
}

inline void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, std::int32_t& v) {
    expectWire(wt, WFL::WIRETYPE_VARINT, no);
    v = static_cast<std::int32_t>(readVarint32(in));
}
inline void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, std::int16_t& v) {
    expectWire(wt, WFL::WIRETYPE_VARINT, no);
    auto n = static_cast<std::int32_t>(readVarint32(in));
    // Checked as a signed 32-bit number before narrowing: -5 passes, while 40000 is refused
    // instead of wrapping to a negative short.
    if (n < INT16_MIN || n > INT16_MAX) readError("value " + std::to_string(n) + " does not fit a short");
    v = static_cast<std::int16_t>(n);
}
inline void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, std::uint16_t& v) {
    expectWire(wt, WFL::WIRETYPE_VARINT, no);
    auto n = readVarint32(in);
    if (n > UINT16_MAX) readError("value " + std::to_string(n) + " does not fit an unsigned short");
    v = static_cast<std::uint16_t>(n);
}
inline void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, bool& v) {
    expectWire(wt, WFL::WIRETYPE_VARINT, no);
    // Read as 64 bits, because a 32-bit read would drop the upper half and turn a value such as
    // 4294967296 into false.
    std::uint64_t n;
    if (!in.ReadVarint64(&n)) readError("truncated varint");
    v = n != 0;
}
inline void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, float& v) {
    expectWire(wt, WFL::WIRETYPE_FIXED32, no);
    std::uint32_t bits;
    if (!in.ReadLittleEndian32(&bits)) readError("truncated fixed32");
    std::memcpy(&v, &bits, sizeof v);
}
inline void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, NullableString& v) {
    expectWire(wt, WFL::WIRETYPE_LENGTH_DELIMITED, no);
    auto len = readVarint32(in);
    if (len > static_cast<std::uint32_t>(INT_MAX)) readError("bad string length");
    // When the field occurs twice, the existing string is reused and the later content replaces
    // the earlier.
    std::string& s = v ? *v : v.emplace();
    // Straight from the buffer when the whole string is there: no zero fill before the copy.
    const void* data;
    int avail;
    if (in.GetDirectBufferPointer(&data, &avail) && static_cast<std::uint32_t>(avail) >= len) {
        s.assign(static_cast<const char*>(data), len);
        // The direct copy does not move the stream, so the bytes must be skipped by hand.
        in.Skip(static_cast<int>(len));
    } else if (!in.ReadString(&s, static_cast<int>(len))) {
        readError("truncated string");
    }
}
template <EnumType E>
E readEnumValue(CodedInputStream& in) {
    auto n = static_cast<std::int32_t>(readVarint32(in));
    // A zero that is present in the input is checked too, although the writer never puts one
    // there.
    if (!EnumInfo<E>::valid(n)) enumNotMapped(EnumInfo<E>::name, n);
    return static_cast<E>(n);
}
template <EnumType E>
void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, E& v) {
    expectWire(wt, WFL::WIRETYPE_VARINT, no);
    v = readEnumValue<E>(in);
}
template <ValueStruct V>
void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, V& v) {
    expectWire(wt, WFL::WIRETYPE_LENGTH_DELIMITED, no);
    // Reads into the existing structure, so a second occurrence merges: fields it lacks keep the
    // values of the first.
    readSub(in, [&] { readBody(in, v); });
}
template <ValueStruct V>
void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, Array<V>& arr) {
    expectWire(wt, WFL::WIRETYPE_LENGTH_DELIMITED, no);
    auto& vec = arr ? *arr : arr.emplace();
    V& v = vec.emplace_back();
    readSub(in, [&] { readBody(in, v); });
}
template <class R>
void readField(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, Array<std::shared_ptr<R>>& arr) {
    expectWire(wt, WFL::WIRETYPE_LENGTH_DELIMITED, no);
    // The element is joined to the array only after its whole sub-message has been read without an
    // error.
    std::shared_ptr<R> e;
    readSub(in, [&] { e = readRecord<R>(in); });
    // Each occurrence appends, so separate runs of the field accumulate in stream order.
    (arr ? *arr : arr.emplace()).push_back(std::move(e));
}

// Next field header; 0 at the legitimate end of the message.
inline std::uint32_t nextTag(CodedInputStream& in) {
    // ReadTag returns 0 both at the end and for a bad header; ConsumedEntireMessage tells the two
    // apart.
    std::uint32_t tag = in.ReadTag();
    if (tag == 0) {
        if (!in.ConsumedEntireMessage()) readError("invalid field header");
        return 0;
    }
    // A nonzero tag can still carry number 0: the byte 05 is field 0 with wire type 5.
    if (WFL::GetTagFieldNumber(tag) == 0) readError("invalid field number 0");
    return tag;
}
inline void skipUnknown(CodedInputStream& in, std::uint32_t tag) {
    if (!WFL::SkipField(&in, tag))
        readError("cannot skip field " + std::to_string(WFL::GetTagFieldNumber(tag)));
}

template <class T>
void readBody(CodedInputStream& in, T& obj) {
    // Repeated fields, fields in another order and missing fields are all accepted; a missing one
    // leaves the member as it was.
    while (std::uint32_t tag = nextTag(in)) {
        std::uint32_t no = WFL::GetTagFieldNumber(tag);
        WFL::WireType wt = WFL::GetTagWireType(tag);
        bool known = std::apply(
            [&](const auto&... m) {
                // The fold stops at the first entry whose number matches. readField returns
                // nothing, so the comma supplies the true that marks the field as known. For field
                // 3 of a ProMatchBegin, aid (2) fails, bid (3) is read and the rest are not tried.
                return ((m.no == no && (readField(in, wt, no, obj.*(m.ptr)), true)) || ...);
            },
            Layout<T>::fields);
        if (!known) skipUnknown(in, tag);
    }
}

template <class T>
std::shared_ptr<T> readRecord(CodedInputStream& in) {
    if constexpr (InEnvelope<T>::value) {
        auto rec = readEnvelope(in, nullptr);
        // The envelope can hold another record class than the one asked for; the cast then gives
        // null, as it does for a null record, and both end in the exception.
        auto t = std::dynamic_pointer_cast<T>(rec);
        if (!t) throw engine::Exception(std::string("Unable to cast a read record to ") + typeid(T).name());
        return t;
    } else {
        // Fields the table does not list, such as Op, keep the value the constructor gave them.
        auto r = std::make_shared<T>();
        readBody(in, *r);
        return r;
    }
}

}  // namespace Zt::Protobuf::wire
