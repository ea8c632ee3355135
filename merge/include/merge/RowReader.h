#pragma once

#include <string>
#include <utility>
#include <vector>

#include "merge/SheetPage.h"

namespace CompoundInterface {

// Reads the columns of one row; a missing column is logged with the page's message and leaves the field at
// its default, an unparsable number leaves 0.
class RowReader {
  public:
    RowReader(const SheetRow& row, std::string page, int index)
        : row_(row), page_(std::move(page)), index_(index) {}
    int Int(const std::string& column);
    float Float(const std::string& column);
    double Double(const std::string& column);
    // Percent cells ÷ 100, in single precision.
    float Percent(const std::string& column);
    std::string Text(const std::string& column);
    std::vector<int> Ints(const std::string& column, char separator);
    // The fixed message of a missing column.
    static std::string MissingMessage(const std::string& page, int index, const std::string& column);

  private:
    const std::string* Cell(const std::string& column);
    const SheetRow& row_;
    std::string page_;
    int index_;
};

}  // namespace CompoundInterface
