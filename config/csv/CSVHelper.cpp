/*
 * Reads and writes CSV tables and converts their cells to and from numbers, vectors and arrays.
 * Text is UTF-8 in memory; files are read as GB2312 and written in the encoding the caller names.
 * Reading goes from ReadString through SplitLines and SplitCells to the Get methods, while the Set
 * methods make the cell texts for writing. A file that cannot be read gives an empty text, but a
 * cell that does not parse throws. Quotes have no special meaning, so a separator ends a cell
 * wherever it stands.
 */
#include "config/csv/CSVHelper.h"

#include <fmt/format.h>
#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "config/ConfigFiles.h"
#include "engine/Application.h"

namespace morlen {

namespace {
// Converts between encodings; throws on an unknown encoding or a sequence that does not convert.
std::string convert(const std::string& in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("unknown encoding ") + from);
    std::string out;
    // Room for four bytes per input byte and a little more. If that were too small, iconv would
    // report an error and the call would throw rather than cut the text.
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    int err = errno;
    // The call without input writes whatever closing sequence a stateful encoding needs.
    if (rc != static_cast<std::size_t>(-1)) rc = iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) throw std::system_error(err, std::generic_category(), "iconv");
    out.resize(out.size() - dstLeft);
    return out;
}

// Keeps empty pieces: with a comma, "a,,b" gives three and "a," gives two. An empty text gives one
// empty piece, so the result has at least one element.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = s.find(sep, start);
        out.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return out;
}

// A blank cell counts as 0. Otherwise the whole cell must be a number in range: as an int, "12x"
// and "1.5" both throw, because from_chars stops before the end.
template <class N>
N parseNumber(const std::string& cell) {
    std::string t = CSVHelper::Trim(cell);
    if (t.empty()) return N{};
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars does not accept a leading plus sign, nor does it skip blanks, hence the Trim
    // above.
    if (*b == '+') ++b;
    N v{};
    auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e) throw std::invalid_argument("not a number: " + cell);
    return v;
}

std::string twoDecimals(float v) {
    return fmt::format("{:.2f}", v);
}
}  // namespace

std::string CSVHelper::Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string CSVHelper::CSVPath(const std::string& csvName) {
    return engine::Application::dataPath() + "/" + fmt::format("../Data/CSVs/{0}.csv", csvName);
}

std::string CSVHelper::ReadCSV(const std::string& csvName) {
    if (csvName.empty()) return {};
    return ReadString(CSVPath(csvName));
}

// A failed read or conversion gives the same empty text as an empty file, so callers cannot tell
// them apart.
std::string CSVHelper::ReadString(const std::string& path) {
    try {
        auto bytes = Zt::Data::ConfigFiles::readAll(path);
        std::string text = convert(std::string(bytes.begin(), bytes.end()), "UTF-8", "GB2312");
        // Only the line end the writer appended goes, never the table's last real character.
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
            if (!text.empty() && text.back() == '\r') text.pop_back();
        }
        return text;
    } catch (const std::exception&) {
        return {};
    }
}

void CSVHelper::WriteCSV(const std::string& csvName, const std::string& content, const std::string& encode) {
    if (csvName.empty()) return;
    WriteString(CSVPath(csvName), content, encode);
}

// The text is converted before writeWhole is called, so one that does not convert throws with the
// target file untouched. The added line end is the one ReadString takes off.
void CSVHelper::WriteString(const std::string& path, const std::string& content, const std::string& encode) {
    Zt::Data::ConfigFiles::writeWhole(path, convert(content + "\n", encode.c_str(), "UTF-8"));
}

// Dropping each carriage return makes both kinds of line end split alike. A text that ends in a
// line end yields a last empty line, which the methods below skip.
std::vector<std::string> CSVHelper::SplitLines(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '\r') clean.push_back(c);
    return split(clean, '\n');
}

std::vector<std::string> CSVHelper::SplitCells(const std::string& line, char sep) {
    return split(line, sep);
}

// Gives the highest ID in the first column, not the number of rows: IDs 1, 2 and 7 give 7. Lines
// whose first cell is no number, such as headings, are passed over, and the result is never below
// 0.
int CSVHelper::GetDataCount(const std::string& csvName) {
    if (csvName.empty()) return 0;
    int best = 0;
    for (const auto& line : SplitLines(ReadCSV(csvName))) {
        if (line.empty()) continue;
        try {
            int id = parseNumber<int>(SplitCells(line)[0]);
            if (id > best) best = id;
        } catch (const std::exception&) {
        }
    }
    return best;
}

// Builds one list of cells per column. The first line holds the column names and the data starts
// at dataIndex, so lines between them are ignored.
std::map<std::string, std::vector<std::string>> CSVHelper::ReadDataToDict(
    const std::vector<std::string>& lines, int dataIndex) {
    std::map<std::string, std::vector<std::string>> dict;
    if (static_cast<int>(lines.size()) < dataIndex) {
        engine::Debug::LogError("CSVHelper ReadToDict csv lines count is error:" +
                                std::to_string(lines.size()));
        return dict;
    }
    auto names = SplitCells(lines[0]);
    for (std::size_t li = static_cast<std::size_t>(dataIndex); li < lines.size(); ++li) {
        if (lines[li].empty()) continue;
        auto cells = SplitCells(lines[li]);
        // Cells beyond the last name are dropped, and a short row adds nothing to the columns it
        // lacks, so the lists can differ in length.
        for (std::size_t i = 0; i < cells.size() && i < names.size(); ++i) dict[names[i]].push_back(cells[i]);
    }
    return dict;
}

