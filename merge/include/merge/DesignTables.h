// The merge mode's design tables, built from the pages of the "DataLibrarySheets" spreadsheet: each page is
// a map from row index to a map from column name to cell text. The tables are read-only resources under
// "Data/<table>" once registered.
#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

// The whole spreadsheet as JSON: an object of page name to a list of rows (objects of column to text).
// Registers every table under its resource path; raises engine::Exception on text that is not such a sheet.
void RegisterTables(const std::string& sheetsJson);
// Registers the tables from the shipped "<data>/merge/DataLibrarySheets.json" unless "Data/BowsPool" is
// registered already; false (and a log line) when the file is missing or bad.
bool EnsureTables();
// The page of the sheet text, for tests.
SheetPage PageOf(const std::string& sheetsJson, const std::string& page);

}  // namespace CompoundInterface
