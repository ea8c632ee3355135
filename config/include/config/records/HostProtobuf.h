// The four entry points of the record serializer over its one shared model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "config/records/HostSerialize.h"
#include "config/records/ProMatch.h"
#include "config/records/ProtoObject.h"
#include "engine/Object.h"

namespace Zt::Protobuf {

using Bytes = std::vector<std::uint8_t>;

class HostProtobuf {
  public:
    static const HostSerialize& mSerialize();

    // Writes a record; every error reaches the caller.
    template <class T>
    static Bytes serializeProtoObject(const std::shared_ptr<T>& obj) {
        if (!obj) return {};
        return writeBoxed(typeid(*obj), std::any(std::static_pointer_cast<ProtoObject>(
                                            std::const_pointer_cast<std::remove_const_t<T>>(obj))));
    }
    // Reads a T; every error reaches the caller.
    template <class T>
    static std::shared_ptr<T> deserializeProtoObj(const std::uint8_t* data, std::size_t size) {
        auto obj = readBoxed(typeid(T), data, size);
        if (!obj) return nullptr;
        auto t = std::dynamic_pointer_cast<T>(obj);
        if (!t) throw engine::Exception(std::string("Unable to cast the read record to ") + typeid(T).name());
        return t;
    }
    template <class T>
    static std::shared_ptr<T> deserializeProtoObj(const Bytes& bytes) {
        return deserializeProtoObj<T>(bytes.data(), bytes.size());
    }

    static Bytes serialize(const std::shared_ptr<ProMatch>& match);
    // Null for a null stream or bytes that do not hold a match record (the error goes to the log).
    static std::shared_ptr<ProMatch> deserialize(const Bytes* m);

    // Boxed forms for value structures and enums at the root.
    static Bytes serializeBoxed(std::type_index type, const std::any& value) {
        return writeBoxed(type, value);
    }
    static std::any deserializeBoxed(std::type_index type, const Bytes& bytes);

  private:
    static Bytes writeBoxed(std::type_index type, const std::any& value);
    static std::shared_ptr<ProtoObject> readBoxed(std::type_index type, const std::uint8_t* data,
                                                  std::size_t size);
};

}  // namespace Zt::Protobuf
