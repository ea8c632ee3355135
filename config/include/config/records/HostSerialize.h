// The type model that writes and reads every record in the protobuf wire format: one write and one read
// routine per known type, selected by a small integer key.
#pragma once

#include <any>
#include <typeindex>

namespace google::protobuf::io {
class CodedInputStream;
class CodedOutputStream;
}  // namespace google::protobuf::io

namespace Zt::Protobuf {

// Objects pass boxed: a record class as std::shared_ptr<ProtoObject>, a value structure or an enum as itself.
class HostSerialize {
  public:
    static constexpr int KeyCount = 53;
    static constexpr int RecordKey = 33;

    virtual ~HostSerialize() = default;

    // Key of a type, or -1 when the model does not know it. The envelope's sub-types share its key.
    virtual int GetKeyImpl(std::type_index type) const;
    // Writes the object with the routine of the key; a key outside the model writes nothing.
    virtual void Serialize(int key, const std::any& value,
                           google::protobuf::io::CodedOutputStream& writer) const;
    // Reads into the given object (or a new one when empty) and returns it; a key outside the model gives an
    // empty result.
    virtual std::any Deserialize(int key, std::any value,
                                 google::protobuf::io::CodedInputStream& reader) const;
};

}  // namespace Zt::Protobuf
