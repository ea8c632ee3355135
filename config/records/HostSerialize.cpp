/*
 * Turns records, plain values and enums into protobuf bytes and back through one table of routines
 * indexed by an integer key. GetKeyImpl maps a C++ type to its key, then Serialize and Deserialize
 * use that key to pick the routine that unpacks the std::any and moves the fields. Types marked by
 * InEnvelope are read through readEnvelope, which may return a different class from the one asked
 * for, because the field numbers in the data choose it. The lookup tables are function-local
 * statics, built on first use and constant afterwards.
 */
#include "config/records/HostSerialize.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <unordered_map>

#include "config/records/RecordLayouts.h"

namespace Zt::Protobuf {
namespace wire {

namespace {
// __cxa_demangle returns a malloc'd buffer, so the name is copied into a string before the buffer
// is freed. If demangling fails the raw type name is used, and free then gets a null pointer,
// which it ignores.
std::string typeName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string n = status == 0 && d ? d : t.name();
    std::free(d);
    return n;
}
}  // namespace

void readError(const std::string& what) {
    throw engine::Exception("Invalid record data: " + what);
}

// got is the numeric wire type: a length-delimited value on field 1 ends as "field 1 arrived with
// wire type 2", behind the prefix that readError adds.
void wrongWireType(std::uint32_t no, int got) {
    readError("field " + std::to_string(no) + " arrived with wire type " + std::to_string(got));
}

void enumNotMapped(const char* enumName, long long value) {
    throw engine::Exception("No wire value is mapped to the enum " + std::string(enumName) + ": " +
                            std::to_string(value));
}

void unexpectedSubType(const std::type_info& expected, const std::type_info& actual) {
    throw engine::Exception("Unexpected sub-type: " + typeName(actual) + " where " + typeName(expected) +
                            " is written");
}

// Being noreturn, it lets the callers use the cast pointer right after their check. The target is
// a plain string because one caller passes a typeid name and the others a literal.
[[noreturn]] static void castError(const std::type_info& from, const char* to) {
    throw engine::Exception("Unable to cast object of type " + typeName(from) + " to " + to);
}

// The object's runtime type decides what is written, not the key the caller used. The typeid
// comparison is exact, so a class derived from ProTouch matches no branch and ends in
// unexpectedSubType instead of being written as its base.
void writeEnvelope(CodedOutputStream& o, const ProtoObject& obj) {
    auto* rec = dynamic_cast<const ProRecord*>(&obj);
    if (!rec) castError(typeid(obj), "Zt::Protobuf::ProRecord");
    const std::type_info& t = typeid(obj);
    if (t == typeid(ProMatchBegin)) {
        writeSub(o, 10,
                 [&](CodedOutputStream& so) { writeBody(so, static_cast<const ProMatchBegin&>(*rec)); });
    } else if (t == typeid(ProRoundBegin)) {
        writeSub(o, 11,
                 [&](CodedOutputStream& so) { writeBody(so, static_cast<const ProRoundBegin&>(*rec)); });
    } else if (t == typeid(ProTouch)) {
        writeSub(o, 12, [&](CodedOutputStream& so) { writeBody(so, static_cast<const ProTouch&>(*rec)); });
    } else if (t == typeid(ProTMove)) {
        writeSub(o, 13, [&](CodedOutputStream& so) { writeBody(so, static_cast<const ProTMove&>(*rec)); });
    } else if (t != typeid(ProRecord)) {
        // A plain ProRecord has no sub-message and passes through; every other type that reaches
        // this point is refused before its Op is written.
        unexpectedSubType(typeid(ProRecord), t);
    }
    // Op belongs to the base, so it goes into the envelope itself, after the sub-message and not
    // inside it.
    writeField(o, 1, rec->Op);
}

namespace {
// The sub-type the envelope's field asks for; the base fields read so far move over to it.
template <class S>
S& becomeSub(std::shared_ptr<ProRecord>& cur) {
    // A repeated sub-message of the same type keeps filling the same object, so its fields merge.
    if (auto s = std::dynamic_pointer_cast<S>(cur)) return *s;
    auto s = std::make_shared<S>();
    if (cur) s->Op = cur->Op;
    // cur is the caller's pointer, so the swap is seen there and also keeps the returned reference
    // alive. If field 11 is followed by field 12, the ProRoundBegin gives way to a new ProTouch
    // that takes over just its Op.
    cur = s;
    return *s;
}
template <class S>
void readSubType(CodedInputStream& in, WFL::WireType wt, std::uint32_t no, std::shared_ptr<ProRecord>& cur) {
    // The wire type is checked before becomeSub, so that the check comes ahead of any change to
    // the record.
    expectWire(wt, WFL::WIRETYPE_LENGTH_DELIMITED, no);
    S& s = becomeSub<S>(cur);
    readSub(in, [&] { readBody(in, s); });
}
}  // namespace

// Merges the input into the given record, or builds one as the fields arrive. Callers must use the
// returned pointer: when a sub-type field asks for another class, the result is a new object and
// not the one passed in.
std::shared_ptr<ProtoObject> readEnvelope(CodedInputStream& in, std::shared_ptr<ProtoObject> into) {
    std::shared_ptr<ProRecord> cur;
    if (into) {
        cur = std::dynamic_pointer_cast<ProRecord>(into);
        // An object outside the ProRecord family is refused here rather than silently replaced.
        if (!cur) castError(typeid(*into), "Zt::Protobuf::ProRecord");
    }
    // A tag of 0 marks the end of the input. A tag holds the field number above three bits of wire
    // type: 98 is 12 * 8 + 2, so it selects field 12, length-delimited, and leads to ProTouch.
    while (std::uint32_t tag = nextTag(in)) {
        std::uint32_t no = WFL::GetTagFieldNumber(tag);
        WFL::WireType wt = WFL::GetTagWireType(tag);
        switch (no) {
            case 1:
                expectWire(wt, WFL::WIRETYPE_VARINT, no);
                // Op can come before the sub-message. A base record holds it until then, and
                // becomeSub copies it into the derived one.
                if (!cur) cur = std::make_shared<ProRecord>();
                cur->Op = readEnumValue<Operator>(in);
                break;
            case 10:
                readSubType<ProMatchBegin>(in, wt, no, cur);
                break;
            case 11:
                readSubType<ProRoundBegin>(in, wt, no, cur);
                break;
            case 12:
                readSubType<ProTouch>(in, wt, no, cur);
                break;
            case 13:
                readSubType<ProTMove>(in, wt, no, cur);
                break;
            default:
                // Unknown fields have to be consumed by their tag, or the next nextTag would start
                // in the middle of their payload.
                skipUnknown(in, tag);
        }
    }
    // Input that is empty or holds just unknown fields still gives a default ProRecord, never a
    // null pointer.
    if (!cur) cur = std::make_shared<ProRecord>();
    return cur;
}

}  // namespace wire

