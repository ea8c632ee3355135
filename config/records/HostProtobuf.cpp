#include "config/records/HostProtobuf.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <climits>

#include "engine/Debug.h"

namespace Zt::Protobuf {

const HostSerialize& HostProtobuf::mSerialize() {
    static const HostSerialize model;
    return model;
}

namespace {
int keyOf(std::type_index type) {
    int key = HostProtobuf::mSerialize().GetKeyImpl(type);
    if (key < 0)
        throw engine::Exception(std::string("Type is not expected by the record model: ") + type.name());
    return key;
}
}  // namespace

Bytes HostProtobuf::writeBoxed(std::type_index type, const std::any& value) {
    int key = keyOf(type);
    std::string buf;
    {
        google::protobuf::io::StringOutputStream s(&buf);
        google::protobuf::io::CodedOutputStream out(&s);
        mSerialize().Serialize(key, value, out);
    }
    return Bytes(buf.begin(), buf.end());
}

namespace {
std::any readAny(std::type_index type, const std::uint8_t* data, std::size_t size) {
    int key = keyOf(type);
    if (size > static_cast<std::size_t>(INT_MAX)) throw engine::Exception("Record data too large");
    google::protobuf::io::CodedInputStream in(data, static_cast<int>(size));
    in.SetTotalBytesLimit(INT_MAX);
    return HostProtobuf::mSerialize().Deserialize(key, {}, in);
}
}  // namespace

std::shared_ptr<ProtoObject> HostProtobuf::readBoxed(std::type_index type, const std::uint8_t* data,
                                                     std::size_t size) {
    std::any r = readAny(type, data, size);
    auto* p = std::any_cast<std::shared_ptr<ProtoObject>>(&r);
    if (!p) throw engine::Exception(std::string("Not a record type: ") + type.name());
    return *p;
}

std::any HostProtobuf::deserializeBoxed(std::type_index type, const Bytes& bytes) {
    return readAny(type, bytes.data(), bytes.size());
}

Bytes HostProtobuf::serialize(const std::shared_ptr<ProMatch>& match) {
    return serializeProtoObject(match);
}

std::shared_ptr<ProMatch> HostProtobuf::deserialize(const Bytes* m) {
    if (!m) return nullptr;
    try {
        return deserializeProtoObj<ProMatch>(*m);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return nullptr;
    }
}

}  // namespace Zt::Protobuf
