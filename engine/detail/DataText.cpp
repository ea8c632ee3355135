#include "detail/DataText.h"

#include <yaml-cpp/yaml.h>

namespace engine::data_text {

namespace {

DataNode FromYaml(const YAML::Node& y) {
    DataNode n;
    n.line = y.Mark().line + 1;
    switch (y.Type()) {
        case YAML::NodeType::Scalar:
            n.kind = DataNode::Kind::Scalar;
            n.text = y.Scalar();
            n.quoted = y.Tag() == "!";
            break;
        case YAML::NodeType::Sequence:
            n.kind = DataNode::Kind::List;
            for (const auto& i : y) n.items.push_back(FromYaml(i));
            break;
        case YAML::NodeType::Map:
            n.kind = DataNode::Kind::Map;
            for (const auto& kv : y) {
                DataNode key = FromYaml(kv.first);
                n.keys.emplace_back(key.text, FromYaml(kv.second));
                if (key.kind != DataNode::Kind::Scalar) n.keys.back().first = "?";
            }
            break;
        default:
            break;
    }
    return n;
}

bool FlowList(const DataNode& n) {
    if (n.kind != DataNode::Kind::List) return false;
    for (const DataNode& i : n.items)
        if (i.kind != DataNode::Kind::Scalar && i.kind != DataNode::Kind::Null) return false;
    return true;
}

void Emit(YAML::Emitter& out, const DataNode& n) {
    switch (n.kind) {
        case DataNode::Kind::Null:
            out << YAML::Null;
            break;
        case DataNode::Kind::Scalar:
            if (n.quoted) out << YAML::DoubleQuoted;
            out << n.text;
            break;
        case DataNode::Kind::List:
            if (FlowList(n)) out << YAML::Flow;
            out << YAML::BeginSeq;
            for (const DataNode& i : n.items) Emit(out, i);
            out << YAML::EndSeq;
            break;
        case DataNode::Kind::Map:
            out << YAML::BeginMap;
            for (const auto& [k, v] : n.keys) {
                out << YAML::Key << k << YAML::Value;
                Emit(out, v);
            }
            out << YAML::EndMap;
            break;
    }
}

std::string WriteText(const DataNode& n) {
    YAML::Emitter out;
    out.SetIndent(2);
    Emit(out, n);
    return std::string(out.c_str()) + "\n";
}

}  // namespace

bool Parse(std::string_view text, DataNode& out, int& errorLine, std::string& error) {
    try {
        out = FromYaml(YAML::Load(std::string(text)));
    } catch (const YAML::Exception& e) {
        errorLine = e.mark.line + 1;
        error = e.msg;
        return false;
    }
    return true;
}

std::string Write(const DataNode& n) {
    return WriteText(n);
}

}  // namespace engine::data_text
