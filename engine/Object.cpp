/*
 * Gives each engine object an instance id, a name and its own liveness record, and turns C++ type
 * names into readable dotted ones. The other constructors delegate to the one taking a name, where
 * the id is drawn. ShortTypeName works on the dotted form that DemangledTypeName produces.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : Object(std::string()) {}
Object::Object(std::string name)
    : instanceId_(NextInstanceId()), name_(std::move(name)), life_(std::make_shared<detail::Liveness>()) {}
// Only the name is copied: the copy gets a fresh id and liveness record, so destroying one doesn't
// mark the other.
Object::Object(const Object& other) : Object(other.name_) {}
Object::~Object() {
    MarkDestroyed();
}

std::string Object::GetTypeName() const {
    return DemangledTypeName(typeid(*this));
}

std::string DemangledTypeName(const std::type_info& info) {
    int status = 0;
    // The demangler returns malloc memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                             std::free);
    std::string s = status == 0 && d ? d.get() : info.name();
    // "A::B::C" reads as "A.B.C"; template arguments keep their own spelling.
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            out += '.';
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

std::string ShortTypeName(const std::string& fullName) {
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        if (fullName[i] == '<') ++depth;
        if (fullName[i] == '>') --depth;
        // Dots inside template arguments don't cut: "A.B<C.D>" gives "B<C.D>".
        if (depth == 0 && fullName[i] == '.') cut = i + 1;
    }
    return fullName.substr(cut);
}

}  // namespace engine