int CSVHelper::GetInt(const std::string& cell) {
    return parseNumber<int>(cell);
}
float CSVHelper::GetFloat(const std::string& cell) {
    return parseNumber<float>(cell);
}

// A blank cell is false and upper or lower case does not matter; other texts, "1" included, throw.
bool CSVHelper::GetBool(const std::string& cell) {
    std::string t = Trim(cell);
    if (t.empty()) return false;
    std::string lower;
    for (char c : t) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument("not a bool: " + cell);
}

namespace {
engine::Vector3 vectorOf(const std::string& text) {
    auto parts = split(text, CSVHelper::mSubSeparate);
    if (parts.size() != 3) throw std::invalid_argument("not a 3-vector: " + text);
    return {CSVHelper::GetFloat(parts[0]), CSVHelper::GetFloat(parts[1]), CSVHelper::GetFloat(parts[2])};
}
}  // namespace

// The first character is dropped unread: it is the separator that SetVecter3 puts in front.
engine::Vector3 CSVHelper::GetVecter3(const std::string& cell) {
    if (cell.empty()) return {};
    return vectorOf(cell.substr(1));
}

// An empty cell means no array, while a cell with just the leading separator means an array
// without elements.
Vector3Array CSVHelper::GetVecter3Array(const std::string& cell) {
    if (cell.empty()) return std::nullopt;
    std::vector<engine::Vector3> out;
    std::string rest = cell.substr(1);
    if (rest.empty()) return out;
    for (const auto& part : split(rest, mSeparate)) out.push_back(vectorOf(part));
    return out;
}

// No leading separator here, unlike the vector cells. An empty item between two separators reads
// as 0.
std::vector<int> CSVHelper::GetIntArray(const std::string& cell) {
    std::vector<int> out;
    if (cell.empty()) return out;
    for (const auto& p : split(cell, mSeparate)) out.push_back(GetInt(p));
    return out;
}

std::vector<float> CSVHelper::GetFloatArray(const std::string& cell) {
    std::vector<float> out;
    if (cell.empty()) return out;
    for (const auto& p : split(cell, mSeparate)) out.push_back(GetFloat(p));
    return out;
}

std::vector<std::string> CSVHelper::GetStringArray(const std::string& cell) {
    if (cell.empty()) return {};
    return split(cell, mSeparate);
}

// Rounds to two decimals, so 3.456 is stored as 3.46. The text starts as a std::string so that the
// separators are appended as characters.
std::string CSVHelper::SetVecter3(const engine::Vector3& v) {
    return std::string(1, mSeparate) + twoDecimals(v.x) + mSubSeparate + twoDecimals(v.y) + mSubSeparate +
           twoDecimals(v.z);
}

// Empty strings are left out, so {"a", "", "b"} reads back as two elements and later positions
// move up.
std::string CSVHelper::SetArrayToString(const std::vector<std::string>& a) {
    std::string out;
    for (const auto& s : a) {
        if (s.empty()) continue;
        if (!out.empty()) out += mSeparate;
        out += s;
    }
    return out;
}

std::string CSVHelper::SetArrayToInt(const std::vector<int>& a) {
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i)
        out += (i ? std::string(1, mSeparate) : std::string()) + std::to_string(a[i]);
    return out;
}

std::string CSVHelper::SetArrayToFloat(const std::vector<float>& a) {
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i)
        out += (i ? std::string(1, mSeparate) : std::string()) + twoDecimals(a[i]);
    return out;
}

// No array and an empty array give the same text, the separator alone, which GetVecter3Array reads
// as an empty array.
std::string CSVHelper::SetArrayToVecter3(const Vector3Array& a) {
    std::string out(1, mSeparate);
    if (!a) return out;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto& v = (*a)[i];
        if (i) out += mSeparate;
        out += twoDecimals(v.x) + mSubSeparate + twoDecimals(v.y) + mSubSeparate + twoDecimals(v.z);
    }
    return out;
}

std::string CSVHelper::FloatText(float v) {
    return fmt::format("{}", v);
}

// Turns .NET type names into C# keywords, such as Single[] into float[]; a name not in the table
// comes back unchanged.
std::string CSVHelper::GetTypeName(const std::string& type) {
    static const std::map<std::string, std::string> names = {
        {"Int32", "int"},     {"Single", "float"},     {"Boolean", "bool"},      {"String", "string"},
        {"Int32[]", "int[]"}, {"Single[]", "float[]"}, {"String[]", "string[]"},
    };
    auto it = names.find(type);
    return it == names.end() ? type : it->second;
}

}  // namespace morlen
