/*
 * Converts YAML text to DataNode trees and back. Parse checks the byte size, loads the text, lets
 * WithinLimits walk the result and only then copies it with FromYaml, which recurses without
 * limits of its own. Failures come back as a line number and a message. Write goes the other way
 * through Emit, which recurses over the tree.
 */
#include "detail/DataText.h"

#include <yaml-cpp/yaml.h>

namespace engine::data_text {

namespace {

// Walks the document as FromYaml will copy it, before anything is copied, and stops at the first limit
// passed.
bool WithinLimits(const YAML::Node& y, int depth, std::size_t& nodes, int& line, std::string& error) {
    // The count is shared by the whole walk and an alias is counted wherever it is used: a list of
    // ten scalars reached three times costs 33 nodes. Testing before the children are visited is
    // what ends an alias that contains itself. The root has depth 0, so depth 256 passes and 257
    // fails.
    if (++nodes > kMaxNodes || depth > kMaxDepth) {
        // yaml-cpp counts lines from 0, the messages from 1.
        line = y.Mark().line + 1;
        error = nodes > kMaxNodes ? "the document is more than " + std::to_string(kMaxNodes) + " nodes"
                                  : "the document nests deeper than " + std::to_string(kMaxDepth) + " levels";
        error += " once its aliases are expanded";
        return false;
    }
    if (y.IsSequence()) {
        for (const auto& i : y)
            if (!WithinLimits(i, depth + 1, nodes, line, error)) return false;
    } else if (y.IsMap()) {
        // Keys count as nodes too, so a map of three scalar pairs costs seven.
        for (const auto& kv : y)
            if (!WithinLimits(kv.first, depth + 1, nodes, line, error) ||
                !WithinLimits(kv.second, depth + 1, nodes, line, error))
                return false;
    }
    return true;
}

DataNode FromYaml(const YAML::Node& y) {
    DataNode n;
    n.line = y.Mark().line + 1;
    switch (y.Type()) {
        case YAML::NodeType::Scalar:
            n.kind = DataNode::Kind::Scalar;
            n.text = y.Scalar();
            // yaml-cpp gives a quoted scalar without an explicit tag the tag "!", which tells "1"
            // in quotes from a plain 1.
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
                // Pairs keep the document's order, and repeated keys are not merged.
                n.keys.emplace_back(key.text, FromYaml(kv.second));
                // A key that is a list, a map or null has no text to use, so it is stored as "?".
                if (key.kind != DataNode::Kind::Scalar) n.keys.back().first = "?";
            }
            break;
        default:
            break;
    }
    return n;
}

bool FlowList(const DataNode& n) {
    // Lists of plain values, and empty ones, go on one line as [1, 2, 3]; a list holding a list or
    // map is written as a block.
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
            // Applies to the next value only. Keeping the quotes stops a string such as "1" from
            // reading back as a plain value.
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
    if (text.size() > kMaxFileBytes) {
        errorLine = 1;
        error = TooLarge(text.size());
        return false;
    }
    try {
        const YAML::Node doc = YAML::Load(std::string(text));
        std::size_t nodes = 0;
        if (!WithinLimits(doc, 0, nodes, errorLine, error)) return false;
        // Reached only once the limits hold, so `out` keeps its old value when loading or the
        // limit check fails.
        out = FromYaml(doc);
    } catch (const YAML::Exception& e) {
        errorLine = e.mark.line + 1;
        error = e.msg;
        return false;
    }
    return true;
}

std::string TooLarge(std::uintmax_t bytes) {
    return "the file is " + std::to_string(bytes) + " bytes, more than the " + std::to_string(kMaxFileBytes) +
           " a file may have";
}

std::string Write(const DataNode& n) {
    return WriteText(n);
}

}  // namespace engine::data_text