namespace {
using namespace wire;

// One row of the key table. The type feeds the reverse lookup in knownTypes; the two function
// pointers are plain, so the lambdas stored in them cannot capture anything.
struct Routine {
    std::type_index type;
    void (*write)(const std::any&, CodedOutputStream&);
    std::any (*read)(std::any, CodedInputStream&);
};

// any_cast needs the exact stored type: the value must be boxed as shared_ptr<ProtoObject>, and a
// shared_ptr<ProTouch> or an empty any throws. The result refers into the any, so it is valid only
// as long as that any is.
const std::shared_ptr<ProtoObject>& unboxRecord(const std::any& a) {
    auto* p = std::any_cast<std::shared_ptr<ProtoObject>>(&a);
    if (!p) throw engine::Exception("Unable to cast the value to a record");
    return *p;
}

template <class T>
Routine recordRoutine() {
    return {typeid(T),
            [](const std::any& a, CodedOutputStream& o) {
                const auto& p = unboxRecord(a);
                // A boxed null pointer writes no bytes at all.
                if (p) writeRecord<T>(o, *p);
            },
            [](std::any a, CodedInputStream& in) -> std::any {
                // An empty any means "start from a fresh record"; a boxed record is merged into.
                std::shared_ptr<ProtoObject> p = a.has_value() ? unboxRecord(a) : nullptr;
                if constexpr (InEnvelope<T>::value) {
                    return std::any(readEnvelope(in, std::move(p)));
                } else {
                    std::shared_ptr<T> t;
                    if (p) {
                        // Outside the envelope the type is fixed: the given object must already be
                        // a T, and it is filled in place and handed back.
                        t = std::dynamic_pointer_cast<T>(p);
                        if (!t) castError(typeid(*p), typeid(T).name());
                    } else {
                        t = std::make_shared<T>();
                    }
                    readBody(in, *t);
                    // Boxed again as the base pointer, the one form unboxRecord accepts.
                    return std::any(std::shared_ptr<ProtoObject>(std::move(t)));
                }
            }};
}

// An empty any stands for a value-initialized V, while a stored value of another type throws.
template <class V>
V unboxValue(const std::any& a) {
    if (!a.has_value()) return V{};
    auto* v = std::any_cast<V>(&a);
    if (!v) throw engine::Exception("Unable to cast the value to the expected type");
    return *v;
}

template <class V>
Routine valueRoutine() {
    return {typeid(V), [](const std::any& a, CodedOutputStream& o) { writeBody(o, unboxValue<V>(a)); },
            [](std::any a, CodedInputStream& in) -> std::any {
                // Reading starts from the given value, so what the input does not carry can keep
                // its earlier content.
                V v = unboxValue<V>(a);
                readBody(in, v);
                return v;
            }};
}

// A bare enum at the root is field 1, written also when 0.
template <class E>
Routine enumRoutine() {
    return {typeid(E),
            [](const std::any& a, CodedOutputStream& o) {
                // Field 1 with wire type varint gives the tag 1 * 8 + 0 = 8, which the reader
                // below checks for.
                writeTag(o, 1, WFL::WIRETYPE_VARINT);
                writeEnumValue(o, unboxValue<E>(a));
            },
            [](std::any a, CodedInputStream& in) -> std::any {
                E v = unboxValue<E>(a);
                while (std::uint32_t tag = nextTag(in)) {
                    if (WFL::GetTagFieldNumber(tag) == 1) {
                        expectWire(WFL::GetTagWireType(tag), WFL::WIRETYPE_VARINT, 1);
                        // When field 1 is repeated the last one wins; when it is missing, the
                        // passed-in value or the zero value stays.
                        v = readEnumValue<E>(in);
                    } else {
                        skipUnknown(in, tag);
                    }
                }
                return v;
            }};
}

// The position in this list is the key, so inserting or moving a row changes the meaning of every
// key after it. Routine has no default constructor, since type_index has none, and a list shorter
// than KeyCount therefore does not compile.
const std::array<Routine, HostSerialize::KeyCount>& routines() {
    static const std::array<Routine, HostSerialize::KeyCount> table = {
        recordRoutine<ProTouch>(),                 // 0
        recordRoutine<ProTMove>(),                 // 1
        recordRoutine<ProRoundBegin>(),            // 2
        recordRoutine<ProMatchBegin>(),            // 3
        recordRoutine<ProFieldDataCfg>(),          // 4
        recordRoutine<ProConfig>(),                // 5
        recordRoutine<ProFieldDataFamliy>(),       // 6
        recordRoutine<ProRoundFactorGCfg>(),       // 7
        recordRoutine<ProRoundFactorGFamliy>(),    // 8
        recordRoutine<ProFieldShapeDataCfg>(),     // 9
        recordRoutine<ProFieldShapeFamliy>(),      // 10
        recordRoutine<ProTargetDataCfg>(),         // 11
        recordRoutine<ProTargetDataFamily>(),      // 12
        recordRoutine<ProTargetShapeCfg>(),        // 13
        recordRoutine<ProTargetShapeFamily>(),     // 14
        recordRoutine<ProTargetEffectCfg>(),       // 15
        recordRoutine<ProTargetEffectFamily>(),    // 16
        recordRoutine<ProSoundCfg>(),              // 17
        recordRoutine<ProSoundFamily>(),           // 18
        recordRoutine<ProTargetGroupCfg>(),        // 19
        recordRoutine<ProTarGroupFamily>(),        // 20
        recordRoutine<ProTargetScore>(),           // 21
        recordRoutine<ProTargetScoreFamily>(),     // 22
        recordRoutine<ProChallengeData>(),         // 23
        recordRoutine<ProChallengeDataFamilly>(),  // 24
        recordRoutine<ProBowCfg>(),                // 25
        recordRoutine<ProBowFamilly>(),            // 26
        recordRoutine<ProCrosshairCfg>(),          // 27
        recordRoutine<ProCrossFireFamilly>(),      // 28
        recordRoutine<ProArrowCfg>(),              // 29
        recordRoutine<ProArrowCfgFamilly>(),       // 30
        recordRoutine<ProItemEffect>(),            // 31
        recordRoutine<ProItemEffFamilly>(),        // 32
        recordRoutine<ProRecord>(),                // 33
        recordRoutine<ProBtnRec>(),                // 34
        recordRoutine<ProMatch>(),                 // 35
        recordRoutine<ProTMove_Half>(),            // 36
        recordRoutine<ProMatch_HalfPrecision>(),   // 37
        recordRoutine<ProAB_Item>(),               // 38
        recordRoutine<ProABManifest>(),            // 39
        recordRoutine<ProManifestFamily>(),        // 40
        enumRoutine<OP>(),                         // 41
        enumRoutine<Enum_ConstraintType>(),        // 42
        enumRoutine<Enum_EffectType>(),            // 43
        enumRoutine<Enum_EffectDuration>(),        // 44
        valueRoutine<ProTouchBegin>(),             // 45
        valueRoutine<ProTouchEnd>(),               // 46
        valueRoutine<ProTouchMove>(),              // 47
        enumRoutine<Operator>(),                   // 48
        valueRoutine<ProVec2>(),                   // 49
        enumRoutine<ProBtnEnum>(),                 // 50
        valueRoutine<ProVec2_Half>(),              // 51
        enumRoutine<ABOperator>(),                 // 52
    };
    return table;
}

const std::unordered_map<std::type_index, int>& knownTypes() {
    static const std::unordered_map<std::type_index, int> map = [] {
        std::unordered_map<std::type_index, int> m(53);
        const auto& r = routines();
        // emplace keeps the first key found for a type. The loop below uses operator[] instead,
        // because it has to overwrite: ProTouch gets 0 here and ends up with RecordKey. Rows 0 to
        // 3 stay reachable for a caller that passes those keys directly.
        for (int k = 0; k < HostSerialize::KeyCount; ++k) m.emplace(r[static_cast<std::size_t>(k)].type, k);
        // The envelope's sub-types are written through it.
        for (auto t : {std::type_index(typeid(ProTouch)), std::type_index(typeid(ProTMove)),
                       std::type_index(typeid(ProRoundBegin)), std::type_index(typeid(ProMatchBegin))})
            m[t] = HostSerialize::RecordKey;
        return m;
    }();
    return map;
}
}  // namespace

