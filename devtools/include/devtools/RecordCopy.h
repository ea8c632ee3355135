// The copy step from a source-table row into a configuration record: every column of the row fills the
// record's member of the same name. Values are not converted: partners of another type fail the copy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/TableHeaders.h"
#include "engine/Object.h"

namespace Zt::Test {

class ArgumentError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};

template <class P>
struct Member {
    const char* name;
    const char* type;
    std::function<void(P&, const CellValue&)> set;
    std::function<CellValue(const P&)> get;
};

// The members of the configuration records that a source table can fill; specialised per record.
template <class P>
const std::vector<Member<P>>& Members();

template <class T_in, class T_out>
void copy(const T_in& t1, T_out& t2) {
    for (const auto& column : T_in::Columns()) {
        for (const auto& member : Members<T_out>()) {
            if (std::string(member.name) != column.name) continue;
            CellValue v = column.get(t1);
            if (v.type != member.type)
                throw ArgumentError("Object of type '" + v.type + "' cannot be converted to type '" +
                                    member.type + "'.");
            member.set(t2, v);
        }
    }
}

}  // namespace Zt::Test
