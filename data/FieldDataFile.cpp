/*
 * Turns protobuf bytes into field rows, throwing when they do not parse, and indexes the rows by
 * id.
 */
#include "data/FieldDataFile.h"

#include "engine/Object.h"

namespace tarnix {

FieldDataArray FieldDataFile::Parse(const std::string& bytes) {
    FieldDataArray rows;
    if (!rows.ParseFromString(bytes))
        throw engine::Exception("InvalidProtocolBufferException: the bytes are not a valid FieldDataArray");
    rows.DiscardUnknownFields();  // proto3 would keep them; these rows must not
    return rows;
}

std::map<int32_t, FieldData> FieldDataFile::ById(const FieldDataArray& rows) {
    std::map<int32_t, FieldData> byId;
    // Rows with the same id overwrite one another, so the last one stays.
    for (const auto& row : rows.f()) byId[row.id()] = row;
    return byId;
}

}  // namespace tarnix
