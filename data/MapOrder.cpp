#include "data/MapOrder.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <string>
#include <unordered_set>

namespace tarnix {
namespace {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;

// Root fields that are maps, and which of them hold rows with maps of their own.
constexpr int kLevels = 16, kRoundTargets = 17, kStages = 24;

bool IsRootMap(int field) {
    return field == 14 || field == 15 || field == 16 || field == 17 || (field >= 22 && field <= 36);
}
bool IsRowMap(int table, int field) {
    switch (table) {
        case kStages:
            return field == 12 || field == 14 || field == 15 || field == 18 || field == 19 || field == 26 ||
                   field == 27;
        case kLevels:
            return field == 8 || field == 9;
        case kRoundTargets:
            return field == 2;
        default:
            return false;
    }
}

// Keys in first-seen order.
class KeyList {
  public:
    explicit KeyList(std::vector<int32_t>& keys) : keys_(keys), seen_(keys.begin(), keys.end()) {}
    // False when the key was already listed.
    bool Add(int32_t key) {
        if (!seen_.insert(key).second) return false;
        keys_.push_back(key);
        return true;
    }

  private:
    std::vector<int32_t>& keys_;
    std::unordered_set<int32_t> seen_;
};

// One map entry: the key (0 when absent) and the raw bytes of a length-delimited value. A value met once
// is read in place; only a value met twice is merged into a string of its own.
struct Entry {
    int32_t key = 0;
    std::string_view value;
    std::string merged;
};

// Reads one entry; the value's bytes are kept only when `keepValue` is set.
bool ReadEntry(CodedInputStream& in, std::string_view bytes, Entry& out, bool keepValue) {
    uint32_t length;
    if (!in.ReadVarint32(&length)) return false;
    auto limit = in.PushLimit(static_cast<int>(length));
    while (uint32_t tag = in.ReadTag()) {
        int field = WireFormatLite::GetTagFieldNumber(tag);
        auto type = WireFormatLite::GetTagWireType(tag);
        if (field == 1 && type == WireFormatLite::WIRETYPE_VARINT) {
            uint64_t v;
            if (!in.ReadVarint64(&v)) return false;
            out.key = static_cast<int32_t>(v);
        } else if (keepValue && field == 2 && type == WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
            uint32_t n;
            if (!in.ReadVarint32(&n)) return false;
            const auto at = static_cast<std::size_t>(in.CurrentPosition());
            if (at > bytes.size() || n > bytes.size() - at || !in.Skip(static_cast<int>(n))) return false;
            const std::string_view chunk = bytes.substr(at, n);
            if (out.value.empty() && out.merged.empty()) {
                out.value = chunk;
            } else {  // a value met twice is merged; its maps run on
                if (out.merged.empty()) out.merged.assign(out.value);
                out.merged += chunk;
                out.value = out.merged;
            }
        } else if (!WireFormatLite::SkipField(&in, tag)) {
            return false;
        }
    }
    in.PopLimit(limit);
    return true;
}

}  // namespace

MapOrder MapOrder::Read(std::string_view bytes) {
    MapOrder order;
    std::unordered_map<int, KeyList> lists;
    CodedInputStream in(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    while (uint32_t tag = in.ReadTag()) {
        int field = WireFormatLite::GetTagFieldNumber(tag);
        if (!IsRootMap(field) ||
            WireFormatLite::GetTagWireType(tag) != WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
            if (!WireFormatLite::SkipField(&in, tag)) break;
            continue;
        }
        const bool rowHasMaps = field == kStages || field == kLevels || field == kRoundTargets;
        Entry entry;
        if (!ReadEntry(in, bytes, entry, rowHasMaps)) break;
        if (!lists.try_emplace(field, order.tables_[field]).first->second.Add(entry.key))
            order.duplicates_.emplace_back(field, entry.key);
        if (!rowHasMaps) continue;

        // A later entry with the same key replaces the whole row, so its maps start again.
        for (auto it = order.rowMaps_.lower_bound({field, entry.key, 0});
             it != order.rowMaps_.end() && std::get<0>(it->first) == field &&
             std::get<1>(it->first) == entry.key;)
            it = order.rowMaps_.erase(it);
        CodedInputStream row(reinterpret_cast<const uint8_t*>(entry.value.data()),
                             static_cast<int>(entry.value.size()));
        std::map<int, KeyList> rowLists;
        while (uint32_t rowTag = row.ReadTag()) {
            int rowField = WireFormatLite::GetTagFieldNumber(rowTag);
            if (!IsRowMap(field, rowField) ||
                WireFormatLite::GetTagWireType(rowTag) != WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
                if (!WireFormatLite::SkipField(&row, rowTag)) break;
                continue;
            }
            Entry inner;
            if (!ReadEntry(row, entry.value, inner, false))
                break;  // only the key matters here; int values are skipped
            auto& keys = order.rowMaps_[{field, entry.key, rowField}];
            rowLists.try_emplace(rowField, keys).first->second.Add(inner.key);
        }
    }
    return order;
}

const std::vector<int32_t>& MapOrder::tableKeys(int tableField) const {
    static const std::vector<int32_t> none;
    auto it = tables_.find(tableField);
    return it == tables_.end() ? none : it->second;
}

const std::vector<int32_t>* MapOrder::rowMapKeys(int tableField, int32_t rowKey, int mapField) const {
    auto it = rowMaps_.find({tableField, rowKey, mapField});
    return it == rowMaps_.end() ? nullptr : &it->second;
}

}  // namespace tarnix
