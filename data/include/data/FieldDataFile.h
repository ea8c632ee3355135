// Reading the developer test tool's field rows ("FieldDataP.cfg"). Unlike the design data these rows keep no
// fields the schema does not know.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "FieldData.pb.h"

namespace tarnix {

class FieldDataFile {
  public:
    // Parses the rows and drops unknown fields; throws engine::Exception for bytes that do not parse.
    static FieldDataArray Parse(const std::string& bytes);
    // The rows by ID; a later row with the same ID replaces the earlier.
    static std::map<int32_t, FieldData> ById(const FieldDataArray& rows);
};

}  // namespace tarnix
