// Reads and writes simple comma-separated tables whose rows become objects of a row class. There is no
// quoting: a cell holds neither "," nor a line break.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "config/OrderedMap.h"
#include "config/csv/CSVDataBase.h"
#include "config/csv/CSVProperty.h"
#include "engine/Debug.h"

namespace morlen {

// Converts between CSV text and ordered tables of row objects, driven by the property list that
// the row class returns from Properties(). csvProperty builds each entry and picks the cell
// conversions from the member's type, so GetTableData and GetCSVContent need no knowledge of a
// particular row class. Both share one layout: column names on the first line, descriptions on the
// second, then one row per line with its integer key in the first cell.
class CSVHelper {
  public:
    static constexpr char mSeparate = '|';
    static constexpr char mSubSeparate = '&';
    static constexpr int mTableNameIndex = 0;
    static constexpr bool includeType = false;
    static constexpr bool includeDescription = true;
    // Rows start at index 2 because GetCSVContent puts the names at index 0 and the descriptions
    // at index 1. A change to that layout has to change both.
    static int GetDataIndex() { return 2; }

    // "../Data/CSVs/{0}.csv" under the app's data folder.
    static std::string CSVPath(const std::string& csvName);
    static std::string ReadCSV(const std::string& csvName);
    // Decodes GB2312; drops the one line end the writer appends. Empty text on any failure.
    static std::string ReadString(const std::string& path);
    static void WriteCSV(const std::string& csvName, const std::string& content, const std::string& encode);
    static void WriteString(const std::string& path, const std::string& content, const std::string& encode);
    static int GetDataCount(const std::string& csvName);

    // Text to lines: every "\r" removed, split on "\n".
    static std::vector<std::string> SplitLines(const std::string& text);
    static std::vector<std::string> SplitCells(const std::string& line, char sep = ',');
    static std::map<std::string, std::vector<std::string>> ReadDataToDict(
        const std::vector<std::string>& lines, int dataIndex);

    template <class T>
    static Zt::Data::OrderedMap<int, std::shared_ptr<T>> GetTableData(const std::string& csvTableStr);
    template <class T>
    static std::string GetCSVContent(const Zt::Data::OrderedMap<int, std::shared_ptr<T>>& dict);

    // Cell readers.
    static int GetInt(const std::string& cell);
    static float GetFloat(const std::string& cell);
    static bool GetBool(const std::string& cell);
    static std::string GetString(const std::string& cell) { return cell; }
    static engine::Vector3 GetVecter3(const std::string& cell);
    static Vector3Array GetVecter3Array(const std::string& cell);
    static std::vector<int> GetIntArray(const std::string& cell);
    static std::vector<float> GetFloatArray(const std::string& cell);
    static std::vector<std::string> GetStringArray(const std::string& cell);
    // Cell writers.
    static std::string SetVecter3(const engine::Vector3& v);
    static std::string SetArrayToString(const std::vector<std::string>& a);
    static std::string SetArrayToInt(const std::vector<int>& a);
    static std::string SetArrayToFloat(const std::vector<float>& a);
    static std::string SetArrayToVecter3(const Vector3Array& a);

    // A float as its shortest text.
    static std::string FloatText(float v);
    static std::string GetTypeName(const std::string& type);
    static std::string Trim(const std::string& s);
};

// Describes a row property by its member; the cell form follows the member's type.
template <class T, class M>
CSVProperty<T> csvProperty(std::string name, M T::*member,
                           std::optional<CSVInfoAttribute> info = std::nullopt) {
    CSVProperty<T> p;
    p.name = std::move(name);
    p.info = std::move(info);
    // Only the branch that matches M is compiled, so the other branches may assign incompatible
    // types. Each lambda captures the member pointer, not a row, and one property therefore serves
    // every row object.
    if constexpr (std::is_same_v<M, int>) {
        p.typeName = "Int32";
        p.read = [member](T& t, const std::string& c) { t.*member = CSVHelper::GetInt(c); };
        p.write = [member](const T& t) { return std::to_string(t.*member); };
    } else if constexpr (std::is_same_v<M, float>) {
        p.typeName = "Single";
        p.read = [member](T& t, const std::string& c) { t.*member = CSVHelper::GetFloat(c); };
        p.write = [member](const T& t) { return CSVHelper::FloatText(t.*member); };
    } else if constexpr (std::is_same_v<M, bool>) {
        p.typeName = "Boolean";
        p.read = [member](T& t, const std::string& c) { t.*member = CSVHelper::GetBool(c); };
        p.write = [member](const T& t) { return std::string(t.*member ? "True" : "False"); };
    } else if constexpr (std::is_same_v<M, std::string>) {
        p.typeName = "String";
        // Text is taken over as it stands, so this conversion rejects no cell.
        p.read = [member](T& t, const std::string& c) { t.*member = c; };
        p.write = [member](const T& t) { return t.*member; };
    } else if constexpr (std::is_same_v<M, std::vector<int>>) {
        p.typeName = "Int32[]";
        p.read = [member](T& t, const std::string& c) { t.*member = CSVHelper::GetIntArray(c); };
        p.write = [member](const T& t) { return CSVHelper::SetArrayToInt(t.*member); };
    } else if constexpr (std::is_same_v<M, std::vector<float>>) {
        p.typeName = "Single[]";
        p.read = [member](T& t, const std::string& c) { t.*member = CSVHelper::GetFloatArray(c); };
        p.write = [member](const T& t) { return CSVHelper::SetArrayToFloat(t.*member); };
    } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
        p.typeName = "String[]";
        p.read = [member](T& t, const std::string& c) { t.*member = CSVHelper::GetStringArray(c); };
        p.write = [member](const T& t) { return CSVHelper::SetArrayToString(t.*member); };
    } else if constexpr (std::is_same_v<M, engine::Vector3>) {
        p.typeName = "Vector3";
        p.read = [member](T& t, const std::string& c) { t.*member = CSVHelper::GetVecter3(c); };
        p.write = [member](const T& t) { return CSVHelper::SetVecter3(t.*member); };
    } else if constexpr (std::is_same_v<M, Vector3Array>) {
        p.typeName = "Vector3[]";
        p.read = [member](T& t, const std::string& c) { t.*member = CSVHelper::GetVecter3Array(c); };
        p.write = [member](const T& t) { return CSVHelper::SetArrayToVecter3(t.*member); };
    } else {
        // The condition depends on M, which delays the check until a property of an unsupported
        // type is actually described; a plain false could stop every build.
        static_assert(sizeof(M) == 0, "no cell form for this property type");
    }
    return p;
}

