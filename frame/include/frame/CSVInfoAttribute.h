#pragma once

#include <string>

// The column mark of a table record's property; the CSV writer takes each column's description from it.
struct CSVInfoAttribute {
    bool IsExport = true;
    std::string Description;
};
