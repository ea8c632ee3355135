// Builds "GamePredata.bin" from the design data's text form.
//
//   skarnwell_predata_pack <out.bin> <in.txtpb>...
//
// The inputs are merged in the order given. Maps keep the order the text lists their entries in: the text is
// read against a copy of the schema in which every map is its repeated entry message, which has the same wire
// form.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "GamePredata.pb.h"

namespace pb = google::protobuf;

namespace {

// In a schema, a map field is a repeated field of a nested entry message flagged map_entry. With
// the flag cleared, the field is an ordinary repeated one, so entries stay in reading order and a
// key listed twice keeps both entries. The recursion reaches maps declared in nested messages at
// every depth.
void ClearMapEntries(pb::DescriptorProto& message) {
    for (auto& nested : *message.mutable_nested_type()) {
        if (nested.options().map_entry()) nested.mutable_options()->clear_map_entry();
        ClearMapEntries(nested);
    }
}

class Errors : public pb::io::ErrorCollector {
  public:
    explicit Errors(std::string file) : file_(std::move(file)) {}
    void AddError(int line, pb::io::ColumnNumber column, const std::string& message) override {
        std::cerr << file_ << ":" << line + 1 << ":" << column + 1 << ": error: " << message << "\n";
    }
    void AddWarning(int line, pb::io::ColumnNumber column, const std::string& message) override {
        std::cerr << file_ << ":" << line + 1 << ":" << column + 1 << ": warning: " << message << "\n";
    }

  private:
    std::string file_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: skarnwell_predata_pack <out.bin> <in.txtpb>...\n";
        return 2;
    }
    pb::FileDescriptorProto schema;
    tarnix::data::GamePredata::descriptor()->file()->CopyTo(&schema);
    for (auto& message : *schema.mutable_message_type()) ClearMapEntries(message);

    pb::DescriptorPool pool;
    // The pool starts empty, so the build succeeds only while the schema imports no other file.
    const pb::FileDescriptor* file = pool.BuildFile(schema);
    if (!file) {
        std::cerr << "predata_pack: could not build the ordered schema\n";
        return 1;
    }
    // The declaration order matters: root is destroyed first, then the factory, then the pool, and
    // each relies on the ones declared before it.
    pb::DynamicMessageFactory factory(&pool);
    std::unique_ptr<pb::Message> root(
        factory.GetPrototype(file->FindMessageTypeByName("GamePredata"))->New());

    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "predata_pack: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        Errors errors(argv[i]);
        pb::TextFormat::Parser parser;
        parser.RecordErrorsTo(&errors);
        // Merging keeps what earlier inputs set: repeated entries are appended, and a single value
        // given again takes the later input's. The collector has already printed the reason for a
        // failure.
        if (!parser.MergeFromString(text.str(), root.get())) return 1;
    }

    std::string bytes;
    if (!root->SerializeToString(&bytes)) {
        std::cerr << "predata_pack: could not write the design data\n";
        return 1;
    }
    // Reads the bytes with the compiled schema, whose maps are real ones. Only parsing is checked,
    // so a duplicate key passes and its last entry wins.
    tarnix::data::GamePredata check;
    if (!check.ParseFromString(bytes)) {
        std::cerr << "predata_pack: the written bytes do not read back as GamePredata\n";
        return 1;
    }

    std::string temp = std::string(argv[1]) + ".tmp";
    {
        // The enclosing block closes the stream before the rename, so the complete file is what
        // gets moved.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "predata_pack: cannot write " << argv[1] << "\n";
            return 1;
        }
    }
    if (std::rename(temp.c_str(), argv[1]) != 0) {
        std::cerr << "predata_pack: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
