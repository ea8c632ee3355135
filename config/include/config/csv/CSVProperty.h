// The description of one property of a CSV row class, and the cell types it knows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace morlen {

// Marks a row property as exported, with its description line text.
struct CSVInfoAttribute {
    bool IsExport = true;
    std::string Description;
};

// One public property of a row class: its column name, type name and cell conversions.
template <class T>
struct CSVProperty {
    std::string name;
    std::string typeName;  // as the platform names the type ("Int32", "Single[]", "Vector3", ...)
    std::optional<CSVInfoAttribute> info;
    std::function<void(T&, const std::string&)> read;  // throws when the cell does not parse
    std::function<std::string(const T&)> write;
};

using Vector3Array = std::optional<std::vector<engine::Vector3>>;

}  // namespace morlen