// Gives -1 for an unknown type, a key that Serialize and Deserialize both ignore.
int HostSerialize::GetKeyImpl(std::type_index type) const {
    const auto& m = knownTypes();
    auto it = m.find(type);
    return it == m.end() ? -1 : it->second;
}

// A key out of range writes nothing and raises no error, so callers that care must check the key
// first.
void HostSerialize::Serialize(int key, const std::any& value, CodedOutputStream& writer) const {
    if (key < 0 || key >= KeyCount) return;
    routines()[static_cast<std::size_t>(key)].write(value, writer);
}

// For a key out of range the result is an empty any, and the value passed in is not handed back.
std::any HostSerialize::Deserialize(int key, std::any value, CodedInputStream& reader) const {
    if (key < 0 || key >= KeyCount) return {};
    return routines()[static_cast<std::size_t>(key)].read(std::move(value), reader);
}

// ---- the record bases that need the whole model ----

const std::vector<std::pair<OP, std::type_index>>& ProConfig::Table() {
    // Pairs each listed OP with the type of a single row, not with the family that holds the rows.
    // typeid needs complete classes, which is why the table sits where all layouts are included.
    static const std::vector<std::pair<OP, std::type_index>> table = {
        {OP::FieldData, typeid(ProFieldDataCfg)},
        {OP::RoundFactorG, typeid(ProRoundFactorGCfg)},
        {OP::FieldShapeData, typeid(ProFieldShapeDataCfg)},
        {OP::TargetData, typeid(ProTargetDataCfg)},
        {OP::TargetShape, typeid(ProTargetShapeCfg)},
        {OP::TargetEffect, typeid(ProTargetEffectCfg)},
        {OP::SoundData, typeid(ProSoundCfg)},
        {OP::TargetGroup, typeid(ProTargetGroupCfg)},
        {OP::TargetScore, typeid(ProTargetScore)},
        {OP::ChallengeData, typeid(ProChallengeData)},
        {OP::BowCfg, typeid(ProBowCfg)},
        {OP::CrossFireCfg, typeid(ProCrosshairCfg)},
        {OP::ArrowCfg, typeid(ProArrowCfg)},
        {OP::ItemEffect, typeid(ProItemEffect)},
    };
    return table;
}

}  // namespace Zt::Protobuf
