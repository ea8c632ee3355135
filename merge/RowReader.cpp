/*
 * Reads typed values out of one sheet row by column name. The typed getters go through Cell, which
 * logs a missing column with its page and index and returns null, and they turn that into zero or
 * an empty value, so loading a table carries on after a bad cell.
 */
#include "merge/RowReader.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "engine/Debug.h"

namespace CompoundInterface {

namespace {
// The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text give zero,
// as does a value out of range.
template <class T>
T Parse(const std::string& text) {
    T v{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return T{};
    return v;
}
}  // namespace

std::string RowReader::MissingMessage(const std::string& page, int index, const std::string& column) {
    return fmt::format("该条目不存在，请检查DataLibrarySheets表中的“{0}”页，Level:{1},条目:{2}", page, index,
                       column);
}

const std::string* RowReader::Cell(const std::string& column) {
    auto it = row_.find(column);
    if (it == row_.end()) {
        engine::Debug::LogError(MissingMessage(page_, index_, column));
        return nullptr;
    }
    return &it->second;
}
int RowReader::Int(const std::string& c) {
    const std::string* s = Cell(c);
    return s ? Parse<int>(*s) : 0;
}
float RowReader::Float(const std::string& c) {
    const std::string* s = Cell(c);
    return s ? Parse<float>(*s) : 0.0f;
}
double RowReader::Double(const std::string& c) {
    const std::string* s = Cell(c);
    return s ? Parse<double>(*s) : 0.0;
}
// A cell of 25 gives 0.25.
float RowReader::Percent(const std::string& c) {
    return Float(c) * 0.01f;
}
std::string RowReader::Text(const std::string& c) {
    const std::string* s = Cell(c);
    return s ? *s : std::string();
}
// Splits a cell into numbers, keeping positions: "10//30" with '/' gives 10, 0 and 30.
std::vector<int> RowReader::Ints(const std::string& c, char sep) {
    const std::string* s = Cell(c);
    std::vector<int> out;
    if (!s) return out;
    std::stringstream in(*s);
    std::string part;
    while (std::getline(in, part, sep)) out.push_back(Parse<int>(part));
    // The loop yields nothing for an empty cell, so one 0 is added; a missing column gives an
    // empty list instead.
    if (s->empty()) out.push_back(0);
    return out;
}

}  // namespace CompoundInterface