// ---- templates ----

template <class T>
Zt::Data::OrderedMap<int, std::shared_ptr<T>> CSVHelper::GetTableData(const std::string& csvTableStr) {
    static_assert(std::is_base_of_v<CSVDataBase, T>, "rows derive from CSVDataBase");
    Zt::Data::OrderedMap<int, std::shared_ptr<T>> table;
    auto lines = SplitLines(csvTableStr);
    const int dataIndex = GetDataIndex();
    // Both leading lines must be present. Exactly two lines pass this check and give an empty
    // table without a message.
    if (static_cast<int>(lines.size()) < dataIndex) {
        engine::Debug::LogError("CSVHelper GetTableData the table is empty:" + std::to_string(dataIndex));
        return table;
    }
    auto names = SplitCells(lines[0]);
    const auto& props = T::Properties();
    for (std::size_t li = static_cast<std::size_t>(dataIndex); li < lines.size(); ++li) {
        if (lines[li].empty()) continue;
        // The guard covers one row at a time, so a bad cell costs that row and reading goes on.
        // The row enters the table last, which keeps a half-filled object out of it.
        try {
            // Cells come from the row's own line, so a short line cannot shift the rows after it.
            auto cells = SplitCells(lines[li]);
            auto row = std::make_shared<T>();
            for (const auto& prop : props) {
                // Columns are matched by name, so their order in the text need not follow
                // Properties(). With a repeated name the first column wins, and a property without
                // a column keeps its default value.
                std::size_t col = 0;
                while (col < names.size() && names[col] != prop.name) ++col;
                if (col == names.size()) continue;
                if (col >= cells.size()) throw std::out_of_range("missing cell " + prop.name);
                prop.read(*row, cells[col]);
            }
            // The key comes from the first cell, whatever that column is called, so the first
            // column has to hold the unique number.
            int key = GetInt(cells.empty() ? std::string() : cells[0]);
            // OrderedMap::set would replace the earlier row; throwing first keeps it and drops the
            // later one.
            if (table.contains(key)) throw std::invalid_argument("repeated key " + std::to_string(key));
            table.set(key, std::move(row));
        } catch (const std::exception&) {
            // The number counts from zero over all lines, so 2 means the third line of the text,
            // the first row.
            engine::Debug::LogError("CSVHelper GetTableData exception in line:" + std::to_string(li));
        }
    }
    return table;
}

template <class T>
std::string CSVHelper::GetCSVContent(const Zt::Data::OrderedMap<int, std::shared_ptr<T>>& dict) {
    const auto& props = T::Properties();
    std::string out;
    for (const auto& p : props) out += p.name + ",";
    out += "\n";
    // Properties without info add no cell here, but the line itself is still written, so rows stay
    // at index 2. GetTableData does not read this line.
    for (const auto& p : props)
        if (p.info) out += p.info->Description + ",";
    for (const auto& [key, row] : dict) {
        out += "\n";
        // A null row still gets one empty cell per property, which keeps the column count.
        for (const auto& p : props) out += (row ? Trim(p.write(*row)) : std::string()) + ",";
    }
    // Cuts the comma after the very last cell; earlier lines keep theirs. Rows 1,2 and 3,4 end up
    // as "1,2," and "3,4".
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace morlen
